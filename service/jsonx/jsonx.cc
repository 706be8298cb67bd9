/*
 * Measures how deeply JSON text is nested before nlohmann builds a document from it, so text that
 * is too deep is refused unparsed, and words the errors for values that are not integers or do not
 * fit.
 */
#include "service/jsonx/jsonx.h"

#include <string>

#include <fmt/format.h>

namespace tavren::jsonx {

int Depth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Steps over the escaped character, so the quote in \" does not end the string.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        in_string = true;
        break;
      case '[':
      case '{':
        if (++depth > deepest) deepest = depth;
        // Here deepest is limit + 1, which is enough for Parse to refuse; the rest goes unread.
        if (deepest > limit) return deepest;
        break;
      case ']':
      case '}':
        // Bracket kinds are not matched; unbalanced text is left for the parser to reject.
        --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

nlohmann::json Parse(std::string_view text, int max_depth) {
  if (Depth(text, max_depth) > max_depth) {
    throw DepthError("JSON nested deeper than " + std::to_string(max_depth) + " levels");
  }
  return nlohmann::json::parse(text);
}

std::string NotAnIntegerText(const nlohmann::json& v, std::string_view name) {
  // The value is the caller's: a long one is cut, so that the error stays a line.
  constexpr std::size_t kShown = 64;
  // Arrays and objects leave the text empty, so only their type is named.
  std::string text = v.is_structured() ? std::string() : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return text.empty() ? fmt::format("{} must be an integer, not {}", name, v.type_name())
                      : fmt::format("{} must be an integer, not {} {}", name, v.type_name(), text);
}

std::string OutOfRangeText(const nlohmann::json& v, std::string_view name, std::intmax_t min, std::uintmax_t max) {
  return fmt::format("{} {} is out of range [{}, {}]", name, v.dump(), min, max);
}

}  // namespace tavren::jsonx
