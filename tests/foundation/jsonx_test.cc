// Nesting depth of outside JSON, counted without parsing; integers read strictly.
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

// Only integer literals within the type's range are integers; nlohmann's own conversion
// would cast the rest (1e10 into an int is undefined, 4294967296 wraps, true is 1).
TEST(JsonxTest, IntegersAreReadStrictly) {
  struct Case {
    const char* text;
    const char* error;  // nullptr: read as `want`
    int want = 0;
  } cases[] = {
      {"3", nullptr, 3},
      {"-2147483648", nullptr, -2147483648},
      {"2147483647", nullptr, 2147483647},
      {"1e10", "retry must be an integer, not number"},
      {"2.7", "retry must be an integer, not number 2.7"},
      {"2.0", "retry must be an integer, not number"},
      {"true", "retry must be an integer, not boolean true"},
      {R"("3")", R"(retry must be an integer, not string "3")"},
      {"[1]", "retry must be an integer, not array"},
      {"4294967296", "retry 4294967296 is out of range [-2147483648, 2147483647]"},
      {"-2147483649", "retry -2147483649 is out of range"},
      {"18446744073709551616", "retry must be an integer, not number"},  // beyond 64 bits: a float
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto v = nlohmann::json::parse(c.text);
    if (c.error == nullptr) {
      EXPECT_EQ(Integer<int>(v, "retry"), c.want);
      continue;
    }
    try {
      (void)Integer<int>(v, "retry");
      ADD_FAILURE() << "read";
    } catch (const nlohmann::json::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Integer<std::uint64_t>(nlohmann::json::parse("18446744073709551615"), "n"), 18446744073709551615ULL);
  EXPECT_THROW(Integer<std::uint64_t>(nlohmann::json(-1), "n"), nlohmann::json::out_of_range);
  const auto doc = nlohmann::json::parse(R"({"a":null,"b":7})");
  EXPECT_EQ(FindInteger<std::int64_t>(doc, "a"), std::nullopt);
  EXPECT_EQ(FindInteger<std::int64_t>(doc, "missing"), std::nullopt);
  EXPECT_EQ(FindInteger<std::int64_t>(doc, "b"), 7);
}

}  // namespace
}  // namespace tavren::jsonx
