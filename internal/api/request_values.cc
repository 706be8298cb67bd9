#include "internal/api/request_values.h"

#include "service/httpx/respond.h"

namespace tavren::api {

std::string TriggerType(const httpx::Request& r) {
  std::string type = r.Header("Request-Type");
  return type.empty() ? "user" : type;
}

std::string ClientIP(const httpx::Request& r) {
  // "a.b.c.d:port" or "v6:addr:port" (not bracketed): the address ends at the last colon.
  const std::string& remote = r.RemoteAddress();
  auto colon = remote.rfind(':');
  return colon == std::string::npos ? remote : remote.substr(0, colon);
}

errors::Result<std::string> UserID(auth::Auther& auth, const httpx::Request& r) {
  auto claims = auth.ParseUserID(r.Context(), httpx::GetToken(r));
  if (!claims) return errors::Fail(claims.error());
  return claims->UserID;
}

}  // namespace tavren::api
