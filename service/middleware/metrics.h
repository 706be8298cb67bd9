// Counts every request that runs the handler chain into `http_requests_total{route,method,
// status}` and `http_request_duration_seconds{route,method}` of a metrics registry. The route
// label is the matched route pattern ("/driver/instruct/:id"), never the raw path; requests
// that match no route share kUnmatchedRoute. Installed first, so the time covers the whole chain; it starts at the request's
// hand-off to the chain (Request::ReceivedAt), so a wait for an executor thread counts too.
#pragma once

#include <string_view>

#include "service/httpx/request.h"
#include "service/metrics/metrics.h"

namespace tavren::middleware {

inline constexpr std::string_view kUnmatchedRoute = "unmatched";

httpx::HandlerFunc HttpMetrics(metrics::Registry& registry);

}  // namespace tavren::middleware
