#include "service/middleware/metrics.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

#include <fmt/format.h>

namespace tavren::middleware {
namespace {

// Methods outside this list share one label value, so a client cannot add series.
constexpr std::array<std::string_view, 10> kMethods{"GET",  "POST",  "PUT",     "PATCH", "DELETE",
                                                    "OPTIONS", "HEAD", "TRACE", "CONNECT", "other"};

std::uint8_t MethodIndex(std::string_view method) {
  for (std::uint8_t i = 0; i + 1 < kMethods.size(); ++i)
    if (kMethods[i] == method) return i;
  return kMethods.size() - 1;
}

// The series of one route, method and status, as found in the families once. Kept per
// thread, so that counting a request takes no lock and compares no label text: the route is
// known by the address of its pattern in the route table, which stays put while the router
// serves.
struct Cached {
  std::uint64_t owner = 0;  // the middleware instance (never reused, unlike an address)
  const std::string* route = nullptr;
  std::uint8_t method = 0;
  int status = 0;
  metrics::Counter* total = nullptr;
  metrics::Histogram* duration = nullptr;
};

constexpr std::size_t kCacheSize = 64;  // direct-mapped; a miss only costs the family lookups
thread_local std::array<Cached, kCacheSize> cache;

std::atomic<std::uint64_t> next_owner{1};

}  // namespace

httpx::HandlerFunc HttpMetrics(metrics::Registry& registry) {
  auto& total = registry.CounterFamily("http_requests_total", "HTTP requests answered, by route pattern, method and status.",
                                       {"route", "method", "status"});
  auto& duration = registry.HistogramFamily("http_request_duration_seconds",
                                            "Time from the hand-off of the request to its handler chain to the answer, by route pattern and method.",
                                            {"route", "method"});
  const std::uint64_t owner = next_owner.fetch_add(1, std::memory_order_relaxed);
  return [&total, &duration, owner](httpx::Request& r) {
    // The server read the clock when it handed the request over; only a request made
    // without a server needs a reading of its own.
    auto start = r.ReceivedAt();
    if (start.time_since_epoch().count() == 0) start = std::chrono::steady_clock::now();
    r.Next();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    const std::string* route = &r.FullPath();
    const std::uint8_t method = MethodIndex(r.Method());
    const int status = r.Status();
    const auto slot = (reinterpret_cast<std::uintptr_t>(route) >> 4) ^ (owner * 0x9e3779b9u) ^ (method * 31u) ^
                      static_cast<std::uintptr_t>(status) * 7u;
    Cached& c = cache[slot % kCacheSize];
    if (c.owner != owner || c.route != route || c.method != method || c.status != status) {
      const std::string_view route_label = route->empty() ? std::string_view(kUnmatchedRoute) : *route;
      char status_text[16];
      const auto end = fmt::format_to_n(status_text, sizeof status_text, "{}", status).out;
      c.total = &total.With({route_label, kMethods[method],
                             std::string_view(status_text, static_cast<std::size_t>(end - status_text))});
      c.duration = &duration.With({route_label, kMethods[method]});
      c.owner = owner;
      c.route = route;
      c.method = method;
      c.status = status;
    }
    c.total->Inc();
    c.duration->Observe(took.count());
  };
}

}  // namespace tavren::middleware
