/*
 * Turns one flow's JSON into a FlowSchema, and lists the keys to ask the store for. The small
 * readers share one contract: absent or null leaves the target untouched, a wrong kind gives an
 * error naming the key.
 */
#include "service/flow/flow_schema.h"

#include <fmt/format.h>

namespace tavren::flow {
namespace {

using nlohmann::json;

// The value of `key` when present and not null.
const json* Field(const json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() || it->is_null() ? nullptr : &*it;
}

errors::Error WrongKind(const char* key, const char* want, const json& got) {
  return errors::Newf("流程字段{}应为{},实为{}", key, want, got.type_name());
}

errors::Error Text(const json& j, const char* key, std::string& out) {
  const json* v = Field(j, key);
  if (!v) return {};
  if (!v->is_string()) return WrongKind(key, "text", *v);
  out = v->get<std::string>();
  return {};
}

errors::Error Flag(const json& j, const char* key, bool& out) {
  const json* v = Field(j, key);
  if (!v) return {};
  if (!v->is_boolean()) return WrongKind(key, "boolean", *v);
  out = v->get<bool>();
  return {};
}

errors::Error Of(const json& j, const char* key, json::value_t kind, const char* want, json& out) {
  const json* v = Field(j, key);
  if (!v) return {};
  if (v->type() != kind) return WrongKind(key, want, *v);
  out = *v;
  return {};
}

}  // namespace

const std::vector<std::string>& FlowFields() {
  // A key that ReadFlow reads must be listed here too: left out, it would arrive absent and keep
  // its default, so a disabled flow would read as enabled.
  static const std::vector<std::string> kFields = {"id",        "name",      "type",     "settings",
                                                   "status",    "invalid",   "disable",  "isDelete",
                                                   "publishFlow", "startTime", "endTime"};
  return kFields;
}

errors::Result<FlowSchema> ReadFlow(const json& j) {
  if (!j.is_object()) return errors::Fail(errors::Newf("流程应为对象,实为{}", j.type_name()));
  FlowSchema f;
  // Set before the reads, because a default json is null and not an empty object or list.
  f.Settings = json::object();
  f.PublishFlow = json::array();
  // Braced initialisers run left to right, so all fields are read first and the loop then reports
  // the first bad key in this order.
  const errors::Error checks[] = {
      Text(j, "id", f.ID),
      Text(j, "type", f.Type),
      Of(j, "settings", json::value_t::object, "object", f.Settings),
      Text(j, "status", f.Status),
      Flag(j, "invalid", f.Invalid),
      Flag(j, "disable", f.Disable),
      Flag(j, "isDelete", f.IsDelete),
      Of(j, "publishFlow", json::value_t::array, "list", f.PublishFlow),
      Text(j, "startTime", f.StartTime),
      Text(j, "endTime", f.EndTime),
  };
  for (const auto& e : checks) {
    if (e) return errors::Fail(e);
  }
  // Catches an absent, null or empty id alike.
  if (f.ID.empty()) return errors::Fail(errors::Error::New("流程缺少id"));
  return f;
}

}  // namespace tavren::flow
