// The application host against a real etcd: registration, extra endpoints, lease loss and
// withdrawal.
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "service/app/app.h"
#include "tests/app/test_service.h"
#include "tests/support/etcd_server.h"
#include "tests/support/http_client.h"
#include "tests/support/process.h"

namespace tavren::app {
namespace {

using namespace std::chrono_literals;

// The HTTP route table of a service with no routes yet.
class EmptyRouter final : public IRouter {
 public:
  std::string Prefixes() const override { return "/driver"; }
  errors::Error Register(httpx::Router&) override { return {}; }
};

// GoogleTest builds a new fixture object for each test, so each test has an etcd server of its own
// and keys registered by one test can't turn up in another's counts.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config::EtcdConfig ec;
    ec.Endpoints = {etcd_.endpoint()};
    ec.DialTimeout = 5;
    auto [client, err] = etcd::NewConn(ec);
    ASSERT_FALSE(err) << err.Text();
    client_ = client;
  }

  // Both servers listen on loopback. The ports stay at the configuration's default, so a test that
  // needs one asks the running application for it.
  config::Config Settings(std::string name) {
    config::Config c;
    c.ServerName = std::move(name);
    c.Server.HTTP.Host = "127.0.0.1";
    c.Server.GRPC.Host = "127.0.0.1";
    return c;
  }

  struct Started {
    std::shared_ptr<App> app;
    std::function<void()> cleanup;
  };
  // Failures are thrown because ASSERT macros work only in functions returning void; GoogleTest
  // reports the exception as a failure of the calling test.
  Started Start(const config::Config& c, AppOptions options = {}) {
    Grpc g;
    // One chain object goes to both the host and the router. The stop tests depend on this
    // pairing, since the middlewares they put in g.Middlewares must act on calls that this router
    // serves.
    g.Chain = std::make_shared<UnaryChain>();
    g.Router = std::make_shared<testing::TestGrpcRouter>(g.Chain);
    auto [app, cleanup, err] = InitAppWith(client_, c, Http{std::make_shared<EmptyRouter>(), {}}, g, std::move(options));
    if (err) throw std::runtime_error(err.Text());
    if (!app->WaitStarted(15s)) throw std::runtime_error("the application did not start");
    return {app, cleanup};
  }

  std::vector<etcd::KeyValue> Keys(const std::string& name) {
    // Reads by prefix. The closing slash keeps the match to one service: "driver-reg/" does not
    // pick up the keys of a service called "driver-reg2".
    auto got = client_->Get(Context::Background(), std::string(kRegistryNamespace) + "/" + name + "/", true);
    if (!got) throw std::runtime_error(got.error().Text());
    return got->kvs;
  }

  // Declared before the client, so it is destroyed after it: the client is released while its
  // server still exists.
  testing::EtcdServer etcd_;
  std::shared_ptr<etcd::Client> client_;
};

TEST_F(AppTest, RegistersMainAndExtraInstancesAndWithdrawsOnStop) {
  auto c = Settings("driver-reg");
  c.Server.Metadata = {{"zone", "a"}};
  c.Endpoints = {config::EndpointConfig{{{"net", "outer"}}, "node.example"}, config::EndpointConfig{{}, ""}};
  auto [app, cleanup] = Start(c);
  int http_port = app->Http()->Port();
  int grpc_port = app->Grpc()->Port();
  ASSERT_GT(http_port, 0);
  ASSERT_GT(grpc_port, 0);

  auto keys = Keys("driver-reg");
  ASSERT_EQ(keys.size(), 2u) << "main instance plus the one endpoint entry with a host";
  const auto& main_instance = app->Instance();
  auto main_it = std::find_if(keys.begin(), keys.end(), [&](const auto& kv) { return kv.key == main_instance.Key(); });
  ASSERT_NE(main_it, keys.end());
  EXPECT_EQ(main_instance.Key(), "/microservices/driver-reg/" + main_instance.id);
  EXPECT_EQ(main_instance.id.size(), 36u);
  // In the 36-character text form, eight digits, a dash, four digits and another dash fill
  // positions 0 to 13, so position 14 holds the version digit.
  EXPECT_EQ(main_instance.id[14], '1') << "a time-based UUID";
  // Compared as text, not as parsed JSON, so the field order, the empty version being written out
  // and the order of the endpoints (HTTP before gRPC) are pinned as well.
  EXPECT_EQ(main_it->value,
            fmt::format(R"({{"id":"{}","name":"driver-reg","version":"","metadata":{{"zone":"a"}},)"
                        R"("endpoints":["http://127.0.0.1:{}","grpc://127.0.0.1:{}"]}})",
                        main_instance.id, http_port, grpc_port));
  // In etcd, lease 0 means that a key has no lease and would outlive a crashed process. A nonzero
  // one ties the key to the lease being kept alive.
  EXPECT_NE(main_it->lease, 0);

  // With two keys in the list and the main one already found among them, this search can't come
  // back empty. The extra record's id isn't known beforehand, so it is picked out by not being the
  // main key.
  auto extra_it = std::find_if(keys.begin(), keys.end(), [&](const auto& kv) { return kv.key != main_instance.Key(); });
  auto extra = nlohmann::json::parse(extra_it->value);
  EXPECT_EQ(extra["name"], "driver-reg");
  // The entry's own metadata stands alone: the main instance's zone "a" is not merged into it.
  EXPECT_EQ(extra["metadata"], (nlohmann::json{{"net", "outer"}}));
  // Only the host comes from the endpoint entry; the ports are those the two servers really listen
  // on.
  EXPECT_EQ(extra["endpoints"], (nlohmann::json{fmt::format("http://node.example:{}", http_port),
                                                fmt::format("grpc://node.example:{}", grpc_port)}));
  EXPECT_EQ(extra_it->key, "/microservices/driver-reg/" + extra["id"].get<std::string>());

  auto lease = client_->Get(Context::Background(), main_instance.Key());
  ASSERT_EQ(lease->kvs.size(), 1u);

  cleanup();
  // The second call checks that stopping twice is harmless.
  cleanup();
  keys = Keys("driver-reg");
  ASSERT_EQ(keys.size(), 1u) << "the main key is withdrawn; the extra one expires with its lease";
  EXPECT_NE(keys[0].key, main_instance.Key());
}

TEST_F(AppTest, LostLeaseIsRegainedWithoutRestart) {
  auto [app, cleanup] = Start(Settings("driver-lease"));
  std::string key = app->Instance().Key();
  auto before = client_->Get(Context::Background(), key);
  ASSERT_EQ(before->kvs.size(), 1u);
  auto old_lease = before->kvs[0].lease;

  std::mutex mu;
  std::condition_variable cv;
  std::vector<etcd::Event> events;
  // Watching from the revision after the read leaves no gap: a change made before the watch is set
  // up is still delivered, and the original put is not replayed as an event.
  auto watcher = client_->Watch(key, before->revision + 1, [&](const std::vector<etcd::Event>& ev) {
    std::lock_guard lock(mu);
    events.insert(events.end(), ev.begin(), ev.end());
    cv.notify_all();
  });
  // Revoking a lease makes etcd delete the keys attached to it, so the application sees the same
  // loss as if the lease had run out, without the wait.
  ASSERT_FALSE(client_->Revoke(Context::Background(), old_lease));
  {
    std::unique_lock lock(mu);
    // The delete and the new put may come in one callback or in two, so events are collected and
    // counted instead of being checked one callback at a time.
    ASSERT_TRUE(cv.wait_for(lock, 20s, [&] { return events.size() >= 2; })) << "the key was not stored again";
    EXPECT_EQ(events[0].type, etcd::Event::Type::kDelete);
    EXPECT_EQ(events[1].type, etcd::Event::Type::kPut);
    EXPECT_NE(events[1].kv.lease, old_lease);
  }
  watcher->Stop();
  auto after = client_->Get(Context::Background(), key);
  ASSERT_EQ(after->kvs.size(), 1u);
  // The value contains the instance id and endpoints, so equality shows that the same instance
  // came back and not a newly made one.
  EXPECT_EQ(after->kvs[0].value, before->kvs[0].value);
  cleanup();
  EXPECT_TRUE(Keys("driver-lease").empty());
}

TEST_F(AppTest, UnspecifiedHostAdvertisesAnInterfaceAddress) {
  auto c = Settings("driver-any");
  c.Server.GRPC.Host = "";
  c.Server.HTTP.Host = "0.0.0.0";
  auto [app, cleanup] = Start(c);
  for (const auto& e : app->Instance().endpoints) {
    SCOPED_TRACE(e);
    EXPECT_EQ(e.find("0.0.0.0"), std::string::npos);
    EXPECT_EQ(e.find("[::]"), std::string::npos);
    EXPECT_NE(e.find(InterfaceAddress()), std::string::npos);
  }
  cleanup();
}

// Sends one request and reads until the server closes the connection.
void HttpRequestUntilClosed(int port, const std::string& request) {
  int fd = testing::ConnectLoopback(port);
  // A failed connection is not reported here; the test notices it when the wait for the held
  // request times out.
  if (fd < 0) return;
  (void)::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  char buf[512];
  // The answer is thrown away. The loop ends on 0, an orderly close, and on -1, for example a
  // reset, so both count as closed.
  while (::recv(fd, buf, sizeof buf, 0) > 0) {
  }
  ::close(fd);
}

// Makes a unary call of project "hold" (the test's middleware holds it); its status.
grpc::StatusCode CallHeld(int port) {
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));
  // No deadline is set, so a held call ends when the server answers or cuts it, never through a
  // timeout on the client's side.
  grpc::ClientContext cc;
  driver::Request req;
  // The middlewares of the stop tests hold calls by this project name and pass others on.
  req.set_project("hold");
  driver::Response resp;
  return stub->Event(&cc, req, &resp).error_code();
}

// A route table with one route, GET /driver/hold.
class HoldRouter final : public IRouter {
 public:
  explicit HoldRouter(httpx::HandlerFunc hold) : hold_(std::move(hold)) {}
  std::string Prefixes() const override { return "/driver"; }
  errors::Error Register(httpx::Router& router) override { return router.GET("/driver/hold", hold_); }

 private:
  httpx::HandlerFunc hold_;
};

// A request and a call still running when the stop begins are both cut off at the end of
// the one grace period: by then neither server accepts connections any more and the
// registration is gone, so the three steps ran side by side, not one after another.
TEST_F(AppTest, StopEndsBothServersTogetherWithinOneGracePeriod) {
  // Atomic because the handlers read the ports on server threads, while the test fills them in
  // only after the start, when they are known.
  std::atomic<int> http_port{0}, grpc_port{0};
  std::string key;
  std::promise<void> http_held, grpc_held;
  std::promise<bool> grpc_open_at_http_cut, http_open_at_grpc_cut, key_present_at_grpc_cut;

  auto router = std::make_shared<HoldRouter>([&](httpx::Request& r) {
    http_held.set_value();
    // Blocks until the request's context is cancelled. The probe after it therefore describes the
    // gRPC server at the moment this request is cut off.
    r.Context().Wait();
    grpc_open_at_http_cut.set_value(testing::Accepts(grpc_port));
  });
  Grpc g;
  g.Chain = std::make_shared<UnaryChain>();
  g.Router = std::make_shared<testing::TestGrpcRouter>(g.Chain);
  g.Middlewares.push_back([&](UnaryCall& call, const UnaryHandler& next) {
    if (static_cast<const driver::Request*>(call.request)->project() != "hold") return next(call);
    grpc_held.set_value();
    call.ctx.Wait();
    http_open_at_grpc_cut.set_value(testing::Accepts(http_port));
    auto got = client_->Get(Context::Background(), key);
    // A failed read counts as "still present", so an etcd error fails the test instead of passing
    // for a withdrawn key.
    key_present_at_grpc_cut.set_value(!got || !got->kvs.empty());
    return grpc::Status(grpc::StatusCode::CANCELLED, "stopping");
  });
  AppOptions options;
  // Both handlers wait for the cut at the end of the grace, so the stop takes the whole of it; one
  // second keeps the test short.
  options.stop_grace = 1s;
  auto [app, cleanup, err] = InitAppWith(client_, Settings("driver-stop"), Http{router, {}}, g, std::move(options));
  ASSERT_FALSE(err) << err.Text();
  ASSERT_TRUE(app->WaitStarted(15s));
  http_port = app->Http()->Port();
  grpc_port = app->Grpc()->Port();
  key = app->Instance().Key();

  std::thread http_client([&] { HttpRequestUntilClosed(http_port, "GET /driver/hold HTTP/1.1\r\nHost: x\r\n\r\n"); });
  std::thread grpc_client([&] { (void)CallHeld(grpc_port); });
  // Both requests must be inside their handlers before the stop begins. Otherwise they could be
  // refused as new work, and the probes would never run.
  ASSERT_EQ(http_held.get_future().wait_for(15s), std::future_status::ready);
  ASSERT_EQ(grpc_held.get_future().wait_for(15s), std::future_status::ready);

  cleanup();
  http_client.join();
  grpc_client.join();
  EXPECT_FALSE(http_open_at_grpc_cut.get_future().get()) << "the HTTP server had not begun to stop";
  EXPECT_FALSE(grpc_open_at_http_cut.get_future().get()) << "the gRPC server had not begun to stop";
  EXPECT_FALSE(key_present_at_grpc_cut.get_future().get()) << "the registration was still there";
}

// The stop's order: the registration goes and both servers refuse new connections at once;
// the HTTP request and the unary call in flight finish (a request waiting on a driver gets
// its answer over a stream); only then are the streams ended, at once, and the stop returns
// without waiting out its grace.
TEST_F(AppTest, StopLetsWorkInFlightFinishThenEndsTheStreams) {
  std::atomic<int> http_port{0}, grpc_port{0};
  std::promise<void> http_held, grpc_held, release_http, release_grpc;
  std::atomic<bool> http_done{false}, grpc_done{false};
  std::promise<std::pair<bool, bool>> done_at_end_streams;
  // Unlike the previous test's handler, this one ignores its context and waits for the test to
  // release it, so the test decides when the work in flight ends.
  auto router = std::make_shared<HoldRouter>([&](httpx::Request& r) {
    http_held.set_value();
    release_http.get_future().wait();
    r.Write(200, "text/plain", "answered");
    http_done = true;
  });
  Grpc g;
  g.Chain = std::make_shared<UnaryChain>();
  // The second argument runs when the streams are ended. It records both flags as they are at that
  // moment, since a later look would find them true whatever the order had been. A second run
  // would throw, as a promise can be set once.
  g.Router = std::make_shared<testing::TestGrpcRouter>(
      g.Chain, [&] { done_at_end_streams.set_value({http_done.load(), grpc_done.load()}); });
  g.Middlewares.push_back([&](UnaryCall& call, const UnaryHandler& next) {
    if (static_cast<const driver::Request*>(call.request)->project() != "hold") return next(call);
    grpc_held.set_value();
    release_grpc.get_future().wait();
    // Set before returning, as the middleware has no later moment; the OK that the client receives
    // confirms the rest.
    grpc_done = true;
    return grpc::Status::OK;
  });
  auto [app, cleanup, err] = InitAppWith(client_, Settings("driver-order"), Http{router, {}}, g);
  ASSERT_FALSE(err) << err.Text();
  ASSERT_TRUE(app->WaitStarted(15s));
  http_port = app->Http()->Port();
  grpc_port = app->Grpc()->Port();

  std::promise<std::string> http_answer;
  std::thread http_client([&] {
    auto answer = testing::Fetch(http_port, "GET", "/driver/hold");
    http_answer.set_value(std::to_string(answer.status) + " " + answer.body);
  });
  std::promise<grpc::StatusCode> grpc_answer;
  std::thread grpc_client([&] { grpc_answer.set_value(CallHeld(grpc_port)); });
  ASSERT_EQ(http_held.get_future().wait_for(15s), std::future_status::ready);
  ASSERT_EQ(grpc_held.get_future().wait_for(15s), std::future_status::ready);

  const std::string key = app->Instance().Key();
  auto before = client_->Get(Context::Background(), key);
  ASSERT_TRUE(before.has_value());
  std::promise<void> deleted;
  std::atomic<bool> once{false};
  auto watcher = client_->Watch(key, before->revision + 1, [&](const std::vector<etcd::Event>& events) {
    for (const auto& e : events) {
      // A promise set twice throws, so the exchange lets only the first delete through.
      if (e.type == etcd::Event::Type::kDelete && !once.exchange(true)) deleted.set_value();
    }
  });

  // Stopping blocks until the held work is finished, and this thread is the one that releases it,
  // so the stop needs a thread of its own.
  std::thread stopper(cleanup);
  // The deleted key is the visible sign that the stop is under way; checking the streams any
  // earlier would prove nothing.
  ASSERT_EQ(deleted.get_future().wait_for(15s), std::future_status::ready) << "the registration stays";
  watcher->Stop();
  auto end_streams = done_at_end_streams.get_future();
  // A wait of zero only polls: timeout means that the promise has not been set yet.
  EXPECT_EQ(end_streams.wait_for(0s), std::future_status::timeout) << "streams ended with work in flight";
  release_http.set_value();
  EXPECT_EQ(http_answer.get_future().get(), "200 answered");
  release_grpc.set_value();
  EXPECT_EQ(grpc_answer.get_future().get(), grpc::StatusCode::OK);
  ASSERT_EQ(end_streams.wait_for(15s), std::future_status::ready);
  EXPECT_EQ(end_streams.get(), std::make_pair(true, true)) << "streams ended before the work in flight finished";
  stopper.join();
  http_client.join();
  grpc_client.join();
}

TEST_F(AppTest, StartFailures) {
  // No service name: nothing is built.
  auto [none, none_cleanup, err] = InitAppWith(client_, Settings(""), Http{std::make_shared<EmptyRouter>(), {}}, Grpc{});
  ASSERT_TRUE(err);
  EXPECT_EQ(err.Text(), "服务名为空");
  EXPECT_EQ(none, nullptr);

  // A port in use ends the start through the fatal handler, and nothing is registered.
  auto [first, first_cleanup] = Start(Settings("driver-first"));
  auto c = Settings("driver-clash");
  // This port is held by the first application, which is still running, so binding it must fail.
  c.Server.GRPC.Port = first->Grpc()->Port();
  std::promise<std::string> fatal;
  AppOptions options;
  options.on_fatal = [&](const errors::Error& e) { fatal.set_value(e.Text()); };
  Grpc g;
  g.Chain = std::make_shared<UnaryChain>();
  g.Router = std::make_shared<testing::TestGrpcRouter>(g.Chain);
  auto [clash, clash_cleanup, clash_err] =
      InitAppWith(client_, c, Http{std::make_shared<EmptyRouter>(), {}}, g, std::move(options));
  // The taken port is no error of InitAppWith itself. It is reported later through on_fatal, which
  // is why the text is awaited through a promise.
  ASSERT_FALSE(clash_err);
  auto text = fatal.get_future();
  ASSERT_EQ(text.wait_for(15s), std::future_status::ready);
  EXPECT_NE(text.get().find("bind"), std::string::npos);
  EXPECT_FALSE(clash->WaitStarted(0ms));
  EXPECT_TRUE(Keys("driver-clash").empty());
  clash_cleanup();
  first_cleanup();
}

// The registry on a short lease: lost twice in a row (the second time after the randomised
// pause), then etcd down for longer than the lease; every time the key comes back by itself.
TEST_F(AppTest, RegistryRegainsAfterRepeatedLossAndOutage) {
  Registry::Options options;
  options.ttl = 2;
  options.attempt_timeout = 1000ms;
  options.failed_attempt_pause = 200ms;
  auto registry = std::make_shared<Registry>(client_, options);
  // Built by hand with a fixed id, which makes the key /microservices/driver-outage/inst-1.
  ServiceInstance instance{"inst-1", "driver-outage", "", std::nullopt, {"grpc://127.0.0.1:1"}};
  ASSERT_FALSE(registry->Register(Context::Background(), instance));

  std::mutex mu;
  std::condition_variable cv;
  std::vector<etcd::Event> puts;
  auto start = client_->Get(Context::Background(), instance.Key());
  auto watcher = client_->Watch(instance.Key(), start->revision + 1, [&](const std::vector<etcd::Event>& ev) {
    std::lock_guard lock(mu);
    for (const auto& e : ev) {
      // The deletes caused by the revocations are dropped, so the size of puts is the number of
      // times the key came back.
      if (e.type == etcd::Event::Type::kPut) puts.push_back(e);
    }
    cv.notify_all();
  });
  // Counts puts since the watch began, not since the last call: the first loss waits for 1 and the
  // second for 2.
  auto wait_puts = [&](std::size_t n) {
    std::unique_lock lock(mu);
    return cv.wait_for(lock, 30s, [&] { return puts.size() >= n; });
  };

  ASSERT_FALSE(client_->Revoke(Context::Background(), start->kvs.at(0).lease));
  ASSERT_TRUE(wait_puts(1)) << "first loss";
  etcd::LeaseID second;
  {
    std::lock_guard lock(mu);
    second = puts[0].kv.lease;
  }
  ASSERT_FALSE(client_->Revoke(Context::Background(), second));
  ASSERT_TRUE(wait_puts(2)) << "second loss within one lease period";
  watcher->Stop();

  // etcd away for longer than the lease: the registry keeps trying and stores the key again.
  etcd_.Stop();
  std::this_thread::sleep_for(3s);  // the outage itself: longer than the 2-second lease
  etcd_.Restart();
  auto deadline = std::chrono::steady_clock::now() + 30s;
  etcd::LeaseID before_outage;
  {
    std::lock_guard lock(mu);
    before_outage = puts.back().kv.lease;
  }
  // After the restart, wait for a put under a lease newer than the one before the outage.
  auto after = client_->Get(Context::Background(), instance.Key());
  ASSERT_TRUE(after.has_value()) << after.error().Text();
  // The key may be gone with its lease, may still sit under the old lease, or may already be
  // stored under a new one. Only in the first two cases is there a put to wait for, and watching
  // from the revision after the read catches one made in between.
  if (after->kvs.empty() || after->kvs[0].lease == before_outage) {
    std::promise<void> stored;
    std::atomic<bool> once{false};
    auto w = client_->Watch(instance.Key(), after->revision + 1, [&](const std::vector<etcd::Event>& ev) {
      for (const auto& e : ev) {
        if (e.type == etcd::Event::Type::kPut && !once.exchange(true)) stored.set_value();
      }
    });
    ASSERT_EQ(stored.get_future().wait_until(deadline), std::future_status::ready) << "not stored after the outage";
  }
  EXPECT_EQ(client_->Get(Context::Background(), instance.Key())->kvs.size(), 1u);
  registry->Close();
}

TEST(InstanceRecord, JSONAndEndpoints) {
  ServiceInstance i{"id-1", "svc", "", std::nullopt, {"http://h:1"}};
  // Metadata that was never set is written as null; the field is neither left out nor turned into
  // an empty object.
  EXPECT_EQ(i.ToJSON(), R"({"id":"id-1","name":"svc","version":"","metadata":null,"endpoints":["http://h:1"]})");
  EXPECT_EQ(i.Key(), "/microservices/svc/id-1");
  // An IPv6 address is put in brackets, so its own colons can't be confused with the one before
  // the port.
  EXPECT_EQ(EndpointURL("grpc", "::1", 9), "grpc://[::1]:9");
  EXPECT_EQ(EndpointURL("http", "10.1.2.3", 80), "http://10.1.2.3:80");
}

}  // namespace
}  // namespace tavren::app
