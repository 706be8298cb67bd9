// The authenticator against a real redis-server: issuing, verifying and revoking tokens.
#include <gtest/gtest.h>

#include "service/auth/jwt.h"
#include "tests/auth/redis_fixture.h"

namespace tavren::auth {
namespace {

using namespace std::chrono_literals;
using tavren::testing::MintToken;
using tavren::testing::TokenSpec;

// Exercises issuing, verifying and revoking tokens end to end, with revocations kept in a Redis
// started for the test. Tokens come from GenerateToken or, when a claim, key or algorithm must be
// chosen, from MintToken; ParseUserID and DestroyToken then judge them. Outcomes are read from the
// numbered error record and, for revocation, straight from Redis through redis_.Cli, where a
// revoked token is the key kPrefix + token. Code 100010001 marks a token that fails its checks,
// 100010002 an empty or revoked one, 100010003 a store failure.
constexpr const char* kPrefix = testing::kRevokedPrefix;

class AuthTest : public testing::RedisFixture {
 protected:
  // Each call builds a separate authenticator over the fixture's one Redis client, so a test can
  // vary method, key or clock while revocations stay shared.
  std::shared_ptr<Auther> Make(std::string method = "HS512", std::string key = tavren::testing::kTestSigningKey,
                               AuthOptions options = {}) {
    return MakeAuth(std::move(method), std::move(key), std::move(options));
  }

  // The ASSERT lines return only from this helper, not from the calling test, which goes on with
  // its next check. Loops therefore set SCOPED_TRACE to show which row failed.
  static void ExpectError(const errors::Result<TokenClaims>& got, int code, const std::string& message) {
    ASSERT_FALSE(got.has_value());
    const auto* record = got.error().Response();
    // An error can lack a numbered record, so this must hold before the fields are read through
    // the pointer.
    ASSERT_NE(record, nullptr) << got.error().Text();
    EXPECT_EQ(record->StatusCode, 401);
    EXPECT_EQ(record->Code, code);
    EXPECT_EQ(record->Message, message);
  }

  Context ctx_ = Context::Background();
};

TEST_F(AuthTest, IssuedTokensCarryTheSettingsAlgorithmAndParseBack) {
  struct Case {
    // The last two rows pin the fallback: an empty setting or one that is no HMAC name issues
    // HS512.
    std::string method, alg;
  } cases[] = {{"HS256", "HS256"}, {"HS384", "HS384"}, {"HS512", "HS512"}, {"", "HS512"}, {"RS256", "HS512"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    auto auther = Make(c.method);
    auto before = std::chrono::system_clock::now();
    auto info = auther->GenerateToken(ctx_, "spm", "p1", "u1");
    ASSERT_TRUE(info) << info.error().Text();
    EXPECT_EQ(info->token_type, "Bearer");
    auto header = nlohmann::json::parse(*jwt::Base64URLDecode(info->access_token.substr(0, info->access_token.find('.'))));
    EXPECT_EQ(header["alg"], c.alg);
    // The claims lie between the first and the last dot. With dots at 3 and 8 this takes 8 - 3 - 1
    // = 4 characters from position 4.
    auto claims = nlohmann::json::parse(*jwt::Base64URLDecode(
        info->access_token.substr(info->access_token.find('.') + 1,
                                  info->access_token.rfind('.') - info->access_token.find('.') - 1)));
    // Equal iat and nbf make the token usable at once; the 600 is the lifetime in seconds that
    // MakeAuth configures.
    EXPECT_EQ(claims["iat"], claims["nbf"]);
    EXPECT_EQ(claims["exp"].get<long long>(), claims["iat"].get<long long>() + 600);
    EXPECT_EQ(claims["exp"].get<long long>(), info->expires_at);
    EXPECT_GE(info->expires_at, std::chrono::system_clock::to_time_t(before) + 600);

    auto parsed = auther->ParseUserID(ctx_, info->access_token);
    ASSERT_TRUE(parsed) << parsed.error().Text();
    EXPECT_EQ(parsed->Custom.tokenType, "spm");
    EXPECT_EQ(parsed->ProjectID, "p1");
    EXPECT_EQ(parsed->UserID, "u1");
  }
}

// The configured method governs issuing only: an HS512 authenticator still verifies HS256 and
// HS384 tokens signed with its key.
TEST_F(AuthTest, AcceptsEveryHmacAlgorithmWithTheKey) {
  auto auther = Make("HS512");
  for (std::string alg : {"HS256", "HS384", "HS512"}) {
    TokenSpec spec;
    spec.alg = alg;
    spec.project = "p2";
    spec.subject = "u2";
    auto parsed = auther->ParseUserID(ctx_, MintToken(spec));
    ASSERT_TRUE(parsed) << alg << ": " << parsed.error().Text();
    EXPECT_EQ(parsed->ProjectID, "p2");
    EXPECT_EQ(parsed->UserID, "u2");
    EXPECT_EQ(parsed->Custom.tokenType, "project");
  }
}

TEST_F(AuthTest, RefusesBadTokensWithTheirNumberedErrors) {
  auto auther = Make();
  // Starts from a fresh default spec and changes one field, so a row fails for that reason alone.
  auto with = [](auto change) {
    TokenSpec spec;
    change(spec);
    return MintToken(spec);
  };
  std::string good = MintToken({});
  // The empty token and the foreign algorithms share a message text, so only the code tells them
  // apart.
  struct Case {
    std::string name, token;
    int code;
    std::string message;
  } cases[] = {
      {"empty", "", 100010002, "无效令牌或者签名方法"},
      {"not a token", "abc", 100010001, "token contains an invalid number of segments"},
      {"other key", with([](TokenSpec& s) { s.key = "not-the-key"; }), 100010001, "signature is invalid"},
      {"expired", with([](TokenSpec& s) { s.expires_in = -5s; }), 100010001, "token is expired"},
      {"not valid yet", with([](TokenSpec& s) { s.valid_in = 120s; }), 100010001, "token is not valid yet"},
      {"issued in the future", with([](TokenSpec& s) { s.issued_in = 120s; }), 100010001, "token used before issued"},
      {"alg none", with([](TokenSpec& s) { s.alg = "none"; }), 100010001, "无效令牌或者签名方法"},
      {"alg RS256", with([](TokenSpec& s) { s.alg = "RS256"; }), 100010001, "无效令牌或者签名方法"},
      {"signature cut", good.substr(0, good.size() - 2), 100010001, "signature is invalid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectError(auther->ParseUserID(ctx_, c.token), c.code, c.message);
  }
  // Claims of the wrong type in a correctly signed token.
  auto wrong = jwt::Sign(jwt::Algorithm::kHS512, {{"sub", 42}, {"projectId", "p"}}, tavren::testing::kTestSigningKey);
  ExpectError(auther->ParseUserID(ctx_, *wrong), 100010001, "token claims: sub is not a string");
  auto custom = jwt::Sign(jwt::Algorithm::kHS512, {{"custom", "spm"}}, tavren::testing::kTestSigningKey);
  ExpectError(auther->ParseUserID(ctx_, *custom), 100010001, "token claims: custom is not an object");
}

TEST_F(AuthTest, RevokedTokensAreRefusedUntilTheyExpire) {
  auto now = std::chrono::system_clock::now();
  // The clock reads the local by reference, so advancing now later moves this authenticator's time
  // without waiting.
  auto auther = Make("HS512", tavren::testing::kTestSigningKey, {.Now = [&now] { return now; }});
  TokenSpec spec;
  spec.expires_in = 100s;
  std::string token = MintToken(spec);
  std::string other = MintToken({});
  ASSERT_TRUE(auther->ParseUserID(ctx_, token));

  // The key lives for the token's remaining lifetime, read from the authenticator's clock.
  now += 40s;
  ASSERT_FALSE(auther->DestroyToken(ctx_, token));
  EXPECT_EQ(redis_.Cli({"GET", kPrefix + token}), "1");
  // PTTL answers milliseconds: 100 s of life less the 40 s advance leaves about 60,000. Taking the
  // remainder from the real clock would give about 100,000 and break the upper bound.
  long long ttl = std::stoll(redis_.Cli({"PTTL", kPrefix + token}));
  EXPECT_GT(ttl, 55'000);
  EXPECT_LE(ttl, 61'000);
  // At the shifted clock the token still has 60 s to live, so only the Redis key can cause this
  // refusal.
  ExpectError(auther->ParseUserID(ctx_, token), 100010002, "无效令牌或者签名方法");
  EXPECT_TRUE(auther->ParseUserID(ctx_, other));

  // Revoked by another service sharing the prefix.
  redis_.Cli({"SET", kPrefix + other, "1"});
  // This token was accepted a moment ago; refusing it now shows that an earlier acceptance does
  // not outlast a revocation.
  ExpectError(auther->ParseUserID(ctx_, other), 100010002, "无效令牌或者签名方法");

  // A token without expiry stays revoked; an invalid token is not stored.
  spec.expires_in.reset();
  std::string forever = MintToken(spec);
  ASSERT_FALSE(auther->DestroyToken(ctx_, forever));
  // Redis answers -1 for a key that exists without expiry and -2 for a missing key, so this proves
  // both presence and permanence.
  EXPECT_EQ(redis_.Cli({"PTTL", kPrefix + forever}), "-1");
  std::string forged = MintToken({.key = "forged"});
  auto refused = auther->DestroyToken(ctx_, forged);
  // A true Error means failure, the reverse of the successful calls above. DestroyToken verifies
  // before it stores, which keeps arbitrary text out of Redis.
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused.Response()->Code, 100010001);
  EXPECT_EQ(redis_.Cli({"EXISTS", kPrefix + forged}), "0");
}

TEST_F(AuthTest, RedisFailureIsAStoreError) {
  auto auther = Make();
  std::string token = MintToken({});
  // Stopped only after a valid token is at hand, so the store is the sole cause of failure. The
  // token must then be refused, since its revocation cannot be ruled out.
  redis_.Stop();
  auto got = auther->ParseUserID(ctx_, token);
  ASSERT_FALSE(got);
  const auto* record = got.error().Response();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->StatusCode, 401);
  EXPECT_EQ(record->Code, 100010003);
  EXPECT_TRUE(record->Message.starts_with("store错误,")) << record->Message;
  // The text after the prefix comes from the failure itself and may vary, so only its presence is
  // checked.
  EXPECT_GT(record->Message.size(), std::string("store错误,").size());
  auto destroyed = auther->DestroyToken(ctx_, token);
  ASSERT_TRUE(destroyed);
  EXPECT_EQ(destroyed.Response()->Code, 100010003);
}

TEST_F(AuthTest, WithoutSigningKeyNothingIsIssuedOrAccepted) {
  auto auther = Make("HS512", "");
  auto issued = auther->GenerateToken(ctx_, "project", "p", "u");
  ASSERT_FALSE(issued);
  // Issuing without a key has its own code, while verifying without one reports 100010001.
  EXPECT_EQ(issued.error().Response()->Code, 100010004);
  EXPECT_EQ(issued.error().Response()->StatusCode, 401);
  // A token signed with the empty key would otherwise verify.
  ExpectError(auther->ParseUserID(ctx_, MintToken({.key = ""})), 100010001,
              "no signing key is configured (JWTAuth.SigningKey)");
}

}  // namespace
}  // namespace tavren::auth
