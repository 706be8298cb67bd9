#include "internal/bll/shared_routes.h"

#include <charconv>

namespace tavren::bll {
namespace {

// KEYS[1]: the project's hash; ARGV[1]: the floor. The counter never falls to or below the
// floor, so a version this replica made up while Redis was unreachable stays older.
constexpr const char* kNextVersion = R"lua(
local v = redis.call('HINCRBY', KEYS[1], '_version', 1)
local floor = tonumber(ARGV[1])
if v <= floor then
  v = floor + 1
  redis.call('HSET', KEYS[1], '_version', v)
end
return v
)lua";

// KEYS[1]: the project's hash; ARGV: instance, version, the number n of tables its
// configuration holds, those n tables, then the tables routed to it. A table is written
// only when its stored version is not newer; a lost route keeps its version.
constexpr const char* kAccept = R"lua(
local key, instance, version, n = KEYS[1], ARGV[1], tonumber(ARGV[2]), tonumber(ARGV[3])
local function older(value)
  if not value then return true end
  local sep = string.find(value, ':', 1, true)
  return tonumber(string.sub(value, 1, sep - 1)) <= version
end
local holds = {}
for i = 1, n do holds[ARGV[3 + i]] = true end
local all = redis.call('HGETALL', key)
for i = 1, #all, 2 do
  local table_id, value = all[i], all[i + 1]
  if table_id ~= '_version' and not holds[table_id] then
    local sep = string.find(value, ':', 1, true)
    if string.sub(value, sep + 1) == instance and older(value) then
      redis.call('HSET', key, table_id, version .. ':')
    end
  end
end
for i = 4 + n, #ARGV do
  if older(redis.call('HGET', key, ARGV[i])) then redis.call('HSET', key, ARGV[i], version .. ':' .. instance) end
end
return 1
)lua";

}  // namespace

SharedRoutes::SharedRoutes(std::shared_ptr<redisdb::Client> redis, std::string prefix)
    : redis_(std::move(redis)), prefix_(std::move(prefix)) {}

std::string SharedRoutes::Key(const std::string& project_id) const { return prefix_ + project_id; }

errors::Result<std::int64_t> SharedRoutes::NextVersion(const Context& ctx, const std::string& project_id,
                                                      std::int64_t floor) {
  auto reply = redis_->Do(ctx, {"EVAL", kNextVersion, "1", Key(project_id), std::to_string(floor)});
  if (!reply) return errors::Fail(reply.error());
  auto version = reply->Integer();
  if (!version) return errors::Fail(version.error());
  return static_cast<std::int64_t>(*version);
}

errors::Error SharedRoutes::Accept(const Context& ctx, const std::string& project_id, const std::string& service_id,
                                   const std::vector<std::string>& tables, const std::vector<std::string>& routed,
                                   std::int64_t version) {
  redisdb::Args args{"EVAL", kAccept, "1", Key(project_id), service_id, std::to_string(version),
                     std::to_string(tables.size())};
  args.insert(args.end(), tables.begin(), tables.end());
  args.insert(args.end(), routed.begin(), routed.end());
  auto reply = redis_->Do(ctx, args);
  if (!reply) return reply.error();
  return {};
}

errors::Result<std::optional<SrvIdConfig::Route>> SharedRoutes::Load(const Context& ctx, const std::string& project_id,
                                                                    const std::string& table_id) {
  auto value = redis_->HGet(ctx, Key(project_id), table_id);
  if (!value) return errors::Fail(value.error());
  if (!*value) return std::optional<SrvIdConfig::Route>();
  const std::string& text = **value;
  const auto sep = text.find(':');
  SrvIdConfig::Route route;
  if (sep == std::string::npos ||
      std::from_chars(text.data(), text.data() + sep, route.version).ec != std::errc()) {
    return errors::Fail(errors::Newf("redis: unreadable route of table {}: {}", table_id, text));
  }
  route.instance = text.substr(sep + 1);
  return std::optional<SrvIdConfig::Route>(std::move(route));
}

}  // namespace tavren::bll
