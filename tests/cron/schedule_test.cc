// Next-time computation of cron expressions, in a fixed zone without daylight saving.
#include "service/cron/schedule.h"

#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavren::cron {
namespace {

class ScheduleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("TZ", "CST-8", 1);  // UTC+8 all year
    ::tzset();
  }

  static TimePoint At(const std::string& text) {
    Civil c;
    EXPECT_EQ(std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &c.year, &c.month, &c.day, &c.hour, &c.minute,
                          &c.second),
              6)
        << text;
    auto t = FromLocal(c);
    EXPECT_TRUE(t.has_value()) << text;
    return t.value_or(TimePoint{});
  }

  // The next `count` firings after `from`, formatted; stops early when there is none.
  static std::vector<std::string> Runs(const Schedule& s, const std::string& from, int count) {
    std::vector<std::string> out;
    TimePoint t = At(from);
    for (int i = 0; i < count; ++i) {
      auto next = s.Next(t);
      if (!next) break;
      out.push_back(FormatLocal(*next));
      t = *next;
    }
    return out;
  }
};

struct Case {
  std::string expression;
  std::string from;
  std::vector<std::string> want;
};

TEST_F(ScheduleTest, NextRuns) {
  const std::vector<Case> cases = {
      // Steps.
      {"*/10 * * * * *", "2024-05-01 12:00:03", {"2024-05-01 12:00:10", "2024-05-01 12:00:20", "2024-05-01 12:00:30"}},
      {"*/10 * * * * *", "2024-05-01 23:59:55", {"2024-05-02 00:00:00", "2024-05-02 00:00:10"}},
      {"5-50/15 * * * * *", "2024-05-01 12:00:00", {"2024-05-01 12:00:05", "2024-05-01 12:00:20",
                                                    "2024-05-01 12:00:35", "2024-05-01 12:00:50",
                                                    "2024-05-01 12:01:05"}},
      {"0 45/5 * * * *", "2024-05-01 12:50:00", {"2024-05-01 12:55:00", "2024-05-01 13:45:00"}},
      {"0 0 8,12-13 * * *", "2024-05-01 12:30:00", {"2024-05-01 13:00:00", "2024-05-02 08:00:00"}},
      // Month ends: the 31st skips the short months; year rollover.
      {"0 0 0 31 * *", "2024-01-31 00:00:00", {"2024-03-31 00:00:00", "2024-05-31 00:00:00", "2024-07-31 00:00:00"}},
      {"0 0 0 1 1 *", "2024-12-31 23:59:59", {"2025-01-01 00:00:00", "2026-01-01 00:00:00"}},
      // February 29 only in leap years; 2100 is not one.
      {"0 0 0 29 2 ?", "2024-03-01 00:00:00", {"2028-02-29 00:00:00", "2032-02-29 00:00:00"}},
      {"0 0 0 29 2 ?", "2097-01-01 00:00:00", {"2104-02-29 00:00:00"}},
      // Impossible dates end the search instead of looping.
      {"0 0 0 30 2 ?", "2024-01-01 00:00:00", {}},
      {"0 0 0 31 4,6,9,11 *", "2024-01-01 00:00:00", {}},
      // Names, any case.
      {"0 0 12 * JAN-mar sat,SUN", "2024-03-29 00:00:00", {"2024-03-30 12:00:00", "2024-03-31 12:00:00",
                                                            "2025-01-04 12:00:00"}},
      // Day of month and day of week both restricted: either matches (2024-01-01 is a Monday).
      {"0 0 0 1,15 * MON", "2024-01-01 00:00:00", {"2024-01-08 00:00:00", "2024-01-15 00:00:00",
                                                   "2024-01-22 00:00:00", "2024-01-29 00:00:00",
                                                   "2024-02-01 00:00:00"}},
      // One of them a wildcard: both must match.
      {"0 0 0 ? * 1", "2024-01-01 00:00:00", {"2024-01-08 00:00:00", "2024-01-15 00:00:00"}},
      {"0 0 0 */10 * 1", "2024-01-01 00:00:00", {"2024-01-08 00:00:00", "2024-01-11 00:00:00"}},
      // Descriptors.
      {"@yearly", "2024-06-01 00:00:00", {"2025-01-01 00:00:00"}},
      {"@annually", "2024-06-01 00:00:00", {"2025-01-01 00:00:00"}},
      {"@monthly", "2024-01-31 10:00:00", {"2024-02-01 00:00:00", "2024-03-01 00:00:00"}},
      {"@weekly", "2024-01-01 00:00:00", {"2024-01-07 00:00:00", "2024-01-14 00:00:00"}},
      {"@daily", "2024-02-28 00:00:00", {"2024-02-29 00:00:00", "2024-03-01 00:00:00"}},
      {"@midnight", "2024-02-28 00:00:00", {"2024-02-29 00:00:00"}},
      {"@hourly", "2024-02-28 23:00:00", {"2024-02-29 00:00:00", "2024-02-29 01:00:00"}},
      {"@every 1h30m", "2024-02-28 23:00:00", {"2024-02-29 00:30:00", "2024-02-29 02:00:00"}},
      {"@every 10s", "2024-02-28 23:00:05", {"2024-02-28 23:00:15", "2024-02-28 23:00:25"}},
      {"@every 1.5s", "2024-02-28 23:00:05", {"2024-02-28 23:00:06"}},
      {"@every 300ms", "2024-02-28 23:00:05", {"2024-02-28 23:00:06"}},
      // An interval that ends past 2262, the last year a time point holds: no firing.
      {"@every 2500000h", "2024-02-28 23:00:05", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression + " from " + c.from);
    auto s = Parse(c.expression);
    ASSERT_TRUE(s.has_value()) << s.error().Text();
    EXPECT_EQ(Runs(**s, c.from, static_cast<int>(c.want.size()) + (c.want.empty() ? 1 : 0)), c.want);
  }
}

TEST_F(ScheduleTest, ExtendedRuns) {
  const std::vector<Case> cases = {
      // L: the last day of every month, leap years included.
      {"0 0 2 L * ?", "2024-01-15 00:00:00", {"2024-01-31 02:00:00", "2024-02-29 02:00:00", "2024-03-31 02:00:00",
                                              "2024-04-30 02:00:00"}},
      {"0 0 2 L * ?", "2023-02-01 00:00:00", {"2023-02-28 02:00:00"}},
      {"0 0 2 L 2 ?", "2099-03-01 00:00:00", {"2100-02-28 02:00:00"}},
      {"0 0 2 L 2 ?", "2103-03-01 00:00:00", {"2104-02-29 02:00:00"}},
      {"0 0 2 L * ?", "2024-01-31 02:00:00", {"2024-02-29 02:00:00"}},
      {"0 0 2 L * ? *", "2024-01-15 00:00:00", {"2024-01-31 02:00:00", "2024-02-29 02:00:00"}},
      {"0 0 2 L * ? ?", "2024-01-15 00:00:00", {"2024-01-31 02:00:00"}},
      // L with a weekday: the last day must also be that weekday (2024-03-31 is a Sunday).
      {"0 0 2 L * SUN", "2024-01-01 00:00:00", {"2024-03-31 02:00:00", "2024-06-30 02:00:00"}},
      // L with a year list.
      {"0 0 2 L * ? 2030", "2025-06-01 00:00:00", {"2030-01-31 02:00:00", "2030-02-28 02:00:00"}},
      {"0 0 2 L * ? 2030", "2030-12-31 02:00:00", {}},
      // Years past 2262, the last a time point holds, never come (found by cron_fuzz).
      {"0 0 0 * * ? 9999", "2024-01-01 00:00:00", {}},
      {"0 0 0 * * ? 2263-9999", "2024-01-01 00:00:00", {}},
      {"0 0 0 L * ? 2262,2300", "2262-03-01 00:00:00", {"2262-03-31 00:00:00"}},
      // Year range: every day of 2025 and 2026 only.
      {"0 30 8 * * ? 2025-2026", "2024-12-31 09:00:00", {"2025-01-01 08:30:00", "2025-01-02 08:30:00"}},
      {"0 30 8 * * ? 2025-2026", "2026-12-30 09:00:00", {"2026-12-31 08:30:00"}},
      // Year list: every hour of 2025 and 2027, nothing in 2026.
      {"0 0 * * * ? 2025,2027", "2025-12-31 22:30:00", {"2025-12-31 23:00:00", "2027-01-01 00:00:00",
                                                        "2027-01-01 01:00:00"}},
      {"0 0 * * * ? 2027,2025", "2020-01-01 00:00:00", {"2025-01-01 00:00:00"}},
      // A range that does not name exactly two years does not restrict.
      {"0 0 0 1 1 ? 2025-2026-2027", "2030-06-01 00:00:00", {"2031-01-01 00:00:00"}},
      {"0 0 0 1 1 ? 2025-", "2030-06-01 00:00:00", {"2031-01-01 00:00:00"}},
      // A reversed range names no year.
      {"0 0 0 1 1 ? 2026-2025", "2020-06-01 00:00:00", {}},
      // List parts that are not integers are dropped; none left: no restriction.
      {"0 0 0 1 1 ? 2025,x", "2020-06-01 00:00:00", {"2025-01-01 00:00:00"}},
      {"0 0 0 1 1 ? x", "2030-06-01 00:00:00", {"2031-01-01 00:00:00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression + " from " + c.from);
    auto s = ParseExt(c.expression);
    ASSERT_TRUE(s.has_value()) << s.error().Text();
    EXPECT_EQ(Runs(**s, c.from, static_cast<int>(c.want.size()) + (c.want.empty() ? 1 : 0)), c.want);
  }
}

// Random expressions against a plain scan of every minute of a leap year.
TEST_F(ScheduleTest, AgreesWithAMinuteByMinuteScan) {
  using namespace std::chrono;
  std::mt19937 rng(20240229);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // A random field text and the set of values it names; `star` when it is "*" or "?".
  auto field = [&](int lo, int hi, std::uint64_t& set, bool& star) {
    set = 0;
    star = false;
    switch (uniform(0, 4)) {
      case 0:
        star = true;
        for (int v = lo; v <= hi; ++v) set |= std::uint64_t{1} << v;
        return std::string(uniform(0, 1) ? "*" : "?");
      case 1: {
        int v = uniform(lo, hi);
        set |= std::uint64_t{1} << v;
        return std::to_string(v);
      }
      case 2: {
        std::string text;
        for (int i = uniform(2, 3); i > 0; --i) {
          int v = uniform(lo, hi);
          set |= std::uint64_t{1} << v;
          text += (text.empty() ? "" : ",") + std::to_string(v);
        }
        return text;
      }
      default: {
        int a = uniform(lo, hi), b = uniform(a, hi), step = uniform(1, 7);
        for (int v = a; v <= b; v += step) set |= std::uint64_t{1} << v;
        return std::to_string(a) + "-" + std::to_string(b) + "/" + std::to_string(step);
      }
    }
  };
  const sys_seconds start = time_point_cast<seconds>(At("2024-01-01 00:00:00"));
  const sys_seconds end = time_point_cast<seconds>(At("2025-01-01 00:00:00"));
  constexpr std::size_t kFirings = 400;
  for (int round = 0; round < 30; ++round) {
    std::uint64_t sec, min, hour, dom, mon, dow;
    bool star, dom_star, dow_star;
    std::string text = field(0, 59, sec, star);
    text += " " + field(0, 59, min, star);
    text += " " + field(0, 23, hour, star);
    text += " " + field(1, 31, dom, dom_star);
    text += " " + field(1, 12, mon, star);
    text += " " + field(0, 6, dow, dow_star);
    SCOPED_TRACE(text);

    std::vector<sys_seconds> want;
    for (sys_seconds m = start; m < end && want.size() < kFirings; m += minutes(1)) {
      const auto local = m + hours(8);  // the fixed zone of this suite
      const auto day = floor<days>(local);
      const year_month_day ymd(day);
      const hh_mm_ss hms(local - day);
      const bool dom_ok = (dom >> static_cast<unsigned>(ymd.day())) & 1;
      const bool dow_ok = (dow >> weekday(day).c_encoding()) & 1;
      const bool day_ok = dom_star || dow_star ? dom_ok && dow_ok : dom_ok || dow_ok;
      if (!day_ok || !((mon >> static_cast<unsigned>(ymd.month())) & 1) || !((hour >> hms.hours().count()) & 1) ||
          !((min >> hms.minutes().count()) & 1)) {
        continue;
      }
      for (int s = 0; s < 60 && want.size() < kFirings; ++s) {
        if ((sec >> s) & 1) want.push_back(m + seconds(s));
      }
    }

    auto schedule = Parse(text);
    ASSERT_TRUE(schedule.has_value()) << schedule.error().Text();
    std::vector<sys_seconds> got;
    TimePoint t = start - seconds(1);
    while (got.size() < kFirings) {
      auto next = (*schedule)->Next(t);
      if (!next || *next >= end) break;
      got.push_back(time_point_cast<seconds>(*next));
      t = *next;
    }
    EXPECT_EQ(got, want);
  }
}

TEST_F(ScheduleTest, SplitExt) {
  ExtExpression e = SplitExt("0 0 2 L * ? 2025-2026");
  EXPECT_EQ(e.expression, "0 0 2 * * ?");
  EXPECT_TRUE(e.last_day);
  EXPECT_EQ(e.year_mode, ExtExpression::YearMode::kRange);
  EXPECT_EQ(e.years, (std::vector<int>{2025, 2026}));
  EXPECT_TRUE(e.YearAllowed(2026));
  EXPECT_FALSE(e.YearAllowed(2027));

  e = SplitExt("0 0 * * * ? 2025,2027");
  EXPECT_EQ(e.year_mode, ExtExpression::YearMode::kList);
  EXPECT_FALSE(e.YearAllowed(2026));
  EXPECT_TRUE(e.YearAllowed(2027));

  // Without seven fields the rest is handed on as it stands, "L" replaced.
  EXPECT_EQ(SplitExt("0 0 2 L *").expression, "0 0 2 * *");
  EXPECT_EQ(SplitExt("@every 10s").expression, "@every 10s");
}

TEST_F(ScheduleTest, RefusedExpressions) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0 2 * * *", "expected exactly 6 fields (seconds minutes hours day-of-month month day-of-week), found 5"},
      {"0 0 2 L *", "expected exactly 6 fields"},
      {"0 0 2 * * ? 2025 x", "found 8"},
      {"", "empty cron expression"},
      {"60 * * * * *", "invalid seconds field \"60\": 60 is out of range 0-59"},
      {"* 60 * * * *", "invalid minutes field"},
      {"* * 24 * * *", "invalid hours field"},
      {"* * * 0 * *", "invalid day-of-month field"},
      {"* * * * 13 *", "invalid month field"},
      {"* * * * * 7", "invalid day-of-week field"},
      {"5-1 * * * * *", "range 5-1 runs backwards"},
      {"*/0 * * * * *", "must be at least 1"},
      {"*/-10 * * * * *", "step \"-10\" is not a number"},
      {"1-2-3 * * * * *", "too many hyphens"},
      {"*/2/3 * * * * *", "too many slashes"},
      {"1,,2 * * * * *", "empty list element"},
      {"a * * * * *", "\"a\" is not a number"},
      {"* * * * foo *", "neither a number nor a name"},
      {"@fortnightly", "unrecognized descriptor"},
      {"@daily extra", "unrecognized descriptor"},
      {"@every", "takes one duration"},
      {"@every 10x", "unknown unit"},
      {"@every 0s", "must be positive"},
      {"@every -5s", "must be positive"},
  };
  for (const auto& [expression, message] : cases) {
    SCOPED_TRACE(expression);
    auto s = ParseExt(expression);
    ASSERT_FALSE(s.has_value());
    EXPECT_NE(s.error().Text().find(message), std::string::npos) << s.error().Text();
  }
}

}  // namespace
}  // namespace tavren::cron
