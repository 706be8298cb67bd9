// Time texts and relative time periods.
//
// Stored and compared times are wall-clock times of the process's local zone (the TZ of
// the process). Every calendar computation goes through the C library's local-time
// functions, so days, weeks, months and daylight-saving changes follow the zone.
//
// A TimePoint counts microseconds, which covers every year a time text can write
// (0001-9999, the supported range) with room to spare; a nanosecond count would end in
// 2262. Computations whose result leaves the supported range report it instead of
// carrying on with another date.
//
// Thread safety: every function is safe from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "service/errors/errors.h"

namespace tavren::timex {

// Microseconds since the Unix epoch. A system_clock::time_point (nanoseconds) converts to
// it only explicitly: use Now(), or std::chrono::time_point_cast / floor.
using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;
// Gives "now". Injected where time-dependent logic must be testable.
using Clock = std::function<TimePoint()>;
Clock SystemClock();
TimePoint Now();

// The supported years, in local time.
inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// Reads a time text by its length (4: year, 7: year-month, 10: date, 19: date and time with
// `T` or a blank between, 25: with a zone offset, 27+: with a fraction and an offset,
// 20 or 22+ with a trailing `Z`) as a wall-clock time of the local zone; any offset or
// `Z` is checked for form and not applied. Anything else, year 0000 included, is an
// error carrying the reason.
[[nodiscard]] errors::Result<TimePoint> Parse(std::string_view text);

// RFC 3339 with whole seconds in the local zone: "2024-03-05T08:09:10+08:00" (or "Z").
// Years are written with four digits ("0001-01-01T..."); a zone offset with seconds (the
// local mean time of old dates) is cut to whole minutes.
std::string FormatRFC3339(TimePoint t);

// A time point to the nanosecond, for stamps that must differ within a microsecond (years
// 1678-2261 only).
using NanoTimePoint = std::chrono::sys_time<std::chrono::nanoseconds>;

// RFC 3339 in the local zone with the fraction of the second (up to nine digits, trailing
// zeros dropped, no point when it is zero): "2024-05-06T07:08:09.5+08:00".
std::string FormatRFC3339Nano(NanoTimePoint t);

// "YYYY-MM-DD HH:MM:SS" in the local zone, with ".ffffff" when `micros` is set. This is
// the form in which the store writes and compares times; the year has four digits.
std::string FormatLocal(TimePoint t, bool micros = false);
// FormatLocal of a count of seconds since the epoch, for instants beyond the range of
// TimePoint (about ±292 years around 1970).
std::string FormatLocalSeconds(std::int64_t seconds);
// Reads the store's form back ("YYYY-MM-DD HH:MM:SS[.f...]", also with `T`, and with an
// offset or `Z` that is ignored); falls back to Parse.
[[nodiscard]] errors::Result<TimePoint> ParseLocal(std::string_view text);

// Builds a local wall-clock time; fields out of range carry over as calendar arithmetic
// does (the 31st of February is the 2nd or 3rd of March). A result outside the years
// kMinYear..kMaxYear is an error.
[[nodiscard]] errors::Result<TimePoint> MakeLocal(int year, int month, int day, int hour = 0, int minute = 0,
                                                  int second = 0);
// True when `t` lies in the supported years (kMinYear..kMaxYear, local time).
bool InRange(TimePoint t);

// MakeLocal for times known to be in range (constants, values read from a database).
// REQUIRES: the result lies in the supported years; outside them it is clamped to the
// first or last microsecond of the range.
TimePoint LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// What a relative time text stands for.
struct Expansion {
  enum Kind {
    kUnchanged,   // not a relative text, or one that did not read: leave the value alone
    kRange,       // [start, end)
    kEmptyRange,  // a period with an unknown unit: both bounds are empty
    kAbsolute,    // an absolute time text: `start` holds it
    kOutOfRange,  // a period whose bounds leave the supported years
  };
  Kind kind = kUnchanged;
  TimePoint start{};
  TimePoint end{};
  // Why a counted period did not read (its count is not a whole number); the kind is then
  // kUnchanged. Callers log it in their own words.
  std::string error;
};

// Expands a period word ("今天", "上周", ...), a counted period ("前3天", "后2月",
// "前3天当前"), a current period ("当前月") or an absolute time text against `now`.
Expansion ExpandRelative(std::string_view text, TimePoint now);

}  // namespace tavren::timex
