/*
 * Builds and checks HMAC-signed tokens made of three base64url segments joined by dots. Sign
 * encodes a header and the claims, computes the MAC over that encoded text and appends it. Verify
 * cuts the same text back out of the token, recomputes the MAC with the algorithm the header
 * names, and reads the claims only once the two agree. Both go through Mac and AlgorithmName, so a
 * change to either affects issuing and checking together. Sign and Verify report their failures as
 * returned values with a text for the caller.
 */
#include "service/auth/jwt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace tavren::auth::jwt {
namespace {

const EVP_MD* Digest(Algorithm alg) {
  switch (alg) {
    case Algorithm::kHS256:
      return EVP_sha256();
    case Algorithm::kHS384:
      return EVP_sha384();
    case Algorithm::kHS512:
      break;
  }
  return EVP_sha512();
}

// The base64url MAC of `signing_input`; empty when OpenSSL fails.
std::string Mac(Algorithm alg, std::string_view key, std::string_view signing_input) {
  // HMAC() sets `len` to the digest's real size, so only that part of the buffer is encoded: 32,
  // 48 or 64 bytes, which become 43, 64 or 86 characters.
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int len = 0;
  // HMAC() takes a null key pointer for an empty key as "no key"; pass a real address.
  static const unsigned char kEmpty = 0;
  const void* key_data = key.empty() ? static_cast<const void*>(&kEmpty) : key.data();
  if (HMAC(Digest(alg), key_data, static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(signing_input.data()), signing_input.size(), mac.data(),
           &len) == nullptr) {
    // An empty result cannot be mistaken for a MAC, because a real one has at least 43 characters.
    // Sign and Verify both test for it.
    return {};
  }
  return Base64URLEncode(std::string_view(reinterpret_cast<const char*>(mac.data()), len));
}

// Turns one token segment into a JSON object; `what` prefixes the error text so that the caller
// can tell the header from the claims.
std::expected<nlohmann::json, std::string> DecodeObject(std::string_view segment, std::string_view what) {
  auto bytes = Base64URLDecode(segment);
  if (!bytes) return std::unexpected(std::string(what) + ": " + bytes.error());
  // With exceptions switched off, a parse error comes back as a discarded value, which has to be
  // tested before the value is used.
  auto value = nlohmann::json::parse(*bytes, nullptr, false);
  if (value.is_discarded()) return std::unexpected(std::string(what) + ": not valid JSON");
  if (!value.is_object()) return std::unexpected(std::string(what) + ": not a JSON object");
  return value;
}

// The integer claim `name` in seconds, nullopt when absent.
std::expected<std::optional<long long>, std::string> TimeClaim(const nlohmann::json& claims, const char* name) {
  auto it = claims.find(name);
  // Absence is a success holding nullopt, distinct from the error for a wrong type; Verify skips
  // the time check for such a claim.
  if (it == claims.end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<long long>();
  if (it->is_number_unsigned()) {
    auto v = it->get<unsigned long long>();
    return static_cast<long long>(std::min<unsigned long long>(v, std::numeric_limits<long long>::max()));
  }
  // Only integers pass: a text, a null, 1.5 and even 1e9, which the JSON parser stores as a float,
  // all end here.
  return std::unexpected(std::string("token claims: ") + name + " is not an integer");
}

VerifyFailure Failure(VerifyFailure::Kind kind, std::string text) { return VerifyFailure{kind, std::move(text)}; }

}  // namespace

// The match is exact and case-sensitive, so "hs256" selects HS512.
Algorithm AlgorithmFromSetting(std::string_view setting) {
  if (setting == "HS256") return Algorithm::kHS256;
  if (setting == "HS384") return Algorithm::kHS384;
  return Algorithm::kHS512;
}

// Sign writes this name into the header and Verify compares the header against it, so changing a
// spelling makes tokens already issued unverifiable.
std::string_view AlgorithmName(Algorithm alg) {
  switch (alg) {
    case Algorithm::kHS256:
      return "HS256";
    case Algorithm::kHS384:
      return "HS384";
    case Algorithm::kHS512:
      break;
  }
  return "HS512";
}

std::string Base64URLEncode(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock writes. For 32 bytes that is 4 * 11 + 1 = 45; the call returns 44, and
  // dropping one "=" leaves 43.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  while (!out.empty() && out.back() == '=') out.pop_back();
  for (char& c : out) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return out;
}

std::expected<std::string, std::string> Base64URLDecode(std::string_view text) {
  // Each character carries 6 bits, so a single one left over after the groups of four cannot hold
  // a whole byte.
  if (text.size() % 4 == 1) return std::unexpected("illegal base64url data: bad length");
  std::string std_form(text);
  for (char& c : std_form) {
    // "+", "/" and "=" are deliberately not in this set: they belong to the standard form and are
    // refused in a token.
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (c == '-') {
      c = '+';
    } else if (c == '_') {
      c = '/';
    } else if (!plain) {
      return std::unexpected("illegal base64url data: unexpected character");
    }
  }
  // Restores the padding EVP_DecodeBlock needs: 43 characters get 1, 42 get 2, and a multiple of
  // four gets none.
  std::size_t pad = (4 - std_form.size() % 4) % 4;
  std_form.append(pad, '=');
  std::string out(std_form.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(std_form.data()), static_cast<int>(std_form.size()));
  if (n < 0) return std::unexpected("illegal base64url data");
  // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: 43 characters decode
  // to 33 bytes, less 1 is 32.
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}

std::expected<std::string, std::string> Sign(Algorithm alg, const nlohmann::json& claims, std::string_view key) {
  nlohmann::json header = {{"alg", AlgorithmName(alg)}, {"typ", "JWT"}};
  std::string payload;
  try {
    // dump() throws on text that is not valid UTF-8, which a caller's claim values may contain;
    // the exception is turned into an error result.
    payload = claims.dump();
  } catch (const std::exception& e) {
    return std::unexpected(std::string("encoding the token claims: ") + e.what());
  }
  // The MAC covers the encoded text, dot included, not the JSON values. Verify therefore has to
  // use the token's own characters, since encoding the parsed JSON again could give different
  // text.
  std::string input = Base64URLEncode(header.dump()) + "." + Base64URLEncode(payload);
  std::string mac = Mac(alg, key, input);
  if (mac.empty()) return std::unexpected("computing the token signature failed");
  return input + "." + mac;
}

std::expected<nlohmann::json, VerifyFailure> Verify(std::string_view token, std::string_view key,
                                                    std::chrono::system_clock::time_point now) {
  using Kind = VerifyFailure::Kind;
  auto first = token.find('.');
  auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
  // Exactly two dots are accepted. Empty segments pass this count and are refused further down.
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
    return std::unexpected(Failure(Kind::kMalformed, "token contains an invalid number of segments"));
  }
  auto header = DecodeObject(token.substr(0, first), "token header");
  if (!header) return std::unexpected(Failure(Kind::kMalformed, header.error()));

  // The algorithm is taken from the token, not from a setting, so tokens signed with any of the
  // three under the same key verify, including those issued before `SigningMethod` was changed.
  auto alg_it = header->find("alg");
  std::optional<Algorithm> alg;
  if (alg_it != header->end() && alg_it->is_string()) {
    const auto& name = alg_it->get_ref<const std::string&>();
    for (auto a : {Algorithm::kHS256, Algorithm::kHS384, Algorithm::kHS512}) {
      if (name == AlgorithmName(a)) alg = a;
    }
  }
  // Has a kind of its own because the authenticator answers this case with a different text from
  // other failures.
  if (!alg) {
    std::string name = alg_it != header->end() ? alg_it->dump() : "none given";
    return std::unexpected(Failure(Kind::kForeignAlgorithm, "unexpected signing method: " + name));
  }

  // The signature must be the canonical encoding of the expected MAC: a second spelling of
  // the same bytes would be a second token text, which the revocation list (keyed by the
  // text) would not know.
  std::string_view signing_input = token.substr(0, second);
  std::string_view signature = token.substr(second + 1);
  std::string expected = Mac(*alg, key, signing_input);
  if (expected.empty()) return std::unexpected(Failure(Kind::kSignature, "computing the token signature failed"));
  // The length test must come first: CRYPTO_memcmp reads expected.size() bytes from both sides and
  // would run past a shorter signature.
  if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
    return std::unexpected(Failure(Kind::kSignature, "signature is invalid"));
  }

  // Claims are decoded only after the MAC has matched, so an error from here on concerns a token
  // that was signed with this key.
  auto claims = DecodeObject(token.substr(first + 1, second - first - 1), "token claims");
  if (!claims) return std::unexpected(Failure(Kind::kMalformed, claims.error()));
  // Whole seconds, fraction dropped and no leeway: with `exp` 100 a token still holds at 100.9 and
  // is refused from 101.
  long long t = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  auto exp = TimeClaim(*claims, "exp");
  auto nbf = TimeClaim(*claims, "nbf");
  auto iat = TimeClaim(*claims, "iat");
  // Types are checked for all three claims before any time is compared, so a malformed `nbf` is
  // reported as malformed even when the token has also expired.
  for (const auto* c : {&exp, &nbf, &iat}) {
    if (!*c) return std::unexpected(Failure(Kind::kMalformed, c->error()));
  }
  // `*exp` tests whether the claim is present, not its value: an `exp` of 0 is present and counts
  // as expired.
  if (*exp && t > **exp) return std::unexpected(Failure(Kind::kTime, "token is expired"));
  if (*iat && t < **iat) return std::unexpected(Failure(Kind::kTime, "token used before issued"));
  if (*nbf && t < **nbf) return std::unexpected(Failure(Kind::kTime, "token is not valid yet"));
  return std::move(*claims);
}

}  // namespace tavren::auth::jwt
