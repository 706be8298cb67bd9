#include "service/timex/timex.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <regex>

#include <fmt/format.h>

#include "service/logger/logger.h"

namespace tavren::timex {
namespace {

using std::chrono::system_clock;
using Micros = std::chrono::microseconds;
using Seconds = std::chrono::seconds;

std::tm ToLocalTm(TimePoint t) {
  const std::time_t secs = std::chrono::floor<Seconds>(t).time_since_epoch().count();
  std::tm tm{};
  localtime_r(&secs, &tm);
  return tm;
}

// Days from 1970-01-01 to the first of month `m` (1-12) of year `y`, proleptic Gregorian.
long long DaysFromCivil(long long y, unsigned m) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

long long FloorDiv(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The proleptic Gregorian year of day `days` counted from 1970-01-01.
long long YearOfDay(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const auto doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  return static_cast<long long>(yoe) + era * 400 + (mp >= 10 ? 1 : 0);
}

// The local zone's offset from UTC at `secs`; false when the C library cannot convert it.
bool OffsetAt(std::time_t secs, long* offset) {
  std::tm tm{};
  if (localtime_r(&secs, &tm) == nullptr) return false;
  *offset = tm.tm_gmtoff;
  return true;
}

// The instant of broken-down local time `tm`, whose out-of-range fields carry over as
// calendar arithmetic does. Empty when it lies outside the supported years.
//
// mktime would do this, but it re-reads the zone (tzset: a stat of /etc/localtime under
// the C library's global zone lock) on every call, which serialises every thread that
// reads times; the fields are added up here and only the zone's offset is asked for
// (localtime_r, which keeps the loaded zone). A wall time in a gap (clocks put forward)
// takes the offset before the change, as mktime does: 02:30 becomes 03:30.
std::optional<TimePoint> FromTm(const std::tm& tm) {
  long long year = tm.tm_year + 1900LL + tm.tm_mon / 12;
  int mon = tm.tm_mon % 12;
  if (mon < 0) {
    mon += 12;
    --year;
  }
  // Far outside the supported years whatever the other fields add (each is an int).
  if (year < kMinYear - 1000 || year > kMaxYear + 1000) return std::nullopt;
  const long long wall = (DaysFromCivil(year, static_cast<unsigned>(mon) + 1) + tm.tm_mday - 1LL) * 86400 +
                         tm.tm_hour * 3600LL + tm.tm_min * 60LL + tm.tm_sec;
  // The instant t with t + offset(t) == wall: two steps settle it, except in a gap, where
  // the two candidates alternate and the later one is wall minus the earlier offset.
  long off = 0;
  if (!OffsetAt(static_cast<std::time_t>(wall), &off)) return std::nullopt;
  const std::time_t first = static_cast<std::time_t>(wall - off);
  if (!OffsetAt(first, &off)) return std::nullopt;
  std::time_t secs = static_cast<std::time_t>(wall - off);
  long long local_year = 0;
  if (secs == first) {
    // secs + offset(secs) == wall: its local time is the wall time itself.
    local_year = YearOfDay(FloorDiv(wall, 86400));
  } else {
    if (!OffsetAt(secs, &off)) return std::nullopt;
    if (static_cast<std::time_t>(wall - off) != secs) secs = std::max(secs, first);
    std::tm local{};
    if (localtime_r(&secs, &local) == nullptr) return std::nullopt;
    local_year = local.tm_year + 1900LL;
  }
  if (local_year < kMinYear || local_year > kMaxYear) return std::nullopt;
  return TimePoint(Seconds(secs));
}

TimePoint CutToSecond(TimePoint t) { return std::chrono::floor<Seconds>(t); }

// Writes 0-99 as two digits at `at`.
void TwoDigits(char* at, long v) {
  at[0] = static_cast<char>('0' + v / 10);
  at[1] = static_cast<char>('0' + v % 10);
}

// "YYYY-MM-DD<sep>HH:MM:SS" with a four-digit year (strftime's %Y does not pad). Written
// digit by digit: every listed time goes through here.
std::string DateTime(const std::tm& tm, char sep) {
  const int year = tm.tm_year + 1900;
  if (year < 0 || year > 9999) {
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", year, tm.tm_mon + 1, tm.tm_mday, sep, tm.tm_hour,
                       tm.tm_min, tm.tm_sec);
  }
  std::string out(19, '-');
  TwoDigits(&out[0], year / 100);
  TwoDigits(&out[2], year % 100);
  TwoDigits(&out[5], tm.tm_mon + 1);
  TwoDigits(&out[8], tm.tm_mday);
  out[10] = sep;
  TwoDigits(&out[11], tm.tm_hour);
  out[13] = ':';
  TwoDigits(&out[14], tm.tm_min);
  out[16] = ':';
  TwoDigits(&out[17], tm.tm_sec);
  return out;
}

bool Digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int Num(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysIn(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

// The microseconds a fraction's digits stand for: the first six, padded with zeros.
long FractionMicros(std::string_view digits) {
  std::string six(digits.substr(0, 6));
  six.resize(6, '0');
  return Num(six);
}

errors::Error Bad(std::string_view text, std::string_view why) {
  return errors::Newf("parsing time \"{}\": {}", text, why);
}

}  // namespace

TimePoint Now() { return std::chrono::floor<Micros>(system_clock::now()); }

Clock SystemClock() {
  return [] { return Now(); };
}

errors::Result<TimePoint> MakeLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  if (auto t = FromTm(tm)) return *t;
  return errors::Fail(errors::Newf("time {:04}-{:02}-{:02} {:02}:{:02}:{:02} is outside the years {:04}-{:04}", year,
                                   month, day, hour, minute, second, kMinYear, kMaxYear));
}

bool InRange(TimePoint t) {
  const long long year = ToLocalTm(t).tm_year + 1900LL;
  return year >= kMinYear && year <= kMaxYear;
}

TimePoint LocalTime(int year, int month, int day, int hour, int minute, int second) {
  if (auto t = MakeLocal(year, month, day, hour, minute, second)) return *t;
  // Both ends exist in every zone: clamp to the nearer one.
  if (year * 12LL + month - 1 < kMinYear * 12LL) return *MakeLocal(kMinYear, 1, 1);
  return *MakeLocal(kMaxYear, 12, 31, 23, 59, 59) + Micros(999999);
}

errors::Result<TimePoint> Parse(std::string_view text) {
  const std::size_t n = text.size();
  const bool has_t = text.find('T') != std::string_view::npos;
  const bool has_z = text.find('Z') != std::string_view::npos;
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  long micros = 0;

  auto date = [&](std::string_view s, int parts) -> bool {
    if (!Digits(s.substr(0, 4))) return false;
    year = Num(s.substr(0, 4));
    if (year < kMinYear) return false;
    if (parts >= 2) {
      if (s[4] != '-' || !Digits(s.substr(5, 2))) return false;
      month = Num(s.substr(5, 2));
      if (month < 1 || month > 12) return false;
    }
    if (parts >= 3) {
      if (s[7] != '-' || !Digits(s.substr(8, 2))) return false;
      day = Num(s.substr(8, 2));
      if (day < 1 || day > DaysIn(year, month)) return false;
    }
    return true;
  };
  auto date_time = [&](std::string_view s) -> bool {
    if (!date(s, 3)) return false;
    if (s[10] != (has_t ? 'T' : ' ')) return false;
    if (!Digits(s.substr(11, 2)) || s[13] != ':' || !Digits(s.substr(14, 2)) || s[16] != ':' ||
        !Digits(s.substr(17, 2)))
      return false;
    hour = Num(s.substr(11, 2));
    minute = Num(s.substr(14, 2));
    second = Num(s.substr(17, 2));
    return hour < 24 && minute < 60 && second < 60;
  };
  auto fraction = [&](std::string_view s) -> bool {  // s = ".ddd"
    if (s.size() < 2 || s[0] != '.' || !Digits(s.substr(1))) return false;
    micros = FractionMicros(s.substr(1));
    return true;
  };
  auto offset = [&](std::string_view s) -> bool {  // s = "+hh:mm"
    return s.size() == 6 && (s[0] == '+' || s[0] == '-') && Digits(s.substr(1, 2)) && s[3] == ':' &&
           Digits(s.substr(4, 2)) && Num(s.substr(1, 2)) < 24 && Num(s.substr(4, 2)) < 60;
  };

  bool ok = false;
  if (n == 4) {
    ok = date(text, 1);
  } else if (n == 7) {
    ok = date(text, 2);
  } else if (n == 10) {
    ok = date(text, 3);
  } else if (n == 19) {
    ok = date_time(text);
  } else if (!has_z && n == 25) {
    ok = date_time(text.substr(0, 19)) && offset(text.substr(19));
  } else if (!has_z && n >= 27) {
    ok = date_time(text.substr(0, 19)) && fraction(text.substr(19, n - 25)) && offset(text.substr(n - 6));
  } else if (has_z && n == 20) {
    ok = date_time(text.substr(0, 19)) && text[19] == 'Z';
  } else if (has_z && n >= 22) {
    ok = date_time(text.substr(0, 19)) && fraction(text.substr(19, n - 20)) && text[n - 1] == 'Z';
  } else {
    return errors::Fail(Bad(text, "unsupported length"));
  }
  if (!ok) return errors::Fail(Bad(text, "does not match the layout"));
  auto t = MakeLocal(year, month, day, hour, minute, second);
  if (!t) return errors::Fail(Bad(text, t.error().Text()));
  return *t + Micros(micros);
}

std::string FormatRFC3339(TimePoint t) {
  const std::tm tm = ToLocalTm(t);
  std::string out = DateTime(tm, 'T');
  long off = tm.tm_gmtoff;
  if (off == 0) return out + "Z";
  const char sign = off < 0 ? '-' : '+';
  off = off < 0 ? -off : off;
  char zone[6] = {sign, '0', '0', ':', '0', '0'};
  TwoDigits(zone + 1, off / 3600);  // offsets are under a day
  TwoDigits(zone + 4, (off % 3600) / 60);
  return out.append(zone, sizeof zone);
}

std::string FormatRFC3339Nano(NanoTimePoint t) {
  const auto second = std::chrono::floor<std::chrono::seconds>(t);
  std::string out = FormatRFC3339(std::chrono::time_point_cast<std::chrono::microseconds>(second));
  const auto ns = (t - second).count();
  if (ns == 0) return out;
  std::string fraction = fmt::format(".{:09}", ns);
  while (fraction.back() == '0') fraction.pop_back();
  return out.insert(19, fraction);
}

std::string FormatLocal(TimePoint t, bool micros) {
  std::string out = DateTime(ToLocalTm(t), ' ');
  if (!micros) return out;
  long us = static_cast<long>((t - CutToSecond(t)).count());
  char fraction[7] = {'.'};
  for (int i = 6; i >= 1; --i, us /= 10) fraction[i] = static_cast<char>('0' + us % 10);
  return out.append(fraction, sizeof fraction);
}

std::string FormatLocalSeconds(std::int64_t seconds) {
  const std::time_t secs = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&secs, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

errors::Result<TimePoint> ParseLocal(std::string_view text) {
  if (text.size() >= 19) {
    std::string s(text.substr(0, 19));
    s[10] = ' ';
    std::string_view rest = text.substr(19);
    long micros = 0;
    if (!rest.empty() && rest[0] == '.') {
      const std::size_t end = std::min(rest.find_first_not_of("0123456789", 1), rest.size());
      micros = FractionMicros(rest.substr(1, end - 1));
      rest = rest.substr(end);
    }
    if (rest.empty() || rest == "Z" || (rest.size() >= 3 && (rest[0] == '+' || rest[0] == '-'))) {
      auto t = Parse(s);
      if (t) return *t + Micros(micros);
    }
  }
  return Parse(text);
}

namespace {

enum class Unit { kSecond, kMinute, kHour, kDay, kWeek, kMonth, kQuarter, kYear, kUnknown };

Unit UnitOf(std::string_view s) {
  if (s == "秒") return Unit::kSecond;
  if (s == "分") return Unit::kMinute;
  if (s == "时") return Unit::kHour;
  if (s == "天") return Unit::kDay;
  if (s == "周") return Unit::kWeek;
  if (s == "月") return Unit::kMonth;
  if (s == "季度") return Unit::kQuarter;
  if (s == "年") return Unit::kYear;
  return Unit::kUnknown;
}

// The beginning of the unit that holds `now`, as broken-down local time.
std::tm BeginOf(Unit u, TimePoint now) {
  std::tm tm = ToLocalTm(now);
  switch (u) {
    case Unit::kYear: tm.tm_mon = 0; [[fallthrough]];
    case Unit::kMonth: tm.tm_mday = 1; [[fallthrough]];
    case Unit::kDay: tm.tm_hour = 0; [[fallthrough]];
    case Unit::kHour: tm.tm_min = 0; [[fallthrough]];
    case Unit::kMinute: tm.tm_sec = 0; break;
    case Unit::kQuarter:
      tm.tm_mon = tm.tm_mon / 3 * 3;
      tm.tm_mday = 1;
      tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
      break;
    case Unit::kWeek:
      tm.tm_mday -= (tm.tm_wday + 6) % 7;
      tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
      break;
    default: break;
  }
  return tm;
}

// Moves broken-down local time by n units (calendar arithmetic through FromTm). Empty when
// the result leaves the supported years. FromTm adds its fields up linearly, so seconds,
// minutes and hours are carried into days first to keep every field inside an int.
std::optional<TimePoint> Shift(std::tm tm, Unit u, long long n) {
  // More units than the supported years hold always leave them.
  constexpr long long kYears = kMaxYear - kMinYear + 1;
  constexpr long long kDays = kYears * 366;
  long long limit = 0;
  switch (u) {
    case Unit::kSecond: limit = kDays * 86400; break;
    case Unit::kMinute: limit = kDays * 1440; break;
    case Unit::kHour: limit = kDays * 24; break;
    case Unit::kDay: limit = kDays; break;
    case Unit::kWeek: limit = kDays / 7; break;
    case Unit::kMonth: limit = kYears * 12; break;
    case Unit::kQuarter: limit = kYears * 4; break;
    case Unit::kYear: limit = kYears; break;
    case Unit::kUnknown: return std::nullopt;
  }
  if (n > limit || n < -limit) return std::nullopt;
  switch (u) {
    case Unit::kSecond: tm.tm_mday += n / 86400, tm.tm_sec += n % 86400; break;
    case Unit::kMinute: tm.tm_mday += n / 1440, tm.tm_min += n % 1440; break;
    case Unit::kHour: tm.tm_mday += n / 24, tm.tm_hour += n % 24; break;
    case Unit::kDay: tm.tm_mday += n; break;
    case Unit::kWeek: tm.tm_mday += 7 * n; break;
    case Unit::kMonth: tm.tm_mon += n; break;
    case Unit::kQuarter: tm.tm_mon += 3 * n; break;
    case Unit::kYear: tm.tm_year += n; break;
    case Unit::kUnknown: break;
  }
  return FromTm(tm);
}

Expansion Make(Expansion::Kind kind, TimePoint start = {}, TimePoint end = {}) {
  Expansion x;
  x.kind = kind;
  x.start = start;
  x.end = end;
  return x;
}

// [a, b), or kOutOfRange when either bound left the supported years.
Expansion Range(std::optional<TimePoint> a, std::optional<TimePoint> b) {
  if (!a || !b) return Make(Expansion::kOutOfRange);
  return Make(Expansion::kRange, *a, *b);
}

void ReplaceAll(std::string& s, std::string_view what) {
  for (auto p = s.find(what); p != std::string::npos; p = s.find(what)) s.erase(p, what.size());
}

Expansion Expand(std::string_view text, TimePoint now) {
  // A period word: the whole unit `offset` units away from the one that holds `now`.
  struct PeriodWord {
    std::string_view word;
    Unit unit;
    int offset;
  };
  static constexpr PeriodWord kPeriodWords[] = {
      {"今天", Unit::kDay, 0},   {"昨天", Unit::kDay, -1}, {"明天", Unit::kDay, 1},
      {"本周", Unit::kWeek, 0},  {"上周", Unit::kWeek, -1}, {"今年", Unit::kYear, 0},
      {"去年", Unit::kYear, -1}, {"明年", Unit::kYear, 1},
  };
  for (const auto& [word, unit, offset] : kPeriodWords) {
    if (text != word) continue;
    const std::tm begin = BeginOf(unit, now);
    return Range(Shift(begin, unit, offset), Shift(begin, unit, offset + 1));
  }

  const bool before = text.starts_with("前");
  const bool after = text.starts_with("后");
  if (before || after) {
    std::string s(text);
    const bool rolling = s.ends_with("当前");
    if (rolling) ReplaceAll(s, "当前");
    static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
    std::smatch m;
    std::string count_text;
    if (std::regex_search(s, m, kNumber)) count_text = m.str();
    long long n = 0;
    const char* const count_end = count_text.data() + count_text.size();
    if (auto [end, ec] = std::from_chars(count_text.data(), count_end, n);
        count_text.empty() || ec != std::errc() || end != count_end) {
      Expansion bad;
      bad.error = fmt::format("\"{}\" is not a whole number", count_text);
      return bad;
    }
    const std::string prefix = std::string(before ? "前" : "后") + count_text;
    std::string unit_text = s;
    if (auto p = unit_text.find(prefix); p != std::string::npos) unit_text.erase(p, prefix.size());
    const Unit u = UnitOf(unit_text);
    if (u == Unit::kUnknown) return Make(Expansion::kEmptyRange);
    if (u == Unit::kSecond) {
      const std::tm cut = ToLocalTm(now);
      return before ? Range(Shift(cut, u, -n), now) : Range(now, Shift(cut, u, n));
    }
    if (rolling) {
      const std::tm cur = ToLocalTm(now);
      return before ? Range(Shift(cur, u, -n), now) : Range(now, Shift(cur, u, n));
    }
    const std::tm begin = BeginOf(u, now);
    return before ? Range(Shift(begin, u, -n), Shift(begin, u, 0)) : Range(Shift(begin, u, 0), Shift(begin, u, n));
  }

  if (text.starts_with("当前")) {
    const Unit u = UnitOf(text.substr(std::string_view("当前").size()));
    if (u == Unit::kUnknown) return Make(Expansion::kEmptyRange);
    if (u == Unit::kSecond) return Range(now, Shift(ToLocalTm(now), u, 1));
    const std::tm begin = BeginOf(u, now);
    return Range(Shift(begin, u, 0), Shift(begin, u, 1));
  }

  auto t = Parse(text);
  if (!t) return {};
  return Make(Expansion::kAbsolute, *t);
}

}  // namespace

Expansion ExpandRelative(std::string_view text, TimePoint now) {
  Expansion x = Expand(text, now);
  if (x.kind == Expansion::kOutOfRange) {
    logger::Warnf("time period \"{}\" reaches outside the years {:04}-{:04}", text, kMinYear, kMaxYear);
  }
  return x;
}

}  // namespace tavren::timex
