// SIGTERM to the started `driver` program with a driver connected and a request waiting on
// it: the registration goes and the listeners close at once, the request still gets the
// driver's answer, then every driver stream is ended by the server (not waited for) and no
// reload starts on the way out.
#include <signal.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include "driver.grpc.pb.h"
#include "internal/grpc/metadata/metadata.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/etcd/etcd.h"
#include "tests/support/driver_process.h"
#include "tests/support/etcd_server.h"
#include "tests/support/instances.h"
#include "tests/support/opened_store.h"
#include "tests/support/redis_server.h"
#include "tests/support/token.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kProject = "stop_project";
constexpr const char* kGroup = "stop-group";

TEST(DriverStop, RequestsInFlightGetTheirAnswerThenStreamsEndAtOnce) {
  testing::RedisServer redis;
  testing::EtcdServer etcd;
  testing::DriverProcess::Options options;
  options.redis = redis.address();
  options.etcd = etcd.endpoint();
  options.server_name = "driver-stop";
  testing::DriverProcess driver(options);
  {
    testing::OpenedStore store(driver.options().database);
    auto instance = testing::Instance("stop-1", "stopping instance", "modbus", "one", kGroup);
    instance.Disable = false;
    auto saved = entity::SaveRecord(*store, Context::Background(), kProject, instance);
    ASSERT_TRUE(saved) << saved.error().Text();
  }

  // A driver that holds its debug request until the test answers it.
  std::promise<sdk::Answer> debug_request;
  std::atomic<bool> asked{false};
  sdk::Options o;
  o.target = driver.grpc_target();
  o.identity = {kProject, "modbus", "modbus-driver", "stop-1"};
  o.heartbeat_interval = 0ms;
  o.handler = [&](const sdk::Request& req, sdk::Answer answer) {
    if (req.kind == sdk::Kind::kDebug && !asked.exchange(true)) return debug_request.set_value(answer);
    answer.Reply(nullptr);
  };
  sdk::DriverClient client(o);
  client.Start();
  ASSERT_TRUE(client.WaitReady(20s)) << driver.Log();

  // A second driver process's stream, read raw to see the status the server ends it with.
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel(driver.grpc_target(), grpc::InsecureChannelCredentials()));
  grpc::ClientContext raw_ctx;
  metadata::AddToContext(raw_ctx, {kProject, "modbus", "raw-driver", "stop-2"});
  auto raw = stub->DebugStream(&raw_ctx);
  raw->WaitForInitialMetadata();  // sent once the stream is registered

  std::promise<testing::HttpResponse> answered;
  std::thread request([&] {
    testing::TokenSpec token;
    token.project = kProject;
    answered.set_value(driver.Fetch("POST", std::string("/driver/driver/") + kGroup + "/debug",
                                    {{"x-request-project", kProject},
                                     {"Authorization", "Bearer " + testing::MintToken(token)}},
                                    "ping"));
  });
  auto pending = debug_request.get_future();
  ASSERT_EQ(pending.wait_for(20s), std::future_status::ready) << driver.Log();

  // Watching the registration, then SIGTERM.
  config::EtcdConfig ec;
  ec.Endpoints = {etcd.endpoint()};
  ec.DialTimeout = 5;
  auto [etcd_client, etcd_err] = etcd::NewConn(ec);
  ASSERT_FALSE(etcd_err) << etcd_err.Text();
  const std::string prefix = "/microservices/driver-stop/";
  auto registered = etcd_client->Get(Context::Background(), prefix, true);
  ASSERT_TRUE(registered && registered->kvs.size() == 1u);
  std::promise<void> withdrawn;
  std::atomic<bool> once{false};
  auto watcher = etcd_client->Watch(prefix, registered->revision + 1, [&](const std::vector<etcd::Event>& events) {
    for (const auto& e : events) {
      if (e.type == etcd::Event::Type::kDelete && !once.exchange(true)) withdrawn.set_value();
    }
  });
  ASSERT_EQ(::kill(driver.pid(), SIGTERM), 0);
  ASSERT_EQ(withdrawn.get_future().wait_for(15s), std::future_status::ready) << "the registration stays";
  watcher->Stop();

  // The driver answers now; the request that waited on it gets the answer.
  EXPECT_TRUE(pending.get().Reply({{"pong", true}}));
  auto response = answered.get_future().get();
  request.join();
  EXPECT_EQ(response.status, 200) << response.body;
  EXPECT_EQ(response.body, R"({"pong":true})");
  EXPECT_FALSE(testing::Accepts(driver.http_port())) << "the HTTP server still accepts connections";

  // Then the server ends the streams itself, without waiting for the drivers.
  driver::Debug ignored;
  while (raw->Read(&ignored)) {
  }
  auto status = raw->Finish();
  EXPECT_EQ(status.error_code(), grpc::StatusCode::UNAVAILABLE) << status.error_message();
  EXPECT_EQ(status.error_message(), "server stopping");

  EXPECT_EQ(driver.Stop(30s), 0) << driver.Log();
  client.Stop();
  const std::string log = driver.Log();
  EXPECT_THAT(log, HasSubstr("服务退出"));
  EXPECT_THAT(log, Not(HasSubstr("重载配置错误"))) << "a stream's end started a reload";
}

}  // namespace
}  // namespace tavren
