// The five record tables on the three real databases: created from their definitions on
// the first save, and every field read back as written.
#include <unistd.h>

#include <gtest/gtest.h>

#include "internal/model/entity/records.h"
#include "internal/model/entity/schemas.h"
#include "internal/model/entity/store.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/test_database.h"

namespace tavren::entity {
namespace {

using nlohmann::json;

// Runs each test once per database named in the instantiation at the end. SetUp opens a client for
// that database and TearDown runs the cleanup that came with it.
class RecordTables : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    sqlstore::DBConfig cfg;
    // Fills in cfg and returns what is missing, empty when the database can be used. A missing
    // database fails the test; it does not skip it.
    const std::string missing = testing::TestDatabase(GetParam(), dir_ / "db/records.db", cfg);
    ASSERT_EQ(missing, "") << "this test needs the database";
    auto opened = sqlstore::NewDB(cfg);
    ASSERT_TRUE(opened) << opened.error().Text();
    store_ = opened->first;
    cleanup_ = opened->second;
  }
  void TearDown() override {
    // gtest calls TearDown even when an assertion in SetUp failed. cleanup_ is then still empty,
    // and calling an empty std::function throws.
    if (cleanup_) cleanup_();
  }

  // Saves one record and reads it back by ID, as a list and as a page. Records are compared
  // through ToRow(), so a difference in any column of the row shows. The record needs an ID, since
  // each lookup goes by it.
  template <class R>
  void RoundTrip(const R& record) {
    SCOPED_TRACE(R::TableName());
    // The process ID keeps runs apart on a database server that outlives them; each test adds its
    // own prefix.
    const std::string project = "rec_" + std::to_string(::getpid());
    auto n = store_->Save(ctx_, project, R::Table(), record.ToRow());
    ASSERT_TRUE(n) << n.error().Text();
    auto row = store_->FindByID(ctx_, project, R::Table(), record.ID);
    ASSERT_TRUE(row) << row.error().Text();
    // Two layers: the outer result tells whether the query worked, the inner optional whether a
    // row was found.
    ASSERT_TRUE(row->has_value());
    EXPECT_EQ(R::FromRow(**row).ToRow(), record.ToRow());
    // Lists read records from the store's rows of texts, at once and page by page.
    const auto q = json{{"filter", {{"id", record.ID}}}}.get<sqlstore::QueryOption>();
    auto listed = FindRecords<R>(*store_, ctx_, project, q);
    ASSERT_TRUE(listed) << listed.error().Text();
    ASSERT_EQ(listed->first.size(), 1u);
    EXPECT_EQ(listed->first[0].ToRow(), record.ToRow());
    auto pages = FindRecordPages<R>(*store_, ctx_, project, q);
    ASSERT_TRUE(pages) << pages.error().Text();
    auto page = pages->first.Next(10);
    ASSERT_TRUE(page) << page.error().Text();
    ASSERT_EQ(page->size(), 1u);
    EXPECT_EQ((*page)[0].ToRow(), record.ToRow());
  }

  // Declared before store_, so it is destroyed after it: the directory with the SQLite file
  // outlives the client.
  testing::TempDir dir_;
  Context ctx_ = Context::Background();
  std::shared_ptr<sqlstore::Client> store_;
  std::function<void()> cleanup_;
};

TEST_P(RecordTables, SaveAndReadEveryRecord) {
  // The microseconds check that the databases keep the time to that precision and don't cut it to
  // seconds or milliseconds.
  const auto t = timex::LocalTime(2024, 3, 5, 8, 9, 10) + std::chrono::microseconds(123456);
  DriverInstance instance{"i1", "实例一", "g1", "modbus", true, "one", "64b000000000000000000001", false,
                          R"({"ip":"10.0.0.1"})", "", "all", R"({"enable":false})", t};
  DriverInstruct instruct{"s1", "u1", "t1", R"(["a","b"])", R"({"name":"open"})", "", t};
  // The apostrophe checks that text values reach the database intact and don't end a quoted string
  // early.
  DriverInstructLog log{"l1", "command", "sn1", "成功", "it's done", t};
  DriverInstructRelation relation{"rel1", "s1", "sn1"};
  DriverEvent event{"e1", "alarm", "t1", "r1", "21.500000", kDataTypeFloat64, t};
  RoundTrip(instance);
  RoundTrip(instruct);
  RoundTrip(log);
  RoundTrip(relation);
  RoundTrip(event);
}

// An event schema's time at either end of the years 0001-9999 is stored and read back as
// the same date, not as another one.
TEST_P(RecordTables, TimesAtBothEndsOfTheYears) {
  const std::string project = "years_" + std::to_string(::getpid());
  int n = 0;
  // Differing forms on purpose: with a zone, with a space, and the date alone. 1600-02-29 is a
  // leap day.
  for (const std::string text : {"0001-01-01T00:00:00Z", "1600-02-29 12:00:00", "2300-01-01", "9999-12-31T23:59:59Z"}) {
    SCOPED_TRACE(text);
    const std::string id = "y" + std::to_string(++n);
    auto schema = json{{"id", id}, {"event", "e"}, {"table", {{"id", "t"}}}, {"tableData", {{"id", "r"}}},
                       {"time", text}}
                      .get<DriverEventSchema>();
    auto record = schema.ToEntity();
    ASSERT_TRUE(record) << record.error().Text();
    ASSERT_TRUE(SaveRecord(*store_, ctx_, project, *record));
    auto found = FindRecord<DriverEvent>(*store_, ctx_, project, id);
    ASSERT_TRUE(found && found->has_value());
    DriverEventSchema out;
    ASSERT_TRUE(out.FromEntity(&**found));
    // The stored time must come back as the input does when it is only parsed and formatted,
    // without a database between.
    EXPECT_EQ(out.Time, timex::FormatRFC3339(*timex::Parse(text)));
    // Compares the date with the input text itself, so a mistake shared by Parse and FormatRFC3339
    // would still show.
    EXPECT_EQ(out.Time.substr(0, 10), text.substr(0, 10));
  }
}

TEST_P(RecordTables, TypedHelpers) {
  const std::string project = "typed_" + std::to_string(::getpid());
  DriverInstructLog a{"a", "command", "sn", "成功", "", timex::LocalTime(2024, 1, 1)};
  DriverInstructLog b{"b", "command", "sn", "失败", "x", timex::LocalTime(2024, 1, 2)};
  ASSERT_TRUE(SaveRecord(*store_, ctx_, project, a));
  ASSERT_TRUE(SaveRecord(*store_, ctx_, project, b));
  sqlstore::QueryOption q;
  q.filter = {{"serialNo", "sn"}};
  // -1 sorts descending: b, of 2 January, comes before a, of 1 January.
  q.sort = {{"time", -1}};
  q.withCount = true;
  auto found = FindRecords<DriverInstructLog>(*store_, ctx_, project, q);
  ASSERT_TRUE(found) << found.error().Text();
  ASSERT_EQ(found->first.size(), 2u);
  EXPECT_EQ(found->first[0].ID, "b");
  EXPECT_EQ(found->second, 2);
  // Only Status is set. Fields left empty are not written by the update, which is why Type is
  // still "command" below.
  DriverInstructLog change;
  change.Status = "重试";
  ASSERT_TRUE(UpdateRecord(*store_, ctx_, project, "a", change));
  auto one = FindRecord<DriverInstructLog>(*store_, ctx_, project, "a");
  ASSERT_TRUE(one && one->has_value());
  EXPECT_EQ((*one)->Status, "重试");
  EXPECT_EQ((*one)->Type, "command");  // untouched
  // Returns an error, so false means deleted. Finding the record afterwards succeeds with an empty
  // optional: absence is not an error.
  ASSERT_FALSE(DeleteRecord<DriverInstructLog>(*store_, ctx_, project, "a"));
  one = FindRecord<DriverInstructLog>(*store_, ctx_, project, "a");
  ASSERT_TRUE(one);
  EXPECT_FALSE(one->has_value());
}

// The parameter becomes the end of the test's name, as in
// Databases/RecordTables.TypedHelpers/mysql, so one database can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Databases, RecordTables, ::testing::Values("sqlite3", "postgres", "mysql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tavren::entity
