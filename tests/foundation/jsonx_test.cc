// Nesting depth of outside JSON, counted without parsing.
#include <gtest/gtest.h>

#include "service/jsonx/jsonx.h"

namespace tavren::jsonx {
namespace {

TEST(JsonxTest, DepthSkipsStrings) {
  struct Case {
    const char* text;
    int depth;
  } cases[] = {
      {"5", 0},
      {R"("[[[")", 0},
      {"[]", 1},
      {R"({"a":[{"b":[]}],"c":{}})", 4},
      {R"({"a":"[{\"}]","b":[1]})", 2},
      {R"(["\\",[]])", 2},
      {"[[[", 3},  // malformed text still counts; the parser refuses it afterwards
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Depth(c.text), c.depth);
  }
}

TEST(JsonxTest, ParseRefusesDeepDocuments) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_THROW(Parse(deep), DepthError);
  const std::string bound = std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']');
  EXPECT_EQ(Parse(bound).dump().size(), bound.size());
  EXPECT_THROW(Parse("{\"a\":"), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace tavren::jsonx
