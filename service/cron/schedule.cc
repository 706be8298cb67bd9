/*
 * Turns cron text into immutable schedule objects and computes each one's next firing. Parse sends
 * "@every" to a fixed-delay schedule and other text, with descriptors expanded, to ParseSix, which
 * packs each field into a bit set for SpecSchedule. ParseExt first takes the last-day marker and
 * the year field off, parses the rest with Parse, and wraps the result in a filter only when one
 * of them restricts something. The calendar search works on local date and time fields and
 * converts to an instant only once they all match, so daylight-saving changes are dealt with at
 * that conversion. Schedules keep no search state between calls: each Next starts from the time it
 * is given.
 */
#include "service/cron/schedule.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <limits>

#include <fmt/format.h>

namespace tavren::cron {
namespace {

using std::chrono::seconds;

// Every satisfiable six-field expression fires within this many years of any start:
// the rarest date, February 29, recurs within eight.
constexpr int kSearchYears = 10;
// Bounds the retries past local times that do not exist or repeat (daylight saving).
constexpr int kMaxLocalRetries = 10000;
// Bounds the steps of the last-day and year filters; each step moves past at least one
// candidate firing, most skip a whole month or year.
constexpr int kMaxFilterSteps = 10000;

// The instant of `s` seconds since the epoch; nullopt past what TimePoint holds (it counts
// nanoseconds: the years 1677 to 2262). A firing there cannot be scheduled, so a schedule
// whose next firing lies there has none.
// The seconds since the epoch of a local time; nullopt when that time does not exist (a
// daylight-saving gap) or its fields are out of range.
std::optional<std::time_t> LocalSeconds(const Civil& c);

// The bounds are rounded toward zero to whole seconds, so a value that passes the check converts
// to clock ticks without overflow. The check has to come before from_time_t for that reason.
std::optional<TimePoint> FromSeconds(std::time_t s) {
  constexpr auto kMax = std::chrono::duration_cast<seconds>(TimePoint::duration::max()).count();
  constexpr auto kMin = std::chrono::duration_cast<seconds>(TimePoint::duration::min()).count();
  if (s > kMax || s < kMin) return std::nullopt;
  return std::chrono::system_clock::from_time_t(s);
}

// Names must stay lower case, because Value lowers the input before comparing. Order matters too:
// the index plus the field's minimum is the value, so "mar" is 2 + 1 = 3 while "tue" is 2 + 0 = 2.
constexpr std::array<std::string_view, 12> kMonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<std::string_view, 7> kDayNames = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// The bounds double as bit positions in Field::bits, so no maximum may exceed 63.
struct FieldDef {
  std::string_view name;
  int min;
  int max;
  const std::string_view* names = nullptr;  // names[i] stands for min + i
  int name_count = 0;
};

constexpr FieldDef kSeconds{"seconds", 0, 59};
constexpr FieldDef kMinutes{"minutes", 0, 59};
constexpr FieldDef kHours{"hours", 0, 23};
constexpr FieldDef kDom{"day-of-month", 1, 31};
constexpr FieldDef kMonth{"month", 1, 12, kMonthNames.data(), 12};
constexpr FieldDef kDow{"day-of-week", 0, 6, kDayNames.data(), 7};

struct Field {
  std::uint64_t bits = 0;  // bit v set: value v matches
  // Kept apart from bits because "*" and "1-31" set the same bits yet behave differently in
  // DayMatches. One starred term in a list is enough to set it.
  bool star = false;  // "*" or "?" without a step: matters for the day-of-month/day-of-week rule
};

// Returns one piece more than there are separators, so the result is never empty and callers may
// read element 0 unchecked. Adjacent separators give empty pieces: "1,,2" yields three, and
// ParseTerm rejects the middle one. The pieces are views into `s` and must not outlive it.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = s.find(sep, from);
    out.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

// Unlike Split, runs of blanks count as one separator and no piece is empty, so blank input gives
// an empty vector. The pieces are views into `s`.
std::vector<std::string_view> SplitBlanks(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    std::size_t start = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// Unsigned decimal digits only: from_chars alone would take a leading minus, and a step of
// "-10" would then run the field's loop below its minimum.
std::optional<int> Digits(std::string_view s) {
  // Nine digits at most keeps the value at or below 999999999, which fits an int and leaves room
  // for the step loop in ParseTerm to add it to a field value without overflow.
  if (s.empty() || s.size() > 9) return std::nullopt;
  if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Does no range check; ParseTerm does that once both ends of the range are known. Names are tried
// only for fields that have them, so "mon" in the hours field is reported as not a number.
errors::Result<int> Value(std::string_view s, const FieldDef& def) {
  if (auto v = Digits(s)) return *v;
  if (def.names != nullptr) {
    std::string lower = Lower(s);
    for (int i = 0; i < def.name_count; ++i) {
      if (def.names[i] == lower) return def.min + i;
    }
    return errors::Fail(errors::Newf("\"{}\" is neither a number nor a name", s));
  }
  return errors::Fail(errors::Newf("\"{}\" is not a number", s));
}

// Adds the term's values to `field` without clearing it, which is how the terms of a list combine.
// An empty Error means success. For minutes, "5/15" gives start 5, end 59 and step 15, so bits 5,
// 20, 35 and 50 are set.
errors::Error ParseTerm(std::string_view term, const FieldDef& def, Field& field) {
  if (term.empty()) return errors::Error::New("empty list element");
  auto range_step = Split(term, '/');
  if (range_step.size() > 2) return errors::Newf("too many slashes in \"{}\"", term);
  std::string_view range = range_step[0];
  int start = 0;
  int end = 0;
  bool star = false;
  bool single = false;
  if (range == "*" || range == "?") {
    start = def.min;
    end = def.max;
    star = true;
  } else {
    auto bounds = Split(range, '-');
    if (bounds.size() > 2) return errors::Newf("too many hyphens in \"{}\"", term);
    auto first = Value(bounds[0], def);
    if (!first) return first.error();
    start = end = *first;
    single = bounds.size() == 1;
    if (!single) {
      auto last = Value(bounds[1], def);
      if (!last) return last.error();
      end = *last;
    }
  }
  int step = 1;
  if (range_step.size() == 2) {
    auto s = Digits(range_step[1]);
    if (!s) return errors::Newf("step \"{}\" is not a number", range_step[1]);
    if (*s == 0) return errors::Newf("step of \"{}\" must be at least 1", term);
    step = *s;
    if (single) end = def.max;  // "a/step" runs from a to the field's maximum
    if (step > 1) star = false;
  }
  // These checks must precede the loop below: they keep the shift count within 0-63. They also
  // make day-of-week 7 an error, and a range such as "fri-mon" (5 to 1) is refused as backwards
  // rather than wrapped around the week.
  if (start < def.min || start > def.max) {
    return errors::Newf("{} is out of range {}-{}", start, def.min, def.max);
  }
  if (end < def.min || end > def.max) return errors::Newf("{} is out of range {}-{}", end, def.min, def.max);
  if (start > end) return errors::Newf("range {}-{} runs backwards", start, end);
  for (int v = start; v <= end; v += step) field.bits |= std::uint64_t{1} << v;
  field.star = field.star || star;
  return {};
}

// Stops at the first bad term and wraps its error with the field name and the whole field text. On
// success at least one bit is set, since each accepted term contributes its start value; NextLocal
// relies on this to find a match after wrapping to a field's minimum.
errors::Result<Field> ParseField(std::string_view text, const FieldDef& def) {
  Field field;
  for (std::string_view term : Split(text, ',')) {
    if (auto err = ParseTerm(term, def, field)) {
      return errors::Fail(errors::Newf("invalid {} field \"{}\": {}", def.name, text, err.Text()));
    }
  }
  return field;
}

// Normalises overflowing fields (only ever one step past their maximum here).
void Carry(Civil& t) {
  // Runs from the smallest unit up so that one overflow can travel the whole way: December 31
  // 23:59:60 becomes 23:60:00, then 24:00:00, then day 32, then month 13, and ends as January 1
  // 00:00:00 of the next year.
  t.minute += t.second / 60;
  t.second %= 60;
  t.hour += t.minute / 60;
  t.minute %= 60;
  t.day += t.hour / 24;
  t.hour %= 24;
  for (;;) {
    // The month must be back in 1-12 before DaysInMonth indexes its table with it. The loop
    // returns here after a day overflow because that may push the month to 13.
    if (t.month > 12) {
      t.year += (t.month - 1) / 12;
      t.month = (t.month - 1) % 12 + 1;
    }
    int days = DaysInMonth(t.year, t.month);
    if (t.day <= days) return;
    t.day -= days;
    ++t.month;
  }
}

// Sunday is 0, matching the bit numbering of the day-of-week field. The date must be a real one,
// which Carry ensures for the search.
int Weekday(const Civil& t) {
  using namespace std::chrono;
  return static_cast<int>(weekday(sys_days(year(t.year) / month(static_cast<unsigned>(t.month)) /
                                           day(static_cast<unsigned>(t.day))))
                              .c_encoding());
}

// A calendar schedule held as six bit sets. Next handles instants and time-zone irregularities;
// NextLocal does the pure calendar search beneath it.
class SpecSchedule final : public Schedule {
 public:
  SpecSchedule(Field second, Field minute, Field hour, Field dom, Field month, Field dow)
      : second_(second), minute_(minute), hour_(hour), dom_(dom), month_(month), dow_(dow) {}

  std::optional<TimePoint> Next(TimePoint t) const override {
    // Without this guard the addition on the next line could overflow the clock's range.
    if (t > TimePoint::max() - seconds(1)) return std::nullopt;
    // Rounding down and adding one second gives the first whole second strictly after `t`: both
    // 12:00:00.0 and 12:00:00.5 lead to 12:00:01.
    const TimePoint start = std::chrono::floor<seconds>(t) + seconds(1);
    Civil c = ToLocal(start);
    // Fixed once, outside the loop, so retries do not push the horizon further out.
    const int limit = c.year + kSearchYears;
    for (int attempt = 0; attempt < kMaxLocalRetries; ++attempt) {
      auto candidate = NextLocal(c, limit);
      if (!candidate) return std::nullopt;
      // A local time inside a daylight-saving gap does not exist; one in a repeated hour
      // may map before the start. Either way, search on from the following second.
      if (auto s = LocalSeconds(*candidate)) {
        auto at = FromSeconds(*s);
        if (!at) return std::nullopt;  // past the clock's last instant: no firing it can hold
        if (*at >= start) return at;
      }
      // Every second of a skipped hour can cost one attempt: "* * 2 * * *" on a day when
      // 02:00-02:59 does not exist takes 3600 attempts before the search reaches the next day,
      // within kMaxLocalRetries.
      c = *candidate;
      ++c.second;
      Carry(c);
    }
    return std::nullopt;
  }

 private:
  // "0 0 0 13 * 5" fires on every 13th and on every Friday, since both fields are restricted. "0 0
  // 0 * * 0" fires on Sundays only: the star makes both fields necessary, and day-of-month then
  // matches any day.
  bool DayMatches(const Civil& t) const {
    bool dom = (dom_.bits >> t.day) & 1;
    bool dow = (dow_.bits >> Weekday(t)) & 1;
    if (dom_.star || dow_.star) return dom && dow;
    return dom || dow;
  }

  // The first set bit of `f` at or after `from`; -1 when none.
  static int NextBit(const Field& f, int from) {
    // Shifting a 64-bit value by 64 or more is undefined, hence the guard. With bits 0, 15, 30 and
    // 45 set and `from` 20, the shifted value has 10 trailing zeros, so the result is 20 + 10 =
    // 30.
    std::uint64_t rest = from >= 64 ? 0 : f.bits >> from;
    return rest == 0 ? -1 : from + std::countr_zero(rest);
  }

  // The first local time at or after `t` whose fields all match, field by field from the
  // month down. The first time a field moves, the fields below it restart from zero.
  std::optional<Civil> NextLocal(Civil t, int limit) const {
    // One reset is enough. After it the lower fields are at their minimum, and a later carry
    // leaves them there, so a second reset would change nothing. If no field moves, `t` is
    // returned as given, which lets a start time that already matches be found.
    bool added = false;
    auto reset_below = [&](int level) {  // 0 month, 1 day, 2 hour, 3 minute, 4 second
      if (added) return;
      added = true;
      if (level < 1) t.day = 1;
      if (level < 2) t.hour = 0;
      if (level < 3) t.minute = 0;
      if (level < 4) t.second = 0;
    };
    // Each change restarts the checks from the year, because a carry can invalidate a field
    // already accepted. For "0 30 9 * * *" from 10:15:20, no hour is left, so the time becomes
    // 00:00:00 of the next day; then the hour moves to 9 and the minute to 30, giving 09:30:00.
    for (;;) {
      // This is what ends the search for a date that never comes, such as February 30.
      if (t.year > limit) return std::nullopt;
      if (int m = NextBit(month_, t.month); m != t.month) {
        reset_below(0);
        if (m < 0) {
          t.month = 1;
          ++t.year;
        } else {
          t.month = m;
        }
        continue;
      }
      if (!DayMatches(t)) {
        reset_below(1);
        // Days advance one at a time because a match depends on two bit sets and on the weekday of
        // the actual date, so there is no single set to scan ahead in.
        ++t.day;
        Carry(t);
        continue;
      }
      if (int h = NextBit(hour_, t.hour); h != t.hour) {
        reset_below(2);
        if (h < 0) {
          // One past the maximum, with minute and second already zero, so Carry lands on midnight
          // of the following day. The minute and second branches wrap in the same way.
          t.hour = 24;
          Carry(t);
        } else {
          t.hour = h;
        }
        continue;
      }
      if (int m = NextBit(minute_, t.minute); m != t.minute) {
        reset_below(3);
        if (m < 0) {
          t.minute = 60;
          Carry(t);
        } else {
          t.minute = m;
        }
        continue;
      }
      if (int sec = NextBit(second_, t.second); sec != t.second) {
        reset_below(4);
        if (sec < 0) {
          t.second = 60;
          Carry(t);
        } else {
          t.second = sec;
        }
        continue;
      }
      return t;
    }
  }

  Field second_, minute_, hour_, dom_, month_, dow_;
};

// Fires a fixed delay after the time it is asked about, not on a grid aligned to the clock: with a
// 10 second delay, 12:00:07.8 gives 12:00:17. ParseDuration returns at least one second, which
// keeps the result strictly after `t`.
class EverySchedule final : public Schedule {
 public:
  explicit EverySchedule(seconds delay) : delay_(delay) {}
  std::optional<TimePoint> Next(TimePoint t) const override {
    const TimePoint from = std::chrono::floor<seconds>(t);
    // Compares by subtraction because from + delay_ itself could overflow.
    if (from > TimePoint::max() - delay_) return std::nullopt;
    return from + delay_;
  }

 private:
  seconds delay_;
};

// A schedule whose firings are kept only on the last day of the month and in the allowed
// years; disallowed stretches are skipped whole rather than firing by firing.
class ExtSchedule final : public Schedule {
 public:
  ExtSchedule(std::shared_ptr<const Schedule> inner, ExtExpression ext)
      : inner_(std::move(inner)), ext_(std::move(ext)) {}

  // Alternates between asking the inner schedule and jumping ahead. With "0 0 12 L * *" from
  // February 1 2025 13:00, the inner schedule offers February 2 12:00; the search jumps to
  // February 27 23:59:59 and gets February 28 12:00, which passes.
  std::optional<TimePoint> Next(TimePoint t) const override {
    TimePoint cur = t;
    for (int step = 0; step < kMaxFilterSteps; ++step) {
      // Skip disallowed years before searching, not firing by firing.
      const int cur_year = ToLocal(cur).year;
      auto from_year = ext_.NextAllowedYear(cur_year);
      if (!from_year) return std::nullopt;
      if (*from_year != cur_year) {
        auto start = StartOfDay(*from_year, 1, 1);
        if (!start) return std::nullopt;
        // Inner Next is strictly after its argument, so the jump stops one second short; otherwise
        // a firing at exactly midnight on January 1 would be missed. The max keeps the search from
        // going back before `t`.
        cur = std::max(cur, *start - seconds(1));
      }
      auto next = inner_->Next(cur);
      if (!next) return std::nullopt;
      Civil c = ToLocal(*next);
      // Checked again because the firing may fall in a later year than the search began in: with
      // years 2025 and 2030, a search late in 2025 can yield a firing in 2026, which sends it on
      // to 2030.
      auto year = ext_.NextAllowedYear(c.year);
      if (!year) return std::nullopt;
      if (*year != c.year) {
        auto start = StartOfDay(*year, 1, 1);
        if (!start) return std::nullopt;
        cur = std::max(*next, *start - seconds(1));
        continue;
      }
      if (ext_.last_day) {
        int last = DaysInMonth(c.year, c.month);
        if (c.day != last) {
          auto start = StartOfDay(c.year, c.month, last);
          if (!start) return std::nullopt;
          // Starting from at least *next guarantees progress. When the last day also has to fall
          // on a given weekday, the inner schedule may skip it and offer a day in the next month,
          // so this step can repeat month after month.
          cur = std::max(*next, *start - seconds(1));
          continue;
        }
      }
      return next;
    }
    return std::nullopt;
  }

 private:
  // The first instant of a local day (mktime moves a midnight that does not exist forward);
  // nullopt when TimePoint cannot hold it.
  static std::optional<TimePoint> StartOfDay(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    // A negative value lets mktime decide whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t s = std::mktime(&tm);
    if (s == -1) return std::nullopt;
    return FromSeconds(s);
  }

  std::shared_ptr<const Schedule> inner_;
  ExtExpression ext_;
};

// Go-style durations: "300ms", "1.5h", "2h45m10s".
errors::Result<seconds> ParseDuration(std::string_view text) {
  auto bad = [&] { return errors::Fail(errors::Newf("invalid duration \"{}\"", text)); };
  std::string_view s = text;
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return bad();
  // A bare zero gets its own branch so that the error says it must be positive instead of
  // complaining about a missing unit.
  if (s == "0") return errors::Fail(errors::Newf("invalid duration \"{}\": must be positive", text));
  long double nanos = 0;
  while (!s.empty()) {
    std::size_t i = 0;
    long double value = 0;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      value = value * 10 + (s[i] - '0');
      digits = true;
      ++i;
    }
    if (i < s.size() && s[i] == '.') {
      ++i;
      long double scale = 0.1L;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        value += (s[i] - '0') * scale;
        scale /= 10;
        digits = true;
        ++i;
      }
    }
    if (!digits) return bad();
    // The unit runs up to the next digit or dot, which is where the next pair starts.
    std::size_t u = i;
    while (u < s.size() && s[u] != '.' && !std::isdigit(static_cast<unsigned char>(s[u]))) ++u;
    std::string_view unit = s.substr(i, u - i);
    long double factor = 0;
    // The two non-ASCII spellings further down are the micro sign and the Greek letter mu, which
    // look alike but are different characters.
    if (unit == "ns") factor = 1;
    else if (unit == "us" || unit == "\u00b5s" || unit == "\u03bcs") factor = 1e3L;
    else if (unit == "ms") factor = 1e6L;
    else if (unit == "s") factor = 1e9L;
    else if (unit == "m") factor = 60e9L;
    else if (unit == "h") factor = 3600e9L;
    else return errors::Fail(errors::Newf("invalid duration \"{}\": unknown unit \"{}\"", text, unit));
    nanos += value * factor;
    // Tested after each pair, before the sum is cast to a 64-bit integer below; casting a value
    // out of range would be undefined.
    if (nanos > static_cast<long double>(std::numeric_limits<std::int64_t>::max())) {
      return errors::Fail(errors::Newf("invalid duration \"{}\": out of range", text));
    }
    s.remove_prefix(u);
  }
  if (negative || nanos <= 0) {
    return errors::Fail(errors::Newf("invalid duration \"{}\": must be positive", text));
  }
  auto whole = static_cast<std::int64_t>(nanos / 1e9L);
  // "1500ms" rounds down to 1 second, and "300ms" would round to 0 but is raised to 1.
  return seconds(std::max<std::int64_t>(whole, 1));
}

// The size check must come first, since the loop indexes six fields. `spec` serves only the error
// message. The resulting schedule holds bit sets, not views, so it does not depend on the text
// afterwards.
errors::Result<std::shared_ptr<const Schedule>> ParseSix(std::string_view spec,
                                                          const std::vector<std::string_view>& f) {
  if (f.size() != 6) {
    return errors::Fail(errors::Newf(
        "expected exactly 6 fields (seconds minutes hours day-of-month month day-of-week), found {}: \"{}\"",
        f.size(), spec));
  }
  // This order must match both the field order of the grammar and the parameters of the
  // SpecSchedule constructor.
  static constexpr std::array<const FieldDef*, 6> kDefs = {&kSeconds, &kMinutes, &kHours, &kDom, &kMonth, &kDow};
  std::array<Field, 6> fields;
  for (std::size_t i = 0; i < kDefs.size(); ++i) {
    auto field = ParseField(f[i], *kDefs[i]);
    if (!field) return errors::Fail(field.error());
    fields[i] = *field;
  }
  return std::make_shared<SpecSchedule>(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

// Accepts a leading sign, unlike Digits, and is used for years only. Trailing characters or a
// value too large for int give nullopt.
std::optional<int> Atoi(std::string_view s) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty() || s[0] == '+') return std::nullopt;
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

// `month` must be 1-12, as it indexes the table directly. Leap years follow the Gregorian rule:
// February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && std::chrono::year(year).is_leap()) return 29;
  return kDays[static_cast<std::size_t>(month - 1)];
}

Civil ToLocal(TimePoint t) {
  // Floor rather than truncation matters before 1970: half a second before the epoch belongs to
  // second -1, not second 0.
  std::time_t s = std::chrono::floor<seconds>(t).time_since_epoch().count();
  std::tm tm{};
  localtime_r(&s, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Merges two failures that SpecSchedule::Next keeps apart by calling the two steps itself: a time
// that does not exist means search on, while one beyond the clock's range ends the search.
std::optional<TimePoint> FromLocal(const Civil& c) {
  auto s = LocalSeconds(c);
  return s ? FromSeconds(*s) : std::nullopt;
}

namespace {

// Detects a missing time by converting and comparing the fields: April 31 comes back as May 1, and
// a time inside a daylight-saving gap comes back shifted, so neither equals the input.
std::optional<std::time_t> LocalSeconds(const Civil& c) {
  std::tm tm{};
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = c.hour;
  tm.tm_min = c.minute;
  tm.tm_sec = c.second;
  tm.tm_isdst = -1;
  std::time_t s = std::mktime(&tm);
  // mktime normalises what does not exist; a changed field means the time was not there.
  Civil back{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  if (back != c) return std::nullopt;
  return s;
}

}  // namespace

std::string FormatLocal(TimePoint t) {
  Civil c = ToLocal(t);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

// The first field alone decides the route. "@every" needs exactly one further field, while the
// other descriptors must stand alone: "@daily 5" is reported as unrecognized. Descriptor names are
// matched case-sensitively.
errors::Result<std::shared_ptr<const Schedule>> Parse(std::string_view spec) {
  auto fields = SplitBlanks(spec);
  if (fields.empty()) return errors::Fail(errors::Error::New("empty cron expression"));
  if (fields[0].starts_with('@')) {
    std::string_view d = fields[0];
    if (d == "@every") {
      if (fields.size() != 2) {
        return errors::Fail(errors::Newf("\"@every\" takes one duration, such as \"@every 1h30m\": \"{}\"", spec));
      }
      auto delay = ParseDuration(fields[1]);
      if (!delay) return errors::Fail(delay.error());
      return std::make_shared<EverySchedule>(*delay);
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kDescriptors = {{
        {"@yearly", "0 0 0 1 1 *"},
        {"@annually", "0 0 0 1 1 *"},
        {"@monthly", "0 0 0 1 * *"},
        {"@weekly", "0 0 0 * * 0"},
        {"@daily", "0 0 0 * * *"},
        {"@midnight", "0 0 0 * * *"},
        {"@hourly", "0 0 * * * *"},
    }};
    if (fields.size() == 1) {
      for (const auto& [name, expansion] : kDescriptors) {
        // The expansion goes through the same parser as user text, so a descriptor behaves exactly
        // like its written-out form.
        if (name == d) return ParseSix(expansion, SplitBlanks(expansion));
      }
    }
    return errors::Fail(errors::Newf("unrecognized descriptor: \"{}\"", spec));
  }
  return ParseSix(spec, fields);
}

// Defined through NextAllowedYear so that the two cannot disagree.
bool ExtExpression::YearAllowed(int year) const {
  auto next = NextAllowedYear(year);
  return next && *next == year;
}

// For the range 2025-2027, 2020 gives 2025, 2026 gives itself and 2028 gives nullopt. A backwards
// range allows no year at all. When no part of the year field could be read, every year is
// allowed.
std::optional<int> ExtExpression::NextAllowedYear(int year) const {
  if (years.empty()) return year;
  switch (year_mode) {
    case YearMode::kNone:
      return year;
    case YearMode::kRange:
      if (years.size() != 2) return year;  // a range of another length does not restrict
      if (year > years[1] || years[0] > years[1]) return std::nullopt;
      return std::max(year, years[0]);
    case YearMode::kList: {
      std::optional<int> best;
      // Scans the whole list because it is kept in the order written: for "2030,2026", asking
      // about 2027 gives 2030.
      for (int y : years) {
        if (y >= year && (!best || y < *best)) best = y;
      }
      return best;
    }
  }
  return year;
}

// "0 0 0 L * * 2025-2027" becomes the expression "0 0 0 * * *" with last_day set and the years
// 2025 and 2027 as a range. With eight or more fields nothing is taken off, so Parse sees the
// surplus and reports it.
ExtExpression SplitExt(std::string_view spec) {
  ExtExpression ext;
  std::vector<std::string> fields;
  for (std::string_view f : Split(spec, ' ')) fields.emplace_back(f);
  // Only a field that is exactly "L" counts; "L,15" or "l" is left in place for Parse to reject.
  if (fields.size() >= 4 && fields[3] == "L") {
    fields[3] = "*";
    ext.last_day = true;
  }
  if (fields.size() == 7) {
    // Copied before pop_back because the pieces split from it below are views that need the text
    // to stay alive.
    std::string year = fields[6];
    fields.pop_back();
    if (year != "*" && year != "?") {
      auto range = Split(year, '-');
      ext.year_mode = range.size() > 1 ? ExtExpression::YearMode::kRange : ExtExpression::YearMode::kList;
      if (range.size() <= 1) range = Split(year, ',');
      for (std::string_view part : range) {
        // Parts that are not integers are dropped without an error, and the count left over
        // decides whether a range restricts at all.
        if (auto y = Atoi(part)) ext.years.push_back(*y);
      }
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) ext.expression += ' ';
    ext.expression += fields[i];
  }
  return ext;
}

errors::Result<std::shared_ptr<const Schedule>> ParseExt(std::string_view spec) {
  ExtExpression ext = SplitExt(spec);
  auto inner = Parse(ext.expression);
  if (!inner) return inner;
  // Follows the same rules as NextAllowedYear, so the filter is left out exactly when it would let
  // every firing through.
  bool restricts_years = ext.year_mode == ExtExpression::YearMode::kList ? !ext.years.empty()
                         : ext.year_mode == ExtExpression::YearMode::kRange ? ext.years.size() == 2
                                                                           : false;
  if (!ext.last_day && !restricts_years) return inner;
  return std::make_shared<ExtSchedule>(std::move(*inner), std::move(ext));
}

}  // namespace tavren::cron
