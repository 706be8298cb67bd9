// Batch "async" over many records through the started service: the time from the batch
// request until the batch log holds every record's outcome, and the service's peak thread
// count while it runs, beside the limit of the batch lane and of the shared executor.
//
// The service runs on SQLite with Redis, etcd and the platform simulator serving one table
// of N records (argument 1, default 10,000); an in-process SDK driver answers every command
// at once. Figures are printed, not judged.
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/instances.h"
#include "tests/support/service_environment.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using namespace tavren;

constexpr const char* kTable = "650000000000000000000001";
constexpr const char* kGroup = "650000000000000000000a01";
constexpr const char* kInstance = "650000000000000000000i01";
constexpr const char* kProject = "bench";
constexpr int kLaneLimit = 64;            // the service's default BatchConcurrency
constexpr int kExecutorLimit = 4096;      // the shared executor's thread cap

// Pads to 24 characters: RecordId(7) is "66", then 21 zeros, then "7". The fixture and the batch
// request both build their ids here, so they name the same records.
std::string RecordId(int i) { return fmt::format("66{:022d}", i); }

// The example fixture with `n` records in the table.
std::string WriteFixture(const testing::TempDir& dir, int n) {
  std::ifstream in(testing::PlatformSim::ExampleFixture());
  // The example fixture is the base; only the record list of kTable is replaced, and the rest is
  // written back as parsed.
  json fixture = json::parse(in);
  json records = json::array();
  for (int i = 0; i < n; ++i) {
    records.push_back({{"id", RecordId(i)}, {"name", fmt::format("泵{}", i)}, {"_settings", {{"device", json::object()}}}});
  }
  fixture["records"][kTable] = std::move(records);
  const std::string path = dir / "platform-fixture.json";
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is handed to the simulator.
  std::ofstream(path) << fixture.dump();
  return path;
}

// Reads the thread count the kernel reports for another process. Returns -1 if the status file
// can't be opened or has no such line, for example once the process has gone.
long Threads(int pid) {
  std::ifstream in(fmt::format("/proc/{}/status", pid));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Threads:", 0) == 0) return std::stol(line.substr(8));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::stoi(argv[1]) : 10000;
  // Declared before the environment, so the directory holding the fixture is removed after the
  // environment is torn down.
  testing::TempDir dir;
  testing::ServiceEnvironment env({}, WriteFixture(dir, n));
  auto options = env.DriverOptions("sqlite3");
  options.log_level = 2;
  // One driver process: it may take the whole lane (its share is the lane's limit).
  options.extra_settings = {{"service", {{"batchConcurrency", kLaneLimit}, {"batchDriverConcurrency", kLaneLimit}}}};
  testing::DriverProcess service(options);

  auto opened = sqlstore::NewDB(service.options().database);
  if (!opened) {
    fmt::print(stderr, "database: {}\n", opened.error().Text());
    return 1;
  }
  // The instance row goes straight into the service's own database. Its id and group must match
  // the driver's identity and the reload request below, which use the same constants.
  auto instance = testing::Instance(kInstance, "bench-driver", "modbus", "one", kGroup);
  instance.CreateTime = timex::Now();
  if (auto saved = entity::SaveRecord(*opened->first, Context::Background(), kProject, instance); !saved) {
    fmt::print(stderr, "seed: {}\n", saved.error().Text());
    return 1;
  }

  // Declared before the driver, so the counter outlives the handler that refers to it.
  std::atomic<long> answered{0};
  sdk::Options o;
  o.target = service.grpc_target();
  o.identity = {kProject, "modbus", "bench-driver", kInstance};
  o.handler = [&](const sdk::Request& r, sdk::Answer a) {
    // Every request kind gets a reply, but only run commands are counted, so the figure can be
    // compared with the number of records.
    if (r.kind == sdk::Kind::kRun) ++answered;
    a.Reply(nullptr);
  };
  sdk::DriverClient driver(o);
  driver.Start();
  if (!driver.WaitReady(30s)) {
    fmt::print(stderr, "the SDK driver did not connect\n");
    return 1;
  }
  const testing::HeaderList headers = {{"x-request-project", kProject},
                                       {"Authorization", "Bearer " + testing::MintToken({.project = kProject})}};
  auto reload = service.Fetch("POST", std::string("/driver/driver/") + kGroup + "/change/config", headers);
  if (reload.status != 200) {
    fmt::print(stderr, "reload: {} {}\n", reload.status, reload.body);
    return 1;
  }

  json ids = json::array();
  for (int i = 0; i < n; ++i) ids.push_back(RecordId(i));
  const json batch{{"tableId", kTable}, {"tableDataIds", ids}, {"type", "async"}, {"command", {{"name", "start"}}}};

  // Taken after the driver has connected and the reload has finished, so threads started for those
  // belong to the baseline and not to the batch.
  const long threads_before = Threads(service.pid());
  std::atomic<bool> done{false};
  std::atomic<long> peak{threads_before};
  std::thread sampler([&] {
    while (!done) {
      // The sampler is the only writer of peak while it runs, so a separate load and store lose
      // nothing. A reading of -1 can't lower the maximum. Peaks shorter than the 10 ms sampling
      // interval may be missed.
      peak = std::max(peak.load(), Threads(service.pid()));
      std::this_thread::sleep_for(10ms);
    }
  });

  // The clock starts before the request is sent, so the total time includes acceptance as well as
  // execution.
  const auto start = std::chrono::steady_clock::now();
  auto accepted = service.Fetch("POST", "/driver/driver/batchRun", headers, batch.dump());
  const double accept_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (accepted.status != 200) {
    // The sampler must be stopped and joined before returning, because destroying a joinable
    // std::thread terminates the process.
    done = true;
    sampler.join();
    fmt::print(stderr, "batch: {} {}\n", accepted.status, accepted.body);
    return 1;
  }
  const std::string batch_id = json::parse(accepted.body).get<std::string>();

  std::size_t logged = 0, succeeded = 0;
  double slowest_log_ms = 0;
  // Bounds the wait: if outcomes stay missing, the loop ends after 30 minutes and the exit code
  // reports it.
  const auto give_up = start + 30min;
  while (std::chrono::steady_clock::now() < give_up) {
    const auto asked = std::chrono::steady_clock::now();
    auto log = service.Fetch("GET", "/driver/driver/batchRunLog/" + batch_id, headers);
    slowest_log_ms = std::max(
        slowest_log_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
    auto outcomes = json::parse(log.body);
    logged = outcomes.size();
    // Each poll fetches the whole log again, so the count restarts from zero instead of adding to
    // the last one.
    succeeded = 0;
    // The comparison adds 1 for a success and 0 otherwise. Failed commands still count as logged,
    // so they don't keep the loop waiting.
    for (const auto& [id, outcome] : outcomes.items()) succeeded += outcome == "指令执行成功！";
    if (logged == static_cast<std::size_t>(n)) break;
    // Completion is noticed only at a poll, so the total can run late by up to this pause plus one
    // log read.
    std::this_thread::sleep_for(100ms);
  }
  const double total_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  done = true;
  sampler.join();

  fmt::print("batch async over {} records\n", n);
  fmt::print("  accepted in            {:.1f} ms\n", accept_ms);
  fmt::print("  completed in           {:.2f} s ({:.0f} records/s)\n", total_s, n / total_s);
  fmt::print("  outcomes logged        {} ({} succeeded, driver answered {})\n", logged, succeeded, answered.load());
  fmt::print("  service threads        {} before, peak {} (batch lane limit {}, executor limit {})\n", threads_before,
             peak.load(), kLaneLimit, kExecutorLimit);
  fmt::print("  slowest log read       {:.1f} ms (HTTP served while the batch ran)\n", slowest_log_ms);
  driver.Stop();
  // Success means that every record has an outcome, whatever that outcome is; failed commands show
  // only in the printed count.
  return logged == static_cast<std::size_t>(n) ? 0 : 1;
}
