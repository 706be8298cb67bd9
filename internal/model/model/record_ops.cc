/*
 * Edits list queries in place before they reach the store: time texts in a filter become store
 * values, and an ungrouped projection gains the id.
 */
#include "internal/model/model/record_ops.h"

#include <fmt/format.h>

#include "service/sqlstore/query.h"
#include "service/timex/timex.h"

namespace tavren::model {

using nlohmann::json;

namespace {

// "YYYY-MM-DD HH:MM:SS" exactly: the date, one blank, the time of day.
errors::Result<timex::TimePoint> ParseFilterTime(const std::string& text) {
  // Index 10 follows the ten-character date, so "2024-01-02T03:04:05", also 19 long, is refused
  // here for its "T".
  if (text.size() == 19 && text[10] == ' ') {
    if (auto t = timex::Parse(text)) return *t;
  }
  return errors::Fail(errors::Newf("parsing time \"{}\": want the form YYYY-MM-DD HH:MM:SS", text));
}

}  // namespace

errors::Error ConvertTimeFilter(json& filter) {
  if (!filter.is_object()) return {};
  auto time = filter.find("time");
  if (time == filter.end() || !time->is_object()) return {};
  for (auto& [op, value] : time->items()) {
    if (!value.is_string()) continue;
    auto t = ParseFilterTime(value.get<std::string>());
    if (!t) return t.error();
    // Writes straight into `filter`, so values converted before a bad text stay converted when the
    // error is returned.
    value = sqlstore::TimeValue(*t);
  }
  return {};
}

errors::Error Wrap400(int code, const errors::Error& cause) {
  return errors::Wrapf(cause, 400, code, "{}", cause.Text());
}

void ProjectID(sqlstore::QueryOption& q) {
  if (q.groupBy.is_object() && !q.groupBy.empty()) return;
  // A projection that is not an object, such as null, is replaced, since a key can't be set on it.
  if (!q.project.is_object()) q.project = json::object();
  q.project["id"] = 1;
}

}  // namespace tavren::model
