// The whole HTTP command (POST /driver/driver/command) through started `driver` replicas on
// one PostgreSQL, Redis and etcd, with the cluster secret set and an SDK driver answering at
// once on replica 0:
//   local:     the command sent to replica 0, which holds the driver;
//   forwarded: the same command sent to replica 1, which forwards it to replica 0;
// p50, p99 and commands per second at concurrency 1 and 16, and the ratios forwarded/local
// against their targets (p50 at most 1.3x, p99 at most 1.5x). Then commands per second
// through three replicas (callers spread evenly over replicas 0, 1 and 2, two in three
// forwarded) against one (every caller on replica 0), at concurrency 16. Both paths write
// the same records and platform log entry on the replica that took the request. Figures are
// printed, not asserted.
//
//   replica_command_bench [seconds per measurement, default 5]
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/driver_bench_util.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "tests/support/instances.h"
#include "tests/support/opened_store.h"
#include "tests/support/replicas.h"
#include "tests/support/token.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using tavren::bench::Figures;
using tavren::bench::Measure;
namespace ts = tavren::testing;

// The example platform's pump table, its group and a record of it.
constexpr const char* kTable = "650000000000000000000001";
constexpr const char* kGroup = "650000000000000000000a01";
constexpr const char* kRecord = "650000000000000000000101";
constexpr const char* kInstance = "6500000000000000000c0e01";

const json kCommand = {{"table", kTable}, {"tableData", kRecord}, {"name", "start"}, {"params", {{"v", 1}}}};

struct Cluster {
  ts::Replicas replicas;
  std::string project = "bench_" + std::to_string(::getpid());
  ts::HeaderList headers;
  std::string body = kCommand.dump();

  explicit Cluster(std::size_t count)
      : replicas(ts::Replicas::Options{.count = count,
                                       .database = "postgres",
                                       .extra_app = {},
                                       .extra_settings = {{"cluster", {{"secret", "bench-replicas-secret"}}}}}) {
    ts::TokenSpec spec;
    spec.project = project;
    spec.expires_in = std::chrono::hours(24);
    headers = {{"x-request-project", project},
               {"Authorization", "Bearer " + ts::MintToken(spec)},
               {"Content-Type", "application/json"}};
  }

  ts::HttpResponse Command(std::size_t replica) {
    return replicas[replica].Fetch("POST", "/driver/driver/command", headers, body);
  }
};

// Sends the command to the replicas in `targets`, each caller thread starting at another one
// and taking them in turn.
struct CommandOp {
  Cluster* cluster;
  std::vector<std::size_t> targets;
  std::shared_ptr<std::atomic<std::size_t>> next = std::make_shared<std::atomic<std::size_t>>(0);

  std::size_t Prepare() { return next->fetch_add(1); }
  bool Call(std::size_t& turn) {
    const std::size_t replica = targets[turn++ % targets.size()];
    auto answer = cluster->Command(replica);
    if (answer.status == 200) return true;
    static std::once_flag once;
    std::call_once(once, [&] {
      fmt::print(stderr, "replica {} answered {}: {}\n", replica, answer.status, answer.body);
    });
    return false;
  }
};

Figures Run(Cluster& cluster, int threads, std::chrono::seconds duration, std::vector<std::size_t> targets) {
  CommandOp op{&cluster, std::move(targets)};
  for (std::size_t r : op.targets) {  // warm the connections and caches of every path
    std::size_t turn = 0;
    CommandOp one{&cluster, {r}};
    for (int i = 0; i < 20; ++i) {
      if (!one.Call(turn)) std::exit(1);
    }
  }
  return Measure(threads, duration, op);
}

}  // namespace

int main(int argc, char** argv) {
  const std::chrono::seconds duration(argc > 1 ? std::atoi(argv[1]) : 5);
  Cluster cluster(3);
  {
    ts::OpenedStore store(cluster.replicas.options().database);
    auto instance = ts::Instance(kInstance, "pump", "modbus", "one", kGroup);
    if (auto saved = tavren::entity::SaveRecord(*store, tavren::Context::Background(), cluster.project, instance);
        !saved) {
      fmt::print(stderr, "instance: {}\n", saved.error().Text());
      return 1;
    }
  }
  tavren::sdk::Options o;
  o.target = cluster.replicas[0].grpc_target();
  o.identity = {cluster.project, "modbus", "pump-driver", kInstance};
  o.heartbeat_interval = 0ms;
  o.handler = [](const tavren::sdk::Request& r, tavren::sdk::Answer a) {
    a.Reply({{"received", r.payload}, {"records", r.record_ids}});
  };
  tavren::sdk::DriverClient driver(o);
  driver.Start();
  if (!driver.WaitReady(30s)) {
    fmt::print(stderr, "the driver did not connect:\n{}\n", cluster.replicas[0].Log());
    return 1;
  }
  // Routes the table to the driver on replica 0, for every replica.
  auto reload = cluster.replicas[0].Fetch("POST", std::string("/driver/driver/") + kGroup + "/change/config",
                                          cluster.headers);
  if (reload.status != 200) {
    fmt::print(stderr, "reload: {} {}\n{}\n", reload.status, reload.body, cluster.replicas[0].Log());
    return 1;
  }

  fmt::print("HTTP command through started replicas (PostgreSQL, Redis, etcd), {} s per measurement\n",
             duration.count());
  for (int threads : {1, 16}) {
    auto local = Run(cluster, threads, duration, {0});
    auto forwarded = Run(cluster, threads, duration, {1});
    fmt::print("concurrency {:>2}: local     p50 {:8.1f} us  p99 {:8.1f} us  {:8.0f}/s\n", threads, local.p50,
               local.p99, local.per_second);
    fmt::print("concurrency {:>2}: forwarded p50 {:8.1f} us  p99 {:8.1f} us  {:8.0f}/s\n", threads, forwarded.p50,
               forwarded.p99, forwarded.per_second);
    fmt::print("concurrency {:>2}: forwarded/local p50 {:.2f}x (target 1.3x), p99 {:.2f}x (target 1.5x)\n", threads,
               forwarded.p50 / local.p50, forwarded.p99 / local.p99);
  }
  constexpr int kCallers = 16;
  auto three = Run(cluster, kCallers, duration, {0, 1, 2});
  auto one = Run(cluster, kCallers, duration, {0});
  fmt::print("three replicas: {:8.0f}/s  p50 {:8.1f} us  p99 {:8.1f} us  ({} callers)\n", three.per_second, three.p50,
             three.p99, kCallers);
  fmt::print("one replica:    {:8.0f}/s  p50 {:8.1f} us  p99 {:8.1f} us  ({} callers)\n", one.per_second, one.p50,
             one.p99, kCallers);
  fmt::print("three/one throughput ratio {:.2f}x\n", three.per_second / one.per_second);
  return 0;
}
