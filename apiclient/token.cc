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

errors::Result<std::string> TokenSource::Get() {
  std::lock_guard lock(mu_);
  if (has_token_ && clock_() < token_.expiresAt) return token_.accessToken;
  auto raw = fetch_();
  if (!raw) return errors::Fail(raw.error());
  Token fresh;
  try {
    auto j = nlohmann::json::parse(*raw);
    if (!j.is_object()) throw std::runtime_error("token result is not a JSON object");
    j.get_to(fresh);
  } catch (const std::exception& e) {
    return errors::Fail(errors::Newf("解析 token 请求结果错误, {}", e.what()));
  }
  token_ = std::move(fresh);
  has_token_ = true;
  return token_.accessToken;
}

}  // namespace tavren::apiclient
