// Loads an HTTP server with wrk (Debian's `wrk`) and reads its figures.
#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace tavren::bench {

struct Load {
  double rps = 0;
  std::string p99;  // as wrk prints it ("1.23ms")
  double p99_ms = 0;
  long non_2xx = 0;  // answers other than 2xx and 3xx
};

inline double ToMillis(const std::string& v) {
  double n = std::stod(v);
  if (v.ends_with("us")) return n / 1000;
  if (v.ends_with("ms")) return n;
  if (v.ends_with("s")) return n * 1000;
  return n;
}

struct WrkRun {
  int port = 0;
  std::string target;  // path and query
  int connections = 64;
  int threads = 2;
  int seconds = 5;
  std::vector<std::string> headers;  // "Name: value"
};

// Runs wrk once; exits the process when wrk fails.
inline Load RunWrk(const WrkRun& run) {
  std::vector<std::string> argv = {"wrk", fmt::format("-c{}", run.connections), fmt::format("-t{}", run.threads),
                                   fmt::format("-d{}s", run.seconds), "--latency"};
  for (const auto& h : run.headers) {
    argv.push_back("-H");
    argv.push_back(h);
  }
  argv.push_back(fmt::format("http://127.0.0.1:{}{}", run.port, run.target));
  std::string out;
  if (int rc = testing::RunCommand(argv, &out); rc != 0) {
    std::cerr << "wrk failed (" << rc << "):\n" << out << "\n";
    std::exit(1);
  }
  Load load;
  std::smatch m;
  if (std::regex_search(out, m, std::regex(R"(Requests/sec:\s+([0-9.]+))"))) load.rps = std::stod(m[1]);
  if (std::regex_search(out, m, std::regex(R"(\n\s+99%\s+([0-9.]+[a-z]+))"))) {
    load.p99 = m[1];
    load.p99_ms = ToMillis(load.p99);
  }
  if (std::regex_search(out, m, std::regex(R"(Non-2xx or 3xx responses:\s+([0-9]+))"))) {
    load.non_2xx = std::stol(m[1]);
  }
  return load;
}

}  // namespace tavren::bench
