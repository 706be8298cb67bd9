/*
 * Rewrites time texts in a copy of a filter, leaving the caller's object untouched.
 * ExpandFilterTimes walks the keys, recursing through the logical operators, and passes time-field
 * values to ExpandValue, which yields a range object, a single time or the value itself. The same
 * `now` goes through the whole walk, so all periods are measured from one instant.
 */
#include "service/timex/filter.h"

namespace tavren::timex {
namespace {

using nlohmann::json;

json ExpandValue(const json& v, TimePoint now, const FilterTimeRules& rules) {
  if (!v.is_string()) return v;
  const auto x = ExpandRelative(v.get<std::string>(), now);
  switch (x.kind) {
    case Expansion::kRange: return json{{"$gte", rules.time_value(x.start)}, {"$lt", rules.time_value(x.end)}};
    case Expansion::kEmptyRange: return json{{"$gte", rules.empty_bound}, {"$lt", rules.empty_bound}};
    case Expansion::kAbsolute: return rules.time_value(x.start);
    case Expansion::kUnchanged:
      // Ordinary text also lands here, with an empty error, so only an unreadable count is
      // reported.
      if (!x.error.empty() && rules.bad_count) rules.bad_count(x.error);
      break;
    case Expansion::kOutOfRange: break;  // compared as the text it is
  }
  return v;
}

}  // namespace

json ExpandFilterTimes(const json& filter, TimePoint now, const FilterTimeRules& rules) {
  if (!filter.is_object()) return filter;
  json out = filter;
  for (auto& [key, value] : out.items()) {
    if (key == "$and" || key == "$or") {
      if (value.is_array()) {
        for (auto& item : value) item = ExpandFilterTimes(item, now, rules);
      } else if (value.is_object()) {
        value = ExpandFilterTimes(value, now, rules);
      }
      continue;
    }
    if (!rules.is_time_field(key)) continue;
    if (value.is_string()) {
      value = ExpandValue(value, now, rules);
    } else if (value.is_object()) {
      // Built afresh because an operator may change its key. On 2024-05-06 "今天" runs from 05-06 to
      // 05-07: "$gt" becomes "$gte" 05-07, and "$lte" becomes "$lt" 05-07.
      json expanded = json::object();
      for (const auto& [ik, iv] : value.items()) {
        json x = ExpandValue(iv, now, rules);
        const bool range = iv.is_string() && x.is_object() && x.size() == 2 && x.contains("$gte") && x.contains("$lt");
        if (range && (ik == "$gte" || ik == "$lt")) {
          expanded[ik] = x["$gte"];
        } else if (range && ik == "$gt") {
          expanded["$gte"] = x["$lt"];
        } else if (range && ik == "$lte") {
          expanded["$lt"] = x["$lt"];
        } else {
          expanded[ik] = std::move(x);
        }
      }
      value = std::move(expanded);
    }
  }
  return out;
}

}  // namespace tavren::timex
