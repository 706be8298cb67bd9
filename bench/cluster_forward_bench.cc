// Forwarding between replicas, at the dispatch step where it happens: replicas in this
// process (tests/support/in_process_replica.h) on a local etcd, SDK drivers that answer at
// once.
//
// 1. A command to a driver on another replica (forwarded: one gRPC hop to the holding
//    replica, which dispatches it) against the same command on the replica holding the
//    driver, in the same run: p50, p99 and their ratios (targets: p50 at most 1.3x, p99 at
//    most 1.5x the local figures).
// 2. Commands per second through three replicas (nine drivers, three on each; every caller
//    sends to every replica in turn, so two in three are forwarded) against one replica
//    holding all nine.
//
//   bench_cluster_forward [seconds per measurement, default 5]
#include <atomic>
#include <memory>
#include <vector>

#include "bench/driver_bench_util.h"
#include "sdk/driver_client.h"
#include "tests/support/etcd_server.h"
#include "tests/support/in_process_replica.h"

namespace {

using namespace std::chrono_literals;
using tavren::bench::Measure;
using tavren::testing::InProcessReplica;

constexpr const char* kProject = "bench";
constexpr const char* kSecret = "bench-secret";

std::unique_ptr<tavren::sdk::DriverClient> Driver(const InProcessReplica& on, const std::string& id) {
  tavren::sdk::Options o;
  o.target = on.Address();
  o.identity = {kProject, "bench", "Bench driver", id};
  o.heartbeat_interval = 0ms;
  o.handler = [](const tavren::sdk::Request& r, tavren::sdk::Answer a) { a.Reply(nlohmann::json::parse(r.payload)); };
  auto client = std::make_unique<tavren::sdk::DriverClient>(o);
  client->Start();
  if (!client->WaitReady(30s)) {
    fmt::print(stderr, "an SDK driver did not connect\n");
    std::exit(1);
  }
  return client;
}

// Waits until `from` reaches `id` (its ownership key is written).
void AwaitReachable(InProcessReplica& from, const std::string& id) {
  for (int i = 0; i < 3000; ++i) {
    if (from.driver->GrpcRun(tavren::Context::Background(), id, "t", "r", "sn", "{}", kProject)) return;
    std::this_thread::sleep_for(10ms);
  }
  fmt::print(stderr, "driver {} not reachable\n", id);
  std::exit(1);
}

// Each call sends one command through `replicas[i]` to driver `ids[j]`, turning both.
struct CommandOp {
  std::vector<InProcessReplica*> replicas;
  std::vector<std::string> ids;
  std::atomic<std::size_t>* next;
  int Prepare() { return 0; }
  bool Call(int&) {
    const std::size_t n = next->fetch_add(1);
    auto* via = replicas[n % replicas.size()];
    const auto& id = ids[(n / replicas.size()) % ids.size()];
    return via->driver->GrpcRun(tavren::Context::Background(), id, "t", "r", "sn", "{\"name\":\"open\"}", kProject)
        .has_value();
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::chrono::seconds duration(argc > 1 ? std::atoi(argv[1]) : 5);
  tavren::testing::EtcdServer etcd;
  std::vector<std::unique_ptr<InProcessReplica>> replicas;
  for (int i = 0; i < 3; ++i) replicas.push_back(std::make_unique<InProcessReplica>(etcd.endpoint(), kSecret));
  auto& a = *replicas[0];
  auto& b = *replicas[1];

  fmt::print("forwarded command vs. local command (dispatch step), {} s per run\n", duration.count());
  auto one = Driver(a, "local-0");
  AwaitReachable(b, "local-0");
  for (int threads : {1, 16}) {
    std::atomic<std::size_t> n{0}, m{0};
    auto local = Measure(threads, duration, CommandOp{{&a}, {"local-0"}, &n});
    auto forwarded = Measure(threads, duration, CommandOp{{&b}, {"local-0"}, &m});
    fmt::print("concurrency {:>2}: local     p50 {:8.1f} us  p99 {:8.1f} us  {:9.0f}/s\n", threads, local.p50,
               local.p99, local.per_second);
    fmt::print("concurrency {:>2}: forwarded p50 {:8.1f} us  p99 {:8.1f} us  {:9.0f}/s\n", threads, forwarded.p50,
               forwarded.p99, forwarded.per_second);
    fmt::print("concurrency {:>2}: forwarded/local p50 {:.2f}x (target 1.3x), p99 {:.2f}x (target 1.5x)\n", threads,
               forwarded.p50 / local.p50, forwarded.p99 / local.p99);
  }
  one.reset();

  fmt::print("commands per second, 9 drivers, 64 callers, {} s per run\n", duration.count());
  std::vector<std::unique_ptr<tavren::sdk::DriverClient>> drivers;
  std::vector<std::string> ids;
  for (int i = 0; i < 9; ++i) {
    ids.push_back("spread-" + std::to_string(i));
    drivers.push_back(Driver(*replicas[i % 3], ids.back()));
  }
  for (auto& r : replicas)
    for (const auto& id : ids) AwaitReachable(*r, id);
  std::atomic<std::size_t> n{0};
  auto three = Measure(64, duration, CommandOp{{replicas[0].get(), replicas[1].get(), replicas[2].get()}, ids, &n});
  drivers.clear();
  std::vector<std::string> single_ids;
  for (int i = 0; i < 9; ++i) {
    single_ids.push_back("single-" + std::to_string(i));
    drivers.push_back(Driver(a, single_ids.back()));
  }
  std::atomic<std::size_t> m{0};
  auto single = Measure(64, duration, CommandOp{{&a}, single_ids, &m});
  fmt::print("three replicas: {:9.0f}/s  p50 {:8.1f} us  p99 {:8.1f} us\n", three.per_second, three.p50, three.p99);
  fmt::print("one replica:    {:9.0f}/s  p50 {:8.1f} us  p99 {:8.1f} us\n", single.per_second, single.p50, single.p99);
  fmt::print("three/one throughput ratio {:.2f}x\n", three.per_second / single.per_second);
  return 0;
}
