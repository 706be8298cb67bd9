// UserIDs: how handlers that act for a user learn who calls: the subject of the request's
// token, checked by the token authenticator.
#pragma once

#include <string>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::api {

class UserIDs {
 public:
  virtual ~UserIDs() = default;
  // The user id (subject) of `token`; a 401 error record when the token is empty, invalid
  // or revoked.
  [[nodiscard]] virtual errors::Result<std::string> ParseUserID(const Context& ctx, const std::string& token) = 0;
};

}  // namespace tavren::api
