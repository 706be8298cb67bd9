// The HTTP and unary gRPC token middlewares with a real authenticator over redis-server.
#include <gtest/gtest.h>

#include "service/httpx/respond.h"
#include "service/httpx/router.h"
#include "service/middleware/token.h"
#include "tests/auth/redis_fixture.h"

namespace tavren::middleware {
namespace {

using namespace std::chrono_literals;
using testing::MintToken;
using testing::TokenSpec;

// Runs the HTTP and the unary gRPC token middleware with a real authenticator and checks what
// reaches the handler behind them. HTTP requests go through a Router to Whoami, which reports the
// token it was left with; gRPC calls go through RunUnary, which records whether the handler ran
// and with which metadata. A project token passes on unchanged if its project matches the request,
// while an spm token is exchanged for a project token of user kRoot. Revocation and the final
// check of exchanged tokens use the same auther_ as the middleware.
constexpr const char* kRoot = "root-user";

class TokenMiddlewareTest : public auth::testing::RedisFixture {
 protected:
  // The base must run first: it connects the Redis client that MakeAuth hands to the
  // authenticator.
  void SetUp() override {
    RedisFixture::SetUp();
    auther_ = MakeAuth();
  }

  std::shared_ptr<auth::Auther> auther_;
};

// What a handler behind the middleware saw: the token it would read and whose it is.
httpx::HandlerFunc Whoami(std::shared_ptr<auth::Auther> auther) {
  // The handler holds its own shared_ptr to the authenticator. Without a token it answers the
  // route alone, and "?" marks a token that was passed on but does not parse.
  return [auther](httpx::Request& r) {
    nlohmann::json out = {{"route", r.FullPath()}};
    std::string token = httpx::GetToken(r);
    if (!token.empty()) {
      auto claims = auther->ParseUserID(r.Context(), token);
      out["user"] = claims ? claims->UserID : "?";
      out["project"] = claims ? claims->ProjectID : "?";
      out["type"] = claims ? claims->Custom.tokenType : "?";
    }
    httpx::ResJSON(r, 200, out);
  };
}

TEST_F(TokenMiddlewareTest, HttpAnswersEveryTokenCase) {
  httpx::Router router;
  // Gives unmatched paths an answer of their own, so the table can show that the middleware covers
  // them too: without a token they get this 404, with a bad token a 401.
  router.NoRoute(httpx::NotFound);
  router.Use(TokenMiddleware(auther_, kRoot, {}));
  ASSERT_FALSE(router.POST("/driver/driver/command", Whoami(auther_)));
  // The viewer route answers without a token, unlike the POST route, but a bad token is refused
  // there as well.
  ASSERT_FALSE(router.HandleExtra("GET", "/driver/swagger/*any", {Whoami(auther_)}));

  std::string project_token = MintToken({.project = "p1", .subject = "u1"});
  std::string revoked = MintToken({.project = "p1", .subject = "gone"});
  // Revoked through the same authenticator the middleware asks, so the token is well signed and
  // unexpired and fails only on its revocation.
  ASSERT_FALSE(auther_->DestroyToken(Context::Background(), revoked));
  struct Case {
    // Two rows fix what counts as a token: a bare one is ignored in both the header and the query,
    // while "Bearer%20" plus the token in the query is accepted.
    std::string name, method, target, authorization;
    int status;
    nlohmann::json body;  // the whole answer, or {"code": c} to check only the code
  } cases[] = {
      {"route without token", "POST", "/driver/driver/command", "", 401,
       {{"code", 401}, {"message", "未找到令牌"}, {"field", ""}, {"detail", "未找到令牌"}}},
      {"header without Bearer is no token", "POST", "/driver/driver/command?token=" + project_token,
       project_token, 401, {{"code", 401}}},
      {"path without route, no token", "GET", "/driver/nothing", "", 404, {{"code", 100030003}}},
      {"viewer, no token", "GET", "/driver/swagger/index.html", "", 200, {{"route", "/driver/swagger/*any"}}},
      {"project token", "POST", "/driver/driver/command", "Bearer " + project_token, 200,
       {{"route", "/driver/driver/command"}, {"user", "u1"}, {"project", "p1"}, {"type", "project"}}},
      {"token in the query", "POST", "/driver/driver/command?token=Bearer%20" + project_token, "", 200,
       {{"route", "/driver/driver/command"}, {"user", "u1"}, {"project", "p1"}, {"type", "project"}}},
      {"expired", "POST", "/driver/driver/command", "Bearer " + MintToken({.expires_in = -1s}), 401,
       {{"code", 100010001}, {"message", "token is expired"}}},
      {"other key", "POST", "/driver/driver/command", "Bearer " + MintToken({.key = "k2"}), 401,
       {{"code", 100010001}, {"message", "signature is invalid"}}},
      {"alg none", "POST", "/driver/driver/command", "Bearer " + MintToken({.alg = "none"}), 401,
       {{"code", 100010001}, {"message", "无效令牌或者签名方法"}}},
      {"alg RS256", "POST", "/driver/driver/command", "Bearer " + MintToken({.alg = "RS256"}), 401,
       {{"code", 100010001}, {"message", "无效令牌或者签名方法"}}},
      {"revoked", "POST", "/driver/driver/command", "Bearer " + revoked, 401,
       {{"code", 100010002}, {"message", "无效令牌或者签名方法"}}},
      {"bad token on a path without route", "GET", "/driver/nothing", "Bearer x.y.z", 401, {{"code", 100010001}}},
      {"bad token on the viewer", "GET", "/driver/swagger/index.html", "Bearer x.y.z", 401, {{"code", 100010001}}},
      {"token of another project", "POST", "/driver/driver/command", "Bearer " + MintToken({.project = "p2"}), 401,
       {{"code", 100010002}, {"message", "请求项目id与认证中项目id不一致"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    httpx::Headers headers;
    // Sent with each row, so the p1 tokens match and the p2 token fails on the project comparison
    // alone.
    headers.Set("x-request-project", "p1");
    // An empty string means the header is absent, not that it is sent empty.
    if (!c.authorization.empty()) headers.Set("Authorization", c.authorization);
    auto r = httpx::Request::Make(c.method, c.target, headers, "", Context::Background());
    ASSERT_TRUE(r);
    router.Serve(*r);
    EXPECT_EQ(r->Status(), c.status);
    auto body = nlohmann::json::parse(r->ResponseBody());
    // Compares only the keys the row lists, so further keys in the answer go unnoticed. A listed
    // key missing from the answer reads as null and fails.
    for (const auto& [key, value] : c.body.items()) EXPECT_EQ(body[key], value) << key << " in " << body;
  }
}

TEST_F(TokenMiddlewareTest, HttpExchangesAnSpmTokenForARootProjectToken) {
  httpx::Router router;
  router.Use(TokenMiddleware(auther_, kRoot, {}));
  std::string seen;
  ASSERT_FALSE(router.GET("/driver/event", [&seen](httpx::Request& r) {
    // Reads the header after the middleware has run, so it holds the exchanged token and not the
    // one the client sent.
    seen = r.Header("Authorization");
    httpx::ResOK(r);
  }));
  // The spm token carries no project; the exchange takes it from x-request-project, here p9.
  std::string spm = MintToken({.type = "spm", .project = "", .subject = "service-manager"});
  httpx::Headers headers;
  headers.Set("Authorization", "Bearer " + spm);
  headers.Set("x-request-project", "p9");
  auto r = httpx::Request::Make("GET", "/driver/event", headers, "", Context::Background());
  router.Serve(*r);
  ASSERT_EQ(r->Status(), 200) << r->ResponseBody();
  ASSERT_TRUE(seen.starts_with("Bearer ")) << seen;
  EXPECT_NE(seen, "Bearer " + spm);
  // Skips the 7 characters of "Bearer ". That the rest parses shows the new token is signed with
  // the authenticator's own key.
  auto claims = auther_->ParseUserID(Context::Background(), seen.substr(7));
  ASSERT_TRUE(claims) << claims.error().Text();
  EXPECT_EQ(claims->UserID, kRoot);
  EXPECT_EQ(claims->ProjectID, "p9");
  EXPECT_EQ(claims->Custom.tokenType, "project");
}

TEST_F(TokenMiddlewareTest, HttpSkipRulePassesUnchecked) {
  httpx::Router router;
  router.Use(TokenMiddleware(auther_, kRoot, {[](const httpx::Request& r) { return r.Path() == "/driver/open"; }}));
  ASSERT_FALSE(router.GET("/driver/open", [](httpx::Request& r) { httpx::ResOK(r); }));
  ASSERT_FALSE(router.GET("/driver/closed", [](httpx::Request& r) { httpx::ResOK(r); }));
  // Neither request carries a token, so the 401 on the closed path shows the check is active and
  // only the rule lets the open path through.
  for (auto [path, status] : {std::pair{"/driver/open", 200}, {"/driver/closed", 401}}) {
    auto r = httpx::Request::Make("GET", path, {}, "", Context::Background());
    router.Serve(*r);
    EXPECT_EQ(r->Status(), status) << path;
  }
}

// The unary middleware around a handler that records the metadata it was called with.
struct UnaryRun {
  grpc::Status status;
  // Stays false when the middleware answers the call itself, which tells its refusal from a
  // failure in the handler.
  bool called = false;
  app::Metadata seen;
};

UnaryRun RunUnary(const app::UnaryMiddleware& mw, std::string method, std::optional<app::Metadata> metadata) {
  UnaryRun run;
  app::UnaryCall call;
  call.method = std::move(method);
  call.ctx = Context::Background();
  // No metadata at all (nullopt) stays distinct from metadata that lacks a key; the two get
  // different errors.
  call.metadata = std::move(metadata);
  run.status = mw(call, [&run](app::UnaryCall& c) {
    run.called = true;
    // Copies the first value of these three keys only. "other" stands for metadata the middleware
    // has no use for, to show whether it survives.
    for (const char* key : {"authorization", "x-request-project", "other"}) {
      if (auto v = c.FirstMetadata(key)) run.seen.emplace(key, *v);
    }
    return grpc::Status::OK;
  });
  return run;
}

TEST_F(TokenMiddlewareTest, UnaryAnswersEveryTokenCase) {
  auto mw = UnaryTokenMiddleware(auther_, kRoot, {AllowOperationSkipper({"/driver.DriverService/HealthCheck"})});
  const std::string batch = "/driver.DriverService/BatchCommand";
  std::string p1 = MintToken({.project = "p1"});
  // Unlike HTTP, gRPC metadata carries the bare token: with "Bearer " in front, the prefix becomes
  // part of the header segment and fails to decode at the space. The expired and "none" rows send
  // no project yet get the token's error, so the token is verified before the project is looked
  // up.
  struct Case {
    std::string name, method;
    std::optional<app::Metadata> metadata;
    std::string error;  // empty: the call runs with its metadata unchanged
  } cases[] = {
      {"skipped without metadata", "/driver.DriverService/HealthCheck", std::nullopt, ""},
      {"no metadata", batch, std::nullopt, "无法获取元数据"},
      {"no token", batch, app::Metadata{{"x-request-project", "p1"}}, "元数据中无Token认证信息"},
      {"empty token", batch, app::Metadata{{"authorization", ""}, {"x-request-project", "p1"}},
       "元数据中无Token认证信息"},
      {"Bearer is not removed", batch, app::Metadata{{"authorization", "Bearer " + p1}, {"x-request-project", "p1"}},
       "token header: illegal base64url data: unexpected character"},
      {"expired", batch, app::Metadata{{"authorization", MintToken({.expires_in = -1s})}}, "token is expired"},
      {"alg none", batch, app::Metadata{{"authorization", MintToken({.alg = "none"})}}, "无效令牌或者签名方法"},
      {"project token without project", batch, app::Metadata{{"authorization", p1}}, "元数据中无项目id信息"},
      {"project token for another project", batch,
       app::Metadata{{"authorization", p1}, {"x-request-project", "p2"}}, "元数据中项目id与认证中项目id不一致"},
      {"project token", batch, app::Metadata{{"authorization", p1}, {"x-request-project", "p1"}, {"other", "kept"}},
       ""},
      {"unknown type", batch, app::Metadata{{"authorization", MintToken({.type = "user"})}, {"x-request-project", "default"}},
       "未知token类型"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = RunUnary(mw, c.method, c.metadata);
    if (c.error.empty()) {
      EXPECT_TRUE(run.status.ok()) << run.status.error_message();
      EXPECT_TRUE(run.called);
      // The skipped call has no metadata to compare with. Otherwise each recorded value must equal
      // the one sent, which for the project token row includes "other".
      if (c.metadata) {
        for (const auto& [k, v] : run.seen) EXPECT_EQ(c.metadata->find(k)->second, v) << k;
      }
    } else {
      EXPECT_FALSE(run.called);
      // Refusals all carry the status UNKNOWN, so the message is what tells the causes apart.
      EXPECT_EQ(run.status.error_code(), grpc::StatusCode::UNKNOWN);
      EXPECT_EQ(run.status.error_message(), c.error);
    }
  }
}

TEST_F(TokenMiddlewareTest, UnaryExchangesAnSpmTokenAndReplacesTheMetadata) {
  auto mw = UnaryTokenMiddleware(auther_, kRoot, {});
  std::string spm = MintToken({.type = "spm", .project = "", .subject = "service-manager"});
  auto run = RunUnary(mw, "/driver.DriverService/ChangeCommand",
                      app::Metadata{{"authorization", spm}, {"x-request-project", "p7"}, {"other", "dropped"}});
  ASSERT_TRUE(run.status.ok()) << run.status.error_message();
  // Three keys were sent and two arrive: the exchange builds new metadata instead of editing the
  // caller's, so "other" is gone. A plain project token, by contrast, keeps it.
  ASSERT_EQ(run.seen.size(), 2u);
  EXPECT_EQ(run.seen.find("x-request-project")->second, "p7");
  // Parsed without cutting a prefix, since the exchanged token is stored bare, as the unary side
  // expects it.
  auto claims = auther_->ParseUserID(Context::Background(), run.seen.find("authorization")->second);
  ASSERT_TRUE(claims) << claims.error().Text();
  EXPECT_EQ(claims->UserID, kRoot);
  EXPECT_EQ(claims->ProjectID, "p7");
  EXPECT_EQ(claims->Custom.tokenType, "project");
}

TEST(AllowOperationSkipper, MatchesMethodPrefixes) {
  auto skip = AllowOperationSkipper({"/driver.DriverService/Event", "/driver.DriverService/HealthCheck"});
  // EventStream is skipped although it is not listed, because it begins with
  // "/driver.DriverService/Event". An entry thus also exempts longer method names that start with
  // it, while the same method name under another service does not match.
  struct Case {
    std::string method;
    bool skipped;
  } cases[] = {{"/driver.DriverService/Event", true},
               {"/driver.DriverService/HealthCheck", true},
               {"/driver.DriverService/EventStream", true},
               {"/driver.DriverService/BatchCommand", false},
               {"/other.Service/Event", false}};
  for (const auto& c : cases) {
    app::UnaryCall call;
    // Only the method is set, so the decision cannot depend on metadata or the request.
    call.method = c.method;
    EXPECT_EQ(skip(call), c.skipped) << c.method;
  }
}

}  // namespace
}  // namespace tavren::middleware
