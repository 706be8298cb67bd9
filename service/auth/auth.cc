/*
 * Issues, checks and revokes JWTs, with Redis holding the revoked ones. GenerateToken signs claims
 * and stores nothing; DestroyToken writes an entry for the token, and ParseUserID refuses a token
 * that has one. Both of these pass through verify first, and both form the Redis key as prefix
 * plus token, which must stay identical or revocations go unseen. Failures built here carry status
 * 401 and a code for the stage that failed: parsing, signing or the store.
 */
#include "service/auth/auth.h"

#include <fmt/format.h>

#include "service/auth/jwt.h"
#include "service/logger/logger.h"

namespace tavren::auth {
namespace {

constexpr std::string_view kEmptyKey = "no signing key is configured (JWTAuth.SigningKey)";

errors::Error ParseFailure(std::string text) { return errors::NewResponse(401, kCodeTokenParse, nullptr, std::move(text)); }

// The text of claim `name`: empty when absent, an error when it is not a string.
errors::Error ReadString(const nlohmann::json& obj, const char* name, std::string* out) {
  auto it = obj.find(name);
  if (it == obj.end() || it->is_null()) return {};
  if (!it->is_string()) return ParseFailure(fmt::format("token claims: {} is not a string", name));
  // A null out asks for the type check alone, as ReadClaims does for aud, iss and jti.
  if (out != nullptr) *out = it->get<std::string>();
  return {};
}

// Stops at the first claim of the wrong type. A missing or null claim is accepted and leaves its
// field at the default, so a token issued without a user still parses.
errors::Result<TokenClaims> ReadClaims(const nlohmann::json& claims) {
  TokenClaims out;
  for (const char* name : {"aud", "iss", "jti"}) {
    if (auto e = ReadString(claims, name, nullptr)) return errors::Fail(e);
  }
  if (auto e = ReadString(claims, "sub", &out.UserID)) return errors::Fail(e);
  if (auto e = ReadString(claims, "projectId", &out.ProjectID)) return errors::Fail(e);
  auto custom = claims.find("custom");
  if (custom != claims.end() && !custom->is_null()) {
    if (!custom->is_object()) return errors::Fail(ParseFailure("token claims: custom is not an object"));
    if (auto e = ReadString(*custom, "tokenType", &out.Custom.tokenType)) return errors::Fail(e);
  }
  return out;
}

class JwtAuth final : public Auther {
 public:
  JwtAuth(std::shared_ptr<redisdb::Client> redis, const config::JWTAuthConfig& settings, AuthOptions options)
      : redis_(std::move(redis)),
        alg_(jwt::AlgorithmFromSetting(settings.SigningMethod)),
        key_(settings.SigningKey),
        lifetime_(settings.Expired),
        prefix_(settings.RedisPrefix),
        now_(options.Now ? std::move(options.Now) : [] { return std::chrono::system_clock::now(); }) {}

  errors::Error DestroyToken(const Context& ctx, const std::string& token) override {
    auto claims = verify(token);
    if (!claims) return claims.error();
    // Kept until the token would expire anyway; a token without expiry stays revoked.
    std::chrono::milliseconds ttl{0};
    // An exp written as a fraction counts as missing here, which leaves the ttl at 0.
    if (auto exp = claims->find("exp"); exp != claims->end() && exp->is_number_integer()) {
      auto left = std::chrono::system_clock::from_time_t(exp->get<std::time_t>()) - now_();
      // With 90 s left the entry lives 90000 ms; with 0.3 s left it is raised to 1000 ms. The
      // floor also keeps the result away from 0, which stands for an entry that does not expire.
      ttl = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(left), std::chrono::milliseconds(1000));
    }
    auto set = redis_->Set(ctx, prefix_ + token, "1", ttl);
    if (!set) return storeError(set.error());
    return {};
  }

  errors::Result<TokenInfo> GenerateToken(const Context&, const std::string& token_type, const std::string& project_id,
                                          const std::string& user_id) override {
    if (key_.empty()) return errors::Fail(errors::NewResponse(401, kCodeTokenSign, nullptr, std::string(kEmptyKey)));
    auto now = std::chrono::duration_cast<std::chrono::seconds>(now_().time_since_epoch()).count();
    // Both values are Unix seconds: issued at 1700000000 with a lifetime of 3600, the token
    // expires at 1700003600.
    std::int64_t exp = now + lifetime_;
    nlohmann::json claims = {
        {"iat", now},
        {"nbf", now},
        {"exp", exp},
        {"projectId", project_id},
        {"custom", {{"tokenType", token_type}}},
    };
    // Without a user the claim is left out altogether, not written as an empty string.
    if (!user_id.empty()) claims["sub"] = user_id;
    auto token = jwt::Sign(alg_, claims, key_);
    if (!token) return errors::Fail(errors::NewResponse(401, kCodeTokenSign, nullptr, token.error()));
    return TokenInfo{std::move(*token), "Bearer", exp};
  }

  errors::Result<TokenClaims> ParseUserID(const Context& ctx, const std::string& token) override {
    auto claims = verify(token);
    if (!claims) return errors::Fail(claims.error());
    auto out = ReadClaims(*claims);
    if (!out) return out;
    // The store is asked last, so a token with a bad signature or malformed claims costs no Redis
    // call. If the store fails, the token is refused, since it might have been revoked.
    auto revoked = redis_->Exists(ctx, {prefix_ + token});
    if (!revoked) return errors::Fail(storeError(revoked.error()));
    if (*revoked > 0) return errors::Fail(errors::ErrTokenInvalid);
    return out;
  }

 private:
  // Steps shared by ParseUserID and DestroyToken: an empty token, then the verifier.
  errors::Result<nlohmann::json> verify(const std::string& token) const {
    // An empty token gets the general invalid-token error before the key is looked at, so the
    // answer is the same whether or not a key is configured.
    if (token.empty()) return errors::Fail(errors::ErrTokenInvalid);
    if (key_.empty()) return errors::Fail(ParseFailure(std::string(kEmptyKey)));
    auto claims = jwt::Verify(token, key_, now_());
    if (!claims) {
      // A foreign algorithm gets a fixed text of its own; other failures pass on the verifier's
      // text.
      if (claims.error().kind == jwt::VerifyFailure::Kind::kForeignAlgorithm) {
        return errors::Fail(ParseFailure("无效令牌或者签名方法"));
      }
      return errors::Fail(ParseFailure(claims.error().text));
    }
    return std::move(*claims);
  }

  static errors::Error storeError(const errors::Error& cause) {
    return errors::NewResponse(401, kCodeTokenStore, nullptr, fmt::format("store错误,{}", cause.Text()));
  }

  std::shared_ptr<redisdb::Client> redis_;
  jwt::Algorithm alg_;
  std::string key_;
  std::int64_t lifetime_;
  std::string prefix_;
  // The clock from the options, or the system clock when none is given. Issuing, verifying and the
  // ttl of a revocation all read it, so a replaced clock moves them together.
  std::function<std::chrono::system_clock::time_point()> now_;
};

}  // namespace

void to_json(nlohmann::json& j, const TokenInfo& v) {
  j = nlohmann::json{{"access_token", v.access_token}, {"token_type", v.token_type}, {"expires_at", v.expires_at}};
}

std::shared_ptr<Auther> NewAuth(std::shared_ptr<redisdb::Client> redis, const config::JWTAuthConfig& settings,
                                AuthOptions options) {
  // Unusable settings are logged but do not stop the start: the object is still built, and verify
  // and GenerateToken return the error on each call.
  if (settings.SigningKey.empty()) {
    logger::Warnf("JWTAuth.SigningKey is empty: every token is refused and none is issued");
  }
  if (settings.Expired <= 0) {
    logger::Warnf("JWTAuth.Expired is {}: issued tokens expire at once", settings.Expired);
  }
  return std::make_shared<JwtAuth>(std::move(redis), settings, std::move(options));
}

}  // namespace tavren::auth
