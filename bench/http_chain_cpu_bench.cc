// HTTP chain CPU benchmark: the not-found answer through the service's whole handler chain
// (trace id, recovery, cross-origin, a pass-through middleware slot, gzip, the not-found
// handler with its error log line written to a file), without a network. Each iteration
// builds the request as the HTTP server does for a typical wrk request (header Host only),
// with its cancellable Context, and serves it through the router. Prints ns/request and
// heap allocations/request (counted by the replaced global operator new of this binary).
//
//   http_chain_cpu_bench [requests=200000] [threads=1] [log level=4] [timeout s=0]
// The replaced allocation functions pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <new>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "bench/http_chain_fixture.h"
#include "service/app/http_server.h"
#include "service/context/context.h"
#include "service/httpx/request.h"
#include "service/logger/logger.h"
#include "tests/support/process.h"

namespace {

// Per thread, so that counting costs no shared atomic operation per allocation.
thread_local std::uint64_t t_allocs = 0;

}  // namespace

void* operator new(std::size_t n) {
  ++t_allocs;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  ++t_allocs;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++t_allocs;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  ++t_allocs;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// One request as the HTTP server builds and serves it; returns the answer's size (so that
// nothing is optimised away).
std::size_t ServeOne(const tavren::httpx::Router& router, std::chrono::seconds timeout) {
  using namespace tavren;
  httpx::Headers headers;
  headers.Add(std::string("Host"), std::string("127.0.0.1:8080"));
  const auto received = std::chrono::steady_clock::now();  // the server's one reading
  auto [base, cancel_base] = WithCancel(Context::Background());
  Context ctx = base;
  CancelFunc cancel_deadline;
  if (timeout.count() > 0) {
    auto [with_deadline, cancel] = WithDeadline(base, received + timeout);
    ctx = with_deadline;
    cancel_deadline = cancel;
  }
  auto request = httpx::Request::Make(std::string("GET"), "/driver/x", std::move(headers), std::string(), ctx);
  if (!request) {
    std::cerr << request.error().Text() << "\n";
    std::exit(1);
  }
  request->SetRemoteAddress(std::string("127.0.0.1") + ":" + std::to_string(40000));
  request->SetReceivedAt(received);
  router.Serve(*request);
  cancel_base();
  if (cancel_deadline) cancel_deadline();
  if (request->Status() != 404) {
    std::cerr << "unexpected status " << request->Status() << "\n";
    std::exit(1);
  }
  std::size_t n = request->ResponseBody().size();
  for (const auto& [k, v] : request->ResponseHeaders().All()) n += k.size() + v.size();
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  long requests = argc > 1 ? std::atol(argv[1]) : 200000;
  int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  int level = argc > 3 ? std::atoi(argv[3]) : 4;  // 1: error lines not written
  std::chrono::seconds timeout(argc > 4 ? std::atoi(argv[4]) : 0);

  tavren::testing::TempDir dir;
  auto flush_log = tavren::bench::LogToFile(level, dir.path());
  if (!flush_log) {
    std::cerr << flush_log.error().Text() << "\n";
    return 1;
  }
  // Built, never started: only its router is used.
  auto server = tavren::bench::BuildChainServer();
  if (!server) {
    std::cerr << server.error().Text() << "\n";
    return 1;
  }
  const tavren::httpx::Router& router = (*server)->Router();

  // Warm-up: first-use allocations (thread-locals, caches, the file buffer) are not counted.
  std::size_t sink = 0;
  for (int i = 0; i < 2000; ++i) sink += ServeOne(router, timeout);

  long per_thread = std::max(1L, requests / threads);
  std::atomic<std::uint64_t> allocs{0};
  auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  std::vector<std::size_t> sinks(threads, 0);
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      std::uint64_t before = t_allocs;
      for (long i = 0; i < per_thread; ++i) sinks[t] += ServeOne(router, timeout);
      allocs += t_allocs - before;
    });
  }
  for (auto& w : workers) w.join();
  auto elapsed = std::chrono::steady_clock::now() - start;
  for (auto s : sinks) sink += s;

  double total = static_cast<double>(per_thread) * threads;
  double ns = std::chrono::duration<double, std::nano>(elapsed).count();
  fmt::print("not-found through the chain, {} thread(s), {} requests, log level {}\n", threads, total, level);
  fmt::print("  wall time per request:  {:>9.0f} ns ({:.0f} req/s)\n", ns / total, total * 1e9 / ns);
  fmt::print("  CPU time per request:   {:>9.0f} ns (wall x threads)\n", ns * threads / total);
  fmt::print("  allocations per request: {:>8.1f}\n", static_cast<double>(allocs.load()) / total);
  (*flush_log)();
  return sink == 0 ? 1 : 0;
}
