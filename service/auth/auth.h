// The token authenticator: verifies, issues and revokes the platform's signed bearer tokens
// (JSON Web Tokens with an HMAC signature, service/auth/jwt.h).
//
// Claims of a token: the registered ones (`aud`, `exp`, `jti`, `iat`, `iss`, `nbf`, `sub`),
// `projectId` (the project the token is bound to) and `custom` {"tokenType": "project" or
// "spm"}. The subject is the user id.
//
// Revoked tokens are kept in Redis under `RedisPrefix` followed by the whole token text,
// until the token would have expired anyway. The list is shared with the platform's other
// services that use the same prefix.
//
// Thread safety: an Auther holds its settings and the Redis client only; every operation
// may run concurrently.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "service/config/settings.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/redisdb/redisdb.h"

namespace tavren::auth {

inline constexpr std::string_view kTokenTypeProject = "project";
inline constexpr std::string_view kTokenTypeSpm = "spm";

// Numbered errors of the authenticator (all with HTTP status 401).
inline constexpr int kCodeTokenParse = 100010001;    // malformed, badly signed, expired, foreign algorithm
inline constexpr int kCodeTokenInvalid = 100010002;  // empty or revoked (errors::ErrTokenInvalid)
inline constexpr int kCodeTokenStore = 100010003;    // the revocation list could not be read or written
inline constexpr int kCodeTokenSign = 100010004;     // a token could not be signed

struct CustomClaims {
  std::string tokenType;
};

// What ParseUserID reads from a valid token.
struct TokenClaims {
  CustomClaims Custom;
  std::string ProjectID;  // `projectId`
  std::string UserID;     // `sub`
};

// The issued-token record.
struct TokenInfo {
  std::string access_token;
  std::string token_type;  // "Bearer"
  std::int64_t expires_at = 0;
};
void to_json(nlohmann::json& j, const TokenInfo& v);

class Auther {
 public:
  virtual ~Auther() = default;

  // Verifies `token` (as ParseUserID without the revocation check) and puts it on the
  // revocation list until its expiry (for good when it carries none).
  [[nodiscard]] virtual errors::Error DestroyToken(const Context& ctx, const std::string& token) = 0;
  // Issues a token of `token_type` for `project_id` and `user_id`, valid from now for the
  // configured lifetime.
  [[nodiscard]] virtual errors::Result<TokenInfo> GenerateToken(const Context& ctx, const std::string& token_type,
                                                                const std::string& project_id,
                                                                const std::string& user_id) = 0;
  // Verifies `token` (algorithm, signature, validity times), then checks the revocation
  // list. Errors: 100010002 for an empty or revoked token; 100010001 for any parse or
  // verification failure, with the verifier's text, or "无效令牌或者签名方法" for a token
  // whose header names no HMAC algorithm; 100010003 "store错误,<cause>" when Redis fails.
  [[nodiscard]] virtual errors::Result<TokenClaims> ParseUserID(const Context& ctx, const std::string& token) = 0;
};

struct AuthOptions {
  // The clock validity times are compared with; the system clock when empty.
  std::function<std::chrono::system_clock::time_point()> Now;
};

// The authenticator over `redis` with the `JWTAuth` settings: the algorithm from
// `SigningMethod` (HS256, HS384, anything else HS512), the key from `SigningKey` (there is
// no built-in key: with an empty one no token is issued or accepted), the lifetime of issued
// tokens from `Expired` seconds, the revocation keys' prefix from `RedisPrefix`.
std::shared_ptr<Auther> NewAuth(std::shared_ptr<redisdb::Client> redis, const config::JWTAuthConfig& settings,
                                AuthOptions options = {});

}  // namespace tavren::auth
