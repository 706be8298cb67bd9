// Driver events through `Event` of the started service with flow triggering: 20 published
// driver-event flows of which 2 match each event. First a cold burst (one event per driver
// at once: the platform reads it makes show whether misses are coalesced), then the run
// with warm caches. Prints the event rate and latency (p50, p99) at 16 concurrent drivers,
// the rate at which the events' flows were started in the flow engine, the events whose
// flows were dropped, the service's peak thread count, and the platform reads per event by
// kind (target: no flow-triggering platform read once warm).
//
//   flow_event_bench [events-per-driver=300] [drivers=16] [log-level=4]
//
// Runs the built `driver` against platform-sim in a local etcd, a local redis-server and a
// SQLite database in a temporary folder; every request goes to loopback.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>
#include <nlohmann/json.hpp>

#include "bench/driver_bench_util.h"
#include "driver.grpc.pb.h"
#include "tests/support/etcd_server.h"
#include "tests/support/http_client.h"
#include "tests/support/platform_sim.h"
#include "tests/support/process.h"
#include "tests/support/redis_server.h"
#include "tests/support/service_ports.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;
namespace support = tavren::testing;

constexpr const char* kProject = "bench";
constexpr const char* kTable = "650000000000000000000001";   // of the example fixture
constexpr const char* kRecord = "650000000000000000000101";  // of the example fixture

// The example fixture with 20 driver-event flows: two match an "overheat" event of kRecord
// (one names the table, one the record), 18 do not (other events, records, tables, or kept
// back by the gate).
std::string WriteFixture(const support::TempDir& dir) {
  std::ifstream in(support::PlatformSim::ExampleFixture());
  json fixture = json::parse(in);
  fixture["flows"] = json::array();
  auto flow = [&](const std::string& id, json settings, json extra = json::object()) {
    json f{{"id", id},
           {"type", "驱动事件"},
           {"status", "published"},
           {"publishFlow", json::array({{{"id", "node-1"}, {"type", "start"}}})},
           {"settings", std::move(settings)}};
    f.update(extra);
    fixture["flows"].push_back(std::move(f));
  };
  const json table{{"id", kTable}};
  flow("match-table", {{"table", table}, {"event", {{"id", "overheat"}}}});
  flow("match-record", {{"tableData", {{"id", kRecord}}}, {"event", {{"id", "overheat"}}}});
  for (int i = 0; i < 6; ++i) flow(fmt::format("other-event-{}", i), {{"table", table}, {"event", {{"id", fmt::format("e{}", i)}}}});
  for (int i = 0; i < 6; ++i)
    flow(fmt::format("other-record-{}", i), {{"tableData", {{"id", fmt::format("r{}", i)}}}, {"event", {{"id", "overheat"}}}});
  for (int i = 0; i < 3; ++i)
    flow(fmt::format("other-table-{}", i), {{"table", {{"id", fmt::format("t{}", i)}}}, {"event", {{"id", "overheat"}}}});
  flow("disabled", {{"table", table}, {"event", {{"id", "overheat"}}}}, {{"disable", true}});
  flow("draft", {{"table", table}, {"event", {{"id", "overheat"}}}}, {{"status", "draft"}});
  flow("later", {{"table", table}, {"event", {{"id", "overheat"}}}}, {{"startTime", "2099-01-01 00:00:00"}});
  std::string path = dir / "fixture.json";
  std::ofstream(path) << fixture.dump();
  return path;
}

int Reads(const support::PlatformSim& sim, const std::string& method) {
  int n = 0;
  for (const auto& call : sim.Calls(method))
    if (call["metadata"].value("x-request-project", "") == kProject) ++n;
  return n;
}

struct Counts {
  int flows, records, tables, runs, starts;
};
Counts Count(const support::PlatformSim& sim) {
  return {Reads(sim, "/flow.FlowService/Query"), Reads(sim, "/core.TableDataService/Get"),
          Reads(sim, "/core.TableSchemaService/Get"), Reads(sim, "/engine.EngineService/Run"),
          static_cast<int>(sim.Starts(kProject).size())};
}

// The value of a metric without labels in the service's scrape, or "-" when absent.
std::string Metric(int http_port, const std::string& name) {
  const std::string body = support::Fetch(http_port, "GET", "/driver/metrics").body;
  const auto at = body.find("\n" + name + " ");
  if (at == std::string::npos) return "-";
  const auto from = at + name.size() + 2;
  return body.substr(from, body.find('\n', from) - from);
}

// The threads of process `pid` now (0 when unreadable).
int Threads(int pid) {
  std::ifstream in(fmt::format("/proc/{}/status", pid));
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with("Threads:")) return std::atoi(line.c_str() + 8);
  return 0;
}

// Waits until the engine has started `n` flows of the project (bounded).
bool AwaitStarts(const support::PlatformSim& sim, std::size_t n, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (sim.Starts(kProject).size() < n) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int per_driver = argc > 1 ? std::atoi(argv[1]) : 300;
  const int drivers = argc > 2 ? std::atoi(argv[2]) : 16;
  const int log_level = argc > 3 ? std::atoi(argv[3]) : 4;

  support::RedisServer redis;
  support::EtcdServer etcd;
  support::TempDir dir;
  support::PlatformSim::Options sim_options;
  sim_options.etcd_endpoint = etcd.endpoint();
  sim_options.fixture_path = WriteFixture(dir);
  support::PlatformSim sim(sim_options);

  const std::string conf = dir / "config.yaml";
  std::ofstream(conf) << "app:\n  serverName: flow-bench\n  etcdConfig: /config/flow-bench/\n"
                      << "  etcd:\n    endpoints: [\"" << etcd.endpoint() << "\"]\n    dialTimeout: 5\n"
                      << "  log:\n    level: " << log_level << "\n    output: stdout\n"
                      << "  redis:\n    addrs: [\"" << redis.address() << "\"]\n"
                      << "  database:\n    dbType: sqlite3\n    sqlite3:\n      path: " << (dir / "data/driver.db")
                      << "\n  api:\n    type: tenant\n"
                      << "  server:\n    portsFile: " << support::PortsFile(dir)
                      << "\n    http:\n      host: 127.0.0.1\n      port: 0\n    grpc:\n      host: 127.0.0.1\n"
                      << "      port: 0\n";
  const std::string log = dir / "driver.log";
  support::ChildProcess driver({DRIVER_BINARY, "--conf", conf}, log);
  int grpc_port = 0, http_port = 0;
  try {
    const auto ports = support::AwaitServicePorts(support::PortsFile(dir), driver, log);
    grpc_port = ports.grpc;
    http_port = ports.http;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }

  auto channel = [&] {
    grpc::ChannelArguments args;
    args.SetInt("grpc.use_local_subchannel_pool", 1);  // one connection per driver
    return grpc::CreateCustomChannel(fmt::format("127.0.0.1:{}", grpc_port), grpc::InsecureChannelCredentials(), args);
  };
  const std::string event = json{{"table", kTable}, {"id", kRecord}, {"eventId", "overheat"}, {"data", {{"t", 95}}}}.dump();
  auto report = [&](driver::DriverService::Stub& stub) {
    driver::Request req;
    req.set_project(kProject);
    req.set_data(event);
    driver::Response resp;
    grpc::ClientContext ctx;
    ctx.set_deadline(std::chrono::system_clock::now() + 10s);
    auto status = stub.Event(&ctx, req, &resp);
    return status.ok() && resp.status();
  };

  // Warm the caches with a cold burst: every driver reports one event at the same moment,
  // then wait for their flows. Misses of one key are coalesced, so the burst should read the
  // flows and the record once each.
  {
    std::vector<std::unique_ptr<driver::DriverService::Stub>> stubs;
    for (int d = 0; d < drivers; ++d) stubs.push_back(driver::DriverService::NewStub(channel()));
    std::atomic<int> ready{0}, failed{0};
    std::vector<std::thread> burst;
    for (int d = 0; d < drivers; ++d) {
      burst.emplace_back([&, d] {
        ++ready;
        while (ready < drivers) std::this_thread::yield();
        if (!report(*stubs[d])) ++failed;
      });
    }
    for (auto& t : burst) t.join();
    if (failed > 0 || !AwaitStarts(sim, 2 * static_cast<std::size_t>(drivers), 30s)) {
      std::fprintf(stderr, "the cold burst did not start its flows:\n%s\n", support::ReadFile(log).c_str());
      return 1;
    }
  }
  const Counts before = Count(sim);
  fmt::print("cold burst of {} events: flow store reads {}, record reads {}\n", drivers, before.flows, before.records);

  // The service's thread count, sampled every 10 ms until every flow has started.
  std::atomic<bool> sampling{true};
  std::atomic<int> peak_threads{Threads(driver.pid())};
  std::thread sampler([&] {
    while (sampling) {
      peak_threads = std::max(peak_threads.load(), Threads(driver.pid()));
      std::this_thread::sleep_for(10ms);
    }
  });

  std::vector<std::vector<double>> latencies(drivers);
  std::atomic<int> failures{0};
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int d = 0; d < drivers; ++d) {
    threads.emplace_back([&, d] {
      auto stub = driver::DriverService::NewStub(channel());
      latencies[d].reserve(per_driver);
      for (int i = 0; i < per_driver; ++i) {
        const auto t = std::chrono::steady_clock::now();
        if (!report(*stub)) ++failures;
        latencies[d].push_back(tavren::bench::MicrosSince(t));
      }
    });
  }
  for (auto& t : threads) t.join();
  const double calls_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const int events = drivers * per_driver;
  const bool all_started = AwaitStarts(sim, before.starts + 2 * static_cast<std::size_t>(events), 120s);
  const double flows_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  sampling = false;
  sampler.join();
  const Counts after = Count(sim);

  std::vector<double> all;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  const double n = events;
  fmt::print("flow_event_bench: {} drivers x {} events, 20 driver-event flows (2 match), warm caches, log level {}\n",
             drivers, per_driver, log_level);
  fmt::print("  Event calls:   {:.0f} events/s, p50 {:.0f} us, p99 {:.0f} us, {} failed\n", n / calls_s,
             tavren::bench::Percentile(all, 50), tavren::bench::Percentile(all, 99), failures.load());
  fmt::print("  flows started: {} of {} ({:.0f} events/s with both flows started){}; events whose flows were dropped: {}\n",
             after.starts - before.starts, 2 * events, n / flows_s, all_started ? "" : " -- NOT ALL STARTED",
             Metric(http_port, "driver_event_flows_dropped_total"));
  fmt::print("  service threads: peak {} during the run\n", peak_threads.load());
  fmt::print("  platform reads per event: flow triggering {:.3f} (flow store {:.3f}, records {:.3f}; target 0), "
             "the event's own table read {:.3f}; flow starts {:.3f}\n",
             (after.flows - before.flows + after.records - before.records) / n, (after.flows - before.flows) / n,
             (after.records - before.records) / n, (after.tables - before.tables) / n, (after.runs - before.runs) / n);
  driver.Signal(SIGTERM);
  driver.Wait(30s);
  return 0;
}
