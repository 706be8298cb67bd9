// Compact JSON Web Tokens signed with HMAC (HS256, HS384, HS512), on OpenSSL.
//
// Only the three HMAC algorithms exist here: a token whose header names anything else
// ("none", RS256, ES256, an unknown name, or no name) is refused before its signature is
// looked at, so no key confusion between algorithm families is possible. Signatures are
// compared in constant time. Segments are base64url without padding, as the standard form
// says; anything else is malformed.
//
// Thread safety: the functions are pure.
#pragma once

#include <chrono>
#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tavren::auth::jwt {

enum class Algorithm { kHS256, kHS384, kHS512 };

// The algorithm a `SigningMethod` setting selects: "HS256" and "HS384" themselves, every
// other value (the empty one included) HS512.
Algorithm AlgorithmFromSetting(std::string_view setting);
// "HS256", "HS384" or "HS512".
std::string_view AlgorithmName(Algorithm alg);

// The compact token: base64url(header) "." base64url(claims) "." base64url(HMAC). The header
// is {"alg": <name>, "typ": "JWT"}. Fails when `claims` cannot be encoded (invalid UTF-8) or
// the MAC cannot be computed; the text says why.
std::expected<std::string, std::string> Sign(Algorithm alg, const nlohmann::json& claims, std::string_view key);

struct VerifyFailure {
  enum class Kind {
    kMalformed,         // not three base64url segments of JSON objects, or a claim of the wrong type
    kForeignAlgorithm,  // the header names no HMAC algorithm
    kSignature,         // the MAC does not match
    kTime,              // expired, not valid yet, or issued in the future
  };
  Kind kind;
  std::string text;
};

// Verifies `token` with `key`: the header's algorithm must be one of the three HMAC ones,
// the MAC must match, and the claims `exp`, `nbf`, `iat` (integer seconds since 1970, each
// optional) must hold at `now` (now <= exp, now >= nbf, now >= iat). Returns the claims.
std::expected<nlohmann::json, VerifyFailure> Verify(std::string_view token, std::string_view key,
                                                    std::chrono::system_clock::time_point now);

// base64url without padding.
std::string Base64URLEncode(std::string_view bytes);
// Refuses padding and characters outside the base64url alphabet.
std::expected<std::string, std::string> Base64URLDecode(std::string_view text);

}  // namespace tavren::auth::jwt
