// Translation of query options that the database suite does not show: error
// classification, time expansion, and that values only ever travel as parameters.
#include <gtest/gtest.h>

#include "service/sqlstore/sqlstore.h"
#include "tests/support/process.h"

namespace tavren::sqlstore {
namespace {

using nlohmann::json;

TEST(CheckErr, ClassifiesDriverTexts) {
  const std::vector<std::pair<std::string, errors::Error>> cases = {
      {"ERROR: schema \"p1\" does not exist (SQLSTATE 3F000)", ErrDBNotExist},
      {"Error 1049: Unknown database 'p1'", ErrDBNotExist},
      {"ERROR: relation \"p1.driver_event\" does not exist (SQLSTATE 42P01)", ErrTableNotExist},
      {"Error 1146: Table 'p1.driver_event' doesn't exist", ErrTableNotExist},
      {"sqlite3_statement_backend::prepare: no such table: driver_event for SQL: SELECT 1", ErrTableNotExist},
      {"ERROR: column \"x\" of relation \"driver_event\" does not exist (SQLSTATE 42703)", ErrUnknownColumn},
      {"Error 1054: Unknown column 'x' in 'field list'", ErrUnknownColumn},
      {"sqlite3_statement_backend::prepare: table driver_event has no column named x", ErrUnknownColumn},
      {"sqlite3_statement_backend::prepare: no such column: x", ErrUnknownColumn},
      {"ERROR: cached plan must not change result type (SQLSTATE 0A000)", ErrCachePlan},
  };
  for (const auto& [text, want] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CheckErr(errors::Error::New(text), "p1"), want);
  }
  // Another project's missing schema is not ours to create; other errors pass unchanged.
  const auto other = errors::Error::New("ERROR: schema \"p2\" does not exist (SQLSTATE 3F000)");
  EXPECT_EQ(CheckErr(other, "p1"), other);
  const auto dup = errors::Error::New("Error 1062: Duplicate entry 'a' for key 'PRIMARY'");
  EXPECT_EQ(CheckErr(dup, "p1"), dup);
  EXPECT_FALSE(CheckErr({}, "p1"));
}

TEST(ExpandTimes, ReplacesTimeFieldsOnly) {
  const auto now = timex::LocalTime(2024, 5, 15, 10, 30);
  const json filter = {
      {"time", "今天"},
      {"name", "今天"},
      {"createTime", {{"$gte", "2024-05-01"}, {"$lt", 5}}},
      {"$and", {{{"endTime", "昨天"}}}},
      {"startTime", "前1.5天"},
  };
  const json out = ExpandTimes(filter, now);
  EXPECT_EQ(out["name"], "今天");
  EXPECT_EQ(out["startTime"], "前1.5天");
  EXPECT_EQ(out["createTime"]["$lt"], 5);
  ASSERT_TRUE(IsTimeValue(out["createTime"]["$gte"]));
  EXPECT_EQ(TimeValueOf(out["createTime"]["$gte"]), timex::LocalTime(2024, 5, 1));
  ASSERT_TRUE(IsTimeValue(out["time"]["$gte"]));
  EXPECT_EQ(TimeValueOf(out["time"]["$gte"]), timex::LocalTime(2024, 5, 15));
  EXPECT_EQ(TimeValueOf(out["time"]["$lt"]), timex::LocalTime(2024, 5, 16));
  EXPECT_EQ(TimeValueOf(out["$and"][0]["endTime"]["$lt"]), timex::LocalTime(2024, 5, 15));
  // A time value cannot come from JSON text.
  EXPECT_FALSE(IsTimeValue(json::parse(R"({"$date":"2024-01-01"})")));
}

TEST(BuildWhere, ValuesAreParametersAndNamesAreQuoted) {
  const auto now = timex::LocalTime(2024, 5, 15);
  const std::string evil = "x'); DROP TABLE t; --";
  const json filter = {{"name", evil},
                       {"runMode", {{"$in", {evil, "one"}}}},
                       {"desc", {{"$regex", evil}}},
                       {"device.ip", evil},
                       {"$or", {{"a", 1}, {"b", true}}}};
  for (auto db : {DBType::kMySQL, DBType::kPostgres, DBType::kSQLite}) {
    auto sql = BuildWhere(db, filter, now);
    ASSERT_TRUE(sql) << sql.error().Text();
    EXPECT_EQ(sql->text.find("DROP"), std::string::npos) << sql->text;
    std::size_t evil_params = 0;
    for (const auto& p : sql->params) {
      if (const auto* s = std::get_if<std::string>(&p); s && s->find("DROP") != std::string::npos) ++evil_params;
    }
    EXPECT_EQ(evil_params, 4u) << sql->text;
    // An object under $or is a set of alternatives.
    EXPECT_NE(sql->text.find(db == DBType::kMySQL ? "(`a` = :p" : "(\"a\" = :p"), std::string::npos) << sql->text;
    EXPECT_NE(sql->text.find(") OR ("), std::string::npos) << sql->text;
  }
}

TEST(QueryOption, ParsesAndRefusesWrongKinds) {
  auto q = ParseQueryOption(R"({"filter":{"a":1},"skip":10,"limit":5,"withCount":true,"sort":{"time":-1}})");
  ASSERT_TRUE(q) << q.error().Text();
  EXPECT_EQ(q->skip, 10);
  EXPECT_EQ(q->limit, 5);
  EXPECT_TRUE(q->withCount);
  EXPECT_TRUE(ParseQueryOption(""));
  for (const char* bad : {"[", R"({"filter":[1]})", R"({"skip":"x"})", R"({"skip":10.0})", R"({"limit":1.5})",
                          R"({"limit":true})", R"({"withCount":1})"}) {
    SCOPED_TRACE(bad);
    auto r = ParseQueryOption(bad);
    ASSERT_FALSE(r);
    ASSERT_NE(r.error().Response(), nullptr);
    EXPECT_EQ(r.error().Response()->StatusCode, 400);
  }
}

// Nesting past kMaxQueryDepth is refused with the store's query error while reading and
// while building, never by running out of stack.
TEST(QueryOption, RefusesNestingPastTheLimit) {
  auto expect_too_deep = [](const errors::Error& e) {
    ASSERT_NE(e.Response(), nullptr) << e.Text();
    EXPECT_EQ(e.Response()->StatusCode, 400);
    EXPECT_EQ(e.Response()->Code, 100030001);
    EXPECT_NE(e.Response()->Message.find("嵌套"), std::string::npos) << e.Response()->Message;
  };
  // The option is level 1, the filter level 2, then one level per array.
  auto nested = [](int arrays) {
    return R"({"filter":{"a":)" + std::string(arrays, '[') + "1" + std::string(arrays, ']') + "}}";
  };
  EXPECT_TRUE(ParseQueryOption(nested(kMaxQueryDepth - 2)));
  auto r = ParseQueryOption(nested(kMaxQueryDepth - 1));
  ASSERT_FALSE(r);
  expect_too_deep(r.error());
  r = ParseQueryOption(nested(100000));
  ASSERT_FALSE(r);
  expect_too_deep(r.error());
  std::string and_text;
  for (int i = 0; i < 100000; ++i) and_text += R"({"$and":[)";
  r = ParseQueryOption(R"({"filter":)" + and_text);  // unfinished too: the depth stops it first
  ASSERT_FALSE(r);
  expect_too_deep(r.error());

  // Options built in code: 1,000 levels of $and (outside input is bounded by the parsers at
  // 512 levels; far deeper documents overflow a debug build's stack while being copied).
  json deep = {{"name", "x"}};
  for (int i = 0; i < 1000; ++i) {
    // Moved in, never copied: copying a deep document recurses once per level.
    json level = {{"$and", json::array()}};
    level["$and"].push_back(std::move(deep));
    deep = std::move(level);
  }
  const auto now = timex::LocalTime(2024, 5, 15);
  for (auto db : {DBType::kMySQL, DBType::kPostgres, DBType::kSQLite}) {
    auto where = BuildWhere(db, deep, now);
    ASSERT_FALSE(where);
    expect_too_deep(where.error());
  }
  QueryOption q;
  q.groupFields = json{{"n", deep}};
  auto plan = BuildSelect(DBType::kSQLite, "\"t\"", TableDef{"t", {}}, q, false, now);
  ASSERT_FALSE(plan);
  expect_too_deep(plan.error());
  EXPECT_THROW(json({{"filter", deep}}).get<QueryOption>(), json::exception);
}

}  // namespace
}  // namespace tavren::sqlstore

namespace tavren::sqlstore {
namespace {

TEST(NewDB, RefusesUnknownDatabasesAndUnreachableServers) {
  DBConfig cfg;
  cfg.DBType = "Postgres";  // the type is matched exactly
  auto r = NewDB(cfg);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Text(), "unknown db");

  cfg.DBType = "postgres";
  cfg.Postgres = {"127.0.0.1", testing::FreePort(), "postgres", "", "postgres", "disable"};
  r = NewDB(cfg);
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().Text().starts_with("gormdb db ping err: ")) << r.error().Text();
}

}  // namespace
}  // namespace tavren::sqlstore
