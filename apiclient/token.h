// The access-token source of the platform client.
//
// Keeps the last token; a token is used while the current time (whole seconds since the
// epoch) is below its `expiresAt`, and fetched again otherwise. One refresh runs at a time:
// concurrent callers wait for it rather than asking too. Every caller's context bounds both
// its wait and a refresh it runs itself, so no caller is held past its own deadline.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/context/context.h"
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
  // Fetches a new token within `ctx`: returns the answer's `result` bytes or the request's
  // error (whose text is already the final one, "请求错误, ..." or "响应不成功, ...").
  using Fetch = std::function<errors::Result<std::string>(const Context& ctx)>;

  TokenSource(Fetch fetch, Clock clock) : fetch_(std::move(fetch)), clock_(std::move(clock)) {}

  // The current access token, fetched when none is held or it has expired. A `result`
  // that does not decode as a Token fails with "解析 token 请求结果错误, <cause>". A caller
  // whose context ends while another caller's refresh runs fails with "请求错误, <ctx error>".
  errors::Result<std::string> Get(const Context& ctx);

 private:
  // REQUIRES: mu_ held.
  bool Fresh() const { return has_token_ && clock_() < token_.expiresAt; }

  Fetch fetch_;
  Clock clock_;
  std::mutex mu_;
  std::condition_variable refreshed_;  // a refresh ended, or a waiter's context did
  bool refreshing_ = false;            // guarded by mu_
  bool has_token_ = false;             // guarded by mu_
  Token token_;                        // guarded by mu_
};

}  // namespace tavren::apiclient
