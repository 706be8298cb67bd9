// Configuration push of a large group through the started `driver` program: a cluster of 3
// connected SDK drivers sharing 1,000 tables with 100,000 records ("average"), served by
// platform-sim, instances in SQLite. Prints the time of the reload route, the encoded size of
// the configurations the drivers received, and the service's peak memory during the reload
// beside that size.
//
// Peak memory: the kernel's high-water mark of the service (VmHWM), reset through
// /proc/<pid>/clear_refs just before the reload, minus its resident size before it; a
// sampling thread reads VmRSS as well in case the reset is not allowed.
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/sqlstore/sqlstore.h"
#include "service/timex/timex.h"
#include "tests/support/instances.h"
#include "tests/support/service_environment.h"
#include "tests/support/token.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using namespace tavren;

constexpr int kTables = 1000;
constexpr int kRecordsPerTable = 100;
constexpr const char* kProject = "bench";
// The devices, the fixture's group entry, the stored instances and the reload route must all name
// this same group.
constexpr const char* kGroup = "g-bench";

// Tables, records and instances share this shape and differ only in settings and tags; commands
// and events stay present as empty arrays.
json Device(json settings, json tags) {
  return {{"driver", "modbus"},        {"groupId", kGroup},         {"settings", std::move(settings)},
          {"tags", std::move(tags)},   {"commands", json::array()}, {"events", json::array()}};
}

// Builds the whole document in memory, then writes it into the caller's directory, which main
// keeps until the end of the run. The ids run from table-0000 to table-0999, and each is used
// three times: in the table list, as the key of its records and in the group.
std::string WriteFixture(const testing::TempDir& dir) {
  json tables = json::array(), records = json::object(), ids = json::array();
  for (int t = 0; t < kTables; ++t) {
    const std::string id = fmt::format("table-{:04d}", t);
    ids.push_back(id);
    tables.push_back({{"id", id},
                      {"name", id},
                      {"device", Device({{"interval", 1000}},
                                        json::array({{{"id", "temperature"}, {"address", "40001"}, {"type", "float"}}}))}});
    json& list = records[id] = json::array();
    for (int r = 0; r < kRecordsPerTable; ++r) {
      // A record carries just its own settings and a scale for the tag "temperature", whose
      // address and type stand in the table. Record 7 of a table, for example, has slave 7.
      list.push_back({{"id", fmt::format("{}-r{:03d}", id, r)},
                      {"name", fmt::format("device {}", r)},
                      {"_settings", {{"device", Device({{"slave", r}, {"ip", "10.0.0.1"}},
                                                       json::array({{{"id", "temperature"}, {"scale", 0.1}}}))}}}});
    }
  }
  json fixture{{"tables", tables},
               {"records", records},
               {"groups", json::array({{{"driver", "modbus"}, {"group", kGroup}, {"tables", ids}}})}};
  std::string path = dir / "platform.json";
  std::ofstream(path) << fixture.dump();
  return path;
}

// The colon is part of the match, so a key can't match a longer field name. stol skips the padding
// and stops at the unit: "VmRSS:   20480 kB" gives 20480. A missing field or an ended process
// gives -1.
long Status(int pid, const std::string& key) {
  std::ifstream in(fmt::format("/proc/{}/status", pid));
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

// Inserts the instance, or replaces it when the insert fails, so a second call with the same id
// changes the stored one. main relies on this to switch c1 from "customized" to "average". An
// error is thrown only when the replacement fails too.
void Store(sqlstore::Client& db, const std::string& id, const std::string& run_mode, const std::string& distributed) {
  auto r = testing::Instance(id, "instance " + id, "modbus", run_mode, kGroup);
  r.Distributed = distributed;
  r.Disable = false;
  r.Device = Device({{"host", "10.0.0.1"}}, json::array()).dump();
  r.CreateTime = timex::Now();
  auto n = entity::SaveRecord(db, Context::Background(), kProject, r);
  if (!n) n = entity::ReplaceRecord(db, Context::Background(), kProject, id, r);
  if (!n) throw std::runtime_error(n.error().Text());
}

}  // namespace

int main() {
  testing::TempDir fixtures;
  fmt::print("writing the fixture ({} tables, {} records)...\n", kTables, kTables * kRecordsPerTable);
  const std::string fixture = WriteFixture(fixtures);
  testing::ServiceEnvironment env({}, fixture);
  auto options = env.DriverOptions("sqlite3");
  options.log_level = 2;
  options.extra_settings = {{"service", {{"timeout", 300}}}};
  options.extra_app = {{"api", {{"timeout", 300}}}};  // the simulator takes its time over 100,000 records
  testing::DriverProcess driver(options);
  // Opens the database the running service uses, so instances are written to it directly and not
  // through a route. The second half of the result is called at the end of main to release it.
  auto opened = sqlstore::NewDB(driver.options().database);
  if (!opened) throw std::runtime_error(opened.error().Text());
  auto& db = *opened->first;

  // Connected while "customized", so the reloads of the connections push nothing.
  const char* ids[] = {"c1", "n1", "n2"};
  Store(db, "c1", "cluster", "customized");
  Store(db, "n1", "node", "");
  Store(db, "n2", "node", "");
  // Declared before the clients, whose handlers hold references to the mutex and both counters, so
  // these outlive the clients when main returns.
  std::mutex mu;
  std::size_t pushed_bytes = 0, pushes = 0;
  std::vector<std::unique_ptr<sdk::DriverClient>> clients;
  for (const char* id : ids) {
    sdk::Options o;
    o.target = driver.grpc_target();
    o.identity = {kProject, "modbus", "modbus-driver", id};
    o.heartbeat_interval = 0ms;
    o.handler = [&](const sdk::Request& req, sdk::Answer answer) {
      // Just start requests carry the configuration being measured. Other kinds are answered too,
      // so that no request is left waiting for this driver.
      if (req.kind == sdk::Kind::kStart) {
        std::lock_guard lock(mu);
        pushed_bytes += req.payload.size();
        ++pushes;
      }
      answer.Reply(nullptr);
    };
    clients.push_back(std::make_unique<sdk::DriverClient>(o));
    clients.back()->Start();
    if (!clients.back()->WaitReady(60s)) throw std::runtime_error("driver did not connect:\n" + driver.Log());
  }
  // The connections' reloads read the whole table list; let them finish.
  const std::string query = "/core.TableSchemaService/QueryDeviceByDriverAndGroup";
  while (env.platform.Calls(query).size() < 3) std::this_thread::sleep_for(100ms);
  std::this_thread::sleep_for(20s);
  // From here on a reload has tables to distribute. Switching earlier would let the connections'
  // own reloads push configurations and mix them into the first round.
  Store(db, "c1", "cluster", "average");

  const testing::HeaderList headers{{"x-request-project", kProject},
                                    {"Authorization", "Bearer " + testing::MintToken({.project = kProject})}};
  for (int round = 1; round <= 3; ++round) {
    {
      std::lock_guard lock(mu);
      pushed_bytes = pushes = 0;
    }
    // Read before the peak is reset and the sampler starts, as both peaks are measured against
    // this value.
    const long rss_before = Status(driver.pid(), "VmRSS");
    // Writing 5 sets VmHWM back to the current resident size; otherwise it would still hold the
    // peak of start-up or of an earlier round. The temporary stream is flushed and closed at the
    // end of this statement, before the request is sent.
    const bool reset = static_cast<bool>(std::ofstream(fmt::format("/proc/{}/clear_refs", driver.pid())) << "5");
    std::atomic<bool> done{false};
    // A plain long is enough: the sampler alone touches it while running, and main reads it after
    // the join. Starting from rss_before keeps the increase from going negative.
    long sampled_peak = rss_before;
    std::thread sampler([&] {
      while (!done) {
        sampled_peak = std::max(sampled_peak, Status(driver.pid(), "VmRSS"));
        std::this_thread::sleep_for(2ms);
      }
    });
    const auto start = std::chrono::steady_clock::now();
    auto answer = driver.Fetch("POST", fmt::format("/driver/driver/{}/change/config", kGroup), headers);
    // Taken before the sampler is joined, so its last sleep is not counted as reload time.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    done = true;
    sampler.join();
    if (answer.status != 200) throw std::runtime_error("reload failed: " + answer.body);
    const long hwm = Status(driver.pid(), "VmHWM");
    // Without the reset VmHWM is left out and the samples alone decide, which can miss a peak
    // shorter than the 2 ms between them.
    const long peak = std::max(reset ? hwm : 0, sampled_peak);
    std::lock_guard lock(mu);
    const double config_mib = pushed_bytes / 1048576.0;
    // /proc counts in KiB: from 20480 before to 61440 at the peak is +40 MiB, which with 20 MiB
    // encoded prints as 2.00x.
    const double peak_mib = (peak - rss_before) / 1024.0;
    fmt::print(
        "round {}: reload {:.2f} s; {} configurations, {:.1f} MiB encoded; service RSS {:.1f} MiB before, "
        "peak +{:.1f} MiB during the reload = {:.2f}x the encoded size (target below 4x){}\n",
        round, seconds, pushes, config_mib, rss_before / 1024.0, peak_mib, peak_mib / config_mib,
        reset ? "" : " [sampled: clear_refs not allowed]");
  }
  for (auto& c : clients) c->Stop();
  opened->second();
  return 0;
}
