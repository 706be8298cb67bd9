#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "service/middleware/middleware.h"

namespace tavren::middleware {
namespace {
std::atomic<std::uint64_t> trace_counter{0};
}  // namespace

std::string NewTraceID() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  if (millis < 0) millis += 1000;
  std::tm tm{};
  localtime_r(&secs, &tm);
  std::string stamp = fmt::format("{}.{}.{}.{}.{}.{}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                  tm.tm_min, tm.tm_sec);
  if (millis != 0) {
    std::string frac = fmt::format("{:03d}", millis);
    while (frac.back() == '0') frac.pop_back();
    stamp += "." + frac;
  }
  auto n = trace_counter.fetch_add(1, std::memory_order_relaxed) + 1;
  return fmt::format("trace-id-{}-{}-{}", ::getpid(), stamp, n);
}

httpx::HandlerFunc Trace(std::string prefix) {
  return [prefix = std::move(prefix)](httpx::Request& r) {
    if (!r.Path().starts_with(prefix)) {
      r.Next();
      return;
    }
    std::string id = r.Header(kRequestIDHeader);
    if (id.empty()) id = NewTraceID();
    r.SetContext(r.Context().WithValue(std::string(kTraceID), id));
    r.SetHeader(std::string(kTraceIDHeader), id);
    r.Next();
  };
}

}  // namespace tavren::middleware
