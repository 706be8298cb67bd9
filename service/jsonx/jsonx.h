// Reading JSON that comes from outside the service (request bodies, query parameters).
//
// nlohmann's parser keeps its own stack, but writing, converting and querying a document
// recurse once per nesting level: a body of a few hundred kilobytes of "[" would overflow a
// thread's stack. Parse therefore refuses documents nested deeper than a bound before
// parsing them.
//
// Thread safety: the functions are pure.
#pragma once

#include <stdexcept>
#include <string_view>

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

}  // namespace tavren::jsonx
