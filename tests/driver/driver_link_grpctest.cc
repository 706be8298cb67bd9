// The driver link end to end: a gRPC server on loopback serving the driver service through
// GrpcRouter, SDK drivers (or raw gRPC streams where a misbehaving driver is needed), and
// dispatch through bll::Driver.
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <grpcpp/grpcpp.h>

#include "driver.grpc.pb.h"
#include "internal/bll/driver.h"
#include "internal/bll/driver_metrics.h"
#include "internal/router/grpc_router.h"
#include "sdk/driver_client.h"
#include "service/logger/logger.h"
#include "service/metrics/metrics.h"
#include "tests/support/process.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using model::StreamKind;

// Given to the server builder as its receive and send limit and to the provider as the stream
// limit. Payloads in the tests are sized against it: kLimit / 2 passes, kLimit + 1 and 2 * kLimit
// do not.
constexpr std::size_t kLimit = 1u << 20;  // the server's message size limit in these tests
constexpr auto kWait = 20s;               // bound for awaited conditions

// An error without a response reads as 0, just like no error at all. A test that expects success
// therefore checks the error or has_value() itself and does not rely on the code being 0.
int CodeOf(const errors::Error& e) { return e.Response() ? e.Response()->Code : 0; }

// Polls `pred` until it holds or `timeout` passes.
bool Eventually(const std::function<bool()>& pred, std::chrono::milliseconds timeout = kWait) {
  auto until = std::chrono::steady_clock::now() + timeout;
  // The predicate is tried before the clock is read, so a condition that already holds passes even
  // with a zero timeout. The loop yields instead of sleeping, which lets a test react to a
  // short-lived state such as the first stream of a joining connection.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

// Requests a driver received and not answered yet, in arrival order.
class Inbox {
 public:
  // Keeps the answer handle instead of using it. The handler returns at once, and the request
  // stays open on the service side until the test replies through the stored handle.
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
    // The count covers every request since the inbox was created, because nothing is taken out.
    // After Wait(1), the next request is awaited with Wait(2). A timeout marks the test failed but
    // does not throw, and the list returned is then shorter than n.
    if (!cv_.wait_for(lock, kWait, [&] { return items_.size() >= n; })) ADD_FAILURE() << "requests did not arrive";
    // Returns a copy, so the test can walk it without the lock while further requests arrive. A
    // request keeps its index in later calls.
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

// Records the status every stream endpoint finishes with, as the server sends it.
class EndStatuses final : public grpc::experimental::ServerInterceptorFactoryInterface {
 public:
  grpc::experimental::Interceptor* CreateServerInterceptor(grpc::experimental::ServerRpcInfo* info) override {
    // gRPC asks for one interceptor per call and takes ownership of it. A call whose method name
    // does not end in "Stream" also gets a recorder, but one that stores nothing, so Wait counts
    // streams alone.
    return new Recorder(this, std::string_view(info->method()).ends_with("Stream"));
  }
  // Waits until `n` streams have finished; their statuses in finishing order.
  std::vector<grpc::Status> Wait(std::size_t n) {
    std::unique_lock lock(mu_);
    if (!cv_.wait_for(lock, kWait, [&] { return statuses_.size() >= n; })) ADD_FAILURE() << "streams did not finish";
    return statuses_;
  }

 private:
  class Recorder final : public grpc::experimental::Interceptor {
   public:
    Recorder(EndStatuses* owner, bool stream) : owner_(owner), stream_(stream) {}
    void Intercept(grpc::experimental::InterceptorBatchMethods* methods) override {
      // This hook runs when the server is about to send the final status. The status is recorded
      // here even if the client has cancelled and can no longer receive it, which a check on the
      // client side could not show.
      if (stream_ && methods->QueryInterceptionHookPoint(grpc::experimental::InterceptionHookPoints::PRE_SEND_STATUS)) {
        {
          std::lock_guard lock(owner_->mu_);
          owner_->statuses_.push_back(methods->GetSendStatus());
        }
        owner_->cv_.notify_all();
      }
      // Needed for every batch, recorded or not: an intercepted call does not go on until Proceed
      // is called. The lock is released by then, so the call does not continue under it.
      methods->Proceed();
    }

   private:
    EndStatuses* owner_;
    bool stream_;
  };
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<grpc::Status> statuses_;
};

// Fixture with a complete service per test: bll driver, provider, gRPC server and the SDK clients
// connected to it. SetUp starts it with default options. A test that needs other options or hooks
// calls StartServer again before it connects anything, since that replaces driver_, provider_, the
// port and the status recorder.
class DriverLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { StartServer({}); }
  void TearDown() override {
    // The clients go first, while the server still runs. The shutdown deadline then bounds the
    // wait for calls that remain, such as raw streams: gRPC cancels those still open after two
    // seconds.
    clients_.clear();
    if (server_) server_->Shutdown(std::chrono::system_clock::now() + 2s);
  }

  void StartServer(provider::StreamOptions streams, std::shared_ptr<provider::StartHooks> hooks = nullptr) {
    if (server_) server_->Shutdown(std::chrono::system_clock::now() + 2s);
    // Overrides whatever the caller put there, so the provider's limit and the two builder limits
    // below are the same in every test.
    streams.max_message_bytes = kLimit;
    driver_ = bll::NewDriver();
    provider::DriverProviderDeps deps;
    deps.DriverBll = driver_;
    deps.Hooks = hooks;
    deps.Streams = streams;
    provider_ = std::make_shared<provider::DriverProvider>(std::move(deps), chain_);
    router::GrpcRouter router(provider_);
    grpc::ServerBuilder builder;
    // Port 0 lets the system choose a free port, so parallel test runs do not collide. gRPC fills
    // port_ when the server starts, which makes Target() meaningful from then on.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
    builder.SetMaxReceiveMessageSize(kLimit);
    builder.SetMaxSendMessageSize(kLimit);
    std::vector<std::unique_ptr<grpc::experimental::ServerInterceptorFactoryInterface>> interceptors;
    interceptors.push_back(std::make_unique<EndStatuses>());
    // The pointer is taken before the vector is moved into the builder. The move hands over the
    // same object, so the pointer stays good for as long as the server lives. A restart installs a
    // new recorder, and its count begins at zero.
    end_statuses_ = static_cast<EndStatuses*>(interceptors.back().get());
    builder.experimental().SetInterceptorCreators(std::move(interceptors));
    // Register returns an error value, so false means success. An ASSERT here leaves StartServer
    // but does not by itself stop the test that called it.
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
    // Zero turns the SDK's own heartbeats off. Tests depend on that: lastHeartbeat has to stay
    // null until an explicit HealthCheck, and recorded errors must not be fetched by a heartbeat
    // in the background.
    o.heartbeat_interval = 0ms;
    // A short first delay, so the test in which the driver reconnects does not spend long waiting
    // for the second connection.
    o.backoff_initial = 50ms;
    clients_.push_back(std::make_unique<sdk::DriverClient>(o));
    clients_.back()->Start();
    // Without this wait a dispatch right after Connect could find the service missing or some of
    // its stream slots still empty.
    EXPECT_TRUE(clients_.back()->WaitReady(kWait)) << "driver did not connect";
    // The client is held by a unique_ptr, so the reference survives later Connect calls that grow
    // the vector. It ends with clients_.clear().
    return *clients_.back();
  }

  // Runs a GrpcRun in the background.
  std::future<errors::Result<nlohmann::json>> RunAsync(Context ctx, std::string service, std::string command) {
    // GrpcRun blocks until its answer comes, so a test that answers by hand needs it on another
    // thread. The async policy is required: a deferred task would not start before get(), and the
    // test would wait in vain for the request to arrive. Arguments are captured by copy because
    // the task can outlive the caller's variables.
    return std::async(std::launch::async, [this, ctx, service, command] {
      return driver_->GrpcRun(ctx, service, "t1", "r1", "sn", command);
    });
  }

  std::unique_ptr<driver::DriverService::Stub> RawStub() {
    // With a raw stub the test decides itself when to read, write or finish. That is how it plays
    // a driver that stops reading or sends an answer the SDK would not produce.
    return driver::DriverService::NewStub(grpc::CreateChannel(Target(), grpc::InsecureChannelCredentials()));
  }

  app::UnaryChain chain_;
  std::shared_ptr<bll::Driver> driver_;
  std::shared_ptr<provider::DriverProvider> provider_;
  std::unique_ptr<grpc::Server> server_;
  EndStatuses* end_statuses_ = nullptr;  // owned by server_
  int port_ = 0;
  // Declared last and so destroyed first: the clients go before server_, and server_ goes before
  // the provider_ and driver_ that it serves.
  std::vector<std::unique_ptr<sdk::DriverClient>> clients_;
};

sdk::Handler Echo() {
  // The payload goes back as the result, so a plain command such as "x" returns to the caller as
  // the JSON string "x".
  return [](const sdk::Request& r, sdk::Answer a) { a.Reply(r.payload); };
}

// Answers every request with `who`, the name of the connection that served it.
sdk::Handler AnswerAs(std::string who) {
  return [who](const sdk::Request&, sdk::Answer a) { a.Reply(who); };
}

TEST_F(DriverLinkTest, RefusedStreamsCarryTheirStatusAndRegisterNothing) {
  auto stub = RawStub();
  struct Case {
    // Plain key and value pairs rather than an identity struct, because a key that is absent and a
    // key with an empty value are different cases here.
    std::vector<std::pair<std::string, std::string>> md;
    grpc::StatusCode code;
    std::string prefix;
  };
  // Ids travel hex-encoded: "64" is what EncodeHex("d") gives. The first case leaves out the
  // project key, the second has a driver id that is not hex, and the third leaves out the driver
  // name. A missing key ends in NOT_FOUND, an undecodable value in UNAVAILABLE.
  const Case cases[] = {
      {{{"driverid", metadata::EncodeHex("d")}, {"serviceid", "73"}, {"drivername", ""}}, grpc::StatusCode::NOT_FOUND, "项目id为空"},
      {{{"projectid", ""}, {"driverid", "modbus"}, {"serviceid", "73"}, {"drivername", ""}}, grpc::StatusCode::UNAVAILABLE, "驱动id,"},
      {{{"projectid", ""}, {"driverid", "64"}, {"serviceid", "73"}}, grpc::StatusCode::NOT_FOUND, "驱动name为空"},
  };
  for (const auto& c : cases) {
    grpc::ClientContext ctx;
    for (const auto& [k, v] : c.md) ctx.AddMetadata(k, v);
    auto stream = stub->RunStream(&ctx);
    // The test neither reads nor writes first. Finish returns because the service ends the refused
    // stream by itself.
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
    // One client per stream kind, all with the same service id. Connect returns once its stream is
    // registered, so the streams join in exactly the listed order. Each client uses its kind as
    // driver name, which makes the metadata show who came first.
    for (auto kind : order) Connect({"", "drv", std::string(sdk::KindName(kind)), id}, Echo(), {kind});
    auto service = driver_->Service->GetServiceById(id);
    ASSERT_TRUE(service.has_value());
    auto& s = **service;
    EXPECT_EQ(s.Meta().DriverName, sdk::KindName(order.front()));
    EXPECT_EQ(s.Meta().ProjectId, "");
    EXPECT_TRUE(s.Stream<StreamKind::kSchema>() && s.Stream<StreamKind::kStart>() && s.Stream<StreamKind::kRun>() &&
                s.Stream<StreamKind::kWriteTag>() && s.Stream<StreamKind::kBatchRun>() && s.Stream<StreamKind::kDebug>());
  }
  // Twelve connections, but two service ids: streams with the same id were merged into one entry.
  EXPECT_EQ(driver_->Service->ServiceMap().size(), 2u);
  EXPECT_EQ(driver_->FindDrivers("").size(), 2u);  // one per process, same driver type twice
}

TEST_F(DriverLinkTest, EveryOperationReachesItsStreamAndComesBack) {
  Inbox inbox;
  Connect({"p", "drv", "Driver", "svc"}, [&](const sdk::Request& r, sdk::Answer a) {
    if (r.kind == sdk::Kind::kSchema) {
      // The schema answer must be a text, so this kind cannot return the object that the other
      // kinds use to report what they received.
      a.Reply("schema-text");
    } else {
      a.Reply({{"kind", sdk::KindName(r.kind)}, {"table", r.table_id}, {"ids", r.record_ids}, {"sn", r.serial_no},
               {"payload", r.payload}});
    }
  });
  auto ctx = Context::Background();
  auto run = driver_->GrpcRun(ctx, "svc", "t", "r", "sn1", "cmd");
  ASSERT_TRUE(run.has_value()) << run.error().Text();
  // A single run carries its record id as a list of one, the same shape a batch uses. Comparing
  // the whole document also shows that table, serial number and command arrived in their own
  // fields.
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
  // GrpcStart returns just an error, so false means the driver accepted. The object that the
  // handler sends back as result does not matter to it.
  EXPECT_FALSE(driver_->GrpcStart(ctx, "svc", "{}"));
  // The schema request is addressed by project and driver type, unlike the calls above, which name
  // the service id.
  auto schema = driver_->Schema(ctx, "p", "drv");
  ASSERT_TRUE(schema.has_value());
  EXPECT_EQ(*schema, "schema-text");
}

TEST_F(DriverLinkTest, AnswerDocumentsDecodeOrFailTheirRequest) {
  // The driver answers with the command it was sent, as raw bytes.
  Connect({"", "drv", "Driver", "svc"}, [](const sdk::Request& r, sdk::Answer a) { a.SendRaw(r.payload); });
  struct Case {
    std::string document;
    // 130010029 stands for a document that cannot be decoded: no JSON, no object, or a code that
    // is not a number. 130010030 stands for a readable document that does not report success. That
    // includes {"error":"y"}, where the code is missing altogether.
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
      {R"({"code":200,"result":5,"extra":1})", 0, "", 5},
      {R"({"code":200,"result":{"a":[1,"s"]}})", 0, "", nlohmann::json{{"a", {1, "s"}}}},
      {R"({"code":200,"result":2.5})", 0, "", 2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    auto got = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", c.document);
    if (c.code == 0) {
      ASSERT_TRUE(got.has_value()) << got.error().Text();
      EXPECT_EQ(*got, c.result);
      // Numbers keep their form: an integer is not turned into a float.
      EXPECT_EQ(got->dump(), c.result.dump());
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(CodeOf(got.error()), c.code);
      // An empty text in the table means that the text is not checked, not that it has to be
      // empty.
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
  // The four failures share one code, so the text tells them apart: an answer that is not a
  // string, an error reported by the driver, a service without a schema stream, and a project in
  // which no such driver runs.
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
  // The service exists but lacks the start stream, which gives 130010026. An id that nobody
  // registered gives 130010012, as the next line shows.
  EXPECT_EQ(CodeOf(run), 130010026);
  EXPECT_EQ(CodeOf(driver_->GrpcRun(ctx, "missing", "t", "r", "sn", "c").error()), 130010012);
}

TEST_F(DriverLinkTest, ReverseOrderAnswersReachTheirSenders) {
  Inbox inbox;
  Connect({"", "drv", "Driver", "svc"}, inbox.Handler());
  auto first = RunAsync(Context::Background(), "svc", "first");
  auto second = RunAsync(Context::Background(), "svc", "second");
  auto pending = inbox.Wait(2);
  // The two requests come from two threads, so either may arrive first. Each reply carries its own
  // request's payload, which keeps the check valid in both cases. If answers were matched by order
  // instead of by request, the two senders would get each other's text.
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
  // Makes sure the driver holds the request before the cancel. Cancelled earlier, it might not
  // have been sent at all, and there would be no late answer to drop.
  auto pending = inbox.Wait(1);
  cancel();
  auto got = run.get();
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(CodeOf(got.error()), 130010028);
  auto service = driver_->Service->GetServiceById("svc");
  ASSERT_TRUE(service.has_value());
  // The waiting entry is gone as soon as GrpcRun has returned, so no polling is needed here.
  EXPECT_EQ((*service)->GetRunRequest().Size(), 0u);
  // Reply succeeds because the stream is still open. That the answer has no taker is visible to
  // the service alone.
  EXPECT_TRUE(pending[0].second.Reply("late"));  // dropped by the service
  // The stream stays open and serves the next request.
  auto next = RunAsync(Context::Background(), "svc", "next");
  // Index 1, because the inbox still holds the cancelled request at index 0.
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
  // The early request must be with the old process before the new one connects, otherwise it could
  // be sent to the new one.
  auto pending = old_inbox.Wait(1);
  Connect({"", "drv", "New", "svc"}, [](const sdk::Request& r, sdk::Answer a) { a.Reply("new:" + r.payload); });
  auto later = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "later");
  ASSERT_TRUE(later.has_value());
  EXPECT_EQ(*later, "new:later");
  // The takeover redirected new requests but left the old stream open, so this answer still
  // travels over it and finds its sender by request id.
  pending[0].second.Reply("old:early");
  auto e = early.get();
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(*e, "old:early");
  // The metadata stays that of the first stream, even though the new process now serves the
  // requests.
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
  // The run stream itself is still open, yet the code is the one for an unknown service: the entry
  // was removed as a whole, not just its debug slot.
  EXPECT_EQ(CodeOf(got.error()), 130010012);
}

TEST_F(DriverLinkTest, AnswerOverTheSizeLimitEndsTheStream) {
  auto stub = RawStub();
  grpc::ClientContext ctx;
  metadata::AddToContext(ctx, {"", "drv", "Driver", "big"});
  auto stream = stub->RunStream(&ctx);
  // Initial metadata reaches the driver after the service has registered the stream. It is the
  // raw-stream counterpart of WaitReady, and the lookup on the next line relies on it.
  stream->WaitForInitialMetadata();
  ASSERT_TRUE(driver_->Service->GetServiceById("big").has_value());
  driver::RunResult answer;
  answer.set_request("none");
  // 2 MiB of text against a receive limit of 1 MiB, so the server rejects the message before the
  // service can match it to a request.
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
  // The command alone exceeds the limit by one byte. The send is refused with an error, and this
  // request does not wait for an answer.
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
  // With the context already cancelled, GrpcRun sends and then gives up its wait at once. The loop
  // below therefore sees the cancellation error until the queue is full, and 130010027 from then
  // on.
  cancel();  // no waiting: each dispatch only sends
  // Half the limit keeps each message well within the allowed size, so a send error in the loop
  // can come from the full queue but not from the size. Large messages also fill the flow-control
  // window after few writes.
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
  // Neither the requests given up after sending nor the one refused by the queue left a waiting
  // entry behind.
  EXPECT_EQ((*service)->GetRunRequest().Size(), 0u);
  ctx.TryCancel();
}

TEST_F(DriverLinkTest, HealthCheckReturnsRecordedErrorsExactlyOnce) {
  sdk::Options o;
  o.target = Target();
  o.identity = {"", "drv", "Driver", "svc"};
  o.heartbeat_interval = 0ms;
  // Built directly and not through Connect, because the first health check has to happen before
  // any stream is registered.
  sdk::DriverClient client(o);
  // Only the last few are kept.
  for (std::size_t i = 0; i < model::DriverError::kKeep + 5; ++i) {
    driver::Error start_error;
    start_error.set_code(driver::Error::Start);
    start_error.set_message("push failed " + std::to_string(i));
    driver_->Error->Set("svc", start_error);
  }

  auto unknown = client.HealthCheck();
  ASSERT_TRUE(unknown.has_value()) << unknown.error().Text();
  EXPECT_EQ(unknown->status(), driver::HealthCheckResponse::SERVICE_UNKNOWN);
  // The reply holds just the error about the unknown service. The recorded push errors are neither
  // returned nor used up here, and the first check after connecting still finds them.
  ASSERT_EQ(unknown->errors_size(), 1);
  EXPECT_EQ(unknown->errors(0).code(), driver::Error::Health);
  EXPECT_EQ(unknown->errors(0).message(), "未找到运行的驱动服务");

  client.Start();
  ASSERT_TRUE(client.WaitReady(kWait));
  auto first = client.HealthCheck();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->status(), driver::HealthCheckResponse::SERVING);
  ASSERT_EQ(first->errors_size(), static_cast<int>(model::DriverError::kKeep));
  EXPECT_EQ(first->errors(0).code(), driver::Error::Start);
  EXPECT_EQ(first->errors(0).message(), "push failed 5");
  EXPECT_EQ(first->errors(model::DriverError::kKeep - 1).message(), "push failed 14");
  auto second = client.HealthCheck();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->status(), driver::HealthCheckResponse::SERVING);
  // The previous check took the errors out, so the same failure is not reported twice.
  EXPECT_EQ(second->errors_size(), 0);
}

// A table is routed to a process only once the process has accepted a configuration that
// holds it, and loses its route when the process accepts one without it.
TEST_F(DriverLinkTest, ReloadRoutesTheTablesOfAcceptedConfigurationsOnly) {
  std::atomic<bool> b_refuses{true};
  auto route = [&](const char* table) {
    // Reads the routing table directly. "none" stands for a table without a route and cannot be
    // confused with the service ids "a" and "b".
    return driver_->srvIdConfig.Load(bll::SrvIdConfig::Key("p", table)).value_or("none");
  };
  // b refuses only once a's push of the same reload has been taken (t2 no longer routed to
  // a): the first failure ends the reload, and an answer that arrives after that counts as
  // failed (docs/reload.md), which would leave a's routes as they were.
  auto accept = [&](const std::atomic<bool>* refuses) {
    return [&, refuses](const sdk::Request&, sdk::Answer a) {
      if (refuses && *refuses) {
        // The wait is bounded, so a route that does not change shows up as a failed expectation
        // below and not as a hang.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (route("t2") != "none" && std::chrono::steady_clock::now() < until)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return (void)a.Fail(500, "refused");
      }
      a.Reply(nullptr);
    };
  };
  std::vector<entity::DriverInstanceSchema> group(2);
  group[0].ID = "a";
  group[0].RunMode = "cluster";
  group[0].Distributed = "average";
  group[1].ID = "b";
  group[1].RunMode = "node";
  std::vector<bll::GroupTable> tables;
  for (const char* id : {"t1", "t2"}) {
    entity::TableSchema t;
    t.ID = id;
    tables.push_back(bll::EncodeTable(t));
  }
  const auto ctx = Context::Background();

  Connect({"p", "drv", "A", "a"}, accept(nullptr));
  // The group names b as well, but b is not connected yet, so a receives both tables.
  EXPECT_FALSE(driver_->reload(ctx, "p", group, nullptr, tables));
  EXPECT_EQ(route("t1"), "a");
  EXPECT_EQ(route("t2"), "a");

  // b refuses t2: a no longer holds it and b never accepted it.
  Connect({"p", "drv", "B", "b"}, accept(&b_refuses));
  // With both connected, t1 falls to a and t2 to b. The reload reports b's refusal, while a's
  // acceptance of the smaller set has already taken effect.
  EXPECT_EQ(CodeOf(driver_->reload(ctx, "p", group, nullptr, tables)), 130010031);
  EXPECT_EQ(route("t1"), "a");
  EXPECT_EQ(route("t2"), "none");

  b_refuses = false;
  EXPECT_FALSE(driver_->reload(ctx, "p", group, nullptr, tables));
  EXPECT_EQ(route("t1"), "a");
  EXPECT_EQ(route("t2"), "b");
}

// Figures of the process-wide registry, read as deltas: other tests count into it too.
double RequestCount(std::string_view kind, std::string_view outcome) {
  return metrics::Default().CounterFamily("driver_requests_total", "", {"kind", "outcome"}).With({kind, outcome}).Value();
}
double PushCount(std::string_view outcome) {
  return metrics::Default().CounterFamily("driver_pushes_total", "", {"outcome"}).With({outcome}).Value();
}

// Every request is counted under its stream kind and how it ended; the status shows the
// latest push and heartbeat of each process and its waiting requests.
TEST_F(DriverLinkTest, RequestOutcomesPushesAndStatusAreRecorded) {
  Inbox held;  // run requests whose payload is "hold" wait here unanswered
  auto& client = Connect({"p", "drv", "Driver", "svc"}, [&](const sdk::Request& r, sdk::Answer a) {
    if (r.payload == "hold") {
      held.Put(r, std::move(a));
    } else {
      a.SendRaw(r.payload);
    }
  });
  auto status = [&] {
    auto list = driver_->DriverStatus("p");
    EXPECT_EQ(list.size(), 1u);
    // For an empty list the null document stands in, so the lookups in the test fail as
    // expectations instead of reading past the end.
    return list.empty() ? nlohmann::json() : list[0];
  };
  EXPECT_EQ(status()["serviceId"], "svc");
  EXPECT_EQ(status()["driverType"], "drv");
  EXPECT_EQ(status()["driverName"], "Driver");
  EXPECT_TRUE(status()["lastHeartbeat"].is_null());
  EXPECT_TRUE(status()["lastPush"].is_null());
  EXPECT_TRUE(driver_->DriverStatus("other").empty());

  // Each entry sends one run request that ends in the named way. An answer that cannot be decoded
  // counts as driver_error, just like a reported failure, and a request to an unknown service is
  // counted too, as no_stream.
  struct Case {
    std::string outcome;
    std::function<void()> send;
  } cases[] = {
      {"ok", [&] { (void)driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", R"({"code":200})"); }},
      {"driver_error", [&] { (void)driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", R"({"code":500})"); }},
      {"driver_error", [&] { (void)driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "not json"); }},
      {"no_stream", [&] { (void)driver_->GrpcRun(Context::Background(), "nobody", "t", "r", "sn", "{}"); }},
      {"timeout", [&] {
         auto [ctx, cancel] = WithTimeout(Context::Background(), 50ms);
         (void)driver_->GrpcRun(ctx, "svc", "t", "r", "sn", "hold");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    // Taken right before the request, so that counts from earlier cases with the same outcome do
    // not matter.
    const double before = RequestCount("run", c.outcome);
    c.send();
    EXPECT_EQ(RequestCount("run", c.outcome), before + 1);
  }

  // A request the driver holds is pending on its kind until answered.
  auto pending = RunAsync(Context::Background(), "svc", "hold");
  // Two, because the request of the timeout case is still in the inbox. The new one is the last,
  // hence back() below. The pending count is nevertheless 1, since the timed-out request no longer
  // waits.
  auto waiting = held.Wait(2);
  EXPECT_EQ(status()["pending"]["run"], 1);
  EXPECT_EQ(status()["pending"]["start"], 0);
  waiting.back().second.Reply("done");
  ASSERT_TRUE(pending.get().has_value());
  EXPECT_EQ(status()["pending"]["run"], 0);

  const double failed_before = PushCount("driver_error");
  EXPECT_TRUE(driver_->GrpcStart(Context::Background(), "svc", R"({"code":500,"error":"bad table"})"));
  // A start request is what counts as a push, and the driver's refusal is counted under
  // driver_error there as well.
  EXPECT_EQ(PushCount("driver_error"), failed_before + 1);
  auto push = status()["lastPush"];
  EXPECT_EQ(push["ok"], false);
  EXPECT_EQ(push["error"], "bad table");
  EXPECT_TRUE(push["time"].is_string());
  EXPECT_FALSE(driver_->GrpcStart(Context::Background(), "svc", R"({"code":200})"));
  EXPECT_EQ(status()["lastPush"]["ok"], true);
  EXPECT_EQ(status()["lastPush"]["error"], "");

  // The health check doubles as the heartbeat: lastHeartbeat was null above and holds a time from
  // here on.
  ASSERT_TRUE(client.HealthCheck().has_value());
  EXPECT_TRUE(status()["lastHeartbeat"].is_string());
}

TEST_F(DriverLinkTest, DriverReconnectsAfterItsStreamsEnd) {
  // An answer over the size limit makes the service end that stream; the driver closes the
  // rest and comes back by itself.
  Connect({"", "drv", "Driver", "svc"}, [](const sdk::Request& r, sdk::Answer a) {
    // Ten bytes over the limit for the command "big", the payload itself for anything else, so the
    // same handler also serves the request after the reconnect.
    a.Reply(r.payload == "big" ? std::string(kLimit + 10, 'x') : r.payload);
  });
  auto& client = *clients_.back();
  ASSERT_EQ(client.Generation(), 1u);
  auto [ctx, cancel] = WithTimeout(Context::Background(), kWait);
  auto lost = driver_->GrpcRun(ctx, "svc", "t", "r", "sn", "big");
  // The request fails because its stream ended. Had it waited for the deadline instead, the code
  // would not be 130010027.
  EXPECT_EQ(CodeOf(lost.error()), 130010027);  // its answer can no longer arrive
  // Generation counts connections and starts at 1 above. The next request follows without any
  // further wait, so the test relies on generation 2 being registered already.
  ASSERT_TRUE(Eventually([&] { return client.Generation() >= 2; }));
  auto again = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "x");
  ASSERT_TRUE(again.has_value()) << again.error().Text();
  EXPECT_EQ(*again, "x");
}

// Start hooks that refuse one service id and record what reaches them.
class RecordingHooks : public provider::StartHooks {
 public:
  errors::Error OnConnect(const Context&, provider::StartSession& session) override {
    if (session.Meta.ServiceId == "unknown") return errors::Error::New("查询实例错误,no such instance");
    // The state set here comes back in the later hooks of the same stream. It is stored as
    // std::string because Record casts it to exactly that type, and any_cast throws on any other.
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
  // Must come after StartServer, which creates a new bll driver, and before the first stream,
  // since OnEnd looks the service up through this pointer.
  hooks->driver_ = driver_;
  // Refused: the start stream ends with the hook's error and nothing is registered.
  auto stub = RawStub();
  grpc::ClientContext ctx;
  metadata::AddToContext(ctx, {"", "drv", "Driver", "unknown"});
  auto refused = stub->StartStream(&ctx);
  auto status = refused->Finish();
  // An error returned by OnConnect ends the stream with UNKNOWN and the hook's text. An exception
  // thrown there ends in INTERNAL instead, as a later test shows.
  EXPECT_EQ(status.error_code(), grpc::StatusCode::UNKNOWN);
  EXPECT_EQ(status.error_message(), "查询实例错误,no such instance");
  EXPECT_TRUE(driver_->Service->ServiceMap().empty());

  auto& client = Connect({"", "drv", "Driver", "known"}, Echo());
  EXPECT_EQ(hooks->Wait(1), std::vector<std::string>{"registered:group-of-known"});
  client.Stop();
  // The waited list still includes the first event, so this checks the order as well. "ended" also
  // proves that the registry entry was gone when the hook ran.
  EXPECT_EQ(hooks->Wait(2), (std::vector<std::string>{"registered:group-of-known", "ended:group-of-known"}));
}

// Who answered each of the six kinds of request for service `id` (the schema request goes to
// the driver type `driver` of project "p"), or the error code when none did.
std::vector<std::string> Answerers(bll::Driver& d, const std::string& id, const std::string& driver) {
  // One deadline for all six calls together, so a connection that answers nothing costs 20 seconds
  // in total and not per call.
  auto [ctx, cancel] = WithTimeout(Context::Background(), kWait);
  auto text = [](const errors::Result<nlohmann::json>& r) {
    return r ? r->get<std::string>() : std::to_string(CodeOf(r.error()));
  };
  auto schema = d.GrpcSchema(ctx, "p", driver);
  auto start = d.GrpcStart(ctx, id, "{}");
  return {schema ? *schema : schema.error().Text(),
          start ? std::to_string(CodeOf(start)) : "answered",
          text(d.GrpcRun(ctx, id, "t", "r", "sn", "c")),
          text(d.GrpcWriteTag(ctx, id, "t", "r", "sn", "c")),
          text(d.GrpcBatchRun(ctx, id, "t", {"r"}, "sn", "c")),
          text(d.GrpcDebug(ctx, id, "d"))};
}

// In the order in which Answerers lists the kinds. The start request returns no result, so it can
// show that somebody answered but not who.
const std::vector<std::string> kAllByNew = {"new", "answered", "new", "new", "new", "new"};

// The streams in the six slots of `s`.
std::vector<const void*> Slots(model::Service& s) {
  // The addresses serve as identities and are compared, not dereferenced. The six stream types
  // differ, hence the void pointers.
  return {s.Stream<StreamKind::kSchema>().get(),   s.Stream<StreamKind::kStart>().get(),
          s.Stream<StreamKind::kRun>().get(),      s.Stream<StreamKind::kWriteTag>().get(),
          s.Stream<StreamKind::kBatchRun>().get(), s.Stream<StreamKind::kDebug>().get()};
}

// Start hooks that throw: from the instance check of service id "throws", and from the
// reloads of every other one.
class ThrowingHooks : public provider::StartHooks {
 public:
  errors::Error OnConnect(const Context&, provider::StartSession& session) override {
    if (session.Meta.ServiceId == "throws") throw std::runtime_error("instance store failed");
    return {};
  }
  void OnRegistered(const provider::StartSession&) override { throw std::runtime_error("reload failed"); }
  void OnEnd(const provider::StartSession&) override { throw std::runtime_error("reload failed"); }
};

TEST_F(DriverLinkTest, NoStreamIsLeftBehindWhateverTheNameOrTheHooksThrow) {
  // Debug lines in the text format print the driver name, here the single byte 0xff.
  testing::TempDir dir;
  config::LogConfig log;
  log.Level = logger::kDebug;
  log.Format = "text";
  log.Output = "file";
  log.OutputFile = dir / "driver.log";
  ASSERT_FALSE(logger::NewLogger(log).second);
  StartServer({}, std::make_shared<ThrowingHooks>());
  // The count covers the whole process, so it is compared with its value before the loop and not
  // with zero.
  const std::size_t before = provider::LiveStreams();

  for (int i = 0; i < 20; ++i) {
    auto& client = Connect({"", "drv", "\xff", "svc"}, Echo());
    auto run = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "x");
    ASSERT_TRUE(run.has_value()) << run.error().Text();
    client.Stop();
    clients_.clear();
  }
  auto stub = RawStub();
  for (int i = 0; i < 20; ++i) {
    grpc::ClientContext ctx;
    metadata::AddToContext(ctx, {"", "drv", "Driver", "throws"});
    auto status = stub->StartStream(&ctx)->Finish();
    // The exception is turned into a status that carries its what() text, and the server goes on
    // to serve the next of the twenty attempts.
    EXPECT_EQ(status.error_code(), grpc::StatusCode::INTERNAL);
    EXPECT_EQ(status.error_message(), "instance store failed");
  }
  // Polled, because a stream object may be released a little after the client has seen its end.
  EXPECT_TRUE(Eventually([&] { return provider::LiveStreams() <= before; }))
      << provider::LiveStreams() - before << " stream objects left";
  EXPECT_TRUE(driver_->Service->ServiceMap().empty());

  // Sends the log back to stderr before the file is read and before the temporary directory goes
  // away with the test.
  log.Level = logger::kInfo;
  log.Output = "stderr";
  ASSERT_FALSE(logger::NewLogger(log).second);
  // The byte 0xff is not valid UTF-8. In the log it appears as the three bytes of the replacement
  // character U+FFFD, so the line stays readable text.
  EXPECT_NE(testing::ReadFile(dir / "driver.log").find("DriverName:\xef\xbf\xbd ServiceId:svc"), std::string::npos);
}

TEST_F(DriverLinkTest, RequestsOfAnEndedStreamFailAtOnce) {
  auto [ctx, cancel] = WithTimeout(Context::Background(), kWait);
  auto expect_ended = [](errors::Result<nlohmann::json> r) {
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(CodeOf(r.error()), 130010027) << r.error().Text();
    // Sent before the end: the end fails it; sent after: the send fails.
    EXPECT_THAT(r.error().Text(), ::testing::AnyOf(provider::kStreamEnded, "stream closed"));
  };
  {
    SCOPED_TRACE("written to a driver that goes away without answering");
    Inbox inbox;
    auto& client = Connect({"", "drv", "Driver", "gone"}, inbox.Handler());
    auto first = RunAsync(ctx, "gone", "first");
    auto second = RunAsync(ctx, "gone", "second");
    // Both requests have reached the driver, so just one outcome is left for them: failed by the
    // end of the stream. That is why the text is checked exactly here, but with two alternatives
    // in the block below.
    inbox.Wait(2);
    client.Stop();
    for (auto* f : {&first, &second}) {
      auto r = f->get();
      ASSERT_FALSE(r.has_value());
      EXPECT_EQ(CodeOf(r.error()), 130010027);
      EXPECT_EQ(r.error().Text(), provider::kStreamEnded);
    }
  }
  {
    SCOPED_TRACE("queued for a driver that does not read, then cancels");
    auto stub = RawStub();
    grpc::ClientContext stuck;
    metadata::AddToContext(stuck, {"", "drv", "Stuck", "stuck"});
    auto stream = stub->RunStream(&stuck);
    stream->WaitForInitialMetadata();
    auto service = driver_->Service->GetServiceById("stuck");
    ASSERT_TRUE(service.has_value());
    std::vector<std::future<errors::Result<nlohmann::json>>> runs;
    for (int i = 0; i < 6; ++i) runs.push_back(RunAsync(ctx, "stuck", std::string(kLimit / 2, 'c')));
    // Six waiting entries show that all senders have begun, not that their sends are complete. A
    // sender may still reach the queue after the cancel, which is the "stream closed" case of
    // expect_ended.
    ASSERT_TRUE(Eventually([&] { return (*service)->GetRunRequest().Size() == runs.size(); }));
    stuck.TryCancel();
    for (auto& r : runs) expect_ended(r.get());
  }
}

TEST_F(DriverLinkTest, AQueuedRequestWhoseSenderHasGoneIsNotWritten) {
  provider::StreamOptions options;
  options.queue_messages = 4;
  StartServer(options);
  auto stub = RawStub();
  grpc::ClientContext ctx;
  metadata::AddToContext(ctx, {"", "drv", "Reader", "reader"});
  auto stream = stub->RunStream(&ctx);
  stream->WaitForInitialMetadata();
  auto service = *driver_->Service->GetServiceById("reader");
  // The test works on the stream and the request table directly, since GrpcRun would remove the
  // entry itself and give no control over when a sender gives up.
  auto run = service->Stream<StreamKind::kRun>();
  auto& table = service->GetRunRequest();
  // Sends as dispatch does: the request's slot is in the table while its sender waits.
  std::vector<std::shared_ptr<model::RunRequest::Slot>> slots;
  auto send = [&](const std::string& id, std::size_t size) {
    // The entry goes in before the message is sent. A message whose entry is missing when its turn
    // to be written comes belongs to a sender that has gone.
    slots.push_back(table.Add(id, run.get()));
    driver::RunRequest r;
    r.set_request(id);
    r.set_command(std::string(size, 'c'));
    return run->Send(r);
  };
  // The driver does not read yet: writes stall once its flow-control window is full, and
  // the queue fills up behind the stalled write.
  std::vector<std::string> sent;
  errors::Error full;
  for (int i = 0; i < 1000 && !full; ++i) {
    const std::string id = "r" + std::to_string(i);
    full = send(id, kLimit / 2);
    // A refused message is not part of the list, so `sent` holds exactly what was written or
    // queued, in order.
    if (!full) sent.push_back(id);
  }
  ASSERT_EQ(full.Text(), "send queue of the stream is full");
  // The last two are queued behind the write in progress; their senders give up.
  table.Delete(sent[sent.size() - 1]);
  // A queue of four is long enough for these two to be still unwritten. With a shorter one, the
  // last but one could already be the write in progress, and the driver would receive it.
  table.Delete(sent[sent.size() - 2]);
  std::vector<std::string> expected(sent.begin(), sent.end() - 2);
  // The driver reads: everything but the two given up.
  std::vector<std::string> read;
  driver::RunRequest got;
  while (read.size() < expected.size() && stream->Read(&got)) read.push_back(got.request());
  // The loop stops at the expected number, because the stream stays open and one more Read would
  // block. A message that should have been skipped would show up here or in front of "last" below.
  EXPECT_EQ(read, expected);
  // Nothing else is left in the queue: the next request comes next.
  ASSERT_FALSE(send("last", 16));
  ASSERT_TRUE(stream->Read(&got));
  EXPECT_EQ(got.request(), "last");
  for (const auto& id : sent) table.Delete(id);
  table.Delete("last");
  ctx.TryCancel();
}

TEST_F(DriverLinkTest, ANewConnectionStaysRegisteredWhenTheOldOneEndsWhileItJoins) {
  {
    SCOPED_TRACE("the old connection ends after the new one's run stream joined");
    auto& old_conn = Connect({"p", "drv", "Old", "svc"}, AnswerAs("old"));
    Connect({"p", "drv", "New", "svc"}, AnswerAs("new"), {sdk::Kind::kRun});
    // The entry now mixes streams of both connections. The end of the old one may take away its
    // own streams but not the entry, which the new run stream still uses.
    old_conn.Stop();
    auto run = driver_->GrpcRun(Context::Background(), "svc", "t", "r", "sn", "c");
    ASSERT_TRUE(run.has_value()) << run.error().Text();
    EXPECT_EQ(*run, "new");
    // Fills the five slots that the old connection left, after which each kind of request must
    // reach the new process.
    Connect({"p", "drv", "New", "svc"}, AnswerAs("new"),
            {sdk::Kind::kSchema, sdk::Kind::kStart, sdk::Kind::kWriteTag, sdk::Kind::kBatchRun, sdk::Kind::kDebug});
    EXPECT_EQ(Answerers(*driver_, "svc", "drv"), kAllByNew);
    clients_.clear();
  }
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("racing, round " + std::to_string(round));
    // A fresh service id and driver type per round, so nothing from an earlier round can answer.
    const std::string id = "race-" + std::to_string(round), type = "race-drv-" + std::to_string(round);
    auto& old_conn = Connect({"p", type, "Old", id}, AnswerAs("old"));
    sdk::Options o;
    o.target = Target();
    o.identity = {"p", type, "New", id};
    o.handler = AnswerAs("new");
    o.heartbeat_interval = 0ms;
    // Not made through Connect, which would return after all streams had joined and leave no
    // moment for the race.
    sdk::DriverClient new_conn(o);
    // The old connection ends as soon as the new one has begun to join.
    auto service = *driver_->Service->GetServiceById(id);
    const auto old_slots = Slots(*service);
    new_conn.Start();
    // One changed slot is enough: at that point at least one new stream has joined, and the others
    // may still be on their way when the old connection stops.
    ASSERT_TRUE(Eventually([&] { return Slots(*service) != old_slots; }));
    old_conn.Stop();
    ASSERT_TRUE(new_conn.WaitReady(kWait));
    EXPECT_EQ(Answerers(*driver_, id, type), kAllByNew);
    // Had the service ended one of the new streams by mistake, the client would have connected
    // again and the count would be higher.
    EXPECT_EQ(new_conn.Generation(), 1u);  // its streams were never ended
    new_conn.Stop();
    clients_.clear();
  }
}

TEST_F(DriverLinkTest, StreamsFinishWithTheStatusThatDescribesTheirEnd) {
  using Stream = grpc::ClientReaderWriter<driver::RunResult, driver::RunRequest>;
  struct Case {
    std::string name;
    // Runs before the call is made, because a deadline set on the context afterwards has no effect
    // on it.
    std::function<void(grpc::ClientContext&)> prepare;
    std::function<void(grpc::ClientContext&, Stream&)> end;
    grpc::StatusCode code;
    bool driver_sees;  // false: the call is already gone when the service finishes it
  };
  auto none = [](grpc::ClientContext&) {};
  const Case cases[] = {
      {"driver closes its side", none, [](auto&, Stream& s) { s.WritesDone(); }, grpc::StatusCode::OK, true},
      {"driver cancels", none, [](grpc::ClientContext& c, auto&) { c.TryCancel(); }, grpc::StatusCode::CANCELLED,
       false},
      {"deadline passes",
       [](grpc::ClientContext& c) { c.set_deadline(std::chrono::system_clock::now() + 300ms); },
       [](auto&, auto&) {}, grpc::StatusCode::CANCELLED, false},
      {"answer cannot be parsed (request id not UTF-8)", none,
       [](auto&, Stream& s) {
         driver::RunResult bad;
         // Protobuf string fields must be valid UTF-8, so the server cannot parse this message
         // although it arrives complete.
         bad.set_request("\xff");
         s.Write(bad);
       },
       grpc::StatusCode::INTERNAL, true},
  };
  auto stub = RawStub();
  std::size_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = "end-" + std::to_string(n);
    grpc::ClientContext ctx;
    c.prepare(ctx);
    metadata::AddToContext(ctx, {"", "drv", "Driver", id});
    auto stream = stub->RunStream(&ctx);
    stream->WaitForInitialMetadata();
    ASSERT_TRUE(driver_->Service->GetServiceById(id).has_value());
    c.end(ctx, *stream);
    // Each case ends one stream before the next begins, so the n-th status belongs to the n-th
    // case and back() is the current one.
    auto ended = end_statuses_->Wait(++n);
    ASSERT_EQ(ended.size(), n);
    EXPECT_EQ(ended.back().error_code(), c.code) << ended.back().error_message();
    auto status = stream->Finish();
    if (c.driver_sees) {
      EXPECT_EQ(status.error_code(), c.code) << status.error_message();
    }
    // Checked without polling: the entry has to be gone by the time the service sends the final
    // status.
    EXPECT_FALSE(driver_->Service->GetServiceById(id).has_value());
  }
}

// A handler whose copy blocks while its gate is armed, so that a test can hold the SDK in
// the middle of building a connection (each stream gets a copy of the handler).
struct Gate {
  std::mutex mu;
  std::condition_variable cv;
  // The flags are guarded by mu and go in one direction: the test arms the gate, a copy takes that
  // and reports held, and the test sets open to release it.
  bool armed = false, held = false, open = false;
};
struct GatedHandler {
  explicit GatedHandler(std::shared_ptr<Gate> g) : gate(std::move(g)) {}
  GatedHandler(const GatedHandler& o) : gate(o.gate) {
    std::unique_lock lock(gate->mu);
    if (!gate->armed) return;
    // Disarmed by the first copy that gets here, so one copy blocks and the later ones pass, even
    // before the gate opens.
    gate->armed = false;
    gate->held = true;
    gate->cv.notify_all();
    // The wait gives up the mutex, which lets the test take it to see held and to set open.
    gate->cv.wait(lock, [&] { return gate->open; });
  }
  void operator()(const sdk::Request& r, sdk::Answer a) const { a.Reply(r.payload); }
  std::shared_ptr<Gate> gate;
};

TEST_F(DriverLinkTest, StopDuringConnectReturns) {
  auto gate = std::make_shared<Gate>();
  sdk::Options o;
  o.target = Target();
  o.identity = {"", "drv", "Driver", "svc"};
  o.handler = GatedHandler(gate);
  o.heartbeat_interval = 0ms;
  // Shared, because the stopper thread may be detached at the end and must keep the client alive
  // by itself. The promise below is shared for the same reason.
  auto client = std::make_shared<sdk::DriverClient>(o);
  {
    std::lock_guard lock(gate->mu);
    // Armed after the client exists. Filling the options and constructing the client copy the
    // handler too, and on this thread such a copy would block for good.
    gate->armed = true;
  }
  std::thread starter([&] { client->Start(); });
  {
    std::unique_lock lock(gate->mu);
    // From here on Start is known to be in the middle of building the connection, with the handler
    // copy blocked.
    ASSERT_TRUE(gate->cv.wait_for(lock, kWait, [&] { return gate->held; }));
  }
  auto stopped = std::make_shared<std::promise<void>>();
  auto done = stopped->get_future();
  std::thread stopper([client, stopped] {
    client->Stop();
    stopped->set_value();
  });
  // Gives a Stop that waits for the connection being built the time to reach its wait
  // before Connect goes on.
  done.wait_for(200ms);
  {
    std::lock_guard lock(gate->mu);
    gate->open = true;
  }
  gate->cv.notify_all();
  starter.join();
  // The verdict comes from the future and not from join(), which would hang the whole test
  // together with Stop.
  const bool returned = done.wait_for(kWait) == std::future_status::ready;
  EXPECT_TRUE(returned) << "Stop hangs";
  if (returned) {
    stopper.join();
  } else {
    stopper.detach();  // the server's shutdown ends the streams, and then Stop
  }
  // A zero timeout asks for the present state: the connection that was being built must not count
  // as ready after Stop.
  EXPECT_FALSE(client->WaitReady(0ms));
}

}  // namespace
}  // namespace tavren
