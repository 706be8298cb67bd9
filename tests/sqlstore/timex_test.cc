// Time texts in and out, and relative periods against an injected "now".
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "service/timex/timex.h"

namespace tavren::timex {
namespace {

const bool kZone = [] {
  ::setenv("TZ", "Asia/Shanghai", 1);
  ::tzset();
  return true;
}();

using std::chrono::milliseconds;

TEST(TimeText, ReadsByLength) {
  const TimePoint t = LocalTime(2024, 3, 5, 8, 9, 10);
  const std::vector<std::pair<std::string, TimePoint>> good = {
      {"2024-03-05 08:09:10", t},
      {"2024-03-05T08:09:10", t},
      {"2024-03-05T08:09:10+08:00", t},
      {"2024-03-05T08:09:10-05:00", t},  // the offset is checked, not applied
      {"2024-03-05T08:09:10Z", t},
      {"2024-03-05T08:09:10.5Z", t + milliseconds(500)},
      {"2024-03-05T08:09:10.123+08:00", t + milliseconds(123)},
      {"2024-03-05 08:09:10.123456789+08:00", t + std::chrono::microseconds(123456)},
      {"2024-03-05", LocalTime(2024, 3, 5)},
      {"2024-03", LocalTime(2024, 3, 1)},
      {"2024", LocalTime(2024, 1, 1)},
      {"2024-02-29", LocalTime(2024, 2, 29)},
  };
  for (const auto& [text, want] : good) {
    SCOPED_TRACE(text);
    auto got = Parse(text);
    ASSERT_TRUE(got) << got.error().Text();
    EXPECT_EQ(*got, want);
  }
  for (const std::string bad : {"2024-03-05T08:09:10.", "2024-03-05 08:09:10x", "2024-03-05T08:09:10+0800",
                                "2024-03-05T08:09:10.1+08:0", "2024-13-05", "2023-02-29", "2024-03-05 25:00:00",
                                "abcd", "", "2024-03-05T08:09:10+08:00x", "2024/03/05", "2024-03-05T08:09:10+08x00"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Parse(bad));
  }
}

TEST(TimeText, WritesRfc3339InTheLocalZone) {
  const TimePoint t = LocalTime(2024, 3, 5, 8, 9, 10) + milliseconds(999);
  EXPECT_EQ(FormatRFC3339(t), "2024-03-05T08:09:10+08:00");
  // The fraction keeps what is not zero, up to the nanosecond.
  const TimePoint whole = LocalTime(2024, 5, 6, 7, 8, 9);
  EXPECT_EQ(FormatRFC3339Nano(whole + milliseconds(500)), "2024-05-06T07:08:09.5+08:00");
  EXPECT_EQ(FormatRFC3339Nano(whole + std::chrono::nanoseconds(120034567)), "2024-05-06T07:08:09.120034567+08:00");
  EXPECT_EQ(FormatRFC3339Nano(whole), "2024-05-06T07:08:09+08:00");
  EXPECT_EQ(FormatLocal(t), "2024-03-05 08:09:10");
  EXPECT_EQ(FormatLocal(t, true), "2024-03-05 08:09:10.999000");
  auto back = ParseLocal(FormatLocal(t, true));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, t);
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  EXPECT_EQ(FormatRFC3339(TimePoint{}), "1970-01-01T00:00:00Z");
  // Offsets west of UTC and of half an hour.
  const TimePoint instant = TimePoint{} + std::chrono::seconds(1709626150) + std::chrono::microseconds(7);
  ::setenv("TZ", "America/St_Johns", 1);
  ::tzset();
  EXPECT_EQ(FormatRFC3339(instant), "2024-03-05T04:39:10-03:30");
  EXPECT_EQ(FormatLocal(instant, true), "2024-03-05 04:39:10.000007");
  ::setenv("TZ", "Asia/Kolkata", 1);
  ::tzset();
  EXPECT_EQ(FormatRFC3339(instant), "2024-03-05T13:39:10+05:30");
  ::setenv("TZ", "Asia/Shanghai", 1);
  ::tzset();
}

// Both ends of the supported years, through reading, writing and building times.
TEST(TimeText, CoversTheYears0001To9999) {
  struct Case {
    std::string text;
    std::string local;    // FormatLocal with micros
    std::string rfc3339;  // FormatRFC3339
  };
  const std::vector<Case> cases = {
      // Before 1901 the zone's offset is Shanghai's local mean time, +08:05:43.
      {"0001-01-01T00:00:00Z", "0001-01-01 00:00:00.000000", "0001-01-01T00:00:00+08:05"},
      {"0001", "0001-01-01 00:00:00.000000", "0001-01-01T00:00:00+08:05"},
      {"0999-07-08 09:10:11", "0999-07-08 09:10:11.000000", "0999-07-08T09:10:11+08:05"},
      {"1677-09-21", "1677-09-21 00:00:00.000000", "1677-09-21T00:00:00+08:05"},
      {"2262-04-12", "2262-04-12 00:00:00.000000", "2262-04-12T00:00:00+08:00"},
      {"2300-01-01", "2300-01-01 00:00:00.000000", "2300-01-01T00:00:00+08:00"},
      {"9999-12-31", "9999-12-31 00:00:00.000000", "9999-12-31T00:00:00+08:00"},
      {"9999-12-31T23:59:59.999999Z", "9999-12-31 23:59:59.999999", "9999-12-31T23:59:59+08:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto t = Parse(c.text);
    ASSERT_TRUE(t) << t.error().Text();
    EXPECT_EQ(FormatLocal(*t, true), c.local);
    EXPECT_EQ(FormatRFC3339(*t), c.rfc3339);
    auto back = ParseLocal(c.local);
    ASSERT_TRUE(back) << back.error().Text();
    EXPECT_EQ(*back, *t);
  }
  EXPECT_LT(*Parse("0001-01-01"), *Parse("1677-09-20"));
  EXPECT_GT(*Parse("9999-12-31"), *Parse("2262-04-12"));

  // Year 0000 and dates that carry past either end are errors, not other dates.
  for (const std::string bad : {"0000", "0000-12-31", "0000-01-01 00:00:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Parse(bad));
  }
  EXPECT_FALSE(MakeLocal(10000, 1, 1));
  EXPECT_FALSE(MakeLocal(9999, 12, 31, 24));
  EXPECT_FALSE(MakeLocal(1, 1, 0));
  EXPECT_TRUE(MakeLocal(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(LocalTime(12000, 1, 1), LocalTime(9999, 12, 31, 23, 59, 59) + std::chrono::microseconds(999999));
  EXPECT_EQ(LocalTime(-5, 1, 1), LocalTime(1, 1, 1));
}

// Local times are built without mktime; they must land where mktime puts them, in zones
// with daylight saving (half an hour on Lord Howe), a zone east of UTC and UTC itself.
TEST(TimeText, BuildsLocalTimesAsMktimeDoes) {
  struct Zone {
    const char* tz;
    // A wall time the clocks skip, and where mktime takes it.
    std::tm gap;
    const char* gap_lands;
  };
  auto wall = [](int y, int mo, int d, int h, int mi) {
    std::tm tm{};
    tm.tm_year = y - 1900, tm.tm_mon = mo - 1, tm.tm_mday = d, tm.tm_hour = h, tm.tm_min = mi;
    return tm;
  };
  const std::vector<Zone> zones = {
      {"America/New_York", wall(2024, 3, 10, 2, 30), "2024-03-10 03:30:00"},
      {"Europe/London", wall(2024, 3, 31, 1, 15), "2024-03-31 02:15:00"},
      {"Australia/Lord_Howe", wall(2024, 10, 6, 2, 10), "2024-10-06 02:40:00"},
      {"Asia/Shanghai", {}, nullptr},
      {"UTC", {}, nullptr},
  };
  for (const auto& zone : zones) {
    SCOPED_TRACE(zone.tz);
    ::setenv("TZ", zone.tz, 1);
    ::tzset();
    int compared = 0;
    // Every 7 h 13 min from 1890 to 2050, which meets every kind of hour and minute.
    for (std::time_t at = -2524521600; at < 2524608000; at += 7 * 3600 + 13 * 60) {
      std::tm tm{};
      localtime_r(&at, &tm);
      // A wall time that occurs twice (clocks put back) may be either instant.
      std::tm near{};
      bool ambiguous = false;
      for (std::time_t d : {-3600, -1800, 1800, 3600}) {
        const std::time_t other = at + d;
        localtime_r(&other, &near);
        ambiguous = ambiguous || (near.tm_hour == tm.tm_hour && near.tm_min == tm.tm_min && near.tm_mday == tm.tm_mday);
      }
      if (ambiguous) continue;
      auto built = MakeLocal(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
      ASSERT_TRUE(built);
      ASSERT_EQ(std::chrono::duration_cast<std::chrono::seconds>(built->time_since_epoch()).count(), at)
          << FormatLocal(*built);
      ++compared;
    }
    EXPECT_GT(compared, 180000);
    // Fields out of range carry over: month 14 of 2023, day 0, hour 25.
    auto carried = MakeLocal(2023, 14, 0, 25, 61, 61);
    ASSERT_TRUE(carried);
    EXPECT_EQ(FormatLocal(*carried), "2024-02-01 02:02:01");
    if (zone.gap_lands != nullptr) {
      std::tm gap = zone.gap;
      gap.tm_isdst = -1;
      const std::time_t by_mktime = std::mktime(&gap);
      const std::tm& g = zone.gap;
      auto built = MakeLocal(g.tm_year + 1900, g.tm_mon + 1, g.tm_mday, g.tm_hour, g.tm_min);
      ASSERT_TRUE(built);
      EXPECT_EQ(FormatLocal(*built), zone.gap_lands);
      EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(built->time_since_epoch()).count(), by_mktime);
    }
  }
  ::setenv("TZ", "Asia/Shanghai", 1);
  ::tzset();
}

// Periods reaching the ends of the years are in ExpandAgainstNow; these leave them.
TEST(RelativePeriods, SayWhenTheyLeaveTheYears) {
  const TimePoint now = LocalTime(2024, 5, 15, 10, 30, 15);
  for (const std::string out : {"前2024年", "后7976年", "后99999999999999年", "前9000000000000秒", "前24281月", "后96000月当前",
                                "后3000000周"}) {
    SCOPED_TRACE(out);
    EXPECT_EQ(ExpandRelative(out, now).kind, Expansion::kOutOfRange);
  }
  // At the last year, next year is outside.
  EXPECT_EQ(ExpandRelative("明年", LocalTime(9999, 6, 1)).kind, Expansion::kOutOfRange);
  auto x = ExpandRelative("今天", LocalTime(9999, 12, 30, 12));
  ASSERT_EQ(x.kind, Expansion::kRange);
  EXPECT_EQ(x.end, LocalTime(9999, 12, 31));
}

TEST(RelativePeriods, ExpandAgainstNow) {
  // Wednesday 15 May 2024, 10:30:15.5 local time.
  const TimePoint now = LocalTime(2024, 5, 15, 10, 30, 15) + milliseconds(500);
  const TimePoint cut = LocalTime(2024, 5, 15, 10, 30, 15);
  auto d = [](int y, int m, int day, int h = 0, int mi = 0, int s = 0) { return LocalTime(y, m, day, h, mi, s); };
  struct Case {
    std::string text;
    TimePoint start, end;
  };
  const std::vector<Case> ranges = {
      {"今天", d(2024, 5, 15), d(2024, 5, 16)},
      {"昨天", d(2024, 5, 14), d(2024, 5, 15)},
      {"明天", d(2024, 5, 16), d(2024, 5, 17)},
      {"本周", d(2024, 5, 13), d(2024, 5, 20)},
      {"上周", d(2024, 5, 6), d(2024, 5, 13)},
      {"今年", d(2024, 1, 1), d(2025, 1, 1)},
      {"去年", d(2023, 1, 1), d(2024, 1, 1)},
      {"明年", d(2025, 1, 1), d(2026, 1, 1)},
      {"前3天", d(2024, 5, 12), d(2024, 5, 15)},
      {"后2天", d(2024, 5, 15), d(2024, 5, 17)},
      {"前2周", d(2024, 4, 29), d(2024, 5, 13)},
      {"前2月", d(2024, 3, 1), d(2024, 5, 1)},
      {"前1季度", d(2024, 1, 1), d(2024, 4, 1)},
      {"后1季度", d(2024, 4, 1), d(2024, 7, 1)},
      {"前1年", d(2023, 1, 1), d(2024, 1, 1)},
      {"前2时", d(2024, 5, 15, 8), d(2024, 5, 15, 10)},
      {"后5分", d(2024, 5, 15, 10, 30), d(2024, 5, 15, 10, 35)},
      {"前10秒", cut - std::chrono::seconds(10), now},
      {"后10秒", now, cut + std::chrono::seconds(10)},
      {"前3天当前", d(2024, 5, 12, 10, 30, 15), now},
      {"后1月当前", now, d(2024, 6, 15, 10, 30, 15)},
      {"前2时当前", d(2024, 5, 15, 8, 30, 15), now},
      {"当前月", d(2024, 5, 1), d(2024, 6, 1)},
      {"当前周", d(2024, 5, 13), d(2024, 5, 20)},
      {"当前季度", d(2024, 4, 1), d(2024, 7, 1)},
      {"当前秒", now, cut + std::chrono::seconds(1)},
      // Past 2262 and back to the year 0001; counts beyond what an int field of the
      // calendar holds.
      {"后300年", d(2024, 1, 1), d(2324, 1, 1)},
      {"前2023年", d(1, 1, 1), d(2024, 1, 1)},
      {"后7975年", d(2024, 1, 1), d(9999, 1, 1)},
      {"前24276月", d(1, 5, 1), d(2024, 5, 1)},
      {"后3000000000秒", now, cut + std::chrono::seconds(3000000000LL)},
      {"后1000000000分当前", now, cut + std::chrono::minutes(1000000000LL)},
  };
  for (const auto& c : ranges) {
    SCOPED_TRACE(c.text);
    auto x = ExpandRelative(c.text, now);
    ASSERT_EQ(x.kind, Expansion::kRange);
    EXPECT_EQ(FormatLocal(x.start, true), FormatLocal(c.start, true));
    EXPECT_EQ(FormatLocal(x.end, true), FormatLocal(c.end, true));
  }

  // A rolling month from the 31st carries a missing day into the next month.
  auto x = ExpandRelative("前1月当前", d(2024, 3, 31, 12));
  ASSERT_EQ(x.kind, Expansion::kRange);
  EXPECT_EQ(FormatLocal(x.start), "2024-03-02 12:00:00");

  EXPECT_EQ(ExpandRelative("前3刻", now).kind, Expansion::kEmptyRange);
  EXPECT_EQ(ExpandRelative("当前刻", now).kind, Expansion::kEmptyRange);
  EXPECT_EQ(ExpandRelative("前1.5天", now).kind, Expansion::kUnchanged);
  EXPECT_EQ(ExpandRelative("前1.5天", now).error, "\"1.5\" is not a whole number");
  EXPECT_EQ(ExpandRelative("前天", now).kind, Expansion::kUnchanged);
  EXPECT_EQ(ExpandRelative("hello", now).kind, Expansion::kUnchanged);
  x = ExpandRelative("2024-05-01", now);
  ASSERT_EQ(x.kind, Expansion::kAbsolute);
  EXPECT_EQ(x.start, d(2024, 5, 1));
}

}  // namespace
}  // namespace tavren::timex
