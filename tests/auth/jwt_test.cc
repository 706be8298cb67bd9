// The token codec: signing, verification and base64url, without a server.
#include <random>

#include <gtest/gtest.h>

#include "service/auth/jwt.h"

namespace tavren::auth::jwt {
namespace {

using Kind = VerifyFailure::Kind;
using Clock = std::chrono::system_clock;

// Checks the token codec alone: Sign and Verify must agree, Verify must refuse whatever differs
// from a signed token, and base64url must round-trip. Verify takes the current time as an
// argument, so expiry is tested without waiting. Tokens come from Sign when the signature has to
// be right and from Assemble when header, claims and signature have to disagree. Refusals are
// compared by their Kind, and the random tests use fixed seeds so that a failure can be repeated.
constexpr std::string_view kKey = "codec-key";

// Drops the fraction, since exp, nbf and iat are written here in whole seconds.
long long Seconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::string Segment(const nlohmann::json& j) { return Base64URLEncode(j.dump()); }

// A token with the given header, claims and signature segment, assembled by hand.
std::string Assemble(const nlohmann::json& header, const nlohmann::json& claims, std::string_view signature) {
  // The signature is appended as given, so callers pass it already encoded. An empty one still
  // leaves the trailing dot and thus three segments.
  return Segment(header) + "." + Segment(claims) + "." + std::string(signature);
}

TEST(Jwt, SigningMethodSettingSelectsTheAlgorithm) {
  // Names match exactly, case included: "hs256" falls back to HS512 just as an unknown name does.
  struct Case {
    std::string setting;
    std::string_view alg;
  } cases[] = {{"HS256", "HS256"}, {"HS384", "HS384"}, {"HS512", "HS512"},
               {"", "HS512"},      {"RS256", "HS512"}, {"hs256", "HS512"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    EXPECT_EQ(AlgorithmName(AlgorithmFromSetting(c.setting)), c.alg);
  }
}

TEST(Jwt, SignedTokensVerifyWithTheirHeaderAlgorithm) {
  nlohmann::json claims = {{"sub", "u1"}, {"projectId", "p1"}, {"custom", {{"tokenType", "project"}}}};
  for (auto alg : {Algorithm::kHS256, Algorithm::kHS384, Algorithm::kHS512}) {
    SCOPED_TRACE(AlgorithmName(alg));
    auto token = Sign(alg, claims, kKey);
    ASSERT_TRUE(token) << token.error();
    auto header = nlohmann::json::parse(*Base64URLDecode(token->substr(0, token->find('.'))));
    EXPECT_EQ(header, (nlohmann::json{{"alg", AlgorithmName(alg)}, {"typ", "JWT"}}));
    // Verify is not told the algorithm and takes it from the header. These claims hold no exp, nbf
    // or iat, so their absence must not cause a refusal.
    auto verified = Verify(*token, kKey, Clock::now());
    ASSERT_TRUE(verified) << verified.error().text;
    EXPECT_EQ(*verified, claims);
    // An empty key is a key like any other to the codec; the authenticator refuses it.
    EXPECT_TRUE(Verify(*Sign(alg, claims, ""), "", Clock::now()));
  }
}

TEST(Jwt, RefusesForeignMalformedAndForgedTokens) {
  // One instant serves both the claims and Verify, so a row such as exp = t - 1 is past by the
  // same second however slowly the test runs.
  auto now = Clock::now();
  long long t = Seconds(now);
  nlohmann::json claims = {{"sub", "u1"}, {"exp", t + 60}};
  std::string good = *Sign(Algorithm::kHS256, claims, kKey);
  std::string good_sig = good.substr(good.rfind('.') + 1);
  std::string body = good.substr(0, good.rfind('.'));
  // The same MAC bytes spelled differently: the last character of a 32-byte MAC carries
  // four unused bits.
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string respelled = good;
  // 43 characters hold 258 bits for the 256 of the MAC, so flipping the lowest bit of the last
  // one, say 'A' (0) to 'B' (1), leaves the decoded bytes equal.
  respelled.back() = kAlphabet[kAlphabet.find(respelled.back()) ^ 1];
  // Establishes that the decoder accepts both spellings, so the refusal expected below cannot rest
  // on the decoded bytes alone.
  ASSERT_EQ(Base64URLDecode(respelled.substr(respelled.rfind('.') + 1)), Base64URLDecode(good_sig));
  std::string hs = R"({"alg":"HS256","typ":"JWT"})";
  // A token whose header says RS256 but whose signature is the HMAC of the shared key: the
  // classic confusion of algorithm families.
  std::string rs_body = Segment({{"alg", "RS256"}, {"typ", "JWT"}}) + "." + Segment(claims);
  // The same claims and key give the same token as good, so the position of good's last dot cuts
  // this one correctly too.
  std::string rs_mac = Sign(Algorithm::kHS256, claims, kKey)->substr(good.rfind('.') + 1);
  // The kinds also pin the order of checks: segments and header first, then the algorithm, then
  // the signature, and the claims last. The RS256 row must fail as a foreign algorithm before its
  // MAC is considered, and the rows with bad times or claim types are correctly signed so that
  // they get that far.
  struct Case {
    std::string name, token;
    Kind kind;
  } cases[] = {
      {"two segments", body, Kind::kMalformed},
      {"four segments", good + ".x", Kind::kMalformed},
      {"empty", "", Kind::kMalformed},
      {"header not base64url", "a+b." + good.substr(good.find('.') + 1), Kind::kMalformed},
      {"header not JSON", Base64URLEncode("{nope") + "." + Segment(claims) + "." + good_sig, Kind::kMalformed},
      {"header an array", Base64URLEncode("[1]") + "." + Segment(claims) + "." + good_sig, Kind::kMalformed},
      {"alg none", Assemble({{"alg", "none"}, {"typ", "JWT"}}, claims, ""), Kind::kForeignAlgorithm},
      {"alg none with a MAC", Assemble({{"alg", "none"}}, claims, good_sig), Kind::kForeignAlgorithm},
      {"alg RS256", rs_body + "." + rs_mac, Kind::kForeignAlgorithm},
      {"alg ES256", Assemble({{"alg", "ES256"}}, claims, "c2ln"), Kind::kForeignAlgorithm},
      {"alg lower case", Assemble({{"alg", "hs256"}}, claims, good_sig), Kind::kForeignAlgorithm},
      {"alg missing", Assemble({{"typ", "JWT"}}, claims, good_sig), Kind::kForeignAlgorithm},
      {"alg a number", Assemble({{"alg", 256}}, claims, good_sig), Kind::kForeignAlgorithm},
      {"other key", *Sign(Algorithm::kHS256, claims, "other-key"), Kind::kSignature},
      {"signature respelled", respelled, Kind::kSignature},
      {"signature padded", good + "=", Kind::kSignature},
      {"signature empty", body + ".", Kind::kSignature},
      {"claims changed", Base64URLEncode(hs) + "." + Segment({{"sub", "admin"}, {"exp", t + 60}}) + "." + good_sig,
       Kind::kSignature},
      {"expired", *Sign(Algorithm::kHS256, {{"exp", t - 1}}, kKey), Kind::kTime},
      {"not valid yet", *Sign(Algorithm::kHS256, {{"nbf", t + 30}}, kKey), Kind::kTime},
      {"issued in the future", *Sign(Algorithm::kHS256, {{"iat", t + 30}}, kKey), Kind::kTime},
      {"exp a text", *Sign(Algorithm::kHS256, {{"exp", "tomorrow"}}, kKey), Kind::kMalformed},
      {"exp a fraction", *Sign(Algorithm::kHS256, {{"exp", t + 60.5}}, kKey), Kind::kMalformed},
      {"claims an array", *Sign(Algorithm::kHS256, nlohmann::json::array(), kKey), Kind::kMalformed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.token);
    auto verified = Verify(c.token, kKey, now);
    ASSERT_FALSE(verified);
    EXPECT_EQ(static_cast<int>(verified.error().kind), static_cast<int>(c.kind)) << verified.error().text;
    EXPECT_FALSE(verified.error().text.empty());
  }
}

TEST(Jwt, ValidityTimesAreInclusiveOfTheCurrentSecond) {
  auto now = Clock::now();
  long long t = Seconds(now);
  // now usually lies a fraction of a second after t, yet exp = t still passes. With t = 1000 the
  // token holds throughout second 1000 and is expired at 1001.
  EXPECT_TRUE(Verify(*Sign(Algorithm::kHS512, {{"exp", t}, {"nbf", t}, {"iat", t}}, kKey), kKey, now));
  EXPECT_EQ(Verify(*Sign(Algorithm::kHS512, {{"exp", t}}, kKey), kKey, now + std::chrono::seconds(1)).error().text,
            "token is expired");
}

// Generated hostile input: byte changes, cuts and insertions anywhere in a valid token never
// crash the verifier and never pass, unless they give the token back unchanged.
TEST(Jwt, MutatedTokensAreNeverAccepted) {
  auto now = Clock::now();
  std::string good = *Sign(Algorithm::kHS256, {{"sub", "u1"}, {"exp", Seconds(now) + 60}}, kKey);
  std::mt19937 rng(42);
  using namespace std::string_literals;
  // The s suffix keeps the length, so the characters after the embedded NUL stay in the alphabet;
  // a plain C string would end there.
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.=+/ \0\xff{}\""s;  // with a NUL and a non-ASCII byte
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string t = good;
    for (int edits = 1 + static_cast<int>(rng() % 3); edits > 0; --edits) {
      // Earlier edits can empty the text, and a modulo by zero must be avoided; an insertion at 0
      // is still valid then.
      std::size_t at = t.empty() ? 0 : rng() % t.size();
      switch (rng() % 4) {
        case 0:
          if (!t.empty()) t[at] = alphabet[rng() % alphabet.size()];
          break;
        case 1:
          if (!t.empty()) t.erase(at, 1 + rng() % 4);
          break;
        case 2:
          t.insert(at, 1, alphabet[rng() % alphabet.size()]);
          break;
        default:
          // Keeps the first at characters, so at = 0 leaves an empty token for the next edit.
          t.resize(at);
      }
    }
    if (Verify(t, kKey, now).has_value()) {
      ++accepted;
      EXPECT_EQ(t, good);
    }
  }
  // Replacing a character with itself gives the token back about once in 74 tries, so some 20
  // acceptances are expected. A count near 200 would mean the edits hardly change anything.
  EXPECT_LT(accepted, 200);
}

TEST(Jwt, Base64URLRoundTripsAndRefusesOtherAlphabets) {
  std::mt19937 rng(7);
  // Lengths 0 to 69 cover each remainder modulo 3, and so each shape of unpadded ending.
  for (std::size_t n = 0; n < 70; ++n) {
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    std::string text = Base64URLEncode(bytes);
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
    auto back = Base64URLDecode(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, bytes);
  }
  // In turn: padding, the standard alphabet's '+' and '/', a length of 5 that no byte count
  // encodes to, a space, and a NUL kept by the explicit length.
  for (const std::string& bad : std::vector<std::string>{"YQ==", "a+b/", "abcde", "ab c", std::string("ab\0c", 4)}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Base64URLDecode(bad));
  }
}

}  // namespace
}  // namespace tavren::auth::jwt
