// GrpcRun round trip to an SDK driver that answers at once, against a bare gRPC
// bidirectional echo (a server stream that writes back what it reads) in the same process
// with the same gRPC library. Concurrency 1 gives latency, concurrency 64 throughput.
//
//   bench_driver_dispatch [seconds per measurement, default 5]
#include <atomic>
#include <thread>

#include "bench/driver_bench_util.h"
#include "driver.grpc.pb.h"
#include "sdk/driver_client.h"

namespace {

using namespace std::chrono_literals;
using tavren::bench::MicrosSince;
using tavren::bench::Percentile;

// The echo: RunStream writes back one RunRequest per RunResult read, with the same id.
class EchoReactor final : public grpc::ServerBidiReactor<driver::RunResult, driver::RunRequest> {
 public:
  EchoReactor() { StartRead(&in_); }
  void OnReadDone(bool ok) override {
    if (!ok) {
      Finish(grpc::Status::OK);
      return;
    }
    out_.set_request(in_.request());
    out_.set_command(in_.message());
    StartWrite(&out_);
  }
  void OnWriteDone(bool ok) override {
    if (!ok) {
      Finish(grpc::Status::OK);
      return;
    }
    StartRead(&in_);
  }
  void OnDone() override { delete this; }

 private:
  driver::RunResult in_;
  driver::RunRequest out_;
};

class EchoService final : public driver::DriverService::CallbackService {
  grpc::ServerBidiReactor<driver::RunResult, driver::RunRequest>* RunStream(grpc::CallbackServerContext*) override {
    return new EchoReactor();
  }
};

struct Figures {
  double p50 = 0, p99 = 0, per_second = 0;
};

// Runs `op` from `threads` threads for `duration`; per-call latencies and calls per second.
template <class Op>
Figures Measure(int threads, std::chrono::seconds duration, Op op) {
  std::vector<std::vector<double>> samples(threads);
  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;
  auto start = std::chrono::steady_clock::now();
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      auto state = op.Prepare();
      while (!stop) {
        auto t0 = std::chrono::steady_clock::now();
        if (!op.Call(state)) {
          fmt::print(stderr, "call failed\n");
          std::exit(1);
        }
        samples[t].push_back(MicrosSince(t0));
      }
    });
  }
  std::this_thread::sleep_for(duration);  // the measurement period itself
  stop = true;
  for (auto& w : workers) w.join();
  double elapsed = MicrosSince(start) / 1e6;
  std::vector<double> all;
  for (auto& s : samples) all.insert(all.end(), s.begin(), s.end());
  return {Percentile(all, 50), Percentile(all, 99), static_cast<double>(all.size()) / elapsed};
}

struct DispatchOp {
  tavren::bll::Driver* driver;
  int Prepare() { return 0; }
  bool Call(int&) {
    return driver->GrpcRun(tavren::Context::Background(), "bench", "t", "r", "sn", "{\"name\":\"open\"}").has_value();
  }
};

struct EchoOp {
  driver::DriverService::Stub* stub;
  struct State {
    grpc::ClientContext ctx;
    std::unique_ptr<grpc::ClientReaderWriter<driver::RunResult, driver::RunRequest>> stream;
  };
  std::shared_ptr<State> Prepare() {
    auto s = std::make_shared<State>();
    s->stream = stub->RunStream(&s->ctx);
    return s;
  }
  bool Call(std::shared_ptr<State>& s) {
    driver::RunResult out;
    out.set_request("0f8fad5b-d9cb-469f-a165-70867728950e");
    out.set_message("{\"code\":200,\"result\":{\"name\":\"open\"}}");
    driver::RunRequest in;
    return s->stream->Write(out) && s->stream->Read(&in);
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

  EchoService echo;
  int echo_port = 0;
  grpc::ServerBuilder builder;
  builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &echo_port);
  builder.RegisterService(&echo);
  auto echo_server = builder.BuildAndStart();
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel("127.0.0.1:" + std::to_string(echo_port), grpc::InsecureChannelCredentials()));

  fmt::print("driver dispatch round trip vs. bare gRPC bidi echo, {} s per run\n", duration.count());
  for (int threads : {1, 64}) {
    auto d = Measure(threads, duration, DispatchOp{service.driver.get()});
    auto e = Measure(threads, duration, EchoOp{stub.get()});
    fmt::print("concurrency {:>2}: GrpcRun p50 {:8.1f} us  p99 {:8.1f} us  {:9.0f}/s\n", threads, d.p50, d.p99,
               d.per_second);
    fmt::print("concurrency {:>2}: echo    p50 {:8.1f} us  p99 {:8.1f} us  {:9.0f}/s\n", threads, e.p50, e.p99,
               e.per_second);
    fmt::print("concurrency {:>2}: latency ratio (p50) {:.2f}x, throughput ratio {:.2f}x\n", threads, d.p50 / e.p50,
               d.per_second / e.per_second);
  }
  client.Stop();
  echo_server->Shutdown(std::chrono::system_clock::now() + 1s);
  return 0;
}
