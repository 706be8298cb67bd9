// Access control through the started `driver` program: the HTTP token middleware on what is
// reachable, the API document viewer, and the gRPC token middleware on the unary calls.
#include <fstream>

#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver.grpc.pb.h"
#include "tests/support/driver_process.h"
#include "tests/support/etcd_server.h"
#include "tests/support/http_client.h"
#include "tests/support/redis_server.h"
#include "tests/support/token.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using testing::MintToken;
using testing::TokenSpec;

// One Redis and one etcd for the whole file.
struct Servers {
  testing::RedisServer redis;
  testing::EtcdServer etcd;
};
// Both servers start on the first call and live until the test program exits. What one test writes
// to Redis is therefore still there for the next.
Servers& Shared() {
  static Servers servers;
  return servers;
}

testing::DriverProcess::Options Settings() {
  testing::DriverProcess::Options o;
  o.redis = Shared().redis.address();
  o.etcd = Shared().etcd.endpoint();
  return o;
}

// A body that isn't JSON throws, which fails the calling test.
nlohmann::json Body(const testing::HttpResponse& r) { return nlohmann::json::parse(r.body); }

TEST(DriverAccess, HttpPathsOutsideTheRouteTableAndTheDocumentViewer) {
  auto settings = Settings();
  settings.extra_app = {{"swagger", true}};
  testing::DriverProcess driver(settings);
  int port = driver.http_port();

  auto page = testing::Fetch(port, "GET", "/driver/swagger/index.html");
  EXPECT_EQ(page.status, 200);
  EXPECT_THAT(page.Header("content-type"), HasSubstr("text/html"));
  EXPECT_THAT(page.body, HasSubstr("swagger-ui-bundle.js"));
  auto doc = testing::Fetch(port, "GET", "/driver/swagger/doc.json");
  ASSERT_EQ(doc.status, 200);
  EXPECT_EQ(Body(doc)["info"]["title"], "驱动管理管理服务");
  auto bundle = testing::Fetch(port, "GET", "/driver/swagger/swagger-ui-bundle.js");
  EXPECT_EQ(bundle.status, 200);
  // The size tells the real script from a short error page that also came with status 200.
  EXPECT_GT(bundle.body.size(), 100'000u);
  auto folder = testing::Fetch(port, "GET", "/driver/swagger/");
  // The redirect itself is checked: Fetch hands back the 301 and does not follow it.
  EXPECT_EQ(folder.status, 301);
  EXPECT_EQ(folder.Header("location"), "/driver/swagger/index.html");

  std::string valid = MintToken({});
  // On these paths a missing token is no obstacle, but one that is sent must be valid, and it is
  // checked before the path is looked up. So /driver/nothing gives 404 without a token and 401
  // with an expired one, and even the viewer's page, open to callers without a token, refuses a
  // wrongly signed one.
  struct Case {
    std::string name, target, authorization;
    int status, code;
    std::string message;
  } cases[] = {
      {"no route, no token", "/driver/nothing", "", 404, 100030003, "未找到请求路由"},
      {"no route, valid token", "/driver/nothing", "Bearer " + valid, 404, 100030003, "未找到请求路由"},
      {"no route, expired token", "/driver/nothing", "Bearer " + MintToken({.expires_in = -1s}), 401, 100010001,
       "token is expired"},
      {"no route, foreign algorithm", "/driver/nothing", "Bearer " + MintToken({.alg = "RS256"}), 401, 100010001,
       "无效令牌或者签名方法"},
      {"viewer, unknown file", "/driver/swagger/nothing.js", "", 404, 100030003, "未找到请求路由"},
      {"viewer, wrongly signed token", "/driver/swagger/index.html", "Bearer " + MintToken({.key = "k2"}), 401,
       100010001, "signature is invalid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeaderList headers;
    // An empty entry means that the header is left out altogether, not sent with an empty value.
    if (!c.authorization.empty()) headers.emplace_back("Authorization", c.authorization);
    auto answer = testing::Fetch(port, "GET", c.target, headers);
    EXPECT_EQ(answer.status, c.status);
    auto body = Body(answer);
    EXPECT_EQ(body["code"], c.code);
    EXPECT_EQ(body["message"], c.message);
  }
}

// A unary call's outcome: the gRPC status, and the reply's detail.
struct Outcome {
  grpc::StatusCode code;
  std::string message;
  // Comes from the reply message, so it stays empty when the call ends in a gRPC error.
  std::string detail;
};

// The tests of this suite share one driver process and one stub, started once. They are held by
// pointer because they can be made only when the suite is set up and must be gone when it is torn
// down.
class DriverGrpcAccess : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto settings = Settings();
    // With translations loaded the error translator runs, inside the token middleware: the
    // middleware's refusals must still reach the caller as gRPC errors.
    static testing::TempDir locale;
    // The key is the code that the HTTP test sees for bad tokens, so a translated refusal would
    // carry this text. The cases below expect the original messages instead. The temporary stream
    // closes at the end of this statement, so the file is complete before the program starts.
    std::ofstream(locale / "zh.yaml") << "\"100010001\": \"令牌解析失败\"\n";
    settings.extra_app = {{"localeDir", locale.path()}};
    driver_ = new testing::DriverProcess(settings);
    auto channel = grpc::CreateChannel(driver_->grpc_target(), grpc::InsecureChannelCredentials());
    // The static member is a plain pointer, so ownership is taken from the unique_ptr here and
    // ended by the delete in TearDownTestSuite.
    stub_ = driver::DriverService::NewStub(channel).release();
  }
  static void TearDownTestSuite() {
    delete stub_;
    delete driver_;
  }

  static void AddMetadata(grpc::ClientContext& ctx, const std::vector<std::pair<std::string, std::string>>& md) {
    for (const auto& [k, v] : md) ctx.AddMetadata(k, v);
    // A call that hangs ends after 20 seconds with an error status instead of blocking the whole
    // run.
    ctx.set_deadline(std::chrono::system_clock::now() + 20s);
  }
  static Outcome BatchCommand(const std::vector<std::pair<std::string, std::string>>& md) {
    // A ClientContext serves a single call, so each helper makes its own.
    grpc::ClientContext ctx;
    AddMetadata(ctx, md);
    api::CreateRequest req;
    req.set_data(R"({"tableId":"t1","type":"all","command":{"name":"open"}})");
    api::Response reply;
    auto status = stub_->BatchCommand(&ctx, req, &reply);
    return {status.error_code(), status.error_message(), reply.detail()};
  }
  static Outcome ChangeCommand(const std::vector<std::pair<std::string, std::string>>& md) {
    grpc::ClientContext ctx;
    AddMetadata(ctx, md);
    api::UpdateRequest req;
    // The fields differ from those of BatchCommand: the table is "table" here and "tableId" there,
    // and the record is named by "tableData".
    req.set_data(R"({"table":"t1","tableData":"r1","name":"open"})");
    api::Response reply;
    auto status = stub_->ChangeCommand(&ctx, req, &reply);
    return {status.error_code(), status.error_message(), reply.detail()};
  }

  static testing::DriverProcess* driver_;
  static driver::DriverService::Stub* stub_;
};
testing::DriverProcess* DriverGrpcAccess::driver_ = nullptr;
driver::DriverService::Stub* DriverGrpcAccess::stub_ = nullptr;

// No authorization metadata is sent, yet the call succeeds. An unknown instance is reported inside
// the reply, not as a gRPC error.
TEST_F(DriverGrpcAccess, HeartbeatNeedsNoToken) {
  grpc::ClientContext ctx;
  ctx.set_deadline(std::chrono::system_clock::now() + 20s);
  driver::HealthCheckRequest req;
  req.set_service("no-such-instance");
  driver::HealthCheckResponse reply;
  auto status = stub_->HealthCheck(&ctx, req, &reply);
  ASSERT_TRUE(status.ok()) << status.error_message();
  EXPECT_EQ(reply.status(), driver::HealthCheckResponse::SERVICE_UNKNOWN);
}

TEST_F(DriverGrpcAccess, CommandCallsAnswerEveryTokenCase) {
  // A token revoked by another service sharing the revocation list.
  std::string revoked = MintToken({.project = "p1", .subject = "gone"});
  // The revocation entry is named by the prefix and the whole token text. The subject "gone" makes
  // this token differ from p1 below, which belongs to the same project and must stay valid.
  Shared().redis.Cli({"SET", driver_->options().revocation_prefix + revoked, "1"});
  std::string p1 = MintToken({.project = "p1"});
  // Past the token check the call reaches its handler, whose failure (there is no such table)
  // the error translator turns into a reply. A refusal stays a gRPC error.
  const auto passed = grpc::StatusCode::OK;
  const auto refused = grpc::StatusCode::UNKNOWN;
  // Each refused case has one thing wrong, so its message shows which check stopped it. The token
  // goes into the metadata bare, without the "Bearer " that the HTTP header carries. A project
  // token must match x-request-project, as p1 against p2 shows, while the "spm" token names no
  // project and passes for p3.
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> metadata;
    grpc::StatusCode code;
    std::string message;  // refusals only
  } cases[] = {
      {"no token", {{"x-request-project", "p1"}}, refused, "元数据中无Token认证信息"},
      {"Bearer prefix kept", {{"authorization", "Bearer " + p1}, {"x-request-project", "p1"}}, refused,
       "token header: illegal base64url data: unexpected character"},
      {"expired", {{"authorization", MintToken({.project = "p1", .expires_in = -1s})}, {"x-request-project", "p1"}},
       refused, "token is expired"},
      {"wrongly signed", {{"authorization", MintToken({.key = "k2", .project = "p1"})}, {"x-request-project", "p1"}},
       refused, "signature is invalid"},
      {"alg none", {{"authorization", MintToken({.alg = "none", .project = "p1"})}, {"x-request-project", "p1"}},
       refused, "无效令牌或者签名方法"},
      {"revoked", {{"authorization", revoked}, {"x-request-project", "p1"}}, refused, "无效令牌或者签名方法"},
      {"no project", {{"authorization", p1}}, refused, "元数据中无项目id信息"},
      {"other project", {{"authorization", p1}, {"x-request-project", "p2"}}, refused,
       "元数据中项目id与认证中项目id不一致"},
      {"unknown type", {{"authorization", MintToken({.type = "tenant", .project = "p1"})}, {"x-request-project", "p1"}},
       refused, "未知token类型"},
      {"project token", {{"authorization", p1}, {"x-request-project", "p1"}}, passed, ""},
      {"spm token", {{"authorization", MintToken({.type = "spm", .project = ""})}, {"x-request-project", "p3"}},
       passed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both calls get the same metadata, so a method left out of the token check would show up as a
    // wrong status.
    for (auto outcome : {BatchCommand(c.metadata), ChangeCommand(c.metadata)}) {
      EXPECT_EQ(outcome.code, c.code) << outcome.message;
      if (c.code == refused) EXPECT_EQ(outcome.message, c.message);
      // A detail in the reply shows that the call got past the token check and that the handler's
      // failure was translated.
      if (c.code == passed) EXPECT_FALSE(outcome.detail.empty());
    }
  }
}

}  // namespace
}  // namespace tavren
