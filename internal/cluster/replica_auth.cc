/*
 * Signs a call from one replica to another and checks such a signature on arrival. Both directions
 * build the code with one helper from the same seconds and method, so a change to the payload
 * layout breaks calls between replicas that do not share it. The checks run from cheap to costly:
 * the stamp is parsed and held against the clock before any hashing.
 */
#include "internal/cluster/replica_auth.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace tavren::cluster {
namespace {

// The newline ends the decimal seconds, so no two pairs of seconds and method give the same
// payload. Two lowercase digits per byte make 64 characters for SHA-256.
std::string Mac(const std::string& secret, std::int64_t seconds, std::string_view method) {
  const std::string payload = fmt::format("{}\n{}", seconds, method);
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), out, &len);
  std::string hex;
  hex.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) hex += fmt::format("{:02x}", out[i]);
  return hex;
}

std::int64_t Seconds(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

std::string SignReplicaCall(const std::string& secret, std::string_view method,
                            std::chrono::system_clock::time_point now) {
  if (secret.empty()) return {};
  const auto seconds = Seconds(now);
  return fmt::format("{}.{}", seconds, Mac(secret, seconds, method));
}

bool VerifyReplicaCall(const std::string& secret, std::string_view method, std::string_view value,
                       std::chrono::system_clock::time_point now) {
  if (secret.empty()) return false;
  const auto dot = value.find('.');
  if (dot == std::string_view::npos) return false;
  std::int64_t seconds = 0;
  const auto stamp = value.substr(0, dot);
  auto [end, ec] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), seconds);
  // Parsing stops at the first character that is not a digit, so the end check refuses a stamp
  // such as 12x; an empty one already fails in ec.
  if (ec != std::errc() || end != stamp.data() + stamp.size()) return false;
  const auto skew = Seconds(now) - seconds;
  // Both edges count as inside: a stamp of 1000 passes from clock 940 to 1060.
  if (skew > kReplicaAuthWindow.count() || skew < -kReplicaAuthWindow.count()) return false;
  const std::string expected = Mac(secret, seconds, method);
  const auto given = value.substr(dot + 1);
  // The length of a SHA-256 MAC is public; only equal lengths are compared, in constant time.
  return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace tavren::cluster
