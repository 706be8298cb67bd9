// A cluster connecting and reconnecting at once, through the started `driver` program: N SDK
// drivers of one cluster group ("average" over T tables of platform-sim, instances in
// SQLite) start together, then all stop and start again. Every start stream connecting or
// ending asks for a reload of the group. Prints, per phase, the reloads the program ran,
// the requests answered by another's reload, the configurations pushed (in all and the most
// one process received) and the time until every reload request had been answered.
//
//   driver_reload_storm_bench [processes=50] [tables=200]
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/sqlstore/sqlstore.h"
#include "service/timex/timex.h"
#include "tests/support/instances.h"
#include "tests/support/prometheus.h"
#include "tests/support/service_environment.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using namespace tavren;

constexpr const char* kProject = "bench";
constexpr const char* kGroup = "g-storm";

// Every table gets ten records, so the default 200 tables make 2,000. Tables and records reuse one
// device block without tags, which keeps each configuration small.
std::string WriteFixture(const testing::TempDir& dir, int tables) {
  json list = json::array(), records = json::object(), ids = json::array();
  const json device = {{"driver", "modbus"}, {"groupId", kGroup}, {"settings", {{"interval", 1000}}},
                       {"tags", json::array()}, {"commands", json::array()}, {"events", json::array()}};
  for (int t = 0; t < tables; ++t) {
    const std::string id = fmt::format("table-{:04d}", t);
    ids.push_back(id);
    list.push_back({{"id", id}, {"name", id}, {"device", device}});
    json& rs = records[id] = json::array();
    for (int r = 0; r < 10; ++r)
      rs.push_back({{"id", fmt::format("{}-r{}", id, r)}, {"name", "device"}, {"_settings", {{"device", device}}}});
  }
  json fixture{{"tables", list},
               {"records", records},
               {"groups", json::array({{{"driver", "modbus"}, {"group", kGroup}, {"tables", ids}}})}};
  std::string path = dir / "platform.json";
  std::ofstream(path) << fixture.dump();
  return path;
}

// Totals since the program started, not per phase; a phase is the difference between two readings.
struct Figures {
  double reloads = 0, coalesced = 0;
};

// Both figures come from a single scrape, so their sum belongs to one moment. report compares that
// sum with the number of requests expected.
Figures Read(const testing::DriverProcess& driver) {
  const auto scrape = driver.Fetch("GET", "/driver/metrics").body;
  return {testing::SampleSum(scrape, "driver_reloads_total"),
          testing::SampleSum(scrape, "driver_reloads_coalesced_total")};
}

// Counts start requests per process. The clients' handlers add while main takes the totals, hence
// the lock in both methods.
class Pushes {
 public:
  void Add(const std::string& id) {
    std::lock_guard lock(mu_);
    ++by_id_[id];
  }
  // Total, and the most one process received; resets.
  std::pair<std::size_t, std::size_t> Take() {
    std::lock_guard lock(mu_);
    // With s000 at 2 and s001 at 3 the result is {5, 3}; with no pushes it is {0, 0}.
    std::size_t total = 0, most = 0;
    for (const auto& [_, n] : by_id_) {
      total += n;
      most = std::max(most, n);
    }
    // Cleared under the same lock as the sum, so a push arriving meanwhile counts for the next
    // phase and is not lost.
    by_id_.clear();
    return {total, most};
  }

 private:
  std::mutex mu_;
  std::map<std::string, std::size_t> by_id_;
};

}  // namespace

int main(int argc, char** argv) {
  const int processes = argc > 1 ? std::stoi(argv[1]) : 50;
  const int tables = argc > 2 ? std::stoi(argv[2]) : 200;
  testing::TempDir fixtures;
  testing::ServiceEnvironment env({}, WriteFixture(fixtures, tables));
  auto options = env.DriverOptions("sqlite3");
  options.log_level = 2;
  testing::DriverProcess driver(options);
  auto opened = sqlstore::NewDB(driver.options().database);
  if (!opened) throw std::runtime_error(opened.error().Text());
  std::vector<std::string> ids;
  for (int i = 0; i < processes; ++i) {
    ids.push_back(fmt::format("s{:03d}", i));
    // s000 is the cluster instance and the others are its nodes. All are stored before any client
    // starts, so each finds its instance when it connects.
    auto r = testing::Instance(ids.back(), "instance " + ids.back(), "modbus", i == 0 ? "cluster" : "node", kGroup);
    r.Distributed = "average";
    r.Disable = false;
    r.CreateTime = timex::Now();
    if (auto n = entity::SaveRecord(*opened->first, Context::Background(), kProject, r); !n)
      throw std::runtime_error(n.error().Text());
  }

  Pushes pushes;
  std::vector<std::unique_ptr<sdk::DriverClient>> clients;
  // Creates all clients before starting the first, and starts all before waiting for one, so that
  // the connections arrive close together. The list must be empty on entry, or clients already in
  // it would be started again.
  auto connect_all = [&] {
    for (const auto& id : ids) {
      sdk::Options o;
      o.target = driver.grpc_target();
      o.identity = {kProject, "modbus", "modbus-driver", id};
      o.heartbeat_interval = 0ms;
      // The id is copied because the handler outlives this loop, while pushes is shared by all
      // handlers.
      o.handler = [&pushes, id](const sdk::Request& req, sdk::Answer answer) {
        if (req.kind == sdk::Kind::kStart) pushes.Add(id);
        answer.Reply(nullptr);
      };
      clients.push_back(std::make_unique<sdk::DriverClient>(o));
    }
    for (auto& c : clients) c->Start();
    for (auto& c : clients)
      if (!c->WaitReady(120s)) throw std::runtime_error("driver did not connect:\n" + driver.Log());
  };
  // Expected requests since the program started, cumulative like the counters it is compared with.
  // By default it is 50 after the first phase and 150 after the second.
  double requests = 0;
  // The caller must raise requests first, or the wait ends at once on the previous phase's total.
  auto report = [&](const char* phase, std::chrono::steady_clock::time_point start, const Figures& before) {
    Figures now = Read(driver);
    // A request counts as either run or answered by another's reload, so the phase has settled
    // when the two add up: 3 run and 47 coalesced cover 50 requests.
    while (now.reloads + now.coalesced < requests) {
      std::this_thread::sleep_for(20ms);  // metrics offer no way to be woken
      now = Read(driver);
    }
    // Runs from before the clients were started or stopped, so it includes connecting as well as
    // reloading, plus up to one polling interval.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto [total, most] = pushes.Take();
    fmt::print("{:<9} {} processes, {} tables: {:.0f} reload requests, {:.0f} reloads run, {:.0f} answered by "
               "another's reload; {} pushes ({:.1f} per process, at most {}); settled in {:.2f} s\n",
               phase, processes, tables, requests - before.reloads - before.coalesced, now.reloads - before.reloads,
               now.coalesced - before.coalesced, total, static_cast<double>(total) / processes, most, seconds);
  };

  // Read before any client starts, so the first phase's differences cover all its connections.
  auto before = Read(driver);
  auto start = std::chrono::steady_clock::now();
  connect_all();
  requests += processes;
  report("connect", start, before);

  before = Read(driver);
  start = std::chrono::steady_clock::now();
  {
    // One thread per client makes the streams end together; stopping them in turn would spread out
    // the reload requests. The threads refer to elements of clients, so they are joined before the
    // list is cleared.
    std::vector<std::thread> stops;
    for (auto& c : clients) stops.emplace_back([&c] { c->Stop(); });
    for (auto& t : stops) t.join();
  }
  clients.clear();
  connect_all();
  // Each process asks twice here, once as its start stream ends and once as the new one connects:
  // 100 requests for 50 processes.
  requests += 2 * processes;
  report("reconnect", start, before);

  // The clients stop while the service is still running, and the database is released after them.
  for (auto& c : clients) c->Stop();
  opened->second();
  return 0;
}
