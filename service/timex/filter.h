// Relative time texts inside a record filter.
//
// A record filter (the `filter` of a query option) may compare time fields with relative
// texts such as "今天", "前3天" or "当前月". ExpandFilterTimes replaces them, at the top level
// and inside `$and` and `$or`, by absolute bounds; the caller decides which fields hold
// times and how a bound is written (the SQL store binds time values, flow triggering sends
// local-time texts to the platform).
//
// Thread safety: plain functions without state.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/timex/timex.h"

namespace tavren::timex {

struct FilterTimeRules {
  // The fields whose values are expanded.
  std::function<bool(std::string_view field)> is_time_field;
  // How a bound (or an absolute time) is written into the filter.
  std::function<nlohmann::json(TimePoint)> time_value;
  // Both bounds of a period whose unit is unknown.
  nlohmann::json empty_bound;
  // Told why a counted period did not read (the entry is then left as it was).
  std::function<void(const std::string& reason)> bad_count;
};

// The filter with every relative or absolute time text under a time field replaced: a text
// value becomes {"$gte": start, "$lt": end} (an absolute text: the time itself); inside an
// object of operators each text operand is replaced, and a period under a comparison
// compares with the period as a whole ($gte and $lt: its start, $gt: at or after its end,
// $lte: before its end). Values of other kinds, and texts that are not times, stay.
nlohmann::json ExpandFilterTimes(const nlohmann::json& filter, TimePoint now, const FilterTimeRules& rules);

}  // namespace tavren::timex
