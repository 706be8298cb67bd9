// Cron expressions and the times they name.
//
// Grammar (six fields, all required, separated by blanks):
//
//   seconds minutes hours day-of-month month day-of-week
//
//   field    bounds  names
//   seconds  0-59
//   minutes  0-59
//   hours    0-23
//   dom      1-31
//   month    1-12    JAN-DEC
//   dow      0-6     SUN-SAT (0 is Sunday)
//
// Each field is a comma-separated list of terms; a term is "*" or "?" (every value), a
// value, or a range "a-b", each optionally followed by "/step"; "a/step" means "a-max/step".
// Names are case-insensitive. When day-of-month or day-of-week is "*" or "?", a day
// matches when both fields match; when both are restricted, it matches when either does.
//
// Descriptors: "@yearly" (= "@annually"), "@monthly", "@weekly", "@daily" (= "@midnight"),
// "@hourly", and "@every <duration>" with a duration such as "10s", "1h30m" or "1.5h"
// (units ns, us, ms, s, m, h; rounded down to whole seconds, at least one second).
//
// Extended expressions (ParseExt) also take "L" as the whole day-of-month field (the last
// day of the month) and a seventh year field: "*" or "?" (any year), "a-b" (the years a to
// b inclusive; a range that does not name exactly two years does not restrict), or a
// comma-separated list of years.
//
// All times are the process's local time (the TZ environment variable or /etc/localtime).
//
// Thread safety: schedules are immutable; Next may be called from any thread.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/cron/clock.h"
#include "service/errors/errors.h"

namespace tavren::cron {

class Schedule {
 public:
  virtual ~Schedule() = default;
  // The first activation strictly after `t`, in whole seconds; nullopt when there is none
  // (an expression no date satisfies, such as February 30, a year list in the past, or a
  // firing later than TimePoint holds, after 2262).
  virtual std::optional<TimePoint> Next(TimePoint t) const = 0;
};

// Parses a six-field expression or a descriptor. Errors name the field and the fault,
// e.g. `expected exactly 6 fields (seconds minutes hours day-of-month month day-of-week),
// found 5: "0 2 * * *"`.
[[nodiscard]] errors::Result<std::shared_ptr<const Schedule>> Parse(std::string_view spec);

// The pieces of an extended expression, split the way AddFuncExt splits it.
struct ExtExpression {
  enum class YearMode { kNone, kRange, kList };

  std::string expression;   // what is handed to Parse
  bool last_day = false;    // day-of-month was "L"
  YearMode year_mode = YearMode::kNone;
  std::vector<int> years;   // the parts of the year field that read as integers

  // Whether a firing in `year` may run.
  bool YearAllowed(int year) const;
  // The smallest year >= `year` that may run; nullopt when none.
  std::optional<int> NextAllowedYear(int year) const;
};

// Splits on single spaces; "L" as the fourth field becomes "*" and sets last_day; a
// seventh field is taken off as the year field. Never fails: faults surface in Parse.
ExtExpression SplitExt(std::string_view spec);

// Parses an extended expression: Parse of the split expression, restricted to the last
// day of the month and to the allowed years.
[[nodiscard]] errors::Result<std::shared_ptr<const Schedule>> ParseExt(std::string_view spec);

// Local civil time helpers, also used by the command-line tool.
struct Civil {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  friend bool operator==(const Civil&, const Civil&) = default;
};
Civil ToLocal(TimePoint t);
// The instant of a local time; nullopt when that time does not exist (a daylight-saving
// gap), its fields are out of range or TimePoint cannot hold it (after 2262).
std::optional<TimePoint> FromLocal(const Civil& c);
int DaysInMonth(int year, int month);
// "YYYY-MM-DD HH:MM:SS" in local time.
std::string FormatLocal(TimePoint t);

}  // namespace tavren::cron
