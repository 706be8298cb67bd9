#include "service/jsonx/jsonx.h"

#include <string>

namespace tavren::jsonx {

int Depth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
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
        if (deepest > limit) return deepest;
        break;
      case ']':
      case '}':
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

}  // namespace tavren::jsonx
