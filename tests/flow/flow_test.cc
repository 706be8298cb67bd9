// The pure parts of flow triggering: reading flows, the gate, the column map, the filter
// rewriting and the start times.
#include <cstdlib>
#include <ctime>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "service/flow/columns.h"
#include "service/flow/flow_schema.h"
#include "service/flow/gate.h"
#include "service/flow/start.h"

namespace tavren::flow {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Set during static initialisation, before any test runs, so local times come out the same on
// every machine.
const bool kZone = [] {
  ::setenv("TZ", "Asia/Shanghai", 1);
  ::tzset();
  return true;
}();

// An explicit null counts as absent. Missing settings become an object and a missing publishFlow
// an array, so later code can rely on their kinds.
TEST(ReadFlow, TakesAbsentKeysAsDefaultsAndRefusesWrongKinds) {
  auto plain = ReadFlow(json{{"id", "f"}, {"invalid", nullptr}});
  ASSERT_TRUE(plain) << plain.error().Text();
  EXPECT_FALSE(plain->Invalid);
  EXPECT_TRUE(plain->Settings.is_object());
  EXPECT_TRUE(plain->PublishFlow.is_array());

  struct Case {
    json flow;
    const char* error;
  };
  // Values of the wrong kind are refused, not converted: 0 does not pass for false, nor the text
  // "[]" for an array. Most rows expect the message to name the offending key.
  const Case bad[] = {
      {json::array(), "流程应为对象"},
      {json{{"status", "published"}}, "流程缺少id"},
      {json{{"id", 7}}, "id"},
      {json{{"id", "f"}, {"invalid", "false"}}, "invalid"},
      {json{{"id", "f"}, {"disable", 0}}, "disable"},
      {json{{"id", "f"}, {"isDelete", "yes"}}, "isDelete"},
      {json{{"id", "f"}, {"settings", json::array()}}, "settings"},
      {json{{"id", "f"}, {"publishFlow", "[]"}}, "publishFlow"},
      {json{{"id", "f"}, {"endTime", 1700000000}}, "endTime"},
      {json{{"id", "f"}, {"status", true}}, "status"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.flow.dump());
    auto f = ReadFlow(c.flow);
    ASSERT_FALSE(f);
    EXPECT_THAT(f.error().Text(), HasSubstr(c.error));
  }
}

TEST(Gate, PassesOnlyRunnableFlowsAndMarksEndedOnesInvalid) {
  const auto now = timex::LocalTime(2024, 5, 6, 12, 0, 0);
  auto flow = [](json extra) {
    // The base flow passes the gate, and each case then changes only the keys it is about.
    json j{{"id", "f1"}, {"status", "published"}, {"publishFlow", json::array({{{"id", "n"}}})}};
    j.update(extra);
    // Dereferenced without a check, so the extras in the table must be of kinds that ReadFlow
    // accepts.
    return *ReadFlow(j);
  };
  struct Case {
    const char* name;
    json extra;
    bool passes;
    // Whether the gate hands the flow's id to the callback. Only an end time that can be read and
    // has been reached does so; an unreadable one merely stops the flow.
    bool marked;
  };
  const Case cases[] = {
      {"runnable", json::object(), true, false},
      {"draft", {{"status", "draft"}}, false, false},
      {"invalid", {{"invalid", true}}, false, false},
      {"disabled", {{"disable", true}}, false, false},
      {"not published", {{"publishFlow", json::array()}}, false, false},
      {"deleted", {{"isDelete", true}}, false, false},
      {"started", {{"startTime", "2024-05-06 12:00:00"}}, true, false},
      {"not started yet", {{"startTime", "2024-05-06 12:00:01"}}, false, false},
      {"bad start", {{"startTime", "noon"}}, false, false},
      {"ends later", {{"endTime", "2024-05-06 12:00:01"}}, true, false},
      {"ends now", {{"endTime", "2024-05-06 12:00:00"}}, false, true},
      {"ended", {{"endTime", "2024-01-01"}}, false, true},
      {"bad end", {{"endTime", "soon"}}, false, false},
      {"empty times", {{"startTime", ""}, {"endTime", ""}}, true, false},
  };
  for (const auto& c : cases) {
    for (auto kind : {FlowKind::kCmd, FlowKind::kDriverEvent}) {
      SCOPED_TRACE(std::string(c.name) + (kind == FlowKind::kCmd ? " (command)" : " (driver event)"));
      std::vector<std::string> marked;
      // The extra 900 ms make sure the current time is not rounded up: at 12:00:00.9 a start at
      // 12:00:01 is still ahead and an end at 12:00:01 has not come, while an end at 12:00:00 has.
      const bool passes = PassGate(Context::Background(), kind, "p", flow(c.extra), now + std::chrono::milliseconds(900),
                                   [&](const std::string& id) {
                                     marked.push_back(id);
                                     return errors::Error::New("store down");  // logged, not fatal
                                   });
      EXPECT_EQ(passes, c.passes);
      // Comparing the whole list also catches a flow that is marked twice.
      EXPECT_EQ(marked, c.marked ? std::vector<std::string>{"f1"} : std::vector<std::string>{});
    }
  }
}

TEST(Columns, DescribeEachTypedProperty) {
  const json table = json::parse(R"({"id": "t", "schema": {"properties": {
    "name":    {"type": "string", "need": true, "unique": true},
    "born":    {"type": "string", "format": "custom", "layout": "2006-01", "key": "birth"},
    "level":   {"type": "string", "fieldType": "select", "enum1": ["a", 2, "b"], "enum_title1": ["A", "B"]},
    "temp":    {"type": "number", "dbType": "float"},
    "dept":    {"type": "array", "relateTo": "Department"},
    "alarm":   {"type": "object", "relateTo": "Warning"},
    "odd":     {"type": "array", "relateTo": "Galaxy"},
    "pump":    {"type": "object", "relate": {"id": "t2", "fields": [{"key": "code"}, {"title": "x"}, {"key": "name"}]}},
    "valve":   {"type": "object", "relate": {"id": "t3", "relateName": "label", "fields": [{"key": "code"}]}},
    "file":    {"type": "array", "fieldType": "file"},
    "untyped": {"title": "no type"},
    "scalar":  5
  }}})");
  const ColumnMap cols = ColumnsOf(table);
  // Of the twelve properties, "untyped" has no type and "scalar" is not an object, which leaves
  // ten columns.
  EXPECT_EQ(cols.size(), 10u);
  EXPECT_FALSE(cols.contains("untyped"));
  EXPECT_FALSE(cols.contains("born")) << "stored under its key";

  const auto& name = cols.at("name");
  EXPECT_TRUE(name.Required);
  EXPECT_TRUE(name.Unique);
  EXPECT_TRUE(name.IsForeign);
  // The "key" setting decides where the column is stored, while Name keeps the property's own
  // name.
  EXPECT_EQ(cols.at("birth").Name, "born");
  EXPECT_EQ(cols.at("birth").Layout, "2006-01");
  // The number 2 is dropped because only text entries are kept, and after that values and titles
  // pair up by position.
  EXPECT_EQ(cols.at("level").Enum1, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(cols.at("level").Enum_title1, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(cols.at("temp").DbType, "float");

  struct Relation {
    const char* key;
    const char* relate_to;
    const char* field_type;
    const char* relate_name;
    const char* relate_field;
    const char* special;
  };
  // For "pump" the first field key, "code", becomes the relation's name and the next, "name", its
  // field; the entry without a key is skipped. For "valve" relateName supplies the name, so "code"
  // moves to the field. An unknown target such as "Galaxy" keeps only its lower-case field type.
  const Relation relations[] = {
      {"dept", "dept", "department", "name", "", ""},
      {"alarm", "warning", "warning", "desc", "", ""},
      {"odd", "", "galaxy", "", "", ""},
      {"pump", "t2", "t2", "code", "name", ""},
      {"valve", "t3", "t3", "label", "code", ""},
      {"file", "", "", "", "", "file"},
  };
  for (const auto& r : relations) {
    SCOPED_TRACE(r.key);
    // at() throws on a missing column, so a lost entry cannot pass as one with empty texts.
    const auto& c = cols.at(r.key);
    EXPECT_EQ(c.RelateTo, r.relate_to);
    EXPECT_EQ(c.FieldType, r.field_type);
    EXPECT_EQ(c.RelateName, r.relate_name);
    EXPECT_EQ(c.RelateField, r.relate_field);
    EXPECT_EQ(c.SpecialObj, r.special);
  }
  // A table without a schema gives an empty map, not an error.
  EXPECT_TRUE(ColumnsOf(json{{"id", "t"}}).empty());
}

TEST(FilterTimes, ExpandsTimeColumnsIntoLocalTextBounds) {
  const ColumnMap cols = ColumnsOf(json::parse(R"({"schema": {"properties": {
    "checked": {"type": "string", "format": "date-time"},
    "day":     {"type": "string", "format": "date"},
    "name":    {"type": "string"}
  }}})"));
  // Wednesday 15 May 2024, 10:30:15 local time.
  const auto now = timex::LocalTime(2024, 5, 15, 10, 30, 15);
  // The upper bound is the next midnight and is excluded, so the day's last second needs no
  // special treatment.
  const json today{{"$gte", "2024-05-15 00:00:00"}, {"$lt", "2024-05-16 00:00:00"}};
  struct Case {
    json filter;
    json want;
  };
  // Weeks begin on Monday, so 本周 on Wednesday the 15th starts on the 13th, and under "$gte" only
  // that lower bound is used. 前3天当前 keeps the time of day and runs from the 12th to the 15th at
  // 10:30:15. An unknown unit (前3刻) gives null bounds, while a fractional count (前1.5天) is left as
  // it stands. The column "time" is neither in the schema nor one of the built-in times, so it is
  // not touched.
  const Case cases[] = {
      {{{"checked", "今天"}}, {{"checked", today}}},
      {{{"createTime", "今天"}, {"modifyTime", "昨天"}},
       {{"createTime", today}, {"modifyTime", {{"$gte", "2024-05-14 00:00:00"}, {"$lt", "2024-05-15 00:00:00"}}}}},
      {{{"day", "前3天当前"}}, {{"day", {{"$gte", "2024-05-12 10:30:15"}, {"$lt", "2024-05-15 10:30:15"}}}}},
      {{{"checked", {{"$gte", "本周"}}}}, {{"checked", {{"$gte", "2024-05-13 00:00:00"}}}}},
      {{{"checked", "2024-01-02"}}, {{"checked", "2024-01-02 00:00:00"}}},
      {{{"checked", "前3刻"}}, {{"checked", {{"$gte", nullptr}, {"$lt", nullptr}}}}},
      {{{"checked", "前1.5天"}}, {{"checked", "前1.5天"}}},
      {{{"name", "今天"}, {"time", "今天"}}, {{"name", "今天"}, {"time", "今天"}}},
      {{{"$and", json::array({{{"checked", "今天"}}, {{"name", "x"}}})}},
       {{"$and", json::array({{{"checked", today}}, {{"name", "x"}}})}}},
      {{{"$or", json::array({{{"day", "今天"}}})}}, {{"$or", json::array({{{"day", today}}})}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter.dump());
    // The rewrite happens in place, so it works on a copy and the table of cases stays as written.
    json filter = c.filter;
    FormatTableDataFilterInMap(filter, cols, "f1", now);
    EXPECT_EQ(filter, c.want);
  }
}

TEST(StartStamps, DifferWithinOneMillisecond) {
  StartStamps stamps;
  const auto now = timex::LocalTime(2024, 5, 6, 7, 8, 9) + std::chrono::microseconds(123456);
  // For .123456 this is .123, the millisecond that all the stamps must stay in.
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(now);
  std::set<std::string> texts;
  for (int i = 0; i < 1000; ++i) {
    // The same time goes in on every turn, so the differences between stamps can only come from
    // StartStamps itself.
    const auto t = stamps.Next(now);
    ASSERT_GE(t, ms);
    ASSERT_LT(t, ms + std::chrono::milliseconds(1));
    // The text is compared because two stamps that differ below the millisecond must still differ
    // once formatted.
    texts.insert(timex::FormatRFC3339Nano(t));
  }
  // The set drops duplicates, so a full count means that no two stamps were equal.
  EXPECT_EQ(texts.size(), 1000u);
  EXPECT_THAT(*texts.begin(), ::testing::StartsWith("2024-05-06T07:08:09.123"));
}

}  // namespace
}  // namespace tavren::flow
