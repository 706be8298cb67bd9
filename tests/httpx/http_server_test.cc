// The HTTP server through InitHttpServer, over real loopback connections.
#include <filesystem>
#include <functional>
#include <fstream>
#include <future>
#include <sstream>
#include <mutex>
#include <regex>
#include <thread>

#include <boost/asio.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "service/app/http_server.h"
#include "service/httpx/respond.h"
#include "service/logger/logger.h"
#include "tests/support/http_client.h"
#include "tests/support/process.h"

namespace tavren::app {
namespace {

using testing::Fetch;
using testing::HttpResponse;
using nlohmann::json;

// Adapts a plain function to the IRouter interface, so that each test can state its routes in a
// lambda. The prefix returned here is what separates "/driver" requests, which get a trace id,
// from "/other" ones, which do not.
class TestRoutes : public IRouter {
 public:
  explicit TestRoutes(std::function<void(httpx::Router&)> add) : add_(std::move(add)) {}
  std::string Prefixes() const override { return "/driver"; }
  errors::Error Register(httpx::Router& router) override {
    // The function runs during registration, but the handlers it adds live as long as the server.
    // Whatever those handlers capture by reference must outlive the server too.
    add_(router);
    return {};
  }

 private:
  std::function<void(httpx::Router&)> add_;
};

// Smallest settings a server starts with. Port 0 lets the system pick a free port, so tests must
// ask Port() after Start instead of assuming a number.
config::Config BaseSettings() {
  config::Config c;
  c.RunMode = "test";
  c.Server.HTTP.Host = "127.0.0.1";
  c.Server.HTTP.Port = 0;
  return c;
}

// Builds and starts a server in one step and hands its ownership to the caller. Both failures, of
// building and of starting, become exceptions carrying the error text, so a test stops there
// instead of going on with a server that is not listening.
std::unique_ptr<HttpServer> MustStart(const config::Config& c, std::function<void(httpx::Router&)> routes,
                                      std::vector<httpx::HandlerFunc> middlewares = {},
                                      HttpServerOptions options = {}) {
  auto server = InitHttpServer(c, Http{std::make_shared<TestRoutes>(std::move(routes)), std::move(middlewares)},
                               options);
  if (!server) throw std::runtime_error("InitHttpServer: " + server.error().Text());
  if (auto e = (*server)->Start()) throw std::runtime_error("Start: " + e.Text());
  return std::move(*server);
}

// A Context outcome a handler reports to the test.
struct Outcome {
  std::mutex mu;
  std::promise<std::string> promise;
  // Call this before sending the request that will report. It replaces the promise, so a value set
  // earlier is lost to the new future, and a future from an earlier Reset that got no value ends
  // with a broken promise.
  std::future<std::string> Reset() {
    std::lock_guard l(mu);
    promise = std::promise<std::string>();
    return promise.get_future();
  }
  void Set(std::string v) {
    std::lock_guard l(mu);
    // A promise takes one value; a second set_value throws future_error. That is swallowed here,
    // so a route reached twice keeps its first outcome and the handler does not fail.
    try {
      promise.set_value(std::move(v));
    } catch (const std::future_error&) {
    }
  }
};

// Adds a route whose handler blocks until its request context ends and then reports why. The
// handler keeps a reference to outcome, so outcome must be destroyed after the server.
void WaitRoute(httpx::Router& router, Outcome& outcome) {
  (void)router.GET("/driver/wait", [&outcome](httpx::Request& r) {
    // The bound of 20 seconds is longer than the tests wait for the outcome. If the context does
    // not end, the test fails on its own shorter wait, and the handler thread still comes back
    // later.
    r.Context().WaitFor(std::chrono::seconds(20));
    outcome.Set(r.Context().Err().Text());
    httpx::ResOK(r);
  });
}

// One server serves all tests of this suite, with logging to a file, translations, compression and
// cross-origin rules switched on. The static members are shared, so log lines and the stored name
// carry over from one test to the next, and tests must not assume a fresh state.
class HttpServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing::TempDir();
    log_path_ = *dir_ / "service.log";
    config::LogConfig log;
    log.Level = 4;
    log.Format = "json";
    log.Output = "file";
    log.OutputFile = log_path_;
    auto [flush, err] = logger::NewLogger(log);
    ASSERT_FALSE(err) << err.Text();
    // Kept for the panic test, which has to see its own log line in the file.
    flush_log_ = flush;

    std::filesystem::create_directories(*dir_ / "locales");
    // The route error 100030003 is translated in the English file and left out of the Chinese one.
    // The translation test relies on this gap to see the record's own message used.
    std::ofstream(*dir_ / "locales/en.yaml") << "100030003: route not found\n130010001: \"hello {{.Name}}\"\n";
    std::ofstream(*dir_ / "locales/zh.yaml") << "130010001: \"你好 {{.Name}}\"\n";

    config::Config c = BaseSettings();
    c.LocaleDir = *dir_ / "locales";
    c.GZIP.Enable = true;
    c.GZIP.ExcludedExtentions = {".png"};
    c.GZIP.ExcludedPaths = {"/driver/raw"};
    c.CORS.Enable = true;
    c.CORS.AllowOrigins = {"http://a.example"};
    // Lower case on purpose for the test: the preflight answer is expected to list them as
    // "GET,POST".
    c.CORS.AllowMethods = {"get", "post"};
    c.CORS.AllowHeaders = {"Authorization", "Content-Type"};
    c.CORS.MaxAge = 600;
    // The static pointer takes over ownership, which ends in TearDownTestSuite. A handler may use
    // server_ because requests are sent once this assignment is done.
    server_ = MustStart(c, [](httpx::Router& router) { AddRoutes(router); }).release();
    port_ = server_->Port();
  }

  static void TearDownTestSuite() {
    // The server is stopped and deleted before the directory, which holds its locale files and the
    // log.
    server_->Stop(std::chrono::seconds(2));
    delete server_;
    delete dir_;
  }

  // Routes of the shared server. "/driver/items" exists for POST alone and "/driver/items/:id" for
  // GET alone; the 404 and redirect tests depend on that. "/other/ping" lies outside the router's
  // prefix.
  static void AddRoutes(httpx::Router& router) {
    (void)router.POST("/driver/items", [](httpx::Request& r) { httpx::ResOK(r); });
    (void)router.GET("/driver/items/:id", [](httpx::Request& r) { httpx::ResJSON(r, 200, json{{"id", r.Param("id")}}); });
    (void)router.GET("/driver/panic", [](httpx::Request&) { throw std::runtime_error("boom"); });
    (void)router.POST("/driver/echo", [](httpx::Request& r) {
      json body;
      // ParseJSON's error is answered and the handler left at once, so stored_ keeps its former
      // value after a malformed body.
      if (auto e = httpx::ParseJSON(r, body)) return httpx::ResError(r, e);
      std::lock_guard l(stored_mu_);
      stored_ = body.value("name", "");
      httpx::ResJSON(r, 200, body);
    });
    (void)router.GET("/driver/stored", [](httpx::Request& r) {
      // Handlers run on server threads while the test thread reads stored_ as well, so each access
      // takes the mutex.
      std::lock_guard l(stored_mu_);
      httpx::ResJSON(r, 200, json{{"name", stored_}});
    });
    (void)router.GET("/driver/field", [](httpx::Request& r) {
      httpx::ResError(r, errors::NewResponseWithField(400, "name", 130030001, nullptr, "名称不能为空"));
    });
    (void)router.GET("/driver/override",
                     [](httpx::Request& r) { httpx::ResError(r, errors::NewResponse(400, 130030002, nullptr, "不存在"), 404); });
    (void)router.GET("/driver/translated", [](httpx::Request& r) {
      httpx::ResError(r, errors::NewResponse(400, 130010001, json{{"Name", "Ann"}}, "原文"));
    });
    (void)router.GET("/driver/thread", [](httpx::Request& r) {
      const auto received = r.ReceivedAt();
      // A default time_point counts zero, so the first half shows that the time was set at all.
      // The second half shows that it does not lie in the future.
      const bool handed_off = received.time_since_epoch().count() != 0 && received <= std::chrono::steady_clock::now();
      httpx::ResJSON(r, 200, json{{"io", server_->OnIoThread()}, {"handed_off", handed_off}});
    });
    (void)router.GET("/driver/raw/data", [](httpx::Request& r) { httpx::ResOK(r); });
    (void)router.GET("/driver/a.png", [](httpx::Request& r) { httpx::ResOK(r); });
    (void)router.GET("/other/ping", [](httpx::Request& r) { httpx::ResOK(r); });
    WaitRoute(router, outcome_);
  }

  // Throws when the body is not JSON, which fails the calling test.
  static json Body(const HttpResponse& res) { return json::parse(res.body); }

  static inline testing::TempDir* dir_ = nullptr;
  static inline std::string log_path_;
  static inline std::function<void()> flush_log_;  // a line handed to another writer is in the file after it
  static inline HttpServer* server_ = nullptr;
  static inline int port_ = 0;
  static inline std::mutex stored_mu_;
  static inline std::string stored_;
  static inline Outcome outcome_;
};

TEST_F(HttpServerTest, NotFoundAnswersTheRouteErrorWithATraceId) {
  // The three cases are an unknown path, a path known for POST alone, and a method with no route
  // there. All answer 404: a wrong method is not told apart with a 405.
  for (auto [method, target] : {std::pair{"GET", "/driver/x"}, {"GET", "/driver/items"}, {"DELETE", "/driver/items"}}) {
    SCOPED_TRACE(std::string(method) + " " + target);
    auto res = Fetch(port_, method, target);
    EXPECT_EQ(res.status, 404);
    EXPECT_EQ(res.Header("content-type"), "application/json; charset=utf-8");
    // Comparing whole objects also catches a missing or an extra key; key order does not matter.
    EXPECT_EQ(Body(res), (json{{"code", 100030003}, {"message", "未找到请求路由"}, {"field", ""},
                               {"detail", "未找到请求路由"}}));
    EXPECT_FALSE(res.Header("x-trace-id").empty());
  }
}

TEST_F(HttpServerTest, TraceIds) {
  // An id sent by the client is taken over unchanged. Without one the server makes its own, which
  // ends in a counter.
  auto echoed = Fetch(port_, "GET", "/driver/x", {{"X-Request-Id", "req-42"}});
  EXPECT_EQ(echoed.Header("x-trace-id"), "req-42");

  std::regex last_number(R"(^trace-id-\d+-[0-9.]+-(\d+)$)");
  std::smatch m1, m2;
  // Named strings, not temporaries: the match results below hold iterators into them, so a and b
  // must live until the numbers are read.
  std::string a = Fetch(port_, "GET", "/driver/x").Header("x-trace-id");
  std::string b = Fetch(port_, "GET", "/driver/x").Header("x-trace-id");
  ASSERT_TRUE(std::regex_match(a, m1, last_number)) << a;
  ASSERT_TRUE(std::regex_match(b, m2, last_number)) << b;
  // Holds because nothing else calls the server between the two fetches. A request added in
  // between, or tests sharing the server in parallel, would break the step of one.
  EXPECT_EQ(std::stoull(m2[1]), std::stoull(m1[1]) + 1);

  // One target has a route and the other has none; neither gets an id, so the prefix decides and
  // not whether a route matched.
  for (auto target : {"/other/ping", "/other/none"}) {
    auto outside = Fetch(port_, "GET", target);
    EXPECT_FALSE(outside.Has("x-trace-id")) << target;
  }
}

TEST_F(HttpServerTest, RoutesParamsAndTrailingSlashRedirects) {
  // The parameter arrives percent-decoded: "a%20b" is seen by the handler as "a b". The query
  // string is not part of it, as the next request shows.
  EXPECT_EQ(Body(Fetch(port_, "GET", "/driver/items/a%20b")), (json{{"id", "a b"}}));
  auto param = Fetch(port_, "GET", "/driver/items/7?x=1");
  EXPECT_EQ(param.status, 200);
  EXPECT_EQ(Body(param), (json{{"id", "7"}}));

  // A surplus trailing slash is redirected with the query kept. GET gets 301, while POST gets 307,
  // which obliges the client to repeat the same method and body.
  auto get = Fetch(port_, "GET", "/driver/items/7/?x=1");
  EXPECT_EQ(get.status, 301);
  EXPECT_EQ(get.Header("location"), "/driver/items/7?x=1");
  auto post = Fetch(port_, "POST", "/driver/items/");
  EXPECT_EQ(post.status, 307);
  EXPECT_EQ(post.Header("location"), "/driver/items");

  // Three requests on one connection, with a 404 in the middle: an error answer must leave the
  // connection usable for the next request.
  auto kept = testing::FetchKeepAlive(port_, {"/driver/items/1", "/driver/x", "/driver/items/2"});
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(Body(kept[2]), (json{{"id", "2"}}));
  EXPECT_EQ(kept[1].status, 404);
}

TEST_F(HttpServerTest, PanicAnswers500AndLogsWithStack) {
  // The handler throws, and the server has to turn the exception into the generic 500 record. The
  // text "boom" goes to the log.
  auto res = Fetch(port_, "GET", "/driver/panic");
  EXPECT_EQ(res.status, 500);
  EXPECT_EQ(Body(res)["code"], 500);
  EXPECT_EQ(Body(res)["message"], "服务器发生错误");
  // The server keeps serving.
  EXPECT_EQ(Fetch(port_, "POST", "/driver/items").status, 200);

  // Without the flush the line might still be with the writer, and the search below would miss it.
  flush_log_();
  std::string log = testing::ReadFile(log_path_);
  bool found = false;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // The log is shared by the whole suite, so other lines are skipped. Only the matching line is
    // parsed as JSON.
    if (line.find("[panic]: boom") == std::string::npos) continue;
    auto entry = json::parse(line);
    EXPECT_EQ(entry["level"], "error");
    // A missing key and an empty value both come out as "" and fail here.
    EXPECT_FALSE(entry.value("stack", "").empty());
    EXPECT_FALSE(entry.value("trace_id", "").empty());
    found = true;
  }
  EXPECT_TRUE(found) << log;
}

TEST_F(HttpServerTest, MalformedBodiesAnswer400WithTheDecoderText) {
  // An empty body, one cut off in the middle, and text that is no JSON. All give the same code,
  // with the parser's own words appended to the fixed message.
  for (std::string body : {"", "{\"name\":", "not json"}) {
    SCOPED_TRACE(body);
    auto res = Fetch(port_, "POST", "/driver/echo", {{"Content-Type", "application/json"}}, body);
    EXPECT_EQ(res.status, 400);
    auto j = Body(res);
    EXPECT_EQ(j["code"], 100020001);
    std::string message = j["message"];
    EXPECT_TRUE(message.starts_with("解析请求参数发生错误 - ")) << message;
    EXPECT_NE(message.find("parse error"), std::string::npos) << message;
    EXPECT_NE(j["detail"].get<std::string>().find("parse error"), std::string::npos);
  }
}

TEST_F(HttpServerTest, SingleQuotesRoundTrip) {
  auto posted = Fetch(port_, "POST", "/driver/echo", {}, R"({"name":"O'Brien <&>"})");
  ASSERT_EQ(posted.status, 200);
  {
    // The inner block frees the mutex before the next fetch. The handler of "/driver/stored" takes
    // the same mutex, so holding it across that call would block both sides.
    std::lock_guard l(stored_mu_);
    // Reading the body replaces the apostrophe by the plain text "u+0027", and this is what the
    // handler stores. The characters <, & and > are stored as they are.
    EXPECT_EQ(stored_, "Ou+0027Brien <&>");
  }
  auto got = Fetch(port_, "GET", "/driver/stored");
  EXPECT_EQ(got.body, R"({"name":"O'Brien \u003c\u0026\u003e"})");
}

TEST_F(HttpServerTest, ErrorAnswersWithFieldOverrideAndTranslation) {
  auto field = Body(Fetch(port_, "GET", "/driver/field"));
  // With a field set, the answer carries the message under that field's name ("name") and has no
  // "field" key, unlike the plain route error.
  EXPECT_EQ(field, (json{{"code", 130030001}, {"message", "名称不能为空"}, {"detail", "名称不能为空"},
                         {"name", "名称不能为空"}}));

  auto override = Fetch(port_, "GET", "/driver/override");
  // The status passed to ResError wins over the record's 400; the code stays the record's.
  EXPECT_EQ(override.status, 404);
  EXPECT_EQ(Body(override)["code"], 130030002);

  // The language may come from the query, from x-request-locale or from Accept-Language. In the
  // third row "fr" has the higher weight but no locale file, so "en-US" is used and matches "en".
  // The data's Name fills {{.Name}} in the translation.
  struct Case {
    std::string target;
    testing::HeaderList headers;
    std::string message;
  } cases[] = {
      {"/driver/translated?lang=en", {}, "hello Ann"},
      {"/driver/translated", {{"x-request-locale", "en"}}, "hello Ann"},
      {"/driver/translated", {{"Accept-Language", "fr;q=0.9, en-US;q=0.8"}}, "hello Ann"},
      {"/driver/translated", {}, "你好 Ann"},               // Chinese is the default
      {"/driver/translated?lang=fr", {}, "你好 Ann"},
      {"/driver/x?lang=en", {}, "route not found"},
      {"/driver/x?lang=zh", {}, "未找到请求路由"},          // no translation: the record's message
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(Body(Fetch(port_, "GET", c.target, c.headers))["message"], c.message);
  }
}

TEST_F(HttpServerTest, CrossOriginPreflightAndRefusal) {
  // A preflight asks for permission without running the route: it is answered with 204 and the
  // configured lists, joined by commas without spaces.
  auto preflight = Fetch(port_, "OPTIONS", "/driver/items",
                         {{"Origin", "http://a.example"}, {"Access-Control-Request-Method", "POST"}});
  EXPECT_EQ(preflight.status, 204);
  EXPECT_EQ(preflight.Header("access-control-allow-origin"), "http://a.example");
  EXPECT_EQ(preflight.Header("access-control-allow-methods"), "GET,POST");
  EXPECT_EQ(preflight.Header("access-control-allow-headers"), "Authorization,Content-Type");
  EXPECT_EQ(preflight.Header("access-control-max-age"), "600");

  auto simple = Fetch(port_, "POST", "/driver/items", {{"Origin", "http://a.example"}});
  EXPECT_EQ(simple.status, 200);
  EXPECT_EQ(simple.Header("access-control-allow-origin"), "http://a.example");

  // The route exists and would answer 200, so the 403 can come from the origin check alone.
  // Leaving out the allow-origin header keeps a browser from handing the answer to the page.
  auto refused = Fetch(port_, "GET", "/driver/items/1", {{"Origin", "http://evil.example"}});
  EXPECT_EQ(refused.status, 403);
  EXPECT_FALSE(refused.Has("access-control-allow-origin"));
}

TEST_F(HttpServerTest, GzipOnOffAndExcluded) {
  testing::HeaderList gzip = {{"Accept-Encoding", "gzip, deflate"}};
  auto zipped = Fetch(port_, "GET", "/driver/x", gzip);
  EXPECT_EQ(zipped.status, 404);
  // Fatal, because Gunzip below needs a compressed body. Error answers are compressed just like
  // successful ones.
  ASSERT_EQ(zipped.Header("content-encoding"), "gzip");
  EXPECT_EQ(json::parse(testing::Gunzip(zipped.body))["code"], 100030003);

  auto plain = Fetch(port_, "GET", "/driver/x");
  EXPECT_FALSE(plain.Has("content-encoding"));
  EXPECT_EQ(Body(plain)["code"], 100030003);

  // The first target is excluded by the configured path "/driver/raw", which covers what lies
  // beneath it, and the second by its extension. Both clients offer gzip, so the plain answer is
  // the server's choice.
  for (auto target : {"/driver/raw/data", "/driver/a.png"}) {
    auto excluded = Fetch(port_, "GET", target, gzip);
    EXPECT_EQ(excluded.status, 200) << target;
    EXPECT_FALSE(excluded.Has("content-encoding")) << target;
  }
}

TEST_F(HttpServerTest, ProfilingEndpointsBypassTheChain) {
  // Inside the chain the foreign origin would be refused with 403, and gzip would be applied.
  // Status 200 with neither a trace id nor an encoding shows that these endpoints are served apart
  // from it.
  testing::HeaderList headers = {{"Accept-Encoding", "gzip"}, {"Origin", "http://evil.example"}};
  auto cmdline = Fetch(port_, "GET", "/driver/pprof/cmdline", headers);
  EXPECT_EQ(cmdline.status, 200);
  // The command line is that of this test process, so the check depends on the test binary's name
  // containing "http_server_test".
  EXPECT_NE(cmdline.body.find("http_server_test"), std::string::npos);
  EXPECT_FALSE(cmdline.Has("x-trace-id"));
  EXPECT_FALSE(cmdline.Has("content-encoding"));

  EXPECT_EQ(Fetch(port_, "GET", "/driver/pprof").status, 301);
  auto index = Fetch(port_, "GET", "/driver/pprof/");
  EXPECT_NE(index.body.find("profile"), std::string::npos);
  auto status = json::parse(Fetch(port_, "GET", "/driver/pprof/status").body);
  EXPECT_GT(status["threads"].get<int>(), 1);
  EXPECT_GT(status["VmRSS_kib"].get<int>(), 0);
  EXPECT_EQ(Fetch(port_, "GET", "/driver/pprof/heap").status, 200);
  EXPECT_NE(Fetch(port_, "GET", "/driver/pprof/threads").body.find('\n'), std::string::npos);

  auto profile = Fetch(port_, "GET", "/driver/pprof/profile?seconds=1");
  EXPECT_EQ(profile.status, 200);
  EXPECT_EQ(profile.Header("content-type"), "application/octet-stream");
  EXPECT_FALSE(profile.body.empty());
  // A value that is not a number is refused, not replaced by a default length.
  EXPECT_EQ(Fetch(port_, "GET", "/driver/pprof/profile?seconds=x").status, 400);
}

// Handlers also see when the server handed their request over (the start of its metrics).
TEST_F(HttpServerTest, HandlersRunOffTheIoThreads) {
  for (int i = 0; i < 3; ++i) {
    // The handler itself asks OnIoThread, so the answer is about the thread it runs on. A handler
    // on an I/O thread would hold up the other connections while it blocks.
    const auto body = Body(Fetch(port_, "GET", "/driver/thread"));
    EXPECT_EQ(body["io"], false);
    EXPECT_EQ(body["handed_off"], true);
  }
}

TEST_F(HttpServerTest, ClientDisconnectEndsTheRequestContext) {
  // Taken before the request is sent; a Reset after it could throw away an outcome already
  // reported.
  auto result = outcome_.Reset();
  boost::asio::io_context ioc;
  boost::asio::ip::tcp::socket socket(ioc);
  socket.connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port_)});
  std::string req = "GET /driver/wait HTTP/1.1\r\nHost: x\r\n\r\n";
  boost::asio::write(socket, boost::asio::buffer(req));
  // Closed without reading an answer while the handler is still waiting. The server has to notice
  // this by itself, because the handler touches nothing but its context. The 10 second wait below
  // is shorter than the handler's 20, so a missed disconnect fails the test.
  socket.close();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(result.get(), "context canceled");
}

TEST(HttpServer, RequestDeadlineEndsTheContext) {
  // Declared before the server and therefore destroyed after it, as the handler refers to it.
  Outcome outcome;
  auto c = BaseSettings();
  c.Server.HTTP.Timeout = 1;
  auto server = MustStart(c, [&](httpx::Router& r) { WaitRoute(r, outcome); });
  auto result = outcome.Reset();
  auto res = Fetch(server->Port(), "GET", "/driver/wait");
  // The deadline ends the context and nothing more: the handler wakes after about one second, sees
  // the reason and still sends its normal answer.
  EXPECT_EQ(res.status, 200);
  ASSERT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(result.get(), "context deadline exceeded");
}

// Bodies are read when the handler asks for them: "Expect: 100-continue" is answered then,
// and a handler that never asks answers without the body (the connection then closes).
TEST(HttpServer, BodyLimitAndExpectContinue) {
  HttpServerOptions options;
  options.body_limit = 1024;
  auto server = MustStart(
      BaseSettings(),
      [](httpx::Router& r) {
        (void)r.POST("/driver/items", [](httpx::Request& q) {
          // Body() comes first because it does the reading; BodyError() can tell of a failure only
          // afterwards.
          const std::string& body = q.Body();
          if (q.BodyError()) return httpx::ResError(q, q.BodyError());
          q.Write(200, "text/plain", std::to_string(body.size()));
        });
        (void)r.POST("/driver/ignored", [](httpx::Request& q) { httpx::ResOK(q); });
      },
      {}, options);
  // 1000 bytes fit the limit of 1024 and are echoed as a count; 4096 bytes do not and give 413.
  EXPECT_EQ(Fetch(server->Port(), "POST", "/driver/items", {}, std::string(1000, 'x')).body, "1000");
  auto res = Fetch(server->Port(), "POST", "/driver/items", {}, std::string(4096, 'x'));
  EXPECT_EQ(res.status, 413);
  EXPECT_EQ(json::parse(res.body)["code"], 413);

  namespace asio = boost::asio;
  // In the second row the handler asks for no body, so the first answer is already the final one.
  // In the third, each chunk is 0x400 = 1024 bytes: the first just fits, the second brings the
  // total to 2048. No Content-Length announces this, so the excess shows only while reading.
  struct Case {
    const char* name;
    std::string head;
    std::string body;  // sent after the first answer line when "100 Continue" came
    std::string interim;
    std::string final_answer;
  } cases[] = {
      {"read when asked", "POST /driver/items HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n", "hello",
       "HTTP/1.1 100 Continue", "HTTP/1.1 200"},
      {"never asked for", "POST /driver/ignored HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n", "",
       "HTTP/1.1 200", "HTTP/1.1 200"},
      {"chunks over the limit", "POST /driver/items HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n",
       "400\r\n" + std::string(1024, 'x') + "\r\n400\r\n" + std::string(1024, 'y') + "\r\n0\r\n\r\n",
       "HTTP/1.1 100 Continue", "HTTP/1.1 413"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    asio::io_context ioc;
    asio::ip::tcp::socket socket(ioc);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server->Port())});
    asio::write(socket, asio::buffer(c.head + "Expect: 100-continue\r\n\r\n"));
    asio::streambuf buf;
    // May read past the blank line; surplus bytes stay in buf and count towards the final answer
    // below.
    asio::read_until(socket, buf, "\r\n\r\n");
    std::string first{asio::buffers_begin(buf.data()), asio::buffers_end(buf.data())};
    EXPECT_TRUE(first.starts_with(c.interim)) << first;
    boost::system::error_code ec;
    if (first.starts_with("HTTP/1.1 100")) {
      // Drops the interim answer, so that the final status line starts the buffer. In the case
      // without "100 Continue" the buffer is kept, as it already holds the start of the final
      // answer.
      buf.consume(buf.size());
      // The error is taken and not checked: the server may refuse the body and close before all of
      // it is written.
      asio::write(socket, asio::buffer(c.body), ec);
    }
    // The answer, then the end: an unread or failed body leaves the connection unusable.
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
    // Reads until the server closes the connection, so end of file is the expected outcome here
    // and not a failure.
    asio::read(socket, buf, ec);
    std::string final_answer{asio::buffers_begin(buf.data()), asio::buffers_end(buf.data())};
    EXPECT_TRUE(final_answer.starts_with(c.final_answer)) << final_answer;
  }
}

TEST(HttpServer, TokenMiddlewareSlotRunsAfterCorsAndBeforeRoutes) {
  std::vector<httpx::HandlerFunc> middlewares = {[](httpx::Request& r) {
    // Returning without Next() ends the chain, so the route's handler does not run and the client
    // sees the 401 of ErrNotToken.
    if (httpx::GetToken(r) != "good") return httpx::ResError(r, errors::ErrNotToken);
    r.Next();
  }};
  auto server = MustStart(
      BaseSettings(), [](httpx::Router& r) { (void)r.GET("/driver/me", [](httpx::Request& q) { httpx::ResOK(q); }); },
      middlewares);
  EXPECT_EQ(Fetch(server->Port(), "GET", "/driver/me").status, 401);
  EXPECT_EQ(Fetch(server->Port(), "GET", "/driver/me", {{"Authorization", "Bearer good"}}).status, 200);
  EXPECT_EQ(Fetch(server->Port(), "GET", "/driver/pprof/cmdline").status, 200);  // outside the chain
}

TEST(HttpServer, SettingsErrors) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir / "locales");
  // The file name is meant to give the language, and "bad name" is none. The error must name it so
  // that the file can be found.
  std::ofstream(dir / "locales/bad name.yaml") << "1: x\n";
  struct Case {
    std::string name;
    std::function<void(config::Config&)> edit;
    std::string text;
  } cases[] = {
      {"mode", [](config::Config& c) { c.RunMode = "prod"; }, "prod"},
      {"no origin", [](config::Config& c) { c.CORS.Enable = true; }, "conflict settings: all origins disabled"},
      {"bad origin",
       [](config::Config& c) {
         c.CORS.Enable = true;
         c.CORS.AllowOrigins = {"a.example"};
       },
       "bad origin: origins must contain '*' or include http://,https://"},
      {"locale", [&](config::Config& c) { c.LocaleDir = dir / "locales"; }, "bad name"},
  };
  for (auto& c : cases) {
    // Each case changes fresh settings by one edit, so the error can come from that edit alone.
    // All of them are found while building, before Start is called.
    SCOPED_TRACE(c.name);
    auto settings = BaseSettings();
    c.edit(settings);
    auto server = InitHttpServer(settings, Http{std::make_shared<TestRoutes>([](httpx::Router&) {}), {}});
    ASSERT_FALSE(server);
    EXPECT_NE(server.error().Text().find(c.text), std::string::npos) << server.error().Text();
  }
  auto mode = BaseSettings();
  mode.RunMode = "prod";
  auto err = InitHttpServer(mode, Http{std::make_shared<TestRoutes>([](httpx::Router&) {}), {}});
  // The error for a wrong mode also lists the accepted ones.
  for (auto word : {"debug", "release", "test"}) EXPECT_NE(err.error().Text().find(word), std::string::npos);
}

TEST(HttpServer, StartStopLifecycle) {
  auto settings = BaseSettings();
  // An empty mode is accepted, unlike an unknown one.
  settings.RunMode = "";
  auto built = InitHttpServer(settings, Http{std::make_shared<TestRoutes>([](httpx::Router&) {}), {}});
  ASSERT_TRUE(built) << built.error().Text();
  auto& server = **built;
  // No port is known until Start has bound the socket.
  EXPECT_EQ(server.Port(), 0);
  // Start returns an Error, so false means success. The checks with EXPECT_TRUE further down
  // expect a failure.
  ASSERT_FALSE(server.Start());
  EXPECT_GT(server.Port(), 0);
  EXPECT_TRUE(server.Start());  // already running

  // A second server cannot bind the same port.
  auto same = BaseSettings();
  same.Server.HTTP.Port = server.Port();
  auto second = InitHttpServer(same, Http{std::make_shared<TestRoutes>([](httpx::Router&) {}), {}});
  // Building succeeds, as the port is bound in Start; the conflict shows up there.
  ASSERT_TRUE(second);
  EXPECT_TRUE((*second)->Start());

  EXPECT_EQ(Fetch(server.Port(), "GET", "/driver/x").status, 404);
  server.Stop(std::chrono::seconds(1));
  // A second Stop has to be harmless.
  server.Stop(std::chrono::seconds(1));
  EXPECT_THROW(Fetch(server.Port(), "GET", "/driver/x"), std::exception);
}


// Raw connections: pipelining, answers larger than the socket buffer, idle and stop closes.
namespace asio = boost::asio;

// A client on a bare socket, for what a normal HTTP client hides: several requests sent at once,
// slow reading, and the moment the server closes. buf_ carries over between reads, because one
// read from the socket may bring the end of one answer together with the start of the next.
class RawConnection {
 public:
  explicit RawConnection(int port) : socket_(ioc_) {
    socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  }
  void Send(const std::string& data) { asio::write(socket_, asio::buffer(data)); }
  // Reads one answer (status line, headers and a Content-Length body).
  HttpResponse Read() {
    asio::read_until(socket_, buf_, "\r\n\r\n");
    // Find cannot miss here: read_until has returned, so the blank line is in the buffer. The 4
    // takes in the blank line itself.
    std::string head{asio::buffers_begin(buf_.data()), asio::buffers_begin(buf_.data()) + Find("\r\n\r\n") + 4};
    buf_.consume(head.size());
    HttpResponse res;
    // "HTTP/1.1 " is 9 characters long, so the three digits of the status start at index 9.
    res.status = std::stoi(head.substr(9, 3));
    std::smatch m;
    std::size_t length = 0;
    if (std::regex_search(head, m, std::regex("[Cc]ontent-[Ll]ength: *([0-9]+)"))) length = std::stoul(m[1]);
    if (std::regex_search(head, m, std::regex("[Cc]onnection: *([a-z-]+)"))) res.headers["connection"] = m[1];
    // Fetches only what is missing. The guard matters when answers are pipelined: with 300 bytes
    // buffered and a length of 6, the unsigned subtraction would wrap to a huge number.
    if (buf_.size() < length) asio::read(socket_, buf_, asio::transfer_exactly(length - buf_.size()));
    res.body.assign(asio::buffers_begin(buf_.data()), asio::buffers_begin(buf_.data()) + length);
    // Removes this body alone and leaves the start of the next answer for the next Read.
    buf_.consume(length);
    return res;
  }
  // True when the server closes the connection within `limit`.
  bool ClosedWithin(std::chrono::seconds limit) {
    socket_.non_blocking(false);
    timeval tv{static_cast<time_t>(limit.count()), 0};
    setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char byte;
    boost::system::error_code ec;
    // Reads from the socket and not from buf_, so call this once the expected answers have been
    // read; a byte that still arrives counts as "not closed".
    socket_.read_some(asio::buffer(&byte, 1), ec);
    // A close can show up as an orderly end or as a reset; both count.
    return ec == asio::error::eof || ec == asio::error::connection_reset;
  }

 private:
  std::size_t Find(const std::string& what) {
    std::string data{asio::buffers_begin(buf_.data()), asio::buffers_end(buf_.data())};
    return data.find(what);
  }
  // Declared before the socket, which is built on it and must be destroyed first.
  asio::io_context ioc_;
  asio::ip::tcp::socket socket_;
  asio::streambuf buf_;
};

// Two routes whose cost is set in the path: one sleeps for the given milliseconds, the other
// answers with the given number of MiB.
void ConnectionRoutes(httpx::Router& r) {
  (void)r.GET("/driver/slow/:ms", [](httpx::Request& q) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(q.Param("ms"))));
    q.Write(200, "text/plain", "slow " + q.Param("ms"));
  });
  (void)r.GET("/driver/big/:mib", [](httpx::Request& q) {
    // The shift by 20 turns MiB into bytes: 48 gives 50,331,648. The cast comes first, so the
    // shift is done in size_t.
    std::string body(static_cast<std::size_t>(std::stoi(q.Param("mib"))) << 20, 'b');
    // A different last byte lets the client tell that the very end of the body arrived.
    body.back() = 'e';
    q.Write(200, "application/octet-stream", body);
  });
}

TEST(HttpServerConnection, PipelinedRequestsAreAnsweredInOrder) {
  auto server = MustStart(BaseSettings(), ConnectionRoutes);
  RawConnection conn(server->Port());
  // All four requests go out in one write. The first is the slowest, so answering in order of
  // completion would put "slow 0" ahead of "slow 200". The third has no Host header and is still
  // served.
  conn.Send("GET /driver/slow/200 HTTP/1.1\r\nHost: x\r\n\r\nGET /driver/slow/0 HTTP/1.1\r\nHost: x\r\n\r\n"
            "GET /driver/slow/0 HTTP/1.1\r\n\r\nnot http\r\n\r\n");
  auto first = conn.Read();
  auto second = conn.Read();
  EXPECT_EQ(first.body, "slow 200");
  EXPECT_EQ(second.body, "slow 0");
  auto third = conn.Read();  // the malformed fourth request follows it
  EXPECT_EQ(third.body, "slow 0");
  // The malformed request is answered only after the valid ones before it, and then the connection
  // ends.
  EXPECT_EQ(conn.Read().status, 400);
  EXPECT_TRUE(conn.ClosedWithin(std::chrono::seconds(5)));
}

TEST(HttpServerConnection, AnswersLargerThanTheSocketBufferArriveWhole) {
  auto server = MustStart(BaseSettings(), ConnectionRoutes);
  RawConnection conn(server->Port());
  conn.Send("GET /driver/big/48 HTTP/1.1\r\nHost: x\r\n\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the server's send buffer fill up
  auto big = conn.Read();
  // Fatal, since back() on an empty body would be undefined.
  ASSERT_EQ(big.body.size(), 48u << 20);
  EXPECT_EQ(big.body.back(), 'e');
  // The connection goes on after the asynchronous rest of the answer.
  conn.Send("GET /driver/slow/0 HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(conn.Read().body, "slow 0");
}

TEST(HttpServerConnection, IdleKeepAliveConnectionsClose) {
  HttpServerOptions options;
  options.idle_timeout = std::chrono::seconds(1);
  auto server = MustStart(BaseSettings(), ConnectionRoutes, {}, options);
  RawConnection conn(server->Port());
  conn.Send("GET /driver/slow/0 HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(conn.Read().status, 200);
  // After its answer the connection is silent; the limit of 1 second must end it well within 5.
  EXPECT_TRUE(conn.ClosedWithin(std::chrono::seconds(5)));

  // A handler running longer than the idle limit is not cut off.
  RawConnection busy(server->Port());
  // 2500 ms is more than twice the idle limit, so the time a handler spends must not count as
  // idle.
  busy.Send("GET /driver/slow/2500 HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(busy.Read().body, "slow 2500");
}

TEST(HttpServerConnection, StopLetsRunningRequestsAnswerThenCloses) {
  auto server = MustStart(BaseSettings(), ConnectionRoutes);
  RawConnection running(server->Port());
  RawConnection idle(server->Port());
  running.Send("GET /driver/slow/500 HTTP/1.1\r\nHost: x\r\n\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the handler has started
  // Stop runs on its own thread, as it may wait for the running request while this thread has to
  // read both connections.
  std::thread stopper([&] { server->Stop(std::chrono::seconds(5)); });
  // The connection without a request is closed right away, although the other one is still being
  // served.
  EXPECT_TRUE(idle.ClosedWithin(std::chrono::seconds(5)));
  auto res = running.Read();
  EXPECT_EQ(res.body, "slow 500");
  // Tells the client not to send another request on this connection.
  EXPECT_EQ(res.Header("connection"), "close");
  // Joined before the server goes out of scope, since Stop is still using it.
  stopper.join();
}

}  // namespace
}  // namespace tavren::app
