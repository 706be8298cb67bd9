// The gRPC server of the host over real loopback connections: health, limits, the unary
// chain with recovery and the error translator.
#include <fstream>
#include <future>
#include <mutex>

#include <gtest/gtest.h>
#include <grpcpp/generic/generic_stub.h>

#include "service/app/grpc_server.h"
#include "tests/app/test_service.h"
#include "tests/support/process.h"

namespace tavren::app {
namespace {

using namespace std::chrono_literals;

// Each test starts a server through Serve and keeps it here beside a client channel to it, then
// makes its calls through that channel. CallEvent drives the typed Event method, its project
// naming the behaviour wanted from the handler ("echo", "panic", "deadline"), while health and
// reflection go through generic stubs with hand-encoded bytes. The tests then compare the status
// and the reply, which carry an error differently depending on whether a locale folder is
// configured. The server must outlive the calls made on the channel.
struct Served {
  std::unique_ptr<GrpcServer> server;
  std::shared_ptr<grpc::Channel> channel;
};

// Starts a server on loopback from `c`. A failed init or start throws, so the test ends there
// instead of running calls against nothing. The port is asked for after Start, since a configured
// port of 0 is known only once bound.
Served Serve(config::Config c, std::vector<UnaryMiddleware> middlewares = {}) {
  c.Server.GRPC.Host = "127.0.0.1";
  Grpc g;
  g.Chain = std::make_shared<UnaryChain>();
  g.Router = std::make_shared<testing::TestGrpcRouter>(g.Chain);
  g.Middlewares = std::move(middlewares);
  auto server = InitGrpcServer(c, std::move(g));
  if (!server) throw std::runtime_error(server.error().Text());
  if (auto e = (*server)->Start()) throw std::runtime_error(e.Text());
  // -1 lifts the client's own size limits. gRPC clients refuse replies above 4 MiB by default,
  // which would reject the 16 MiB echo and hide the limit under test, the server's.
  grpc::ChannelArguments args;
  args.SetMaxReceiveMessageSize(-1);
  args.SetMaxSendMessageSize(-1);
  auto channel = grpc::CreateCustomChannel("127.0.0.1:" + std::to_string((*server)->Port()),
                                           grpc::InsecureChannelCredentials(), args);
  return {std::move(*server), channel};
}

// Calls Event with `project` and `data`; metadata "lang" when `lang` is not empty.
std::pair<grpc::Status, driver::Response> CallEvent(const Served& s, const std::string& project,
                                                    std::string data = {}, const std::string& lang = {}) {
  auto stub = driver::DriverService::NewStub(s.channel);
  grpc::ClientContext cc;
  // Also the bound that the unary deadline test reads back when the server sets none, so its 19 to
  // 21 second window depends on this value.
  cc.set_deadline(std::chrono::system_clock::now() + 20s);
  if (!lang.empty()) cc.AddMetadata("lang", lang);
  driver::Request req;
  req.set_project(project);
  req.set_data(std::move(data));
  driver::Response resp;
  auto status = stub->Event(&cc, req, &resp);
  return {status, resp};
}

// grpc.health.v1.Health/Check for `service`: the serving status number, or -1 on error.
int HealthStatus(const std::shared_ptr<grpc::Channel>& channel, const std::string& service) {
  // HealthCheckRequest{service} and HealthCheckResponse{status} encoded by hand: field 1.
  std::string req;
  if (!service.empty()) {
    // 0x0a is field 1 with wire type 2: (1 << 3) | 2 = 10. The single length byte after it covers
    // names up to 127 bytes; an empty name leaves the whole message empty, as proto3 omits default
    // values.
    req.push_back(0x0a);
    req.push_back(static_cast<char>(service.size()));
    req += service;
  }
  grpc::Slice slice(req);
  grpc::ByteBuffer request(&slice, 1);
  grpc::ByteBuffer response;
  grpc::GenericStub stub(channel);
  grpc::ClientContext cc;
  cc.set_deadline(std::chrono::system_clock::now() + 5s);
  std::promise<grpc::Status> done;
  stub.UnaryCall(&cc, "/grpc.health.v1.Health/Check", grpc::StubOptions(), &request, &response,
                 [&](grpc::Status s) { done.set_value(s); });
  // Blocks until the callback has run on a gRPC thread. The context, both buffers and the promise
  // are locals that the call uses, so returning earlier would leave it with dangling pointers.
  auto status = done.get_future().get();
  if (!status.ok()) return -1;
  std::vector<grpc::Slice> slices;
  (void)response.Dump(&slices);
  std::string bytes;
  for (auto& s : slices) bytes.append(reinterpret_cast<const char*>(s.begin()), s.size());
  // An empty message is a valid reply: proto3 leaves out a status of 0. SERVING arrives as the
  // bytes 08 01, where 0x08 is field 1 as a varint, and gives 1.
  if (bytes.empty()) return 0;
  return bytes.size() >= 2 && bytes[0] == 0x08 ? bytes[1] : -1;
}

// Asks server reflection to list the services; returns the raw reply bytes (the service
// names appear in them as text), empty on failure.
std::string ListServices(const std::shared_ptr<grpc::Channel>& channel) {
  // Carries one request and one reply. Begin queues the write and the read, the finished write
  // half-closes the stream, and OnDone, the last reaction, hands the collected bytes to Wait. A
  // failed read appends nothing, hence the empty result on failure.
  class Reactor final : public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
   public:
    Reactor() {
      // ServerReflectionRequest{list_services: ""}: field 7, length 0.
      static const char kRequest[] = {0x3a, 0x00};
      // The size is passed explicitly because the second byte is zero: taken as a C string, the
      // request would lose its length byte.
      grpc::Slice slice(kRequest, sizeof kRequest);
      request_ = grpc::ByteBuffer(&slice, 1);
    }
    void Begin(grpc::GenericStub& stub, grpc::ClientContext* cc) {
      stub.PrepareBidiStreamingCall(cc, "/grpc.reflection.v1alpha.ServerReflection/ServerReflectionInfo",
                                    grpc::StubOptions(), this);
      // Operations started before StartCall are held until it runs. Both buffers are members
      // because they must stay alive until their operation completes.
      StartWrite(&request_);
      StartRead(&response_);
      StartCall();
    }
    // Without the half-close the server would keep waiting for further requests, and OnDone would
    // come only at the deadline.
    void OnWriteDone(bool) override { StartWritesDone(); }
    void OnReadDone(bool ok) override {
      if (ok) {
        std::vector<grpc::Slice> slices;
        (void)response_.Dump(&slices);
        for (auto& s : slices) bytes_.append(reinterpret_cast<const char*>(s.begin()), s.size());
      }
    }
    void OnDone(const grpc::Status&) override { done_.set_value(bytes_); }
    std::string Wait() { return done_.get_future().get(); }

   private:
    grpc::ByteBuffer request_, response_;
    std::string bytes_;
    std::promise<std::string> done_;
  };
  grpc::GenericStub stub(channel);
  grpc::ClientContext cc;
  cc.set_deadline(std::chrono::system_clock::now() + 5s);
  Reactor reactor;
  reactor.Begin(stub, &cc);
  // The reactor, context and stub live on this stack frame, so the wait for OnDone must come
  // before the return. The 5 s deadline bounds it.
  return reactor.Wait();
}

TEST(GrpcServer, AddressesAndLimits) {
  // The setting counts MiB, with 0 standing for 16: 4 gives 4 << 20 = 4194304 bytes.
  EXPECT_EQ(MessageSizeLimit(0), 16 << 20);
  EXPECT_EQ(MessageSizeLimit(4), 4 << 20);
  // An empty host becomes the IPv6 wildcard, and IPv6 hosts get brackets so that their colons stay
  // apart from the port's.
  EXPECT_EQ(ListenAddress("", 5), "[::]:5");
  EXPECT_EQ(ListenAddress("::1", 5), "[::1]:5");
  EXPECT_EQ(ListenAddress("127.0.0.1", 0), "127.0.0.1:0");
}

TEST(GrpcServer, HealthReflectionAndStop) {
  auto s = Serve({});
  EXPECT_GT(s.server->Port(), 0) << "port 0 is replaced by the port bound";
  EXPECT_EQ(HealthStatus(s.channel, ""), 1) << "the empty service reports SERVING";

  // Reflection lists the registered services.
  auto listed = ListServices(s.channel);
  EXPECT_NE(listed.find("driver.DriverService"), std::string::npos) << listed;
  EXPECT_NE(listed.find("grpc.health.v1.Health"), std::string::npos) << listed;

  s.server->Stop(1s);
  // The repeated call checks that stopping an already stopped server is harmless.
  s.server->Stop(1s);
  EXPECT_EQ(HealthStatus(s.channel, ""), -1) << "a stopped server answers nothing";
}

TEST(GrpcServer, MessageSizeLimitBothWays) {
  auto s = Serve({});  // Limit 0: 16 MiB
  // The request carries a few bytes of framing beside the data: stay just under 16 MiB.
  std::string fits((16 << 20) - 64, 'x');
  // The echo returns the data, so one successful call of 16777152 bytes passes the limit as a
  // request and again as a reply.
  auto [ok_status, echoed] = CallEvent(s, "echo", fits);
  ASSERT_TRUE(ok_status.ok()) << ok_status.error_message();
  EXPECT_EQ(echoed.result().size(), fits.size());

  auto [big_status, ignored] = CallEvent(s, "echo", std::string(17 << 20, 'x'));
  EXPECT_EQ(big_status.error_code(), grpc::StatusCode::RESOURCE_EXHAUSTED) << big_status.error_message();

  config::Config small;
  small.Server.GRPC.Limit = 1;
  auto one = Serve(small);
  auto [reply_status, r] = CallEvent(one, "echo", std::string((1 << 20) - 64, 'y'));
  EXPECT_TRUE(reply_status.ok()) << reply_status.error_message();
  // 1048640 bytes of data exceed 1 MiB even before framing, whereas the call above stays 64 bytes
  // below it.
  auto [over_status, r2] = CallEvent(one, "echo", std::string((1 << 20) + 64, 'y'));
  EXPECT_EQ(over_status.error_code(), grpc::StatusCode::RESOURCE_EXHAUSTED);
}

TEST(GrpcServer, ErrorsWithoutLocaleFolderReachTheCaller) {
  // With no locale folder configured, a failure travels as the gRPC status itself. ErrorTranslator
  // covers the other form, where the call ends OK and the reply holds the error.
  auto s = Serve({});
  struct Case {
    const char* mode;
    grpc::StatusCode code;
    const char* text;
  } cases[] = {
      {"record", grpc::StatusCode::UNKNOWN, "事件不存在"},
      {"plain", grpc::StatusCode::UNKNOWN, "plain failure"},
      {"server", grpc::StatusCode::UNKNOWN, "disk on fire"},
      {"panic", grpc::StatusCode::INTERNAL, "服务器发生错误"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    auto [status, reply] = CallEvent(s, c.mode);
    EXPECT_EQ(status.error_code(), c.code);
    EXPECT_EQ(status.error_message(), c.text);
  }
  // The server survives a handler that threw.
  EXPECT_TRUE(CallEvent(s, "echo", "after").first.ok());
}

TEST(GrpcServer, ErrorTranslator) {
  testing::TempDir locales;
  std::ofstream(locales / "zh.yaml") << "130020001: \"事件 {{.id}} 不存在\"\n";
  std::ofstream(locales / "en.yaml") << "130020001: \"event {{.id}} not found\"\n";
  config::Config c;
  c.LocaleDir = locales.path();
  auto s = Serve(c);

  testing::TempDir zh_only;
  std::ofstream(zh_only / "zh.yaml") << "130020001: \"事件 {{.id}} 不存在\"\n";
  config::Config czh;
  czh.LocaleDir = zh_only.path();
  auto szh = Serve(czh);

  // `info` is the text for the caller in the chosen language, `detail` the underlying error, which
  // is never translated. For "record" in English, the template's {{.id}} becomes e1 in `info`
  // while `detail` stays Chinese. A language with no file turns the code into 400; a code missing
  // from an existing language file keeps its number and its own text.
  struct Case {
    const char* name;
    const Served* served;
    const char* mode;
    const char* lang;
    int code;
    const char* info;
    const char* detail;
  } cases[] = {
      {"default language zh", &s, "record", "", 130020001, "事件 e1 不存在", "事件不存在"},
      {"en translated", &s, "record", "en", 130020001, "event e1 not found", "事件不存在"},
      {"zh only, lang en: 400 untranslated", &szh, "record", "en", 400, "事件不存在", "事件不存在"},
      {"no translation for the code", &s, "server", "en", 130020002, "保存事件失败", "disk on fire"},
      {"plain error becomes bad request", &s, "plain", "zh", 400, "plain failure", "plain failure"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [status, reply] = CallEvent(*c.served, c.mode, "data", c.lang);
    ASSERT_TRUE(status.ok()) << "the translator ends the call OK: " << status.error_message();
    EXPECT_FALSE(reply.status());
    EXPECT_EQ(reply.code(), c.code);
    EXPECT_EQ(reply.info(), c.info);
    EXPECT_EQ(reply.detail(), c.detail);
    EXPECT_TRUE(reply.result().empty());
  }
  // A success passes the translator unchanged, even with a language set.
  auto [ok, echoed] = CallEvent(s, "echo", "data", "en");
  ASSERT_TRUE(ok.ok());
  EXPECT_TRUE(echoed.status());
  EXPECT_EQ(echoed.result(), "data");
}

TEST(GrpcServer, ChainOrderAndUnaryDeadline) {
  std::vector<std::string> seen;
  // The middleware runs on the server's threads while the test reads `seen`. Both are declared
  // before the server, so they are destroyed after it.
  std::mutex mu;
  UnaryMiddleware outer = [&](UnaryCall& call, const UnaryHandler& next) {
    {
      std::lock_guard lock(mu);
      seen.push_back("outer:" + call.method);
    }
    // Called with the lock released, so the handler never runs under it.
    auto status = next(call);
    {
      std::lock_guard lock(mu);
      seen.push_back(std::string("outer-status:") + std::to_string(status.error_code()));
    }
    return status;
  };
  config::Config c;
  c.Server.GRPC.Timeout = 7;
  auto s = Serve(c, {outer});
  auto [status, reply] = CallEvent(s, "panic");
  EXPECT_EQ(status.error_code(), grpc::StatusCode::INTERNAL);
  {
    std::lock_guard lock(mu);
    // The second entry exists only if next() returned. Had the exception passed through the
    // middleware, `seen` would hold one entry; instead it was already turned into INTERNAL, number
    // 13.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "outer:/driver.DriverService/Event");
    EXPECT_EQ(seen[1], "outer-status:13") << "recovery runs inside the router's middlewares";
  }
  // The server's unary deadline (7 s) is shorter than the client's (20 s).
  EXPECT_EQ(CallEvent(s, "deadline").second.result(), "7");
  // Without one, the client's deadline is the only bound.
  auto client_bound = std::stoi(CallEvent(Serve({}), "deadline").second.result());
  // The handler reports the seconds left as text; the window around 20 leaves room for transit and
  // rounding.
  EXPECT_GE(client_bound, 19);
  EXPECT_LE(client_bound, 21);
}

// Clients that ping every second, also between calls, keep their connection: the server
// neither answers GOAWAY "too_many_pings" nor lets the channel drop. (A server with gRPC's
// defaults cuts such a client off after a few pings.)
TEST(GrpcServer, FrequentClientPingsAreAccepted) {
  auto s = Serve({});
  grpc::ChannelArguments args;
  args.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, 1000);
  args.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 1000);
  args.SetInt(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  // 0 removes the client's own cap on pings sent without data; with a cap, the client could hold
  // pings back and the server would not be put to the test.
  args.SetInt(GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0);
  auto channel = grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(s.server->Port()),
                                           grpc::InsecureChannelCredentials(), args);
  // Holds no server, since CallEvent uses only the channel; `s` keeps the server alive.
  Served pinging{nullptr, channel};
  // The call also brings the channel to READY. From another state, the wait below would return at
  // once as a change.
  ASSERT_TRUE(CallEvent(pinging, "echo", "x").first.ok());
  // Watch the connection for five ping periods: any state change means it was cut.
  auto deadline = std::chrono::system_clock::now() + 5s;
  // False means the deadline passed without a change, so a passing run takes the full 5 seconds.
  EXPECT_FALSE(channel->WaitForStateChange(GRPC_CHANNEL_READY, deadline))
      << "the connection changed state to " << channel->GetState(false);
  EXPECT_TRUE(CallEvent(pinging, "echo", "x").first.ok());
}

TEST(GrpcServer, BindFailure) {
  auto first = Serve({});
  config::Config c;
  c.Server.GRPC.Host = "127.0.0.1";
  c.Server.GRPC.Port = first.server->Port();
  // Creating the server does not bind, so it succeeds on a taken port; the error comes from Start.
  // `first` stays in scope to keep the port occupied.
  auto second = InitGrpcServer(c, Grpc{});
  ASSERT_TRUE(second.has_value());
  auto err = (*second)->Start();
  ASSERT_TRUE(err);
  EXPECT_NE(err.Text().find("bind"), std::string::npos) << err.Text();
}

}  // namespace
}  // namespace tavren::app
