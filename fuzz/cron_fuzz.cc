// Cron expressions, as callers write them into an instance's "autoReload" settings: parsed
// the way AddFuncExt parses them, then the next firings computed from fixed instants in a
// zone without and a zone with daylight saving. Each firing must lie strictly after the
// instant it was asked for, on a whole second.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "service/cron/schedule.h"

namespace {

using namespace std::chrono;

void NextFirings(const tavren::cron::Schedule& schedule) {
  // 1999-12-31 23:59:59 UTC, 2023-11-14 22:13:20 UTC, 2038-01-19 03:14:07 UTC
  for (std::int64_t start : {946684799LL, 1700000000LL, 2147483647LL}) {
    tavren::cron::TimePoint t{seconds(start)};
    for (int i = 0; i < 6; ++i) {
      auto next = schedule.Next(t);
      if (!next) break;
      FUZZ_CHECK(*next > t, "a firing at or before the instant asked from");
      FUZZ_CHECK(next->time_since_epoch() % seconds(1) == nanoseconds(0), "a firing off the whole second");
      t = *next;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view spec(reinterpret_cast<const char*>(data), size);
  for (const char* zone : {"CST-8", "EST5EDT,M3.2.0,M11.1.0"}) {
    setenv("TZ", zone, 1);
    tzset();
    auto ext = tavren::cron::SplitExt(spec);
    for (int year : ext.years) (void)ext.NextAllowedYear(year);
    if (auto schedule = tavren::cron::ParseExt(spec)) NextFirings(**schedule);
    if (auto schedule = tavren::cron::Parse(spec)) NextFirings(**schedule);
  }
  return 0;
}
