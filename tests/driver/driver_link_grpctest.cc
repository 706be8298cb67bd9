// The driver link end to end: a gRPC server on loopback serving the driver service through
// GrpcRouter, SDK drivers (or raw gRPC streams where a misbehaving driver is needed), and
// dispatch through bll::Driver.
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <grpcpp/grpcpp.h>

#include "driver.grpc.pb.h"
#include "internal/bll/driver.h"
#include "internal/router/grpc_router.h"
#include "sdk/driver_client.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using model::StreamKind;

constexpr std::size_t kLimit = 1u << 20;  // the server's message size limit in these tests
constexpr auto kWait = 20s;               // bound for awaited conditions

int CodeOf(const errors::Error& e) { return e.Response() ? e.Response()->Code : 0; }

// Polls `pred` until it holds or `timeout` passes.
bool Eventually(const std::function<bool()>& pred, std::chrono::milliseconds timeout = kWait) {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

// Requests a driver received and not answered yet, in arrival order.
class Inbox {
 public:
  void Put(const sdk::Request& r, sdk::Answer a) {
    {
      std::lock_guard lock(mu_);
      items_.emplace_back(r, std::move(a));
    }
    cv_.notify_all();
  }
  // Waits until `n` requests have arrived.
  std::vector<std::pair<sdk::Request, sdk::Answer>> Wait(std::size_t n) {
    std::unique_lock lock(mu_);
    if (!cv_.wait_for(lock, kWait, [&] { return items_.size() >= n; })) ADD_FAILURE() << "requests did not arrive";
    return items_;
  }
  sdk::Handler Handler() {
    return [this](const sdk::Request& r, sdk::Answer a) { Put(r, std::move(a)); };
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<std::pair<sdk::Request, sdk::Answer>> items_;
};

class DriverLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { StartServer({}); }
  void TearDown() override {
    clients_.clear();
    if (server_) server_->Shutdown(std::chrono::system_clock::now() + 2s);
  }

  void StartServer(provider::StreamOptions streams, std::shared_ptr<provider::StartHooks> hooks = nullptr) {
    if (server_) server_->Shutdown(std::chrono::system_clock::now() + 2s);
    streams.max_message_bytes = kLimit;
    driver_ = bll::NewDriver();
    provider::DriverProviderDeps deps;
    deps.DriverBll = driver_;
    deps.Hooks = hooks;
    deps.Streams = streams;
    provider_ = std::make_shared<provider::DriverProvider>(std::move(deps), chain_);
    router::GrpcRouter router(provider_);
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
    builder.SetMaxReceiveMessageSize(kLimit);
    builder.SetMaxSendMessageSize(kLimit);
    ASSERT_FALSE(router.Register(builder));
    server_ = builder.BuildAndStart();
    ASSERT_TRUE(server_ && port_ > 0) << "cannot start a gRPC server on loopback";
  }

  std::string Target() const { return "127.0.0.1:" + std::to_string(port_); }

  // A started SDK driver; waits until the service has registered all its streams.
  sdk::DriverClient& Connect(metadata::MetaData identity, sdk::Handler handler,
                             std::vector<sdk::Kind> streams = {sdk::Kind::kSchema, sdk::Kind::kStart, sdk::Kind::kRun,
                                                               sdk::Kind::kWriteTag, sdk::Kind::kBatchRun,
                                                               sdk::Kind::kDebug}) {
    sdk::Options o;
    o.target = Target();
    o.identity = std::move(identity);
    o.handler = std::move(handler);
    o.streams = std::move(streams);
    o.heartbeat_interval = 0ms;
    o.backoff_initial = 50ms;
    clients_.push_back(std::make_unique<sdk::DriverClient>(o));
    clients_.back()->Start();
    EXPECT_TRUE(clients_.back()->WaitReady(kWait)) << "driver did not connect";
    return *clients_.back();
  }

  // Runs a GrpcRun in the background.
  std::future<errors::Result<nlohmann::json>> RunAsync(Context ctx, std::string service, std::string command) {
    return std::async(std::launch::async, [this, ctx, service, command] {
      return driver_->GrpcRun(ctx, service, "t1", "r1", "sn", command);
    });
  }

  std::unique_ptr<driver::DriverService::Stub> RawStub() {
    return driver::DriverService::NewStub(grpc::CreateChannel(Target(), grpc::InsecureChannelCredentials()));
  }

  app::UnaryChain chain_;
  std::shared_ptr<bll::Driver> driver_;
  std::shared_ptr<provider::DriverProvider> provider_;
  std::unique_ptr<grpc::Server> server_;
  int port_ = 0;
  std::vector<std::unique_ptr<sdk::DriverClient>> clients_;
};

sdk::Handler Echo() {
  return [](const sdk::Request& r, sdk::Answer a) { a.Reply(r.payload); };
}

TEST_F(DriverLinkTest, RefusedStreamsCarryTheirStatusAndRegisterNothing) {
  auto stub = RawStub();
  struct Case {
    std::vector<std::pair<std::string, std::string>> md;
    grpc::StatusCode code;
    std::string prefix;
  };
  const Case cases[] = {
      {{{"driverid", metadata::EncodeHex("d")}, {"serviceid", "73"}, {"drivername", ""}}, grpc::StatusCode::NOT_FOUND, "项目id为空"},
      {{{"projectid", ""}, {"driverid", "modbus"}, {"serviceid", "73"}, {"drivername", ""}}, grpc::StatusCode::UNAVAILABLE, "驱动id,"},
      {{{"projectid", ""}, {"driverid", "64"}, {"serviceid", "73"}}, grpc::StatusCode::NOT_FOUND, "驱动name为空"},
  };
  for (const auto& c : cases) {
    grpc::ClientContext ctx;
    for (const auto& [k, v] : c.md) ctx.AddMetadata(k, v);
    auto stream = stub->RunStream(&ctx);
    auto status = stream->Finish();
    EXPECT_EQ(status.error_code(), c.code);
    EXPECT_TRUE(status.error_message().starts_with(c.prefix)) << status.error_message();
  }
  EXPECT_TRUE(driver_->Service->ServiceMap().empty());
}

TEST_F(DriverLinkTest, StreamsInAnyOrderFormOneServiceWithTheFirstStreamsMeta) {
  const std::vector<std::vector<sdk::Kind>> orders = {
      {sdk::Kind::kSchema, sdk::Kind::kStart, sdk::Kind::kRun, sdk::Kind::kWriteTag, sdk::Kind::kBatchRun, sdk::Kind::kDebug},
      {sdk::Kind::kDebug, sdk::Kind::kBatchRun, sdk::Kind::kWriteTag, sdk::Kind::kRun, sdk::Kind::kStart, sdk::Kind::kSchema}};
  int n = 0;
  for (const auto& order : orders) {
    const std::string id = "svc-order-" + std::to_string(n++);
    for (auto kind : order) Connect({"", "drv", std::string(sdk::KindName(kind)), id}, Echo(), {kind});
    auto service = driver_->Service->GetServiceById(id);
    ASSERT_TRUE(service.has_value());
    auto& s = **service;
    EXPECT_EQ(s.Meta().DriverName, sdk::KindName(order.front()));
    EXPECT_EQ(s.Meta().ProjectId, "");
    EXPECT_TRUE(s.Stream<StreamKind::kSchema>() && s.Stream<StreamKind::kStart>() && s.Stream<StreamKind::kRun>() &&
                s.Stream<StreamKind::kWriteTag>() && s.Stream<StreamKind::kBatchRun>() && s.Stream<StreamKind::kDebug>());
  }
  EXPECT_EQ(driver_->Service->ServiceMap().size(), 2u);
  EXPECT_EQ(driver_->FindDrivers("").size(), 2u);  // one per process, same driver type twice
}

TEST_F(DriverLinkTest, EveryOperationReachesItsStreamAndComesBack) {
  Inbox inbox;
  Connect({"p", "drv", "Driver", "svc"}, [&](const sdk::Request& r, sdk::Answer a) {
    if (r.kind == sdk::Kind::kSchema) {
      a.Reply("schema-text");
    } else {
      a.Reply({{"kind", sdk::KindName(r.kind)}, {"table", r.table_id}, {"ids", r.record_ids}, {"sn", r.serial_no},
               {"payload", r.payload}});
    }
  });
  auto ctx = Context::Background();
  auto run = driver_->GrpcRun(ctx, "svc", "t", "r", "sn1", "cmd");
  ASSERT_TRUE(run.has_value()) << run.error().Text();
  EXPECT_EQ(*run, (nlohmann::json{{"kind", "run"}, {"table", "t"}, {"ids", {"r"}}, {"sn", "sn1"}, {"payload", "cmd"}}));
  auto tag = driver_->GrpcWriteTag(ctx, "svc", "t", "r", "sn2", "tag");
  ASSERT_TRUE(tag.has_value());
  EXPECT_EQ((*tag)["kind"], "writeTag");
  auto batch = driver_->GrpcBatchRun(ctx, "svc", "t", {"a", "b"}, "sn3", "cmd");
  ASSERT_TRUE(batch.has_value());
  EXPECT_EQ((*batch)["ids"], (nlohmann::json{"a", "b"}));
  EXPECT_EQ((*batch)["kind"], "batchRun");
  auto debug = driver_->GrpcDebug(ctx, "svc", "payload");
  ASSERT_TRUE(debug.has_value());
  EXPECT_EQ((*debug)["payload"], "payload");
  EXPECT_FALSE(driver_->GrpcStart(ctx, "svc", "{}"));
  auto schema = driver_->Schema(ctx, "p", "drv");
  ASSERT_TRUE(schema.has_value());
  EXPECT_EQ(*schema, "schema-text");
}

TEST_F(DriverLinkTest, AnswerDocumentsDecodeOrFailTheirRequest) {
  // The driver answers with the command it was sent, as raw bytes.
  Connect({"", "drv", "Driver", "svc"}, [](const sdk::Request& r, sdk::Answer a) { a.SendRaw(r.payload); });
  struct Case {
    std::string document;
    int code;  // 0: success
    std::string text;
    nlohmann::json result;
  };
  const Case cases[] = {
      {"not json", 130010029, "", nullptr},
      {"[1,2]", 130010029, "", nullptr},
      {R"({"code":"200"})", 130010029, "", nullptr},
      {R"({"code":500,"error":"x"})", 130010030, "x", nullptr},
      {R"({"error":"y"})", 130010030, "y", nullptr},
      {R"({"code":200})", 0, "", nullptr},
      {R"({"code":200,"result":5,"extra":1})", 0, "", 5.0},
      {R"({"code":200,"result":{"a":[1,"s"]}})", 0, "", nlohmann::json{{"a", {1.0, "s"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    auto got = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", c.document);
    if (c.code == 0) {
      ASSERT_TRUE(got.has_value()) << got.error().Text();
      EXPECT_EQ(*got, c.result);
      if (got->is_number()) {
        EXPECT_TRUE(got->is_number_float());
      }
      if (got->is_object()) {
        EXPECT_TRUE((*got)["a"][0].is_number_float());
      }
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(CodeOf(got.error()), c.code);
      if (!c.text.empty()) {
        EXPECT_EQ(got.error().Text(), c.text);
      }
    }
  }
}

TEST_F(DriverLinkTest, SchemaAnswersMustBeText) {
  Connect({"p", "text", "T", "s-text"}, [](const sdk::Request&, sdk::Answer a) { a.Reply("x"); }, {sdk::Kind::kSchema});
  Connect({"p", "object", "O", "s-object"}, [](const sdk::Request&, sdk::Answer a) { a.Reply({{"a", 1}}); },
          {sdk::Kind::kSchema});
  Connect({"p", "failing", "F", "s-failing"}, [](const sdk::Request&, sdk::Answer a) { a.Fail(500, "boom"); },
          {sdk::Kind::kSchema});
  Connect({"p", "runonly", "R", "s-run"}, Echo(), {sdk::Kind::kRun});
  auto ctx = Context::Background();
  auto ok = driver_->Schema(ctx, "p", "text");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(*ok, "x");
  struct Case {
    std::string project, driver, text;
  };
  const Case cases[] = {{"p", "object", "返回数据格式非字符串"},
                        {"p", "failing", "boom"},
                        {"p", "runonly", "服务为空"},
                        {"other", "text", "未找到运行的驱动服务"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    auto got = driver_->Schema(ctx, c.project, c.driver);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(CodeOf(got.error()), 130010013);
    EXPECT_EQ(got.error().Text(), c.text);
  }
  // A run stream alone: other kinds have no slot.
  auto run = driver_->GrpcStart(ctx, "s-run", "{}");
  EXPECT_EQ(CodeOf(run), 130010026);
  EXPECT_EQ(CodeOf(driver_->GrpcRun(ctx, "missing", "t", "r", "sn", "c").error()), 130010012);
}

TEST_F(DriverLinkTest, ReverseOrderAnswersReachTheirSenders) {
  Inbox inbox;
  Connect({"", "drv", "Driver", "svc"}, inbox.Handler());
  auto first = RunAsync(Context::Background(), "svc", "first");
  auto second = RunAsync(Context::Background(), "svc", "second");
  auto pending = inbox.Wait(2);
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) it->second.Reply(it->first.payload);
  auto a = first.get(), b = second.get();
  ASSERT_TRUE(a.has_value() && b.has_value());
  EXPECT_EQ(*a, "first");
  EXPECT_EQ(*b, "second");
}

TEST_F(DriverLinkTest, CancelledWaitLeavesNoEntryAndTheLateAnswerIsDropped) {
  Inbox inbox;
  Connect({"", "drv", "Driver", "svc"}, inbox.Handler());
  auto [ctx, cancel] = WithCancel(Context::Background());
  auto run = RunAsync(ctx, "svc", "slow");
  auto pending = inbox.Wait(1);
  cancel();
  auto got = run.get();
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(CodeOf(got.error()), 130010028);
  auto service = driver_->Service->GetServiceById("svc");
  ASSERT_TRUE(service.has_value());
  EXPECT_EQ((*service)->GetRunRequest().Size(), 0u);
  EXPECT_TRUE(pending[0].second.Reply("late"));  // dropped by the service
  // The stream stays open and serves the next request.
  auto next = RunAsync(Context::Background(), "svc", "next");
  inbox.Wait(2)[1].second.Reply("next");
  auto r = next.get();
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, "next");
  EXPECT_EQ((*service)->GetRunRequest().Size(), 0u);
}

TEST_F(DriverLinkTest, SecondProcessTakesOverNewRequestsWhileLateAnswersStillArrive) {
  Inbox old_inbox;
  Connect({"", "drv", "Old", "svc"}, old_inbox.Handler());
  auto early = RunAsync(Context::Background(), "svc", "early");
  auto pending = old_inbox.Wait(1);
  Connect({"", "drv", "New", "svc"}, [](const sdk::Request& r, sdk::Answer a) { a.Reply("new:" + r.payload); });
  auto later = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "later");
  ASSERT_TRUE(later.has_value());
  EXPECT_EQ(*later, "new:later");
  pending[0].second.Reply("old:early");
  auto e = early.get();
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(*e, "old:early");
  EXPECT_EQ((*driver_->Service->GetServiceById("svc"))->Meta().DriverName, "Old");
}

TEST_F(DriverLinkTest, OneStreamEndingRemovesTheWholeProcess) {
  std::vector<sdk::DriverClient*> streams;
  for (auto kind : {sdk::Kind::kSchema, sdk::Kind::kStart, sdk::Kind::kRun, sdk::Kind::kWriteTag,
                    sdk::Kind::kBatchRun, sdk::Kind::kDebug})
    streams.push_back(&Connect({"", "drv", "Driver", "svc"}, Echo(), {kind}));
  ASSERT_TRUE(driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "x").has_value());
  streams.back()->Stop();  // the debug stream; the service has removed the entry before it ends
  auto got = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "x");
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(CodeOf(got.error()), 130010012);
}

TEST_F(DriverLinkTest, AnswerOverTheSizeLimitEndsTheStream) {
  auto stub = RawStub();
  grpc::ClientContext ctx;
  metadata::AddToContext(ctx, {"", "drv", "Driver", "big"});
  auto stream = stub->RunStream(&ctx);
  stream->WaitForInitialMetadata();
  ASSERT_TRUE(driver_->Service->GetServiceById("big").has_value());
  driver::RunResult answer;
  answer.set_request("none");
  answer.set_message(std::string(2 * kLimit, 'x'));
  stream->Write(answer);
  auto status = stream->Finish();
  EXPECT_FALSE(status.ok());
  EXPECT_TRUE(Eventually([&] { return !driver_->Service->GetServiceById("big").has_value(); }));
}

TEST_F(DriverLinkTest, RequestsOverTheLimitOrToAFullQueueFailToSend) {
  provider::StreamOptions options;
  options.queue_messages = 2;
  StartServer(options);
  // Over the size limit.
  Connect({"", "drv", "Driver", "svc"}, Echo());
  auto big = driver_->GrpcStart(Context::Background(), "svc", std::string(kLimit + 1, 'c'));
  EXPECT_EQ(CodeOf(big), 130010027);
  EXPECT_TRUE(big.Text().starts_with("trying to send message larger than max")) << big.Text();

  // A driver that stops reading: writes stall, the queue fills, and sends fail at once.
  auto stub = RawStub();
  grpc::ClientContext ctx;
  metadata::AddToContext(ctx, {"", "drv", "Stuck", "stuck"});
  auto stream = stub->RunStream(&ctx);
  stream->WaitForInitialMetadata();
  auto [done, cancel] = WithCancel(Context::Background());
  cancel();  // no waiting: each dispatch only sends
  const std::string command(kLimit / 2, 'c');
  errors::Error last;
  for (int i = 0; i < 1000 && CodeOf(last) != 130010027; ++i) {
    auto r = driver_->GrpcRun(done, "stuck", "t", "r", "sn", command);
    ASSERT_FALSE(r.has_value());
    last = r.error();
  }
  EXPECT_EQ(CodeOf(last), 130010027);
  EXPECT_EQ(last.Text(), "send queue of the stream is full");
  auto service = driver_->Service->GetServiceById("stuck");
  ASSERT_TRUE(service.has_value());
  EXPECT_EQ((*service)->GetRunRequest().Size(), 0u);
  ctx.TryCancel();
}

TEST_F(DriverLinkTest, HealthCheckReturnsRecordedErrorsExactlyOnce) {
  sdk::Options o;
  o.target = Target();
  o.identity = {"", "drv", "Driver", "svc"};
  o.heartbeat_interval = 0ms;
  sdk::DriverClient client(o);
  driver::Error start_error;
  start_error.set_code(driver::Error::Start);
  start_error.set_message("push failed");
  driver_->Error->Set("svc", start_error);

  auto unknown = client.HealthCheck();
  ASSERT_TRUE(unknown.has_value()) << unknown.error().Text();
  EXPECT_EQ(unknown->status(), driver::HealthCheckResponse::SERVICE_UNKNOWN);
  ASSERT_EQ(unknown->errors_size(), 1);
  EXPECT_EQ(unknown->errors(0).code(), driver::Error::Health);
  EXPECT_EQ(unknown->errors(0).message(), "未找到运行的驱动服务");

  client.Start();
  ASSERT_TRUE(client.WaitReady(kWait));
  auto first = client.HealthCheck();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->status(), driver::HealthCheckResponse::SERVING);
  ASSERT_EQ(first->errors_size(), 1);
  EXPECT_EQ(first->errors(0).code(), driver::Error::Start);
  EXPECT_EQ(first->errors(0).message(), "push failed");
  auto second = client.HealthCheck();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->status(), driver::HealthCheckResponse::SERVING);
  EXPECT_EQ(second->errors_size(), 0);
}

TEST_F(DriverLinkTest, DriverReconnectsAfterItsStreamsEnd) {
  // An answer over the size limit makes the service end that stream; the driver closes the
  // rest and comes back by itself.
  Connect({"", "drv", "Driver", "svc"}, [](const sdk::Request& r, sdk::Answer a) {
    a.Reply(r.payload == "big" ? std::string(kLimit + 10, 'x') : r.payload);
  });
  auto& client = *clients_.back();
  ASSERT_EQ(client.Generation(), 1u);
  auto [ctx, cancel] = WithCancel(Context::Background());
  auto lost = RunAsync(ctx, "svc", "big");
  ASSERT_TRUE(Eventually([&] { return client.Generation() >= 2; }));
  cancel();  // its answer can no longer arrive
  EXPECT_EQ(CodeOf(lost.get().error()), 130010028);
  auto again = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "x");
  ASSERT_TRUE(again.has_value()) << again.error().Text();
  EXPECT_EQ(*again, "x");
}

// Start hooks that refuse one service id and record what reaches them.
class RecordingHooks : public provider::StartHooks {
 public:
  errors::Error OnConnect(const Context&, provider::StartSession& session) override {
    if (session.Meta.ServiceId == "unknown") return errors::Error::New("查询实例错误,no such instance");
    session.State = std::string("group-of-" + session.Meta.ServiceId);
    return {};
  }
  void OnRegistered(const provider::StartSession& session) override { Record("registered", session); }
  void OnEnd(const provider::StartSession& session) override {
    // The process has left the registry before the end hook runs.
    Record(driver_->Service->GetServiceById(session.Meta.ServiceId) ? "ended-still-registered" : "ended", session);
  }
  std::shared_ptr<bll::Driver> driver_;  // set before any stream connects

  std::vector<std::string> Wait(std::size_t n) {
    std::unique_lock lock(mu_);
    if (!cv_.wait_for(lock, kWait, [&] { return events_.size() >= n; })) ADD_FAILURE() << "hooks were not called";
    return events_;
  }

 private:
  void Record(const std::string& what, const provider::StartSession& session) {
    {
      std::lock_guard lock(mu_);
      events_.push_back(what + ":" + std::any_cast<std::string>(session.State));
    }
    cv_.notify_all();
  }
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<std::string> events_;
};

TEST_F(DriverLinkTest, StartHooksCheckBeforeRegisteringAndRunAfterTheEnd) {
  auto hooks = std::make_shared<RecordingHooks>();
  StartServer({}, hooks);
  hooks->driver_ = driver_;
  // Refused: the start stream ends with the hook's error and nothing is registered.
  auto stub = RawStub();
  grpc::ClientContext ctx;
  metadata::AddToContext(ctx, {"", "drv", "Driver", "unknown"});
  auto refused = stub->StartStream(&ctx);
  auto status = refused->Finish();
  EXPECT_EQ(status.error_code(), grpc::StatusCode::UNKNOWN);
  EXPECT_EQ(status.error_message(), "查询实例错误,no such instance");
  EXPECT_TRUE(driver_->Service->ServiceMap().empty());

  auto& client = Connect({"", "drv", "Driver", "known"}, Echo());
  EXPECT_EQ(hooks->Wait(1), std::vector<std::string>{"registered:group-of-known"});
  client.Stop();
  EXPECT_EQ(hooks->Wait(2), (std::vector<std::string>{"registered:group-of-known", "ended:group-of-known"}));
}

}  // namespace
}  // namespace tavren
