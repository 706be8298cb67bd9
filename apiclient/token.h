// The access-token source of the platform client.
//
// Keeps the last token; a token is used while the current time (whole seconds since the
// epoch) is below its `expiresAt`, and fetched again otherwise. One lock guards the token
// and is held across a refresh, so concurrent callers wait for the one request.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"

namespace tavren::apiclient {

// The JSON inside a token answer's `result`.
struct Token {
  std::string tokenType;
  std::int64_t expiresAt = 0;  // seconds since the epoch
  std::string accessToken;
};
void from_json(const nlohmann::json& j, Token& t);
void to_json(nlohmann::json& j, const Token& t);

// Seconds since the epoch; injectable for tests.
using Clock = std::function<std::int64_t()>;
std::int64_t SystemSeconds();

class TokenSource {
 public:
  // Fetches a new token: returns the answer's `result` bytes or the request's error (whose
  // text is already the final one, "请求错误, ..." or "响应不成功, ...").
  using Fetch = std::function<errors::Result<std::string>()>;

  TokenSource(Fetch fetch, Clock clock) : fetch_(std::move(fetch)), clock_(std::move(clock)) {}

  // The current access token, fetched when none is held or it has expired. A `result`
  // that does not decode as a Token fails with "解析 token 请求结果错误, <cause>".
  errors::Result<std::string> Get();

 private:
  Fetch fetch_;
  Clock clock_;
  std::mutex mu_;
  bool has_token_ = false;  // guarded by mu_
  Token token_;             // guarded by mu_
};

}  // namespace tavren::apiclient
