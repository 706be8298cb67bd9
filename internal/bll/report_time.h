// The time of a driver's report.
#pragma once

#include <cstdint>
#include <optional>

#include "service/errors/errors.h"
#include "service/timex/timex.h"

namespace tavren::bll {

// The instant `millis` milliseconds after the epoch when it is present and positive, else
// now (`clock`, the system clock when unset). A count beyond what a time point holds
// (after the year 2262) is an error rather than a wrapped-around time.
[[nodiscard]] errors::Result<timex::TimePoint> ReportedTime(std::optional<std::int64_t> millis,
                                                            const timex::Clock& clock);

}  // namespace tavren::bll
