#include "service/middleware/metrics.h"

#include <array>
#include <chrono>

#include <fmt/format.h>

namespace tavren::middleware {
namespace {

// Methods outside this list share one label value, so a client cannot add series.
std::string_view MethodLabel(std::string_view method) {
  static constexpr std::array<std::string_view, 9> kMethods{"GET",     "POST",    "PUT",   "PATCH", "DELETE",
                                                            "OPTIONS", "HEAD",    "TRACE", "CONNECT"};
  for (auto m : kMethods)
    if (m == method) return m;
  return "other";
}

}  // namespace

httpx::HandlerFunc HttpMetrics(metrics::Registry& registry) {
  auto& total = registry.CounterFamily("http_requests_total", "HTTP requests answered, by route pattern, method and status.",
                                       {"route", "method", "status"});
  auto& duration = registry.HistogramFamily("http_request_duration_seconds",
                                            "Time from the start of the handler chain to the answer, by route pattern and method.",
                                            {"route", "method"});
  return [&total, &duration](httpx::Request& r) {
    const auto start = std::chrono::steady_clock::now();
    r.Next();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const std::string_view route = r.FullPath().empty() ? std::string_view(kUnmatchedRoute) : r.FullPath();
    const std::string_view method = MethodLabel(r.Method());
    char status[16];
    const auto end = fmt::format_to_n(status, sizeof status, "{}", r.Status()).out;
    total.With({route, method, std::string_view(status, static_cast<std::size_t>(end - status))}).Inc();
    duration.With({route, method}).Observe(took.count());
  };
}

}  // namespace tavren::middleware
