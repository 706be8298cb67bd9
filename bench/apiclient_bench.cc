// Platform client overhead: calls per second of GetTableSchema against platform-sim from 16
// threads, through the client (discovery, token, metadata, answer check) and through a bare
// generated stub calling the same method with a fixed token, in one run. Prints both and the
// ratio (bare / client).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include <grpcpp/grpcpp.h>

#include "api.pb.h"
#include "apiclient/new_client.h"
#include "core/core.grpc.pb.h"
#include "service/etcd/etcd.h"
#include "spm/spm.grpc.pb.h"
#include "tests/support/etcd_server.h"
#include "tests/support/platform_sim.h"

namespace {

constexpr int kThreads = 16;
constexpr auto kDuration = std::chrono::seconds(3);
constexpr const char* kTable = "650000000000000000000001";

// Runs `call` from kThreads threads for kDuration; returns calls per second.
double Measure(const std::function<bool()>& call) {
  std::atomic<bool> stop{false};
  std::atomic<long> calls{0}, failures{0};
  std::vector<std::thread> threads;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&] {
      while (!stop.load(std::memory_order_relaxed)) {
        if (call()) {
          calls.fetch_add(1, std::memory_order_relaxed);
        } else {
          failures.fetch_add(1, std::memory_order_relaxed);
        }
      }
    });
  std::this_thread::sleep_for(kDuration);
  stop = true;
  for (auto& t : threads) t.join();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (failures > 0) std::printf("  (%ld failed calls)\n", failures.load());
  return calls / seconds;
}

}  // namespace

int main() {
  using namespace tavren;
  testing::EtcdServer etcd_server;
  testing::PlatformSim::Options sim_options;
  sim_options.etcd_endpoint = etcd_server.endpoint();
  testing::PlatformSim sim(sim_options);

  config::EtcdConfig etcd_settings;
  etcd_settings.Endpoints = {etcd_server.endpoint()};
  auto [etcd, etcd_cleanup, etcd_err] = etcd::New(etcd_settings);
  if (etcd_err) {
    std::fprintf(stderr, "etcd: %s\n", etcd_err.Text().c_str());
    return 1;
  }
  config::APIConfig settings;
  settings.Type = "tenant";
  settings.AK = "ak";
  settings.SK = "sk";
  auto [client, client_cleanup, client_err] = apiclient::NewClient(etcd, settings);
  if (client_err) {
    std::fprintf(stderr, "client: %s\n", client_err.Text().c_str());
    return 1;
  }

  // The bare stub: one channel, one token fetched up front.
  auto channel = grpc::CreateChannel(sim.address(), grpc::InsecureChannelCredentials());
  auto spm_stub = spm::UserService::NewStub(channel);
  auto core_stub = core::TableSchemaService::NewStub(channel);
  std::string token;
  {
    grpc::ClientContext ctx;
    api::TokenRequest req;
    api::Response resp;
    if (!spm_stub->GetToken(&ctx, req, &resp).ok()) {
      std::fprintf(stderr, "token request failed\n");
      return 1;
    }
    token = nlohmann::json::parse(resp.result())["accessToken"];
  }
  auto bare = [&] {
    grpc::ClientContext ctx;
    ctx.AddMetadata("x-request-project", "p1");
    ctx.AddMetadata("authorization", token);
    ctx.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(120));
    api::GetOrDeleteRequest req;
    req.set_id(kTable);
    api::Response resp;
    return core_stub->Get(&ctx, req, &resp).ok() && resp.status();
  };
  auto ctx = Context::Background();
  auto through_client = [&] { return client->GetTableSchema(ctx, "p1", kTable).has_value(); };

  Measure(bare);  // warm-up of the simulator and both paths
  Measure(through_client);
  double bare_rate = Measure(bare);
  double client_rate = Measure(through_client);
  std::printf("GetTableSchema from %d threads, %lld s each\n", kThreads, static_cast<long long>(kDuration.count()));
  std::printf("  bare stub:       %10.0f calls/s\n", bare_rate);
  std::printf("  platform client: %10.0f calls/s\n", client_rate);
  std::printf("  overhead ratio (bare / client): %.2fx\n", bare_rate / client_rate);
  client_cleanup();
  etcd_cleanup();
  return 0;
}
