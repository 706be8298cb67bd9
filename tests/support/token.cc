/*
 * Builds JWT text from a TokenSpec: the claims are assembled first, then either signed with the
 * key or joined by hand to a header that names another algorithm.
 */
#include "tests/support/token.h"

#include <nlohmann/json.hpp>

#include "service/auth/jwt.h"

namespace tavren::testing {

std::string MintToken(const TokenSpec& spec) {
  namespace jwt = auth::jwt;
  auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  nlohmann::json claims = {{"projectId", spec.project}, {"custom", {{"tokenType", spec.type}}}};
  if (!spec.subject.empty()) claims["sub"] = spec.subject;
  // Offsets may be negative: with expires_in at -60 seconds, exp lies one minute before now.
  if (spec.expires_in) claims["exp"] = (now + *spec.expires_in).count();
  if (spec.issued_in) claims["iat"] = (now + *spec.issued_in).count();
  if (spec.valid_in) claims["nbf"] = (now + *spec.valid_in).count();

  for (auto alg : {jwt::Algorithm::kHS256, jwt::Algorithm::kHS384, jwt::Algorithm::kHS512}) {
    if (spec.alg == jwt::AlgorithmName(alg)) return jwt::Sign(alg, claims, spec.key).value();
  }
  nlohmann::json header = {{"alg", spec.alg}, {"typ", "JWT"}};
  std::string unsigned_part = jwt::Base64URLEncode(header.dump()) + "." + jwt::Base64URLEncode(claims.dump());
  // The trailing dot keeps the three-part form, with an empty signature.
  if (spec.alg == "none") return unsigned_part + ".";
  return unsigned_part + "." + jwt::Base64URLEncode("made-up signature of " + spec.alg);
}

}  // namespace tavren::testing
