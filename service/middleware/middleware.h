// The HTTP middlewares of the request handler chain: trace id, recovery, localisation,
// cross-origin handling and response compression.
//
// Every middleware is a plain httpx::HandlerFunc that calls `r.Next()`; each is safe to run
// on many requests at once.
#pragma once

#include <memory>
#include <string>

#include "service/config/settings.h"
#include "service/errors/errors.h"
#include "service/httpx/request.h"
#include "service/i18n/bundle.h"

namespace tavren::middleware {

inline constexpr std::string_view kRequestIDHeader = "X-Request-Id";
inline constexpr std::string_view kTraceIDHeader = "X-Trace-Id";

// A new trace id: "trace-id-<pid>-<local time y.m.d.h.m.s[.fff]>-<counter>", the counter
// shared by the process and incremented atomically (first value 1).
std::string NewTraceID();

// For paths starting with `prefix`: the trace id is the header "X-Request-Id", else a new one;
// it goes into the request's Context and back in the header "X-Trace-Id".
httpx::HandlerFunc Trace(std::string prefix);

// Catches an exception escaping the rest of the chain: logs "[panic]: <what>" at error level
// with the field `stack`, then answers the internal-server error.
httpx::HandlerFunc Recovery();

// Sets the request's language (query "lang", else header "x-request-locale", else the best
// match of "Accept-Language" among the bundle's languages) and the bundle error answers are
// translated with.
httpx::HandlerFunc Localize(std::shared_ptr<const i18n::Bundle> bundle);

// Cross-origin handling. Fails with "conflict settings: all origins disabled" without an
// allowed origin, and with the bad-origin error for an origin that neither contains "*" nor
// begins with "http://" or "https://".
[[nodiscard]] errors::Result<httpx::HandlerFunc> CORS(const config::CORSConfig& settings);

// Gzip (level 9) for clients that accept it, except paths ending in an excluded extension
// or starting with an excluded path.
httpx::HandlerFunc Gzip(const config::GZIPConfig& settings);

// Compresses `data` as a gzip member at `level`. Empty on failure.
std::string GzipCompress(std::string_view data, int level = 9);

}  // namespace tavren::middleware
