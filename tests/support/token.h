// Tokens for tests that call the service: project and "spm" tokens signed with a given key
// and algorithm, with chosen validity times, and tokens of foreign algorithms.
//
//   testing::TokenSpec spec;                       // HS512, key "test-signing-key",
//   spec.project = "p1"; spec.subject = "u1";      // project token of p1 for u1,
//   std::string token = testing::MintToken(spec);  // valid for an hour from now
//   headers.Set("Authorization", "Bearer " + token);
//
// The service must run with the same key (settings `JWTAuth.SigningKey`); kTestSigningKey
// is the default of both TokenSpec and DriverSettings (driver_process.h).
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tavren::testing {

inline constexpr const char* kTestSigningKey = "driver-test-signing-key";

struct TokenSpec {
  std::string key = kTestSigningKey;
  // "HS256", "HS384" and "HS512" are signed with `key`; any other name ("none", "RS256")
  // makes a token whose header names it: no signature for "none", a made-up one otherwise.
  std::string alg = "HS512";
  std::string type = "project";  // custom.tokenType: "project", "spm", or anything else
  std::string project = "default";
  std::string subject = "user-1";  // `sub`; left out when empty
  // `exp` = now + expires_in (negative: already expired); no `exp` when nullopt.
  std::optional<std::chrono::seconds> expires_in = std::chrono::hours(1);
  // `iat` and `nbf` = now + these offsets (positive: in the future); left out when nullopt.
  std::optional<std::chrono::seconds> issued_in = std::chrono::seconds(0);
  std::optional<std::chrono::seconds> valid_in = std::chrono::seconds(0);
};

// The compact token text (without "Bearer ").
std::string MintToken(const TokenSpec& spec);

}  // namespace tavren::testing
