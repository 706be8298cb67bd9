/*
 * Offers two ways to read a metrics scrape. ParsePrometheusText passes the text through a
 * temporary file to a Python script and rebuilds its JSON answer as families, which SampleValue
 * then searches. SampleSum scans the raw lines itself and starts no process.
 */
#include "tests/support/prometheus.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tests/support/process.h"

namespace tavren::testing {
namespace {

// Prints the parsed families as JSON; values as text, since NaN and infinities are no JSON.
constexpr const char* kParse = R"(
import json, sys
from prometheus_client.parser import text_string_to_metric_families
families = []
for f in text_string_to_metric_families(open(sys.argv[1], encoding="utf-8").read()):
    families.append({"name": f.name, "type": f.type, "help": f.documentation,
                     "samples": [{"name": s.name, "labels": s.labels, "value": repr(float(s.value))}
                                 for s in f.samples]})
print(json.dumps(families))
)";

}  // namespace

std::vector<ParsedFamily> ParsePrometheusText(const std::string& text) {
  TempDir dir;
  const std::string path = dir / "scrape.txt";
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before Python opens it.
  std::ofstream(path, std::ios::binary) << text;
  std::string output;
  if (int rc = RunCommand({"/usr/bin/python3", "-c", kParse, path}, &output); rc != 0)
    throw std::runtime_error("the Prometheus text parser refused the scrape (python3-prometheus-client needed): " +
                             output);
  std::vector<ParsedFamily> out;
  for (const auto& f : nlohmann::json::parse(output)) {
    ParsedFamily family{f["name"], f["type"], f["help"], {}};
    for (const auto& s : f["samples"]) {
      // strtod understands the "nan" and "inf" that Python's repr prints.
      family.samples.push_back(
          {s["name"], s["labels"].get<std::map<std::string, std::string>>(), std::strtod(s["value"].get<std::string>().c_str(), nullptr)});
    }
    out.push_back(std::move(family));
  }
  return out;
}

std::optional<double> SampleValue(const std::vector<ParsedFamily>& families, const std::string& name,
                                  const std::map<std::string, std::string>& labels) {
  for (const auto& f : families) {
    for (const auto& s : f.samples) {
      // The label maps must be equal, so a sample with an additional label does not match.
      if (s.name == name && s.labels == labels) return s.value;
    }
  }
  return std::nullopt;
}

double SampleSum(const std::string& scrape, const std::string& name) {
  double sum = 0;
  std::istringstream lines(scrape);
  for (std::string line; std::getline(lines, line);) {
    // The character after the name must end it, so asking for "x" does not count "x_total". A line
    // such as x{a="b"} 3 adds 3, the text after the last space; a trailing timestamp would be read
    // instead of the value.
    if (!line.starts_with(name) || line.size() <= name.size() || (line[name.size()] != '{' && line[name.size()] != ' '))
      continue;
    sum += std::strtod(line.c_str() + line.rfind(' ') + 1, nullptr);
  }
  return sum;
}

}  // namespace tavren::testing
