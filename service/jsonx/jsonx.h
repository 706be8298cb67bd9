// Reading JSON that comes from outside the service (request bodies, query parameters,
// report and platform-call documents).
//
// nlohmann's parser keeps its own stack, but writing, converting and querying a document
// recurse once per nesting level: a body of a few hundred kilobytes of "[" would overflow a
// thread's stack. Parse therefore refuses documents nested deeper than a bound before
// parsing them.
//
// Integers are read with Integer / FindInteger only: nlohmann's own conversions cast any
// number (and booleans) to the target type, which is undefined for 1e10 into an int and
// wraps 4294967296.
//
// Thread safety: the functions are pure.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace tavren::jsonx {

// Deeper than any document the service reads (settings, filters, records).
inline constexpr int kMaxDepth = 512;

// The deepest nesting of arrays and objects in `text` (strings are skipped); stops counting
// once `limit` is passed.
int Depth(std::string_view text, int limit = kMaxDepth);

// What Parse throws for a document nested deeper than its bound.
class DepthError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// nlohmann::json::parse(text) for a document nested at most `max_depth` levels; throws
// DepthError for a deeper one, and nlohmann's exceptions for malformed text.
nlohmann::json Parse(std::string_view text, int max_depth = kMaxDepth);

// The texts of the errors Integer throws.
std::string NotAnIntegerText(const nlohmann::json& v, std::string_view name);
std::string OutOfRangeText(const nlohmann::json& v, std::string_view name, std::intmax_t min, std::uintmax_t max);

// `v` as a T, read the way a strict JSON decoder reads an integer field: only an integer
// literal within T's range. A number with a fraction or an exponent (2.7, 1e10, also 2.0,
// which nlohmann holds as a float), a boolean, a text or anything else throws
// nlohmann::json::type_error; an integer outside T's range throws out_of_range. Both name
// `name`, so that a decode error says which key is wrong.
template <std::integral T>
  requires(!std::same_as<T, bool>)
T Integer(const nlohmann::json& v, std::string_view name) {
  if (v.is_number_unsigned()) {  // nlohmann's kind for every literal >= 0
    if (const auto u = v.get<std::uint64_t>(); std::in_range<T>(u)) return static_cast<T>(u);
  } else if (v.is_number_integer()) {
    if (const auto i = v.get<std::int64_t>(); std::in_range<T>(i)) return static_cast<T>(i);
  } else {
    throw nlohmann::json::type_error::create(302, NotAnIntegerText(v, name), &v);
  }
  throw nlohmann::json::out_of_range::create(
      406,
      OutOfRangeText(v, name, static_cast<std::intmax_t>(std::numeric_limits<T>::min()),
                     static_cast<std::uintmax_t>(std::numeric_limits<T>::max())),
      &v);
}

// The integer under `key` of the object `j` (see Integer); nullopt when the key is absent or
// null.
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::optional<T> FindInteger(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return Integer<T>(*it, key);
}

}  // namespace tavren::jsonx
