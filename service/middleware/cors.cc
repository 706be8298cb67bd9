/*
 * Turns the CORS settings into a request handler. CORS checks and normalises the settings once
 * into a CorsPolicy, which the handler then shares and only reads. Requests without an Origin, or
 * from the same origin, pass through untouched; others are matched against the policy and are
 * refused, answered as a preflight, or passed on with the response headers set.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "service/middleware/middleware.h"

namespace tavren::middleware {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters: std::tolower is undefined for negative char values other than EOF.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Glob match where '*' stands for any run of characters.
bool Glob(std::string_view pattern, std::string_view text) {
  // `star` is the latest '*' and `mark` the text position where its run ends. On a mismatch the
  // run grows by one and matching restarts behind the star. For "*.ab" against "x.a.ab", the try
  // at index 1 fails on the second dot, the run grows to 3, and the rest matches.
  std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string Join(const std::vector<std::string>& items, std::string_view sep) {
  std::string out;
  for (const auto& i : items) {
    if (!out.empty()) out += sep;
    out += i;
  }
  return out;
}

struct CorsPolicy {
  bool all_origins = false;
  std::vector<std::string> origins;  // lower case
  std::string methods;
  std::string headers;
  bool credentials = false;
  int max_age = 0;

  bool Allowed(const std::string& origin) const {
    if (all_origins) return true;
    // The configured origins were lower-cased by CORS, so the request's origin must be too before
    // comparing.
    std::string o = Lower(origin);
    return std::any_of(origins.begin(), origins.end(), [&](const std::string& allowed) {
      return allowed.find('*') != std::string::npos ? Glob(allowed, o) : allowed == o;
    });
  }

  void Headers(httpx::Request& r, const std::string& origin, bool preflight) const {
    if (all_origins) {
      r.SetHeader("Access-Control-Allow-Origin", "*");
    } else {
      // The origin is echoed as received, not lower-cased, because browsers compare it exactly. As
      // the answer now depends on the request, Vary tells caches to keep one copy per origin.
      r.SetHeader("Access-Control-Allow-Origin", origin);
      r.ResponseHeaders().Add("Vary", "Origin");
    }
    if (credentials) r.SetHeader("Access-Control-Allow-Credentials", "true");
    if (!preflight) return;
    if (!methods.empty()) r.SetHeader("Access-Control-Allow-Methods", methods);
    if (!headers.empty()) r.SetHeader("Access-Control-Allow-Headers", headers);
    if (max_age > 0) r.SetHeader("Access-Control-Max-Age", std::to_string(max_age));
  }
};

}  // namespace

errors::Result<httpx::HandlerFunc> CORS(const config::CORSConfig& settings) {
  auto policy = std::make_shared<CorsPolicy>();
  if (settings.AllowOrigins.empty()) return errors::Fail(errors::Error::New("conflict settings: all origins disabled"));
  for (const auto& origin : settings.AllowOrigins) {
    if (origin == "*") {
      policy->all_origins = true;
      // The loop goes on, so a malformed entry after "*" still fails the setup.
      continue;
    }
    // Browsers send the scheme in Origin, so an exact entry without one could not match.
    if (origin.find('*') == std::string::npos && !origin.starts_with("http://") && !origin.starts_with("https://")) {
      return errors::Fail(errors::Error::New("bad origin: origins must contain '*' or include http://,https://"));
    }
    policy->origins.push_back(Lower(origin));
  }
  std::vector<std::string> methods;
  for (const auto& m : settings.AllowMethods) methods.push_back(Upper(m));
  // An empty method list means these defaults, while an empty header list leaves
  // Access-Control-Allow-Headers out.
  if (methods.empty()) methods = {"GET", "POST", "PUT", "PATCH", "DELETE", "HEAD", "OPTIONS"};
  policy->methods = Join(methods, ",");
  std::vector<std::string> headers;
  for (const auto& h : settings.AllowHeaders) headers.push_back(h);
  policy->headers = Join(headers, ",");
  policy->credentials = settings.AllowCredentials;
  policy->max_age = settings.MaxAge;

  return httpx::HandlerFunc([policy](httpx::Request& r) {
    const std::string* origin_field = r.RequestHeaders().Lookup("Origin");
    if (origin_field == nullptr || origin_field->empty()) {
      r.Next();
      return;
    }
    std::string origin = *origin_field;
    // A same-origin request is no cross-origin request.
    const std::string* host = r.RequestHeaders().Lookup("Host");
    if (host != nullptr && !host->empty()) {
      std::string_view o = origin;
      for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (o.size() == scheme.size() + host->size() && o.starts_with(scheme) && o.ends_with(*host)) {
          r.Next();
          return;
        }
      }
    }
    if (!policy->Allowed(origin)) {
      r.AbortWithStatus(403);
      return;
    }
    if (r.Method() == "OPTIONS") {
      // An OPTIONS request that gets this far ends here, so later handlers do not see it.
      policy->Headers(r, origin, true);
      r.AbortWithStatus(204);
      return;
    }
    policy->Headers(r, origin, false);
    r.Next();
  });
}

}  // namespace tavren::middleware
