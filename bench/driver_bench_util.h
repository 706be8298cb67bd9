// Shared pieces of the driver link benchmarks: the driver service on a loopback port in
// this process, process figures and percentiles.
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>

#include "internal/bll/driver.h"
#include "internal/router/grpc_router.h"

namespace tavren::bench {

struct DriverServer {
  explicit DriverServer(provider::StreamOptions streams = {}) {
    driver = bll::NewDriver();
    provider::DriverProviderDeps deps;
    deps.DriverBll = driver;
    deps.Streams = streams;
    provider = std::make_shared<provider::DriverProvider>(std::move(deps), chain);
    router::GrpcRouter router(provider);
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.SetMaxReceiveMessageSize(static_cast<int>(streams.max_message_bytes));
    builder.SetMaxSendMessageSize(static_cast<int>(streams.max_message_bytes));
    (void)router.Register(builder);
    server = builder.BuildAndStart();
    if (!server) {
      fmt::print(stderr, "cannot start the gRPC server on loopback\n");
      std::exit(1);
    }
  }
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
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  }
  return -1;
}

// The p-th percentile (0..100) of the samples, in microseconds.
inline double Percentile(std::vector<double> us, double p) {
  if (us.empty()) return 0;
  std::sort(us.begin(), us.end());
  auto i = static_cast<std::size_t>(p / 100.0 * static_cast<double>(us.size() - 1) + 0.5);
  return us[std::min(i, us.size() - 1)];
}

inline double MicrosSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace tavren::bench
