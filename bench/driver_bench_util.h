// Shared pieces of the driver link benchmarks: the driver service on a loopback port in
// this process, process figures and percentiles.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>

#include "driver.grpc.pb.h"
#include "internal/bll/driver.h"
#include "internal/router/grpc_router.h"

namespace tavren::bench {

// Members are destroyed in reverse order, so the gRPC server goes before the provider and the
// driver object it serves.
struct DriverServer {
  explicit DriverServer(provider::StreamOptions streams = {}) {
    driver = bll::NewDriver();
    provider::DriverProviderDeps deps;
    // The provider shares ownership of the driver object; the member keeps it reachable for a
    // benchmark that wants to call it directly.
    deps.DriverBll = driver;
    deps.Streams = streams;
    provider = std::make_shared<provider::DriverProvider>(std::move(deps), chain);
    router::GrpcRouter router(provider);
    grpc::ServerBuilder builder;
    // Port 0 lets the system pick a free port. gRPC stores the choice in port during
    // BuildAndStart(), so Target() is meaningful only after that.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    // Both directions follow the stream options; otherwise gRPC's default receive limit of 4 MB
    // would apply whatever the options say.
    builder.SetMaxReceiveMessageSize(static_cast<int>(streams.max_message_bytes));
    builder.SetMaxSendMessageSize(static_cast<int>(streams.max_message_bytes));
    (void)router.Register(builder);
    server = builder.BuildAndStart();
    if (!server) {
      fmt::print(stderr, "cannot start the gRPC server on loopback\n");
      std::exit(1);
    }
  }
  // The deadline makes gRPC cancel calls still open after 2 seconds, so a stream left open by a
  // client can't block the shutdown forever.
  ~DriverServer() { server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2)); }
  std::string Target() const { return "127.0.0.1:" + std::to_string(port); }

  app::UnaryChain chain;
  std::shared_ptr<bll::Driver> driver;
  std::shared_ptr<provider::DriverProvider> provider;
  std::unique_ptr<grpc::Server> server;
  int port = 0;
};

// A field of /proc/self/status ("Threads", "VmRSS" in kB).
inline long ProcStatus(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // The colon keeps a key from matching a longer field name. std::stol skips the leading blanks
    // and stops before a unit such as "kB"; -1 means the field wasn't found.
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  }
  return -1;
}

// The p-th percentile (0..100) of the samples, in microseconds.
inline double Percentile(std::vector<double> us, double p) {
  // The samples are taken by value because sorting reorders them. An empty set gives 0.
  if (us.empty()) return 0;
  std::sort(us.begin(), us.end());
  // Rounds to the nearest rank. With 100 samples, p = 99 gives 98.01 + 0.5, so index 98, the
  // second largest; p = 50 gives index 50.
  auto i = static_cast<std::size_t>(p / 100.0 * static_cast<double>(us.size() - 1) + 0.5);
  return us[std::min(i, us.size() - 1)];
}

inline double MicrosSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count();
}

// The echo: RunStream writes back one RunRequest per RunResult read, with the same id.
class EchoReactor final : public grpc::ServerBidiReactor<driver::RunResult, driver::RunRequest> {
 public:
  // Reads and writes alternate, each callback starting the next operation, so at most one is
  // pending. That lets in_ and out_ be reused, since gRPC needs a message to stay untouched until
  // its callback.
  EchoReactor() { StartRead(&in_); }
  void OnReadDone(bool ok) override {
    // A false ok on a read means no more messages will come, normally because the client has
    // finished writing, so the stream ends with OK.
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
  // OnDone is the last callback for a reactor, so the object allocated in RunStream can free
  // itself here.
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

// The echo on a loopback port of this process, and a stub to it.
struct EchoServer {
  EchoServer() {
    int port = 0;
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.RegisterService(&service);
    server = builder.BuildAndStart();
    stub = driver::DriverService::NewStub(
        grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));
  }
  ~EchoServer() { server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(1)); }

  EchoService service;
  std::unique_ptr<grpc::Server> server;
  std::unique_ptr<driver::DriverService::Stub> stub;
};

struct Figures {
  double p50 = 0, p99 = 0, per_second = 0;
  std::size_t calls = 0;
};

// Runs `op` from `threads` threads for `duration`; per-call latencies and calls per second.
template <class Op>
Figures Measure(int threads, std::chrono::seconds duration, Op op) {
  // Each worker appends only to its own vector, so recording needs no lock; the vectors are merged
  // after the joins.
  std::vector<std::vector<double>> samples(threads);
  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;
  auto start = std::chrono::steady_clock::now();
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      // Prepare() runs once per worker and outside the latency samples. The op itself is shared by
      // all workers, so Call() must tolerate concurrent use and keep per-thread data in this
      // state.
      auto state = op.Prepare();
      while (!stop) {
        auto t0 = std::chrono::steady_clock::now();
        // One failed call ends the whole process, so the figures never mix in failures.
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
  // Workers finish their current call after stop is set, so the rate divides by the measured time,
  // not the requested one: 50,000 calls in 5.2 s give about 9,615 per second.
  double elapsed = MicrosSince(start) / 1e6;
  std::vector<double> all;
  for (auto& s : samples) all.insert(all.end(), s.begin(), s.end());
  return {Percentile(all, 50), Percentile(all, 99), static_cast<double>(all.size()) / elapsed, all.size()};
}

struct EchoOp {
  driver::DriverService::Stub* stub;
  struct State {
    // Declared before the stream so that it is destroyed after it; the context must outlive the
    // call that uses it.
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
    // One write, then one read: the echo answers each message, so a sample covers a full round
    // trip on a stream that is already open.
    return s->stream->Write(out) && s->stream->Read(&in);
  }
};

}  // namespace tavren::bench
