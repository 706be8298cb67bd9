#include "apiclient/token.h"

#include <chrono>

namespace tavren::apiclient {

void from_json(const nlohmann::json& j, Token& t) {
  // Absent keys keep their defaults; keys of the wrong kind are decoding errors.
  if (auto it = j.find("tokenType"); it != j.end() && !it->is_null()) it->get_to(t.tokenType);
  if (auto it = j.find("expiresAt"); it != j.end() && !it->is_null()) it->get_to(t.expiresAt);
  if (auto it = j.find("accessToken"); it != j.end() && !it->is_null()) it->get_to(t.accessToken);
}

void to_json(nlohmann::json& j, const Token& t) {
  j = nlohmann::json{{"tokenType", t.tokenType}, {"expiresAt", t.expiresAt}, {"accessToken", t.accessToken}};
}

std::int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

errors::Result<std::string> TokenSource::Get(const Context& ctx) {
  {
    std::lock_guard lock(mu_);
    if (!refreshing_ && Fresh()) return token_.accessToken;
  }
  // Wakes this caller when its context ends while it waits for another caller's refresh.
  // Declared before the lock, so it is released after the lock is (its callback locks mu_).
  DoneRegistration wake = ctx.OnDone([this] {
    std::lock_guard lock(mu_);
    refreshed_.notify_all();
  });
  std::unique_lock lock(mu_);
  refreshed_.wait(lock, [&] { return !refreshing_ || ctx.Done(); });
  if (!refreshing_ && Fresh()) return token_.accessToken;
  if (ctx.Done()) return errors::Fail(errors::Newf("请求错误, {}", ctx.Err().Text()));

  refreshing_ = true;
  lock.unlock();
  auto raw = fetch_(ctx);
  Token fresh;
  errors::Error err;
  if (!raw) {
    err = raw.error();
  } else {
    try {
      auto j = nlohmann::json::parse(*raw);
      if (!j.is_object()) throw std::runtime_error("token result is not a JSON object");
      j.get_to(fresh);
    } catch (const std::exception& e) {
      err = errors::Newf("解析 token 请求结果错误, {}", e.what());
    }
  }
  lock.lock();
  refreshing_ = false;
  refreshed_.notify_all();
  if (err) return errors::Fail(err);
  token_ = std::move(fresh);
  has_token_ = true;
  return token_.accessToken;
}

}  // namespace tavren::apiclient
