// Stop time of the started service: runs the built `driver` on a local Redis and etcd with N
// SDK drivers connected and nothing in flight, sends SIGTERM and prints the time until the
// process has ended, per round and the median (target: the one-second pause after "服务退出"
// plus a fraction of a second, not the 10-second grace).
//
//   bench_driver_stop [drivers=10] [rounds=3]
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sdk/driver_client.h"
#include "tests/support/driver_process.h"
#include "tests/support/etcd_server.h"
#include "tests/support/redis_server.h"

int main(int argc, char** argv) {
  using namespace tavren;
  using Clock = std::chrono::steady_clock;
  const int drivers = argc > 1 ? std::atoi(argv[1]) : 10;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  testing::RedisServer redis;
  testing::EtcdServer etcd;
  std::vector<double> seconds;
  for (int round = 0; round < rounds; ++round) {
    testing::DriverProcess::Options o;
    o.redis = redis.address();
    o.etcd = etcd.endpoint();
    o.log_level = 2;
    testing::DriverProcess driver(o);
    std::vector<std::unique_ptr<sdk::DriverClient>> clients;
    for (int i = 0; i < drivers; ++i) {
      sdk::Options so;
      so.target = driver.grpc_target();
      so.identity = {"bench", "modbus", "modbus-driver", "stop-" + std::to_string(i)};
      so.heartbeat_interval = std::chrono::milliseconds(0);
      // The start stream of an unknown instance is refused; the other five stay open.
      so.streams = {sdk::Kind::kSchema, sdk::Kind::kRun, sdk::Kind::kWriteTag, sdk::Kind::kBatchRun,
                    sdk::Kind::kDebug};
      clients.push_back(std::make_unique<sdk::DriverClient>(so));
      clients.back()->Start();
    }
    for (auto& c : clients) {
      if (!c->WaitReady(std::chrono::seconds(30))) {
        std::fprintf(stderr, "a driver did not connect:\n%s\n", driver.Log().c_str());
        return 1;
      }
    }
    const auto start = Clock::now();
    const int status = driver.Stop(std::chrono::seconds(30));
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto& c : clients) c->Stop();
    if (status != 0) {
      std::fprintf(stderr, "the service ended with status %d:\n%s\n", status, driver.Log().c_str());
      return 1;
    }
    seconds.push_back(took);
    std::printf("round %d: %d drivers connected, SIGTERM to exit %.3f s\n", round + 1, drivers, took);
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("median %.3f s (target: 1 s pause + a fraction; the grace is 10 s)\n", seconds[seconds.size() / 2]);
  return 0;
}
