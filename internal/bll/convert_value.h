// Number conversion of command parameters.
//
// A command definition whose first "form" entry is {"type": "number", ...} converts every
// parameter by that entry: bounds ("tagValue" → "minValue", "maxValue"), a linear map from
// [minValue, maxValue] onto [minRaw, maxRaw], rounding ("fixed" decimal places, halves away
// from zero) and scaling ("mod"). The arithmetic is exact decimal arithmetic (GMP rationals);
// every 64-bit float taking part enters as the shortest decimal that reads back as it.
//
// The result is the 64-bit float nearest to the exact decimal (see docs/commands.md), an
// integer JSON number when that float is a whole number of at most 2^53.
//
// Thread safety: the functions are pure.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"

namespace tavren::bll {

inline constexpr int kCodeRawValueEmpty = 130010020;  // "原始值为空"
inline constexpr int kCodeNotNumber = 130010022;      // "值非数字"
inline constexpr int kCodeBadFixed = 130010023;       // "fixed" text that is no integer

// The number definition of a command: the first entry of the definition's "form" when it
// is an object whose "type" is the text "number"; nullptr otherwise.
const nlohmann::json* NumberDefinition(const nlohmann::json& definition);

// A bound of `tag_value` ("minValue", "maxValue", "minRaw", "maxRaw"): a JSON number, or a
// text that reads wholly as a 64-bit float. Absent, of another kind, unreadable or not
// finite: nullopt.
std::optional<double> convertKeyValue(const nlohmann::json& tag_value, std::string_view key);

// Converts one parameter by `number_definition`. Errors: 130010020 for null, 130010022 for
// a value that is not a number, 130010023 for a "fixed" text that is not a decimal integer.
[[nodiscard]] errors::Result<nlohmann::json> convertValue(const nlohmann::json& number_definition,
                                                          const nlohmann::json& value);

}  // namespace tavren::bll
