// Isolation: dispatch p99 to 100 healthy drivers, alone and while one driver never answers
// and another stops reading its stream (both kept busy with dispatches of their own).
//
//   bench_driver_isolation [dispatches per run, default 20000]
#include <atomic>
#include <random>
#include <thread>

#include "bench/driver_bench_util.h"
#include "driver.grpc.pb.h"
#include "sdk/driver_client.h"

namespace {

using namespace std::chrono_literals;

// p99 and p50 of `n` dispatches from 16 threads to random healthy drivers.
std::pair<double, double> Run(tavren::bll::Driver& driver, int n) {
  constexpr int kThreads = 16;
  // Each worker appends only to its own inner vector, so the samples need no lock; the outer
  // vector is never resized while the workers run.
  std::vector<std::vector<double>> samples(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      // Seeding with the worker's index repeats the same sequence of drivers in both runs, so the
      // two results differ by the noise and not by the targets.
      std::mt19937 rng(t);
      // Integer division drops a remainder: 20000 calls give 1250 per worker, while 100 give 6
      // each, 96 in all.
      for (int i = 0; i < n / kThreads; ++i) {
        auto id = "healthy-" + std::to_string(rng() % 100);
        auto t0 = std::chrono::steady_clock::now();
        auto r = driver.GrpcRun(tavren::Context::Background(), id, "t", "r", "sn", "{}");
        samples[t].push_back(tavren::bench::MicrosSince(t0));
        if (!r) {
          fmt::print(stderr, "dispatch to {} failed: {}\n", id, r.error().Text());
          std::exit(1);
        }
      }
    });
  }
  for (auto& w : workers) w.join();
  std::vector<double> all;
  for (auto& s : samples) all.insert(all.end(), s.begin(), s.end());
  // p99 comes first in the pair, and both callers unpack it in that order.
  return {tavren::bench::Percentile(all, 99), tavren::bench::Percentile(all, 50)};
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 20000;
  tavren::bench::DriverServer service;
  std::vector<std::unique_ptr<tavren::sdk::DriverClient>> drivers;
  // Blocks until the new driver is ready, so a measurement starts with the whole set connected.
  // The id, last in the identity, is the one GrpcRun is given later.
  auto connect = [&](std::string id, tavren::sdk::Handler handler) {
    tavren::sdk::Options o;
    o.target = service.Target();
    o.identity = {"default", "bench", "Bench driver", std::move(id)};
    o.heartbeat_interval = 0ms;
    o.handler = std::move(handler);
    drivers.push_back(std::make_unique<tavren::sdk::DriverClient>(o));
    drivers.back()->Start();
    if (!drivers.back()->WaitReady(30s)) {
      fmt::print(stderr, "a driver did not connect\n");
      std::exit(1);
    }
  };
  for (int i = 0; i < 100; ++i)
    connect("healthy-" + std::to_string(i), [](const tavren::sdk::Request&, tavren::sdk::Answer a) { a.Reply(true); });

  auto [alone_p99, alone_p50] = Run(*service.driver, n);

  // One driver that never answers, one stream that is never read.
  connect("silent", [](const tavren::sdk::Request&, tavren::sdk::Answer) {});
  auto stub = driver::DriverService::NewStub(grpc::CreateChannel(service.Target(), grpc::InsecureChannelCredentials()));
  grpc::ClientContext stuck_ctx;
  tavren::metadata::AddToContext(stuck_ctx, {"default", "bench", "Stuck driver", "stuck"});
  // Nothing here calls Read on this stream, so what the service writes to it piles up in the
  // transport until flow control holds it back.
  auto stuck = stub->RunStream(&stuck_ctx);
  stuck->WaitForInitialMetadata();
  std::atomic<bool> stop{false};
  std::atomic<long> bad_sent{0}, bad_failed{0};
  std::vector<std::thread> noise;
  for (const std::string id : {"silent", "stuck"}) {
    for (int t = 0; t < 4; ++t) {
      noise.emplace_back([&, id] {
        // 65,536 bytes per command, so that an unread stream fills up after few dispatches.
        const std::string command(64 << 10, 'x');
        while (!stop) {
          // The silent driver gives no answer, so the deadline is what ends a dispatch to it: at
          // 20 ms each, its four threads make about 200 a second at most.
          auto [ctx, cancel] = tavren::WithTimeout(tavren::Context::Background(), 20ms);
          auto r = service.driver->GrpcRun(ctx, id, "t", "r", "sn", command);
          ++bad_sent;
          if (!r) ++bad_failed;
        }
      });
    }
  }
  auto [with_p99, with_p50] = Run(*service.driver, n);
  // The flag is tested between dispatches, so each join waits for the one in hand.
  stop = true;
  for (auto& t : noise) t.join();
  stuck_ctx.TryCancel();

  fmt::print("dispatch to 100 healthy drivers, {} calls from 16 threads\n", n);
  fmt::print("alone:                          p50 {:.1f} us, p99 {:.1f} us\n", alone_p50, alone_p99);
  fmt::print("with a silent and a stuck driver: p50 {:.1f} us, p99 {:.1f} us ({} dispatches to them, {} failed)\n",
             with_p50, with_p99, bad_sent.load(), bad_failed.load());
  fmt::print("p99 ratio: {:.2f}x\n", with_p99 / alone_p99);
  for (auto& d : drivers) d->Stop();
  return 0;
}
