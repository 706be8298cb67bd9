// Number conversion of command parameters: bounds, the linear map, rounding, scaling, and
// the nearest 64-bit float of the exact result.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "internal/bll/convert_value.h"

namespace tavren::bll {
namespace {

using nlohmann::json;

int CodeOf(const errors::Error& e) { return e.Response() ? e.Response()->Code : 0; }

TEST(ConvertValue, ConvertsByTheNumberDefinition) {
  const json scale = {{"minValue", 0}, {"maxValue", 100}, {"minRaw", 0}, {"maxRaw", 4000}};
  struct Case {
    const char* name;
    json definition;
    json value;
    json want;  // the JSON text the driver receives
  };
  const Case cases[] = {
      {"linear", {{"tagValue", scale}}, 50, 2000},
      {"linear from the unclamped value", {{"tagValue", scale}}, 150, 6000},
      {"below the range", {{"tagValue", scale}}, -25, -1000},
      {"clamp without raw bounds", {{"tagValue", {{"minValue", 0}, {"maxValue", 10}}}}, 12, 10},
      {"clamp to the minimum", {{"tagValue", {{"minValue", 5}}}}, 1.5, 5},
      {"bounds as text", {{"tagValue", {{"minValue", "0"}, {"maxValue", "1e1"}}}}, 12, 10},
      {"unreadable bound text is absent", {{"tagValue", {{"maxValue", "ten"}}}}, 12, 12},
      {"equal bounds: no linear map", {{"tagValue", {{"minValue", 5}, {"maxValue", 5}, {"minRaw", 0},
                                                     {"maxRaw", 1}}}}, 7, 5},
      {"fixed 0 rounds halves away from zero", {{"fixed", 0}}, 2.5, 3},
      {"fixed 0 on a negative half", {{"fixed", 0}}, -2.5, -3},
      {"fixed 1 on 2.25 sends the rounded value", {{"fixed", 1}}, 2.25, 2.3},
      {"fixed as a float is truncated", {{"fixed", 1.9}}, 2.25, 2.3},
      {"fixed as text", {{"fixed", "2"}}, 1.005, 1.01},
      {"negative fixed rounds to tens", {{"fixed", -1}}, 15, 20},
      {"fixed of another kind is ignored", {{"fixed", true}}, 2.25, 2.25},
      {"mod scales after rounding", {{"fixed", 0}, {"mod", 10}}, 2.5, 30},
      {"mod as text", {{"mod", "0.1"}}, 3, 0.3},
      {"mod text that is no number is ignored", {{"mod", "x"}}, 3, 3},
      {"0-100 onto 0-1 sends the nearest float of 0.3",
       {{"tagValue", {{"minValue", 0}, {"maxValue", 100}, {"minRaw", 0}, {"maxRaw", 1}}}}, 30, 0.3},
      {"a third is rounded to 16 places", {{"tagValue", {{"minValue", 0}, {"maxValue", 3}, {"minRaw", 0},
                                                          {"maxRaw", 1}}}}, 1, 0.3333333333333333},
      {"no rules", json::object(), 0.1, 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json definition = c.definition;
    definition["type"] = "number";
    auto got = convertValue(definition, c.value);
    ASSERT_TRUE(got) << got.error().Text();
    EXPECT_EQ(got->dump(), c.want.dump());
  }
}

TEST(ConvertValue, RefusesWhatIsNotANumber) {
  const json definition = {{"type", "number"}, {"fixed", 0}};
  struct Case {
    json definition;
    json value;
    int code;
  };
  const Case cases[] = {
      {definition, nullptr, kCodeRawValueEmpty},
      {definition, "5", kCodeNotNumber},
      {definition, true, kCodeNotNumber},
      {definition, json::array({1}), kCodeNotNumber},
      {{{"type", "number"}, {"fixed", "x"}}, 2.5, kCodeBadFixed},
      {{{"type", "number"}, {"fixed", "+-1"}}, 2.5, kCodeBadFixed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump() + " " + c.definition.dump());
    auto got = convertValue(c.definition, c.value);
    ASSERT_FALSE(got);
    EXPECT_EQ(CodeOf(got.error()), c.code) << got.error().Text();
  }
}

TEST(ConvertValue, HostileRulesStayBounded) {
  // Huge places and exponents neither exhaust memory nor are dropped: a "fixed" beyond any
  // place of a 64-bit float rounds nothing off, a "mod" beyond the float range is applied
  // (its product has no float, so the value goes as received, as for any such product; a
  // tiny one makes 0).
  struct Case {
    const char* name;
    json rules;
    json value;
    const char* want;
  };
  const Case cases[] = {
      {"huge float places", {{"fixed", 1e18}}, 2.25, "2.25"},
      {"huge negative places", {{"fixed", -1e18}}, 2.5, "0"},
      {"unsigned places above the signed range", {{"fixed", 18446744073709551615ULL}}, 2.25, "2.25"},
      {"unsigned places of 2^63", {{"fixed", 9223372036854775808ULL}}, 2.25, "2.25"},
      {"huge mod exponent, after rounding", {{"fixed", 0}, {"mod", "1e999999999"}}, 2.5, "2.5"},
      {"mod exponent beyond 64 bits", {{"fixed", 0}, {"mod", "1e99999999999999999999"}}, 2.5, "2.5"},
      {"tiny mod exponent", {{"mod", "1e-999999999"}}, 2.5, "0"},
      {"mod of many digits and a large exponent", {{"mod", "0." + std::string(2100, '0') + "2e2101"}}, 2.5, "5"},
      {"huge mod of zero", {{"mod", "-1e999999999"}}, 0, "0"},
      // Past the largest float there is no nearest one: the value goes as received.
      {"product past the largest float", {{"mod", 1e308}}, 1e308, "1e+308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json definition = c.rules;
    definition["type"] = "number";
    auto got = convertValue(definition, c.value);
    ASSERT_TRUE(got) << got.error().Text();
    EXPECT_EQ(got->dump(), c.want);
  }
}

TEST(ConvertValue, OnlyAFirstFormEntryOfTypeNumberApplies) {
  EXPECT_NE(NumberDefinition({{"form", {{{"type", "number"}}}}}), nullptr);
  EXPECT_EQ(NumberDefinition({{"form", {{{"type", "text"}}, {{"type", "number"}}}}}), nullptr);
  EXPECT_EQ(NumberDefinition({{"form", json::array()}}), nullptr);
  EXPECT_EQ(NumberDefinition({{"form", {"number"}}}), nullptr);
  EXPECT_EQ(NumberDefinition(json::object()), nullptr);
}

}  // namespace
}  // namespace tavren::bll
