// Idle memory of the started service: runs the built `driver` as scripts/run does (SQLite
// database, metrics and the API documentation on, debug log level) on a local Redis and etcd,
// sends 50 requests over the routes a user and a scraper call first, lets it settle and prints
// its resident memory and threads (target: RSS under 20 MiB).
//
//   bench_driver_idle_memory [seconds-idle=5]
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/driver_process.h"
#include "tests/support/etcd_server.h"
#include "tests/support/redis_server.h"
#include "tests/support/token.h"

namespace {

// A field of /proc/<pid>/status in KiB ("VmRSS", "VmHWM"), or a count ("Threads"); -1 when
// missing.
long StatusField(int pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) {
      std::istringstream s(line.substr(field.size() + 1));
      long value = -1;
      s >> value;
      return value;
    }
  }
  return -1;
}

void PrintMemory(const char* when, int pid) {
  // RssFile is the pages of the program and its shared libraries that were touched (shared
  // with other processes and given back by the kernel under pressure); RssAnon is its own.
  std::printf("driver %s: VmRSS %.1f MiB (RssAnon %.1f, RssFile %.1f), VmHWM %.1f MiB, threads %ld "
              "(target: RSS under 20 MiB)\n",
              when, StatusField(pid, "VmRSS") / 1024.0, StatusField(pid, "RssAnon") / 1024.0,
              StatusField(pid, "RssFile") / 1024.0, StatusField(pid, "VmHWM") / 1024.0, StatusField(pid, "Threads"));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavren::testing;
  int idle_seconds = argc > 1 ? std::atoi(argv[1]) : 5;
  RedisServer redis;
  EtcdServer etcd;
  DriverProcess::Options options;
  options.redis = redis.address();
  options.etcd = etcd.endpoint();
  options.extra_app = {{"runMode", "debug"}, {"metrics", true}, {"swagger", true}};
  DriverProcess driver(options);
  std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
  PrintMemory("started, before any request", driver.pid());

  HeaderList auth = {{"Authorization", "Bearer " + MintToken({})}};
  const std::vector<std::string> targets = {
      "/driver/driverInstance",   "/driver/driverInstance?query=%7B%22limit%22%3A20%7D",
      "/driver/driver/list",      "/driver/driver/status",
      "/driver/event",            "/driver/instruct",
      "/driver/instructLog",      "/driver/driver/batchRunLog/650000000000000000000b01",
      "/driver/metrics",          "/driver/swagger/doc.json",
  };
  int failed = 0;
  for (int i = 0; i < 50; ++i) {
    auto answer = driver.Fetch("GET", targets[i % targets.size()], auth);
    if (answer.status != 200) ++failed;
  }
  if (failed > 0) std::printf("driver answered %d of 50 requests with another status than 200\n", failed);
  std::this_thread::sleep_for(std::chrono::seconds(idle_seconds));
  PrintMemory(("idle " + std::to_string(idle_seconds) + " s after 50 requests").c_str(), driver.pid());
  return driver.Stop() == 0 ? 0 : 1;
}
