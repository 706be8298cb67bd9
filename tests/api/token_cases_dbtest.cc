// Every kind of token on real routes of the started program: refused tokens
// answer their numbered error on reading and writing routes alike and change no
// stored row; accepted ones reach the handler, which learns the calling user
// from the token.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "service/auth/auth.h"
#include "service/redisdb/redisdb.h"
#include "tests/api/started_program.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Body;
using testing::MintToken;
using ::testing::StartsWith;
using testing::TokenSpec;

// The write requests name these two rows in their targets, so a write let through by mistake would
// have something real to change.
constexpr const char* kInstance = "650000000000000000000i01";
constexpr const char* kEvent = "650000000000000000000e01";

// Adds one stored instance and one stored event to the started program, so that the snapshot
// comparison has rows that a refused PATCH, PUT or DELETE could damage.
class TokenCases : public testing::StartedProgram {
 protected:
  void SetUp() override {
    // Has to come first: Seed and Keep write through the database and project name that the base
    // SetUp creates.
    StartedProgram::SetUp();
    Seed(testing::Instance(kInstance, "kept", "modbus", "one", "g1"));
    Keep(entity::DriverEvent{kEvent, "overheat", "t1", "r1", "95", "int", timex::Now()});
  }

  // A token of the test's project, changed by `change`.
  std::string Token(const std::function<void(TokenSpec&)>& change) const {
    TokenSpec spec;
    spec.project = project_;
    // Runs after the project is filled in, so a change may also replace the project, as the
    // "another project" and "spm token" cases do.
    change(spec);
    return MintToken(spec);
  }

  // The authenticator of the started program, on its Redis with its settings.
  std::shared_ptr<auth::Auther> ProgramAuther() {
    config::RedisConfig rc;
    rc.Addrs = {env_->redis.address()};
    // The client and its cleanup are kept in the fixture for TearDown. Call this once per test,
    // because a second call would overwrite the first cleanup before it ran.
    std::tie(redis_, redis_cleanup_, std::ignore) = redisdb::NewRedisDB(rc);
    EXPECT_TRUE(redis_);
    config::JWTAuthConfig c;
    c.SigningMethod = "HS512";
    c.SigningKey = driver_->options().jwt_key;
    c.Expired = 600;
    // Must equal the driver's prefix, or DestroyToken would note the revocation under a key that
    // the program does not look up.
    c.RedisPrefix = driver_->options().revocation_prefix;
    return auth::NewAuth(redis_, c);
  }
  void TearDown() override {
    // Empty in tests that never called ProgramAuther.
    if (redis_cleanup_) redis_cleanup_();
    StartedProgram::TearDown();
  }

  std::shared_ptr<redisdb::Client> redis_;
  std::function<void()> redis_cleanup_;
};

TEST_P(TokenCases, RefusedTokensAnswerTheirErrorAndChangeNothing) {
  // Revoked by this service's authenticator, and by another service sharing the
  // list.
  const std::string destroyed = Token([](TokenSpec& s) { s.subject = "signed-out"; });
  // DestroyToken returns an error value, so false means that the revocation succeeded. The list is
  // keyed by the token's text; the separate subjects keep the two revoked tokens distinct from
  // each other and from the other cases.
  ASSERT_FALSE(ProgramAuther()->DestroyToken(ctx_, destroyed));
  const std::string revoked_elsewhere = Token([](TokenSpec& s) { s.subject = "revoked-elsewhere"; });
  // Writes the entry directly as prefix plus whole token text, the form another service would
  // leave, without going through the authenticator.
  env_->redis.Cli({"SET", driver_->options().revocation_prefix + revoked_elsewhere, "1"});

  // The HTTP status is 401 throughout; the body's code tells the kinds apart: 401 for no bearer
  // token, 100010001 for a token that fails its own checks, 100010002 for a revoked token or one
  // of another project.
  struct Case {
    std::string name, authorization;
    int code;
    std::string message;  // its beginning for "malformed"
  } cases[] = {
      {"missing", "", 401, "未找到令牌"},
      {"without Bearer", ProjectToken(), 401, "未找到令牌"},
      {"malformed", "Bearer x.y.z", 100010001, "token header: "},
      {"two segments", "Bearer abc.def", 100010001, "token contains an invalid number of segments"},
      {"expired", "Bearer " + Token([](TokenSpec& s) { s.expires_in = -1s; }), 100010001, "token is expired"},
      {"not valid yet", "Bearer " + Token([](TokenSpec& s) { s.valid_in = 1h; }), 100010001, "token is not valid yet"},
      {"wrongly signed", "Bearer " + Token([](TokenSpec& s) { s.key = "another-key"; }), 100010001,
       "signature is invalid"},
      {"alg none", "Bearer " + Token([](TokenSpec& s) { s.alg = "none"; }), 100010001, "无效令牌或者签名方法"},
      {"alg RS256", "Bearer " + Token([](TokenSpec& s) { s.alg = "RS256"; }), 100010001, "无效令牌或者签名方法"},
      {"revoked by DestroyToken", "Bearer " + destroyed, 100010002, "无效令牌或者签名方法"},
      {"revoked in Redis", "Bearer " + revoked_elsewhere, 100010002, "无效令牌或者签名方法"},
      {"another project", "Bearer " + Token([](TokenSpec& s) { s.project = "someone-else"; }), 100010002,
       "请求项目id与认证中项目id不一致"},
  };
  const json instance{{"name", "intruder"}, {"driverType", "modbus"}, {"runMode", "one"}};
  // Twelve cases on these ten requests make 120 calls.
  const std::vector<std::array<std::string, 3>> requests = {
      {"GET", "/driver/driverInstance", ""},
      {"GET", std::string("/driver/driverInstance/") + kInstance, ""},
      {"POST", "/driver/driverInstance", instance.dump()},
      {"PATCH", std::string("/driver/driverInstance/") + kInstance, R"({"name":"taken"})"},
      {"PUT", std::string("/driver/driverInstance/") + kInstance, instance.dump()},
      {"DELETE", std::string("/driver/driverInstance/") + kInstance, ""},
      {"POST", "/driver/event", R"({"event":"forged"})"},
      {"DELETE", std::string("/driver/event/") + kEvent, ""},
      {"GET", "/driver/driver/list", ""},
      {"POST", "/driver/driver/command", R"({"table":"t1","tableData":"r1","name":"open"})"},
  };
  const json before = Snapshot();
  // Forgets calls made while the program started, so the final check counts only what the refused
  // requests caused.
  env_->ops.ResetCalls();
  for (const auto& c : cases) {
    for (const auto& [method, target, body] : requests) {
      SCOPED_TRACE(c.name + ": " + method + " " + target);
      testing::HeaderList headers;
      // An empty value stands for no header at all (Call adds a valid token
      // otherwise).
      headers.emplace_back("Authorization", c.authorization);
      // Call looks for the header's name, not its value, so even the empty value of "missing"
      // stops it from adding a valid token.
      auto r = Call(method, target, body, headers);
      EXPECT_EQ(r.status, 401) << r.body;
      EXPECT_EQ(Body(r)["code"], c.code);
      EXPECT_THAT(Body(r)["message"].get<std::string>(), StartsWith(c.message));
    }
  }
  // Compared once after all the calls: a difference shows that some refused request wrote, but not
  // which one.
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(env_->ops.Calls(), json::array());
}

TEST_P(TokenCases, AcceptedTokensNameTheCallingUser) {
  struct Case {
    std::string name, token, user;
  } cases[] = {
      {"project token", Token([](TokenSpec& s) { s.subject = "u-7"; }), "u-7"},
      // Exchanged for a project token of the request's project and the root
      // user.
      {"spm token", Token([](TokenSpec& s) {
         s.type = "spm";
         s.project = "";
         s.subject = "service-manager";
       }),
       driver_->options().root_user},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const json instance{{"name", "by " + c.name}, {"driverType", "modbus"}, {"runMode", "one"}, {"distributed", "all"}};
    auto created = Call("POST", "/driver/driverInstance", instance.dump(), {{"Authorization", "Bearer " + c.token}});
    ASSERT_EQ(created.status, 200) << created.body;
    // Reads the new row through the test's own database connection, so the user id checked is the
    // stored one and not one echoed by the API.
    auto stored = Stored(Body(created)["InsertedID"]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->UserId, c.user);
    auto listed = Call("GET", "/driver/driverInstance", "", {{"Authorization", "Bearer " + c.token}});
    EXPECT_EQ(listed.status, 200) << listed.body;
  }
}

// The parameter reaches DriverOptions in the base SetUp and selects the kind of database; a
// further kind is added to this list.
INSTANTIATE_TEST_SUITE_P(Databases, TokenCases, ::testing::Values("sqlite3"), testing::DatabaseName);

}  // namespace
}  // namespace tavren
