// Values the handlers read from a request beside its project and body: the trigger type,
// the client's address and the calling user.
#pragma once

#include <string>

#include "service/auth/auth.h"
#include "service/errors/errors.h"
#include "service/httpx/request.h"

namespace tavren::api {

// The header "Request-Type"; "user" when absent or empty.
std::string TriggerType(const httpx::Request& r);
// The IP part of the connection's remote address (forwarding headers are not consulted).
std::string ClientIP(const httpx::Request& r);
// The subject of the request's token; the token's error (401) when it is missing or invalid.
[[nodiscard]] errors::Result<std::string> UserID(auth::Auther& auth, const httpx::Request& r);

}  // namespace tavren::api
