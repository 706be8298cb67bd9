// HTTP chain benchmark: a bare Beast "hello" server and the service's HTTP server answering
// the not-found error through its whole handler chain (trace id, recovery, cross-origin,
// a pass-through middleware slot, gzip), both in this process on loopback, loaded with
// wrk at 64 connections, in alternating rounds. Prints requests/s and p99 latency of each
// round, the medians and their ratios, and
// the resident memory of the process once the service's HTTP server has started.
//
//   http_chain_bench [seconds=5] [wrk threads=2] [log level=4] [I/O threads=2] [rounds=3]
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include "bench/http_chain_fixture.h"
#include "bench/wrk.h"
#include "service/app/http_server.h"
#include "service/logger/logger.h"
#include "tests/support/process.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// ---- the bare server: answers "hello" on the I/O threads.
class HelloSession : public std::enable_shared_from_this<HelloSession> {
 public:
  explicit HelloSession(tcp::socket s) : stream_(std::move(s)) {}
  void Read() {
    req_ = {};
    http::async_read(stream_, buffer_, req_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return;
      self->res_ = http::response<http::string_body>(http::status::ok, self->req_.version());
      self->res_.set(http::field::content_type, "text/plain");
      self->res_.body() = "hello";
      self->res_.keep_alive(self->req_.keep_alive());
      self->res_.prepare_payload();
      http::async_write(self->stream_, self->res_, [self](beast::error_code ec2, std::size_t) {
        if (!ec2 && self->res_.keep_alive()) self->Read();
      });
    });
  }

 private:
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> req_;
  http::response<http::string_body> res_;
};

class HelloServer {
 public:
  HelloServer() : acceptor_(ioc_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    Accept();
    for (int i = 0; i < 2; ++i) threads_.emplace_back([this] { ioc_.run(); });
  }
  ~HelloServer() {
    ioc_.stop();
    for (auto& t : threads_) t.join();
  }
  int Port() const { return acceptor_.local_endpoint().port(); }

 private:
  void Accept() {
    acceptor_.async_accept(asio::make_strand(ioc_), [this](beast::error_code ec, tcp::socket s) {
      if (ec) return;
      s.set_option(tcp::no_delay(true));
      std::make_shared<HelloSession>(std::move(s))->Read();
      Accept();
    });
  }
  asio::io_context ioc_;
  tcp::acceptor acceptor_;
  std::vector<std::thread> threads_;
};

using tavren::bench::Load;

Load RunWrk(int port, const std::string& path, int seconds, int threads) {
  tavren::bench::WrkRun run;
  run.port = port;
  run.target = path;
  run.threads = threads;
  run.seconds = seconds;
  return tavren::bench::RunWrk(run);
}

long RssKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
  int threads = argc > 2 ? std::atoi(argv[2]) : 2;
  int level = argc > 3 ? std::atoi(argv[3]) : 4;  // 1: error lines not written
  tavren::app::HttpServerOptions options;
  if (argc > 4) options.io_threads = static_cast<std::size_t>(std::atoi(argv[4]));
  int rounds = std::max(1, argc > 5 ? std::atoi(argv[5]) : 3);

  tavren::testing::TempDir dir;
  auto flush_log = tavren::bench::LogToFile(level, dir.path());
  if (!flush_log) {
    std::cerr << flush_log.error().Text() << "\n";
    return 1;
  }
  auto server = tavren::bench::BuildChainServer(options);
  if (!server) {
    std::cerr << server.error().Text() << "\n";
    return 1;
  }
  if (auto e = (*server)->Start()) {
    std::cerr << e.Text() << "\n";
    return 1;
  }
  long idle_kib = RssKiB();

  HelloServer hello;
  // Warm-up, then rounds that alternate the two servers; the figures compared are the
  // medians of the rounds (p99 especially varies from run to run on a small machine).
  RunWrk(hello.Port(), "/", 1, threads);
  RunWrk((*server)->Port(), "/driver/x", 1, threads);
  std::vector<Load> bare, chain;
  for (int round = 1; round <= rounds; ++round) {
    bare.push_back(RunWrk(hello.Port(), "/", seconds, threads));
    chain.push_back(RunWrk((*server)->Port(), "/driver/x", seconds, threads));
    fmt::print("round {}: bare {:>8.0f} req/s p99 {:>7}   chain {:>8.0f} req/s p99 {:>7}\n", round, bare.back().rps,
               bare.back().p99, chain.back().rps, chain.back().p99);
  }
  auto median = [](std::vector<Load> runs, double Load::*field) {
    std::sort(runs.begin(), runs.end(), [&](const Load& a, const Load& b) { return a.*field < b.*field; });
    return runs[runs.size() / 2].*field;
  };
  double bare_rps = median(bare, &Load::rps), chain_rps = median(chain, &Load::rps);
  double bare_p99 = median(bare, &Load::p99_ms), chain_p99 = median(chain, &Load::p99_ms);

  fmt::print("median of {} rounds of {} s:\n", rounds, seconds);
  fmt::print("bare Beast hello:        {:>10.0f} req/s   p99 {:.2f}ms\n", bare_rps, bare_p99);
  fmt::print("chain not-found (404):   {:>10.0f} req/s   p99 {:.2f}ms\n", chain_rps, chain_p99);
  if (chain_rps > 0) fmt::print("throughput ratio bare/chain: {:.2f}x (target <= 1.2x)\n", bare_rps / chain_rps);
  if (bare_p99 > 0) fmt::print("p99 ratio chain/bare:        {:.2f}x (target <= 1.2x)\n", chain_p99 / bare_p99);
  fmt::print("idle RSS after the HTTP server started: {:.1f} MiB (target < 40 MiB)\n", idle_kib / 1024.0);
  (*server)->Stop(std::chrono::seconds(2));
  return 0;
}
