// Many simulated drivers connected to one service: driver-sim child processes with --count,
// six streams each, against the driver service in this process. Prints the service's thread
// count and resident memory before and after, memory per connected driver, and heartbeat and
// dispatch latency while they are connected.
//
//   bench_driver_fleet [drivers, default 2000] [drivers per child process, default 250]
#include <sys/resource.h>

#include <thread>

#include "bench/driver_bench_util.h"
#include "driver.grpc.pb.h"
#include "service/metrics/metrics.h"
#include "tests/support/process.h"

int main(int argc, char** argv) {
  using namespace std::chrono_literals;
  const int total = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int per_child = argc > 2 ? std::atoi(argv[2]) : 250;

  // Two descriptors per connection in this process (12 streams share one connection each).
  rlimit nofile{};
  getrlimit(RLIMIT_NOFILE, &nofile);
  nofile.rlim_cur = nofile.rlim_max;
  setrlimit(RLIMIT_NOFILE, &nofile);

  tavren::bench::DriverServer service;
  const long threads_before = tavren::bench::ProcStatus("Threads");
  const long rss_before = tavren::bench::ProcStatus("VmRSS");

  tavren::testing::TempDir dir;
  std::vector<tavren::testing::ChildProcess> children;
  for (int started = 0, n = 0; started < total; started += per_child, ++n) {
    int count = std::min(per_child, total - started);
    children.emplace_back(std::vector<std::string>{DRIVER_SIM_PATH, "--target", service.Target(), "--service",
                                                   "fleet" + std::to_string(n), "--count", std::to_string(count),
                                                   "--heartbeat", "0"},
                          dir / ("sim" + std::to_string(n) + ".log"));
  }
  auto t0 = std::chrono::steady_clock::now();
  std::size_t connected = 0;
  while ((connected = service.driver->Service->ServiceMap().size()) < static_cast<std::size_t>(total) &&
         std::chrono::steady_clock::now() - t0 < 300s) {
    std::this_thread::sleep_for(100ms);  // waiting for child processes to connect
  }
  // Every connected driver has all six streams once the registry holds it with its run stream;
  // give the last streams of the last drivers a moment to land.
  std::this_thread::sleep_for(1s);
  const double connect_s = tavren::bench::MicrosSince(t0) / 1e6;
  const long threads_after = tavren::bench::ProcStatus("Threads");
  const long rss_after = tavren::bench::ProcStatus("VmRSS");

  // Heartbeats and dispatches while they are connected.
  auto stub = driver::DriverService::NewStub(grpc::CreateChannel(service.Target(), grpc::InsecureChannelCredentials()));
  std::vector<double> heartbeat, dispatch;
  auto services = service.driver->Service->ServiceMap();
  std::vector<std::string> ids;
  for (const auto& [id, s] : services) ids.push_back(id);
  for (int i = 0; i < 2000 && !ids.empty(); ++i) {
    const std::string& id = ids[static_cast<std::size_t>(i) % ids.size()];
    grpc::ClientContext ctx;
    driver::HealthCheckRequest req;
    req.set_service(id);
    driver::HealthCheckResponse resp;
    auto t = std::chrono::steady_clock::now();
    auto status = stub->HealthCheck(&ctx, req, &resp);
    heartbeat.push_back(tavren::bench::MicrosSince(t));
    if (!status.ok()) fmt::print(stderr, "heartbeat failed: {}\n", status.error_message());
    auto [dctx, cancel] = tavren::WithTimeout(tavren::Context::Background(), 5s);
    t = std::chrono::steady_clock::now();
    auto r = service.driver->GrpcRun(dctx, id, "t", "r", "sn", "{}");
    dispatch.push_back(tavren::bench::MicrosSince(t));
    if (!r) fmt::print(stderr, "dispatch to {} failed: {}\n", id, r.error().Text());
  }

  // Metrics scrapes with the fleet connected (the registry's gauges walk every process).
  std::vector<double> scrape;
  std::size_t scrape_bytes = 0;
  for (int i = 0; i < 20; ++i) {
    auto t = std::chrono::steady_clock::now();
    scrape_bytes = tavren::metrics::Default().Expose().size();
    scrape.push_back(tavren::bench::MicrosSince(t));
  }

  fmt::print("drivers connected: {} of {} ({} streams) in {:.1f} s, {} child processes\n", connected, total,
             connected * 6, connect_s, children.size());
  fmt::print("service threads: {} before, {} with the drivers connected\n", threads_before, threads_after);
  fmt::print("service RSS: {:.1f} MiB before, {:.1f} MiB after; {:.1f} KiB per connected driver\n",
             rss_before / 1024.0, rss_after / 1024.0,
             connected ? static_cast<double>(rss_after - rss_before) / static_cast<double>(connected) : 0.0);
  fmt::print("heartbeat: p50 {:.2f} ms, p99 {:.2f} ms ({} calls)\n", tavren::bench::Percentile(heartbeat, 50) / 1000,
             tavren::bench::Percentile(heartbeat, 99) / 1000, heartbeat.size());
  fmt::print("dispatch:  p50 {:.2f} ms, p99 {:.2f} ms ({} calls)\n", tavren::bench::Percentile(dispatch, 50) / 1000,
             tavren::bench::Percentile(dispatch, 99) / 1000, dispatch.size());
  fmt::print("metrics scrape: p50 {:.2f} ms, max {:.2f} ms, {} bytes (target < 100 ms)\n",
             tavren::bench::Percentile(scrape, 50) / 1000, tavren::bench::Percentile(scrape, 100) / 1000, scrape_bytes);
  for (auto& c : children) c.Stop();
  return 0;
}
