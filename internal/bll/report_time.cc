#include "internal/bll/report_time.h"

#include <chrono>

namespace tavren::bll {

errors::Result<timex::TimePoint> ReportedTime(std::optional<std::int64_t> millis, const timex::Clock& clock) {
  if (!millis || *millis <= 0) return clock ? clock() : timex::Now();
  constexpr auto kMax = std::chrono::duration_cast<std::chrono::milliseconds>(timex::TimePoint::duration::max());
  const auto out_of_range = [&] { return errors::Fail(errors::Newf("time {} is out of range", *millis)); };
  if (*millis > kMax.count()) return out_of_range();  // converting would overflow
  const timex::TimePoint t{std::chrono::milliseconds(*millis)};
  if (!timex::InRange(t)) return out_of_range();
  return t;
}

}  // namespace tavren::bll
