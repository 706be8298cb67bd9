/*
 * Gives each request under a path prefix a trace id, taken from the caller or built from process
 * id, local time and a counter. The formatted second is cached per thread, so further ids of that
 * second append only the milliseconds and the counter. Within a process the counter, not the time,
 * keeps ids apart.
 */
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "service/middleware/middleware.h"

namespace tavren::middleware {
namespace {
std::atomic<std::uint64_t> trace_counter{0};

// The process id, read once; a forked child reads its own.
std::atomic<pid_t> cached_pid{0};

pid_t ProcessID() {
  static const bool registered = [] {
    // Runs in the child after a fork: zero makes its next ProcessID call ask getpid again.
    pthread_atfork(nullptr, nullptr, [] { cached_pid.store(0, std::memory_order_relaxed); });
    return true;
  }();
  (void)registered;
  pid_t pid = cached_pid.load(std::memory_order_relaxed);
  // Threads that race here store the same pid, so no lock is needed.
  if (pid == 0) {
    pid = ::getpid();
    cached_pid.store(pid, std::memory_order_relaxed);
  }
  return pid;
}

// "trace-id-<pid>-<y.m.d.h.m.s>" of one second, formatted once per second and thread. The
// cache is trivially destructible, so ids made while the thread ends still find it.
std::string_view SecondPrefix(std::time_t secs) {
  struct Cache {
    std::time_t second = -1;
    pid_t pid = 0;
    std::size_t size = 0;
    char prefix[96];
  };
  thread_local Cache cache;
  pid_t pid = ProcessID();
  // The pid belongs to the key because a forked child inherits this cache and may ask within the
  // same second.
  if (secs != cache.second || pid != cache.pid) {
    std::tm tm{};
    localtime_r(&secs, &tm);
    auto r = fmt::format_to_n(cache.prefix, sizeof cache.prefix, "trace-id-{}-{}.{}.{}.{}.{}.{}", pid,
                              tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    cache.size = std::min(sizeof cache.prefix, r.size);
    cache.second = secs;
    cache.pid = pid;
  }
  return {cache.prefix, cache.size};
}

}  // namespace

std::string NewTraceID() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // The remainder keeps its sign, so a clock before 1970 can give -250, which becomes 750.
  if (millis < 0) millis += 1000;
  std::string_view prefix = SecondPrefix(secs);
  auto n = trace_counter.fetch_add(1, std::memory_order_relaxed) + 1;

  std::string id;
  id.reserve(prefix.size() + 26);
  id += prefix;
  if (millis != 0) {
    // Three digits without their trailing zeros.
    char frac[3] = {static_cast<char>('0' + millis / 100), static_cast<char>('0' + millis / 10 % 10),
                    static_cast<char>('0' + millis % 10)};
    // 120 ms leaves "12" and 7 ms stays "007"; the loop ends because millis is not zero here.
    std::size_t len = 3;
    while (frac[len - 1] == '0') --len;
    id += '.';
    id.append(frac, len);
  }
  id += '-';
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  (void)ec;
  id.append(digits, end);
  return id;
}

httpx::HandlerFunc Trace(std::string prefix) {
  return [prefix = std::move(prefix)](httpx::Request& r) {
    if (!r.Path().starts_with(prefix)) {
      r.Next();
      return;
    }
    const std::string* given = r.RequestHeaders().Lookup(kRequestIDHeader);
    std::string id = given != nullptr && !given->empty() ? *given : NewTraceID();
    r.SetContext(r.Context().WithValue(std::string(kTraceID), id));
    r.SetHeader(std::string(kTraceIDHeader), std::move(id));
    r.Next();
  };
}

}  // namespace tavren::middleware
