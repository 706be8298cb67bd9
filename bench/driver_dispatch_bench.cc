// GrpcRun round trip to an SDK driver that answers at once, against a bare gRPC
// bidirectional echo (a server stream that writes back what it reads) in the same process
// with the same gRPC library. Concurrency 1 gives latency, concurrency 64 throughput.
//
//   bench_driver_dispatch [seconds per measurement, default 5]
#include "bench/driver_bench_util.h"
#include "driver.grpc.pb.h"
#include "sdk/driver_client.h"

namespace {

using namespace std::chrono_literals;
using tavren::bench::EchoOp;
using tavren::bench::Measure;

struct DispatchOp {
  tavren::bll::Driver* driver;
  int Prepare() { return 0; }
  bool Call(int&) {
    return driver->GrpcRun(tavren::Context::Background(), "bench", "t", "r", "sn", "{\"name\":\"open\"}").has_value();
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::chrono::seconds duration(argc > 1 ? std::atoi(argv[1]) : 5);
  tavren::bench::DriverServer service;
  tavren::sdk::Options o;
  o.target = service.Target();
  o.identity = {"default", "bench", "Bench driver", "bench"};
  o.heartbeat_interval = 0ms;
  o.handler = [](const tavren::sdk::Request& r, tavren::sdk::Answer a) { a.Reply(nlohmann::json::parse(r.payload)); };
  tavren::sdk::DriverClient client(o);
  client.Start();
  if (!client.WaitReady(30s)) {
    fmt::print(stderr, "the SDK driver did not connect\n");
    return 1;
  }

  tavren::bench::EchoServer echo;

  fmt::print("driver dispatch round trip vs. bare gRPC bidi echo, {} s per run\n", duration.count());
  for (int threads : {1, 64}) {
    auto d = Measure(threads, duration, DispatchOp{service.driver.get()});
    auto e = Measure(threads, duration, EchoOp{echo.stub.get()});
    fmt::print("concurrency {:>2}: GrpcRun p50 {:8.1f} us  p99 {:8.1f} us  {:9.0f}/s\n", threads, d.p50, d.p99,
               d.per_second);
    fmt::print("concurrency {:>2}: echo    p50 {:8.1f} us  p99 {:8.1f} us  {:9.0f}/s\n", threads, e.p50, e.p99,
               e.per_second);
    fmt::print("concurrency {:>2}: latency ratio (p50) {:.2f}x, throughput ratio {:.2f}x\n", threads, d.p50 / e.p50,
               d.per_second / e.per_second);
  }
  client.Stop();
  return 0;
}
