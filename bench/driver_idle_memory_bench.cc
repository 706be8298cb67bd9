// Idle memory of the started service: runs the built `driver` on a local Redis and etcd,
// waits until it serves and has settled, and prints its resident memory (target: under
// 40 MiB).
//
//   bench_driver_idle_memory [seconds-idle=5]
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/etcd_server.h"
#include "tests/support/process.h"
#include "tests/support/redis_server.h"
#include "tests/support/service_ports.h"

namespace {

// A field of /proc/<pid>/status in KiB ("VmRSS", "VmHWM"), -1 when missing.
long StatusKiB(int pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) {
      std::istringstream s(line.substr(field.size() + 1));
      long kib = -1;
      s >> kib;
      return kib;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavren::testing;
  int idle_seconds = argc > 1 ? std::atoi(argv[1]) : 5;
  RedisServer redis;
  EtcdServer etcd;
  TempDir dir;
  std::string conf = dir / "config.yaml";
  std::ofstream(conf) << "app:\n  serverName: driver-bench\n  runMode: release\n  etcdConfig: /config/bench/\n"
                      << "  etcd:\n    endpoints: [\"" << etcd.endpoint() << "\"]\n    dialTimeout: 5\n"
                      << "  log:\n    level: 2\n    output: stdout\n"
                      << "  redis:\n    addrs: [\"" << redis.address() << "\"]\n"
                      << "  server:\n    portsFile: " << PortsFile(dir)
                      << "\n    http:\n      host: 127.0.0.1\n      port: 0\n    grpc:\n      host: 127.0.0.1\n"
                      << "      port: 0\n";
  std::string log = dir / "driver.log";
  ChildProcess driver({DRIVER_BINARY, "--conf", conf}, log);
  try {
    AwaitServicePorts(PortsFile(dir), driver, log);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
  long rss = StatusKiB(driver.pid(), "VmRSS");
  long hwm = StatusKiB(driver.pid(), "VmHWM");
  long threads = StatusKiB(driver.pid(), "Threads");
  std::printf("driver idle after %d s: VmRSS %.1f MiB, VmHWM %.1f MiB, threads %ld (target: RSS under 40 MiB)\n",
              idle_seconds, rss / 1024.0, hwm / 1024.0, threads);
  driver.Signal(SIGTERM);
  driver.Wait(std::chrono::seconds(30));
  return 0;
}
