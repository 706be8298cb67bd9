/*
 * Converts server replies into typed values and builds the argument lists of the commands. The
 * typed reads on Reply look at its kind before its data, so error replies and mismatched kinds
 * become failures instead of default values. The builders in detail give a command the same form
 * whether it is queued or sent directly. In Pipeliner, the named methods pass a built list to Do,
 * which stores it until Exec hands the whole batch to exec_.
 */
#include <fmt/format.h>

#include "service/redisdb/redisdb.h"

namespace tavren::redisdb {

namespace {

// The switch has no default, which lets a compiler warn when a new kind is left out; the final
// return covers a value outside the enum.
const char* KindName(Reply::Kind kind) {
  switch (kind) {
    case Reply::Kind::kNil: return "nil";
    case Reply::Kind::kString: return "string";
    case Reply::Kind::kStatus: return "status";
    case Reply::Kind::kInteger: return "integer";
    case Reply::Kind::kArray: return "array";
    case Reply::Kind::kError: return "error";
  }
  return "unknown";
}

// An array read through Integer, for example, gives "redis: unexpected reply array (wanted
// integer)".
errors::Error Unexpected(const Reply& r, std::string_view wanted) {
  return errors::Newf("redis: unexpected reply {} (wanted {})", KindName(r.kind), wanted);
}

}  // namespace

errors::Error Reply::Err() const { return IsError() ? errors::Error::New(str) : errors::Error(); }

errors::Result<std::optional<std::string>> Reply::String() const {
  switch (kind) {
    // Nil succeeds with an empty optional, so callers must test both the Result and the optional
    // inside it.
    case Kind::kNil: return std::optional<std::string>();
    case Kind::kString:
    case Kind::kStatus: return std::optional<std::string>(str);
    case Kind::kError: return errors::Fail(Err());
    default: return errors::Fail(Unexpected(*this, "string"));
  }
}

errors::Result<long long> Reply::Integer() const {
  if (kind == Kind::kInteger) return integer;
  if (kind == Kind::kError) return errors::Fail(Err());
  return errors::Fail(Unexpected(*this, "integer"));
}

errors::Result<bool> Reply::Bool() const {
  if (kind == Kind::kInteger) return integer != 0;
  // A status other than "OK" is a plain false, not a failure.
  if (kind == Kind::kStatus) return str == "OK";
  // SET ... NX answers nil when the key already existed.
  if (kind == Kind::kNil) return false;
  if (kind == Kind::kError) return errors::Fail(Err());
  return errors::Fail(Unexpected(*this, "integer or status"));
}

errors::Result<std::vector<std::optional<std::string>>> Reply::Strings() const {
  if (kind == Kind::kError) return errors::Fail(Err());
  if (kind != Kind::kArray) return errors::Fail(Unexpected(*this, "array"));
  std::vector<std::optional<std::string>> out;
  out.reserve(elements.size());
  for (const Reply& e : elements) {
    // Each element follows the rules of String: nil becomes nullopt, while an error, integer or
    // nested array among the elements fails the whole read.
    auto s = e.String();
    if (!s) return errors::Fail(s.error());
    out.push_back(std::move(*s));
  }
  return out;
}

errors::Result<std::map<std::string, std::string>> Reply::StringMap() const {
  if (kind == Kind::kError) return errors::Fail(Err());
  // Fields and values alternate, so an odd count cannot be paired and is refused. An empty array
  // passes and gives an empty map, which is how HGETALL answers for a missing key.
  if (kind != Kind::kArray || elements.size() % 2 != 0) return errors::Fail(Unexpected(*this, "field/value array"));
  std::map<std::string, std::string> out;
  for (std::size_t i = 0; i + 1 < elements.size(); i += 2) {
    // Elements 0 and 1 form the first pair, 2 and 3 the second. If a field is repeated, its last
    // value wins.
    out[elements[i].str] = elements[i + 1].str;
  }
  return out;
}

// ---- Pipeliner ----

namespace {

// An empty key list yields the command name alone; nothing here rejects it.
Args WithKeys(std::string name, const std::vector<std::string>& keys) {
  Args a;
  a.reserve(keys.size() + 1);
  a.push_back(std::move(name));
  a.insert(a.end(), keys.begin(), keys.end());
  return a;
}

Args KeyAndList(std::string name, const std::string& key, const std::vector<std::string>& list) {
  Args a;
  a.reserve(list.size() + 2);
  a.push_back(std::move(name));
  a.push_back(key);
  a.insert(a.end(), list.begin(), list.end());
  return a;
}

Args KeyAndPairs(std::string name, const std::string& key, const FieldValues& values) {
  Args a;
  // Room for the name, the key and two entries per pair: two pairs make 2 * 2 + 2 = 6 arguments.
  a.reserve(values.size() * 2 + 2);
  a.push_back(std::move(name));
  a.push_back(key);
  // Pairs keep the caller's order, and a repeated field is sent each time it occurs.
  for (const auto& [f, v] : values) {
    a.push_back(f);
    a.push_back(v);
  }
  return a;
}

// Builds both SET forms: an expiration of 1500 ms with nx gives SET key value PX 1500 NX. Using
// options of one command lets the server apply value, expiry and condition atomically.
Args SetArgs(const std::string& key, const std::string& value, std::chrono::milliseconds expiration, bool nx) {
  Args a{"SET", key, value};
  // Zero and negative durations leave PX out, so the key is stored without an expiry.
  if (expiration > std::chrono::milliseconds::zero()) {
    a.push_back("PX");
    a.push_back(std::to_string(expiration.count()));
  }
  if (nx) a.push_back("NX");
  return a;
}

}  // namespace

namespace detail {
// Shared with the clients, which build the same commands.
Args GetArgs(const std::string& key) { return {"GET", key}; }
Args HGetArgs(const std::string& key, const std::string& field) { return {"HGET", key, field}; }
Args HMGetArgs(const std::string& key, const std::vector<std::string>& fields) {
  return KeyAndList("HMGET", key, fields);
}
Args DelArgs(const std::vector<std::string>& keys) { return WithKeys("DEL", keys); }
Args HDelArgs(const std::string& key, const std::vector<std::string>& fields) {
  return KeyAndList("HDEL", key, fields);
}
Args SetArgs(const std::string& key, const std::string& value, std::chrono::milliseconds expiration) {
  // The qualifier is needed: inside detail, an unqualified SetArgs finds the three-parameter
  // function here, which hides the four-parameter one outside.
  return redisdb::SetArgs(key, value, expiration, false);
}
Args SetNXArgs(const std::string& key, const std::string& value, std::chrono::milliseconds expiration) {
  return redisdb::SetArgs(key, value, expiration, true);
}
Args HSetArgs(const std::string& key, const FieldValues& values) { return KeyAndPairs("HSET", key, values); }
Args HMSetArgs(const std::string& key, const FieldValues& values) { return KeyAndPairs("HMSET", key, values); }
Args HSetNXArgs(const std::string& key, const std::string& field, const std::string& value) {
  return {"HSETNX", key, field, value};
}
Args HGetAllArgs(const std::string& key) { return {"HGETALL", key}; }
Args ExistsArgs(const std::vector<std::string>& keys) { return WithKeys("EXISTS", keys); }
}  // namespace detail

std::size_t Pipeliner::Do(Args args) {
  queued_.push_back(std::move(args));
  // The index holds for the current batch only; after Exec or Discard empties the queue, numbering
  // starts again at 0.
  return queued_.size() - 1;
}
std::size_t Pipeliner::Get(const std::string& key) { return Do(detail::GetArgs(key)); }
std::size_t Pipeliner::HGet(const std::string& key, const std::string& field) {
  return Do(detail::HGetArgs(key, field));
}
std::size_t Pipeliner::HMGet(const std::string& key, const std::vector<std::string>& fields) {
  return Do(detail::HMGetArgs(key, fields));
}
std::size_t Pipeliner::Del(const std::vector<std::string>& keys) { return Do(detail::DelArgs(keys)); }
std::size_t Pipeliner::HDel(const std::string& key, const std::vector<std::string>& fields) {
  return Do(detail::HDelArgs(key, fields));
}
std::size_t Pipeliner::Set(const std::string& key, const std::string& value, std::chrono::milliseconds expiration) {
  return Do(detail::SetArgs(key, value, expiration));
}
std::size_t Pipeliner::HSet(const std::string& key, const FieldValues& values) {
  return Do(detail::HSetArgs(key, values));
}
std::size_t Pipeliner::HMSet(const std::string& key, const FieldValues& values) {
  return Do(detail::HMSetArgs(key, values));
}
std::size_t Pipeliner::HSetNX(const std::string& key, const std::string& field, const std::string& value) {
  return Do(detail::HSetNXArgs(key, field, value));
}
std::size_t Pipeliner::SetNX(const std::string& key, const std::string& value, std::chrono::milliseconds expiration) {
  return Do(detail::SetNXArgs(key, value, expiration));
}
std::size_t Pipeliner::HGetAll(const std::string& key) { return Do(detail::HGetAllArgs(key)); }
std::size_t Pipeliner::Exists(const std::vector<std::string>& keys) { return Do(detail::ExistsArgs(keys)); }

errors::Result<std::vector<Reply>> Pipeliner::Exec(const Context& ctx) {
  // The queue is emptied before anything is sent, so a failed Exec leaves no commands behind and
  // calling it again does not resend them. A caller that wants a retry must queue them anew.
  std::vector<Args> cmds = std::move(queued_);
  // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly
  // before reuse.
  queued_.clear();
  // An empty batch succeeds without calling exec_, and so without looking at ctx.
  if (cmds.empty()) return std::vector<Reply>{};
  return exec_(ctx, std::move(cmds));
}

}  // namespace tavren::redisdb
