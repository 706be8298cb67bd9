/*
 * Picks the clock or the reported count, checking the count's range before the conversion that
 * could overflow.
 */
#include "internal/bll/report_time.h"

#include <chrono>

namespace tavren::bll {

errors::Result<timex::TimePoint> ReportedTime(std::optional<std::int64_t> millis, const timex::Clock& clock) {
  if (!millis || *millis <= 0) return clock ? clock() : timex::TimePoint::clock::now();
  // The cast drops the fraction of a millisecond, so a count equal to kMax still fits.
  constexpr auto kMax = std::chrono::duration_cast<std::chrono::milliseconds>(timex::TimePoint::duration::max());
  if (*millis > kMax.count()) return errors::Fail(errors::Newf("time {} is out of range", *millis));
  return timex::TimePoint(std::chrono::milliseconds(*millis));
}

}  // namespace tavren::bll
