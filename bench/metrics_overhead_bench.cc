// Cost of the request metrics on the HTTP chain: the same chain (fixture of the HTTP chain
// benchmarks) built with App.Metrics on and off, side by side.
//
// 1. CPU: requests served through each router without a network, in alternating rounds, for
//    a matched route (200) and the not-found answer (404); ns/request and the overhead.
// 2. Network (when wrk seconds > 0): both servers started, loaded with wrk at 64 connections
//    in alternating rounds; requests/s and the throughput lost.
//
//   metrics_overhead_bench [requests per round=100000] [rounds=5] [wrk seconds=5] [log level=1]
#include <algorithm>
#include <chrono>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/http_chain_fixture.h"
#include "tests/support/process.h"

namespace {

using namespace tavren;

std::size_t ServeOne(const httpx::Router& router, const std::string& target) {
  httpx::Headers headers;
  headers.Add(std::string("Host"), std::string("127.0.0.1:8080"));
  auto [ctx, cancel] = WithCancel(Context::Background());
  auto request = httpx::Request::Make(std::string("GET"), target, std::move(headers), std::string(), ctx);
  if (!request) std::exit(1);
  request->SetRemoteAddress("127.0.0.1:40000");
  // The server reads the clock once per request for its hand-off to the executor and
  // passes that reading on, with metrics on or off.
  request->SetReceivedAt(std::chrono::steady_clock::now());
  router.Serve(*request);
  cancel();
  return request->ResponseBody().size() + static_cast<std::size_t>(request->Status());
}

double NsPerRequest(const httpx::Router& router, const std::string& target, long n, std::size_t& sink) {
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) sink += ServeOne(router, target);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
         static_cast<double>(n);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Wrk(int port, const std::string& path, int seconds) {
  std::string out;
  if (testing::RunCommand({"wrk", "-c64", "-t2", fmt::format("-d{}s", seconds),
                           fmt::format("http://127.0.0.1:{}{}", port, path)},
                          &out) != 0) {
    std::cerr << "wrk failed:\n" << out << "\n";
    std::exit(1);
  }
  std::smatch m;
  return std::regex_search(out, m, std::regex(R"(Requests/sec:\s+([0-9.]+))")) ? std::stod(m[1]) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const long requests = argc > 1 ? std::atol(argv[1]) : 100000;
  const int rounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
  const int wrk_seconds = argc > 3 ? std::atoi(argv[3]) : 5;
  const int level = argc > 4 ? std::atoi(argv[4]) : 1;

  testing::TempDir dir;
  auto flush_log = bench::LogToFile(level, dir.path());
  auto on = bench::BuildChainServer({}, true);
  auto off = bench::BuildChainServer({}, false);
  if (!flush_log || !on || !off) {
    std::cerr << "cannot build the servers\n";
    return 1;
  }

  std::size_t sink = 0;
  fmt::print("CPU, {} requests per round, {} rounds (ns/request, lower is better)\n", requests, rounds);
  fmt::print("{:<28} {:>12} {:>12} {:>10}\n", "target", "metrics off", "metrics on", "overhead");
  for (const std::string target : {"/driver/instance/65a1", "/driver/x"}) {
    std::vector<double> with, without;
    NsPerRequest((*on)->Router(), target, requests / 10, sink);  // warm-up
    NsPerRequest((*off)->Router(), target, requests / 10, sink);
    for (int r = 0; r < rounds; ++r) {
      without.push_back(NsPerRequest((*off)->Router(), target, requests, sink));
      with.push_back(NsPerRequest((*on)->Router(), target, requests, sink));
    }
    const double a = Median(without), b = Median(with);
    fmt::print("{:<28} {:>12.0f} {:>12.0f} {:>9.1f}%\n", target, a, b, (b - a) / a * 100);
  }

  if (wrk_seconds > 0) {
    if (auto e = (*on)->Start()) return 1;
    if (auto e = (*off)->Start()) return 1;
    const std::string target = "/driver/instance/65a1";
    Wrk((*off)->Port(), target, 1);
    Wrk((*on)->Port(), target, 1);
    std::vector<double> with, without;
    fmt::print("\nwrk, 64 connections, {} s per round, GET {}\n", wrk_seconds, target);
    for (int r = 1; r <= rounds; ++r) {
      without.push_back(Wrk((*off)->Port(), target, wrk_seconds));
      with.push_back(Wrk((*on)->Port(), target, wrk_seconds));
      fmt::print("round {}: metrics off {:>9.0f} req/s   metrics on {:>9.0f} req/s\n", r, without.back(), with.back());
    }
    const double a = Median(without), b = Median(with);
    fmt::print("median: metrics off {:.0f} req/s, metrics on {:.0f} req/s, throughput change {:+.1f}% (target >= -3%)\n",
               a, b, (b - a) / a * 100);
    (*on)->Stop(std::chrono::seconds(2));
    (*off)->Stop(std::chrono::seconds(2));
  }
  (*flush_log)();
  return sink == 0 ? 1 : 0;
}
