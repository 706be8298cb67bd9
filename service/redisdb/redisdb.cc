/*
 * Turns the Redis settings into a client that has answered a PING, paired with a function that
 * closes it, and reports any failure on the way through the tuple's error.
 */
#include "service/redisdb/redisdb.h"

#include <algorithm>
#include <cctype>

#include "service/logger/logger.h"
#include "service/redisdb/commands.h"

namespace tavren::redisdb {

namespace {

bool IsCluster(const std::string& type) {
  std::string lower(type);
  // std::tolower is undefined for negative values, so the lambda takes each char as unsigned.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "cluster";
}

}  // namespace

std::tuple<std::shared_ptr<Client>, std::function<void()>, errors::Error> NewRedisDB(
    const config::RedisConfig& settings) {
  auto nothing = [] {};
  if (settings.Addrs.empty()) return {nullptr, nothing, errors::Error::New("redis: no address in Redis.Addrs")};

  detail::Options opts;
  opts.password = settings.Password;
  opts.pool_size = settings.PoolSize > 0 ? static_cast<std::size_t>(settings.PoolSize) : 0;  // 0: the default

  std::vector<detail::Address> addrs;
  for (const std::string& text : settings.Addrs) {
    // Each address is parsed even though a single server uses only the first, so one malformed
    // entry fails the call.
    auto a = detail::ParseAddress(text);
    if (!a) return {nullptr, nothing, a.error()};
    addrs.push_back(std::move(*a));
  }

  std::shared_ptr<Client> client;
  errors::Error ping;
  const Context ctx = Context::Background();
  if (IsCluster(settings.Type)) {
    auto cluster = std::make_shared<detail::ClusterClient>(std::move(addrs), opts);
    ping = cluster->LoadSlots(ctx);
    client = cluster;
  } else {
    client = std::make_shared<detail::SingleClient>(addrs.front(), opts);
  }
  // When LoadSlots has failed the PING is skipped, so the reported cause stays that first error.
  if (!ping) {
    if (auto r = client->Do(ctx, {"PING"}); !r) ping = r.error();
  }

  // The captured pointer keeps the client alive when the caller is handed null after a failed
  // PING, so it can still be closed.
  std::function<void()> cleanup = [client] {
    if (auto e = client->Close()) logger::Errorf("redis close error: {}", e.Text());
  };
  if (ping) return {nullptr, cleanup, errors::Error::Wrap(ping, "Redis客户端Ping错误")};
  return {client, cleanup, {}};
}

}  // namespace tavren::redisdb
