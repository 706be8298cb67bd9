/*
 * Appends the lines of a scrape answer to a caller's string. WriteSample sends label values
 * through EscapeLabelValue and numbers through FormatValue, while WriteHeader escapes just the
 * help text. Metric and label names go out as given, so callers must pass valid ones.
 */
#include "service/metrics/exposition.h"

#include <cmath>

#include <fmt/format.h>

namespace tavren::metrics {
namespace {

// Works in a single pass, so added backslashes are not escaped again: x\y"z gives x\\y\"z with
// `quote` and x\\y"z without.
std::string Escape(std::string_view text, bool quote) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (quote && c == '"') {
      out += "\\\"";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string EscapeHelp(std::string_view text) { return Escape(text, false); }
std::string EscapeLabelValue(std::string_view text) { return Escape(text, true); }

// fmt would print nan and inf in lower case, so these are handled first.
std::string FormatValue(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  return fmt::format("{}", value);
}

void WriteHeader(std::string& out, std::string_view name, std::string_view help, std::string_view type) {
  fmt::format_to(std::back_inserter(out), "# HELP {} {}\n# TYPE {} {}\n", name, EscapeHelp(help), name, type);
}

void WriteSample(std::string& out, std::string_view name, const LabelPairs& labels, double value) {
  out += name;
  if (!labels.empty()) {
    out += '{';
    bool first = true;
    for (const auto& [label, v] : labels) {
      if (!first) out += ',';
      first = false;
      out += label;
      out += "=\"";
      out += EscapeLabelValue(v);
      out += '"';
    }
    out += '}';
  }
  out += ' ';
  out += FormatValue(value);
  out += '\n';
}

}  // namespace tavren::metrics
