// Reads a metrics scrape with python3-prometheus-client's text parser, the reference reader
// of the format, so a test proves the answer is what Prometheus accepts. Debian's interpreter
// (/usr/bin/python3) runs it: that is where the package installs the parser.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavren::testing {

struct ParsedSample {
  std::string name;  // the sample's own name ("x_total", "x_bucket", ...)
  std::map<std::string, std::string> labels;
  double value = 0;
};

struct ParsedFamily {
  std::string name;  // as the parser names it (counters without "_total")
  std::string type;
  std::string help;
  std::vector<ParsedSample> samples;
};

// Throws std::runtime_error with the parser's message when `text` does not parse.
std::vector<ParsedFamily> ParsePrometheusText(const std::string& text);

// The value of sample `name` with exactly `labels`, if present.
std::optional<double> SampleValue(const std::vector<ParsedFamily>& families, const std::string& name,
                                  const std::map<std::string, std::string>& labels = {});

// The sum of the samples named `name` (whatever their labels) in the text of a scrape, read
// without the reference parser: for polling a counter until it reaches a value.
double SampleSum(const std::string& scrape, const std::string& name);

}  // namespace tavren::testing
