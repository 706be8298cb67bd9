// The Prometheus text exposition format, version 0.0.4: the pieces a scrape answer is
// written from. Kept apart from the registry so the escaping rules are tested on their own.
//
//   # HELP <name> <help, "\" and newline escaped>
//   # TYPE <name> counter|gauge|histogram
//   <name>{<label>="<value, "\", '"' and newline escaped>",...} <value>
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavren::metrics {

// The content type of a scrape answer.
inline constexpr std::string_view kContentType = "text/plain; version=0.0.4; charset=utf-8";

// Help text: backslash and line feed escaped.
std::string EscapeHelp(std::string_view text);
// Label value: backslash, double quote and line feed escaped.
std::string EscapeLabelValue(std::string_view text);
// A sample value as the format spells it: "+Inf", "-Inf", "NaN", otherwise the shortest
// decimal text that reads back as the same double ("1", "0.25", "1e+21").
std::string FormatValue(double value);

// Appends the "# HELP" and "# TYPE" lines of a family.
void WriteHeader(std::string& out, std::string_view name, std::string_view help, std::string_view type);

using LabelPairs = std::vector<std::pair<std::string_view, std::string_view>>;
// Appends one sample line; `labels` in the order given, without braces when empty.
void WriteSample(std::string& out, std::string_view name, const LabelPairs& labels, double value);

}  // namespace tavren::metrics
