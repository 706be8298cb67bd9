// The SQL store against real SQLite, PostgreSQL and MariaDB databases: one parameterised
// suite, a small fixture of rows, and a table of query-option cases.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "service/sqlstore/sqlstore.h"
#include "tests/support/mariadb_server.h"
#include "tests/support/postgres_server.h"

namespace tavren::sqlstore {
namespace {

using nlohmann::json;

const bool kZone = [] {
  ::setenv("TZ", "Asia/Shanghai", 1);
  ::tzset();
  return true;
}();

// The servers are started once for the whole run, on first use, and stopped at exit.
testing::PostgresServer& Postgres() {
  static testing::PostgresServer server;
  return server;
}
testing::MariaDBServer& MariaDB() {
  static testing::MariaDBServer server;
  return server;
}

TableDef ItemTable() {
  return TableDef{"item",
                  {
                      {.name = "id", .size = 30, .not_null = true, .primary = true, .comment = "唯一标识"},
                      {.name = "name", .not_null = true, .unique = true, .comment = "名称"},
                      {.name = "runMode", .comment = "运行模式"},
                      {.name = "disable", .type = ColumnType::kBool, .comment = "禁用"},
                      {.name = "device", .comment = "设备配置", .json = true},
                      {.name = "time", .type = ColumnType::kTime, .not_null = true, .index = "idx_time",
                       .comment = "创建时间", .default_now = true},
                  }};
}

// "Now" for every store in this suite: Wednesday 15 May 2024, 10:30:15 local time.
const timex::TimePoint kNow = timex::LocalTime(2024, 5, 15, 10, 30, 15);

std::string Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return timex::FormatLocal(timex::LocalTime(y, mo, d, h, mi, s), true);
}

const std::vector<json> kRows = {
    {{"id", "r1"}, {"name", "alpha"}, {"runMode", "one"}, {"disable", false},
     {"device", R"({"ip":"10.0.0.1","port":502})"}, {"time", Local(2024, 5, 15, 8, 0)}},
    {{"id", "r2"}, {"name", "beta"}, {"runMode", "node"}, {"disable", true},
     {"device", R"({"ip":"10.0.0.2","port":503})"}, {"time", Local(2024, 5, 14, 23, 0)}},
    {{"id", "r3"}, {"name", "gamma"}, {"runMode", "cluster"}, {"disable", false},
     {"time", Local(2024, 5, 12, 9, 0)}},
    {{"id", "r4"}, {"name", "delta"}, {"runMode", "node"}, {"time", Local(2024, 5, 12, 11, 0)}},
    {{"id", "r5"}, {"name", "alphabet"}, {"runMode", "one"}, {"time", Local(2024, 2, 10, 12, 0)}},
    {{"id", "r6"}, {"name", "omega"}, {"time", Local(2023, 12, 31, 23, 59, 59)}},
};

// The JSON form of records' rows.
std::vector<json> JsonOf(std::vector<Row> rows) {
  std::vector<json> docs;
  for (auto& row : rows) docs.push_back(RowToJson(ItemTable(), std::move(row)));
  return docs;
}

class StoreTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    static int counter = 0;
    project_ = "proj_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    DBConfig cfg;
    cfg.MaxOpenConns = 4;
    const std::string db = GetParam();
    if (db == "sqlite3") {
      cfg.DBType = "sqlite3";
      cfg.Sqlite3.Path = dir_ / "nested/new folder/store.db";  // created, blank included
    } else if (db == "postgres") {
      auto& server = Postgres();
      ASSERT_EQ(server.error(), "") << "PostgreSQL is needed by this test and did not start";
      cfg.DBType = "postgres";
      cfg.Postgres = {"127.0.0.1", server.port(), server.user(), "", server.database(), "disable"};
    } else {
      auto& server = MariaDB();
      ASSERT_EQ(server.error(), "") << "MariaDB is needed by this test and did not start";
      cfg.DBType = "mysql";
      cfg.MySQL.Host = "127.0.0.1";
      cfg.MySQL.Port = server.port();
      cfg.MySQL.User = server.user();
      cfg.MySQL.Password = "with blank";  // any password passes; it must not break the settings
      cfg.MySQL.Parameters = "charset=utf8mb4&parseTime=True&loc=Local";
    }
    auto opened = NewDB(cfg, [] { return kNow; });
    ASSERT_TRUE(opened) << opened.error().Text();
    store_ = opened->first;
    cleanup_ = opened->second;
  }
  void TearDown() override {
    if (cleanup_) cleanup_();
  }

  void Fill() {
    for (const auto& row : kRows) {
      auto n = store_->Save(ctx_, project_, def_, row);
      ASSERT_TRUE(n) << n.error().Text();
      EXPECT_EQ(*n, 1);
    }
  }

  errors::Result<FindResult> Find(const json& option, bool records = true) {
    return store_->FindFilter(ctx_, project_, def_, option.get<QueryOption>(), records);
  }

  static std::vector<std::string> Ids(const FindResult& r) {
    std::vector<std::string> ids;
    for (const auto& row : r.rows) ids.push_back(row.value("id", ""));
    return ids;
  }

  testing::TempDir dir_;
  Context ctx_ = Context::Background();
  std::string project_;
  TableDef def_ = ItemTable();
  std::shared_ptr<Client> store_;
  std::function<void()> cleanup_;
};

struct QueryCase {
  std::string name;
  json option;
  std::vector<std::string> ids;  // expected ids
  bool ordered = false;          // compare in order (else as a set)
  std::int64_t count = 0;
};

// `wanted` among more values than a statement may bind (PostgreSQL takes 65,535 parameters),
// some of them written to trip an array or JSON literal.
json LongList(const std::vector<json>& wanted, bool with_null = false) {
  json list = {"q\"uote", "back\\slash", "{brace}", "com,ma", "NULL", "", 7, 2.5};
  if (with_null) list.push_back(nullptr);
  for (int i = 0; i < 70000; ++i) list.push_back("x" + std::to_string(i));
  for (const auto& w : wanted) list.push_back(w);
  return list;
}

TEST_P(StoreTest, QueryOptions) {
  Fill();
  const std::vector<QueryCase> cases = {
      {"everything", json::object(), {"r1", "r2", "r3", "r4", "r5", "r6"}},
      {"equality", {{"filter", {{"name", "beta"}}}}, {"r2"}},
      {"regex prefix", {{"filter", {{"name", {{"$regex", "^alp"}}}}}}, {"r1", "r5"}},
      {"regex suffix", {{"filter", {{"name", {{"$regex", "bet$"}}}}}}, {"r5"}},
      {"regex contains", {{"filter", {{"name", {{"$regex", "ph"}}}}}}, {"r1", "r5"}},
      {"regex empty adds nothing", {{"filter", {{"name", {{"$regex", ""}}}}}}, {"r1", "r2", "r3", "r4", "r5", "r6"}},
      {"not regex", {{"filter", {{"name", {{"$not", {{"$regex", "^alp"}}}}}}}}, {"r2", "r3", "r4", "r6"}},
      {"ne null", {{"filter", {{"runMode", {{"$ne", nullptr}}}}}}, {"r1", "r2", "r3", "r4", "r5"}},
      {"ne text", {{"filter", {{"runMode", {{"$ne", "node"}}}}}}, {"r1", "r3", "r5"}},
      {"exists false", {{"filter", {{"runMode", {{"$exists", false}}}}}}, {"r6"}},
      {"list is IN", {{"filter", {{"name", {"alpha", "beta"}}}}}, {"r1", "r2"}},
      {"in", {{"filter", {{"runMode", {{"$in", {"one", "cluster"}}}}}}}, {"r1", "r3", "r5"}},
      {"nin", {{"filter", {{"runMode", {{"$nin", {"one", "cluster"}}}}}}}, {"r2", "r4"}},
      {"empty in matches nothing", {{"filter", {{"runMode", {{"$in", json::array()}}}}}}, {}},
      {"not in", {{"filter", {{"runMode", {{"$not", {{"$in", {"one"}}}}}}}}}, {"r2", "r3", "r4"}},
      {"long in", {{"filter", {{"id", {{"$in", LongList({"r1", "r3"}, true)}}}}}}, {"r1", "r3"}},
      {"long nin with a null matches nothing", {{"filter", {{"runMode", {{"$nin", LongList({"one"}, true)}}}}}}, {}},
      {"long nin", {{"filter", {{"runMode", {{"$nin", LongList({"one"})}}}}}}, {"r2", "r3", "r4"}},
      {"long list is IN", {{"filter", {{"name", LongList({"alpha", "gamma"})}}}}, {"r1", "r3"}},
      {"long not in", {{"filter", {{"runMode", {{"$not", {{"$in", LongList({"one"})}}}}}}}}, {"r2", "r3", "r4"}},
      {"long in on a time field", {{"filter", {{"time", {{"$in", LongList({"2024-05-15 08:00:00"})}}}}}}, {"r1"}},
      {"or groups", {{"filter", {{"$or", {{{"name", "alpha"}}, {{"runMode", "cluster"}}}}}}}, {"r1", "r3"}},
      {"and groups",
       {{"filter", {{"$and", {{{"runMode", "node"}}, {{"name", {{"$regex", "^d"}}}}}}}}},
       {"r4"}},
      {"or object with a period", {{"filter", {{"$or", {{"time", "今天"}, {"name", "beta"}}}}}}, {"r1", "r2"}},
      {"and object with a period", {{"filter", {{"$and", {{"time", "前3天"}, {"runMode", "node"}}}}}}, {"r2", "r4"}},
      {"or object with a range", {{"filter", {{"$or", {{"time", {{"$lt", "2024-01-01"}}}, {"name", "beta"}}}}}},
       {"r2", "r6"}},
      {"bool column", {{"filter", {{"disable", true}}}}, {"r2"}},
      {"json path", {{"filter", {{"device.ip", "10.0.0.2"}}}}, {"r2"}},
      {"json path number", {{"filter", {{"device.port", 502}}}}, {"r1"}},
      {"greater than on text", {{"filter", {{"name", {{"$gt", "delta"}}}}}}, {"r3", "r6"}},
      {"json path eq", {{"filter", {{"device.ip", {{"$eq", "10.0.0.1"}}}}}}, {"r1"}},
      {"json path list", {{"filter", {{"device.ip", {"10.0.0.1", "10.0.0.2"}}}}}, {"r1", "r2"}},
      {"absolute time bound", {{"filter", {{"time", {{"$gte", "2024-05-12"}}}}}}, {"r1", "r2", "r3", "r4"}},
      {"range on one column",
       {{"filter", {{"time", {{"$gt", "2024-05-12 09:00:00"}, {"$lt", "2024-05-15"}}}}}},
       {"r2", "r4"}},
      {"today", {{"filter", {{"time", "今天"}}}}, {"r1"}},
      {"three whole days before today", {{"filter", {{"time", "前3天"}}}}, {"r2", "r3", "r4"}},
      {"the 72 hours before now", {{"filter", {{"time", "前3天当前"}}}}, {"r1", "r2", "r4"}},
      {"at or after a period", {{"filter", {{"time", {{"$gte", "昨天"}}}}}}, {"r1", "r2"}},
      {"before a period", {{"filter", {{"time", {{"$lt", "前3天"}}}}}}, {"r5", "r6"}},
      {"after a period", {{"filter", {{"time", {{"$gt", "前3天"}}}}}}, {"r1"}},
      {"up to the end of a period", {{"filter", {{"time", {{"$lte", "昨天"}}}}}}, {"r2", "r3", "r4", "r5", "r6"}},
      {"this year", {{"filter", {{"time", "今年"}}}}, {"r1", "r2", "r3", "r4", "r5"}},
      {"last quarter in May", {{"filter", {{"time", "前1季度"}}}}, {"r5"}},
      {"sort descending", {{"sort", {{"time", -1}}}}, {"r1", "r2", "r4", "r3", "r5", "r6"}, true},
      {"sort ascending", {{"sort", {{"time", 1}}}}, {"r6", "r5", "r3", "r4", "r2", "r1"}, true},
      {"sort 0 orders by nothing", {{"sort", {{"time", 0}}}}, {"r1", "r2", "r3", "r4", "r5", "r6"}},
      {"sort by unknown column is dropped", {{"sort", {{"nope", 1}, {"time", 1}}}},
       {"r6", "r5", "r3", "r4", "r2", "r1"}, true},
      {"skip and limit", {{"sort", {{"time", 1}}}, {"skip", 2}, {"limit", 2}}, {"r3", "r4"}, true},
      {"skip without limit returns all", {{"skip", 2}}, {"r1", "r2", "r3", "r4", "r5", "r6"}},
      {"negative skip returns all", {{"skip", -1}, {"limit", 2}}, {"r1", "r2", "r3", "r4", "r5", "r6"}},
      {"limit -1 returns all", {{"limit", -1}}, {"r1", "r2", "r3", "r4", "r5", "r6"}},
      {"limit alone", {{"sort", {{"time", -1}}}, {"limit", 2}}, {"r1", "r2"}, true},
      {"with count", {{"sort", {{"time", -1}}}, {"limit", 1}, {"withCount", true}}, {"r1"}, true, 6},
      {"without body", {{"filter", {{"runMode", "node"}}}, {"withoutBody", true}}, {}, false, 2},
      {"quotes in a value are data", {{"filter", {{"name", "x' OR '1'='1"}}}}, {}},
      // A text under a time field that reads as no time is compared as text everywhere.
      {"a time field equal to no time", {{"filter", {{"time", "hello"}}}}, {}},
      {"a count that is no whole number", {{"filter", {{"time", "前1.5天"}}}}, {}},
      {"a time field in texts", {{"filter", {{"time", {{"$in", {"hello", "前1.5天"}}}}}}}, {}},
      {"a time field unequal to no time", {{"filter", {{"time", {{"$ne", "hello"}}}}}},
       {"r1", "r2", "r3", "r4", "r5", "r6"}},
      {"a time field by its text", {{"filter", {{"time", {{"$regex", "^2024-05-1"}}}}}}, {"r1", "r2", "r3", "r4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Find(c.option);
    ASSERT_TRUE(r) << r.error().Text();
    auto ids = Ids(*r);
    if (c.ordered) {
      EXPECT_EQ(ids, c.ids);
    } else {
      EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), std::set<std::string>(c.ids.begin(), c.ids.end()));
    }
    EXPECT_EQ(r->count, c.count);
  }
}

// Lists read page by page give FindFilter's rows in its order, around the 1,000 rows that
// PostgreSQL reads at once before it opens a cursor. Of the pool's four connections,
// cursors keep two between pages (the third and fourth read at once), so two stay free for
// everything else; a cursor left before its end leaves the store usable.
TEST_P(StoreTest, CursorsReadPageByPage) {
  constexpr int kMany = 1100;
  for (int i = 0; i < kMany; ++i) {
    const std::string digits = std::to_string(10000 + i).substr(1);
    auto n = store_->Save(ctx_, project_, def_,
                          {{"id", "c" + digits}, {"name", "n" + digits}, {"runMode", "many"},
                           {"time", Local(2024, 1, 1, i / 3600, i / 60 % 60, i % 60)}});
    ASSERT_TRUE(n) << n.error().Text();
  }
  auto read_all = [&](RowCursor& rows, std::vector<json> read, std::size_t page_size) {
    for (;;) {
      auto page = rows.Next(page_size);
      EXPECT_TRUE(page) << page.error().Text();
      if (!page) break;
      EXPECT_LE(page->size(), page_size);
      read.insert(read.end(), page->begin(), page->end());
      if (page->size() < page_size) break;
    }
    auto after = rows.Next(page_size);
    EXPECT_TRUE(after && after->empty()) << "rows after the end";
    return read;
  };
  const std::vector<std::pair<json, std::size_t>> lists = {
      {{{"sort", {{"time", 1}}}}, kMany},
      {{{"sort", {{"time", -1}}}, {"limit", 1000}}, 1000},
      {{{"sort", {{"time", 1}}}, {"limit", 1001}}, 1001},
      {{{"sort", {{"time", 1}}}, {"skip", 99}, {"limit", 5000}}, 1001},
      {{{"sort", {{"time", 1}}}, {"skip", 100}, {"limit", 5000}}, 1000},
      {{{"sort", {{"time", 1}}}, {"skip", -1}, {"limit", 10}}, kMany},  // no limit without a valid offset
      {{{"filter", {{"runMode", "many"}}}, {"sort", {{"name", -1}}}, {"skip", 1099}, {"limit", 5000}}, 1},
  };
  for (const auto& [option, rows] : lists) {
    SCOPED_TRACE(option.dump());
    const QueryOption q = option.get<QueryOption>();
    auto whole = store_->FindFilter(ctx_, project_, def_, q);
    ASSERT_TRUE(whole) << whole.error().Text();
    EXPECT_EQ(whole->rows.size(), rows);
    auto found = store_->FindPages(ctx_, project_, def_, q);
    ASSERT_TRUE(found) << found.error().Text();
    EXPECT_EQ(read_all(*found->rows, {}, 300), whole->rows);
    // Records' rows come in the same pages, each the texts of its JSON form.
    auto row_pages = store_->FindRowPages(ctx_, project_, def_, q);
    ASSERT_TRUE(row_pages) << row_pages.error().Text();
    std::vector<Row> rows_read;
    for (;;) {
      auto page = row_pages->rows->Next(300);
      ASSERT_TRUE(page) << page.error().Text();
      rows_read.insert(rows_read.end(), std::make_move_iterator(page->begin()), std::make_move_iterator(page->end()));
      if (page->size() < 300) break;
    }
    EXPECT_EQ(JsonOf(std::move(rows_read)), whole->rows);
  }

  const QueryOption q = json{{"sort", {{"time", 1}}}, {"withCount", true}}.get<QueryOption>();
  auto whole = store_->FindFilter(ctx_, project_, def_, q);
  ASSERT_TRUE(whole) << whole.error().Text();
  std::vector<std::unique_ptr<RowCursor>> cursors;
  std::vector<std::vector<json>> read;
  for (int i = 0; i < 4; ++i) {
    auto found = store_->FindPages(ctx_, project_, def_, q);
    ASSERT_TRUE(found) << found.error().Text();
    EXPECT_EQ(found->count, kMany);
    auto page = found->rows->Next(2);
    ASSERT_TRUE(page) << page.error().Text();
    read.push_back(std::move(*page));
    cursors.push_back(std::move(found->rows));
  }
  // A cursor not yet read holds its connection: two can be opened, a third waits.
  {
    auto [soon, cancel_soon] = WithTimeout(ctx_, std::chrono::seconds(10));
    auto a = store_->FindPages(soon, project_, def_, q);
    auto b = store_->FindPages(soon, project_, def_, q);
    cancel_soon();
    ASSERT_TRUE(a && b) << "cursors kept more than half the pool";
    auto [bounded, cancel] = WithTimeout(ctx_, std::chrono::milliseconds(300));
    auto c = store_->FindPages(bounded, project_, def_, q);
    cancel();
    ASSERT_FALSE(c) << "cursors kept fewer than half the pool";
    EXPECT_TRUE(c.error().Is(DeadlineExceeded)) << c.error().Text();
  }
  auto meanwhile = Find({{"filter", {{"name", "n0002"}}}});
  ASSERT_TRUE(meanwhile) << meanwhile.error().Text();
  EXPECT_EQ(Ids(*meanwhile), std::vector<std::string>{"c0002"});
  for (std::size_t i = 1; i < 4; ++i) {  // the first cursor, which kept its connection, is left
    EXPECT_EQ(read_all(*cursors[i], read[i], 2), whole->rows);
  }
  cursors.clear();
  for (int i = 0; i < 4; ++i) {  // every connection serves again
    auto again = Find({{"sort", {{"time", 1}}}});
    ASSERT_TRUE(again) << again.error().Text();
    EXPECT_EQ(again->rows, whole->rows);
  }
  // A project without table has no rows, in pages as at once.
  auto none = store_->FindPages(ctx_, project_ + "_none", def_, q);
  ASSERT_TRUE(none) << none.error().Text();
  EXPECT_EQ(none->count, 0);
  auto empty = none->rows->Next(10);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

// Texts that would end a quoted SQL literal, comment out the rest of a statement or look
// like a parameter are stored, matched and read back as the values they are, whether a
// list is read at once or through a cursor (on MySQL the cursor writes the values into
// the statement text), in short lists and in lists long enough to travel as one value.
TEST_P(StoreTest, HostileTextsStayValues) {
  const std::vector<std::string> hostile = {
      "it's",          "back\\slash",       "\\'; DROP TABLE item; --", "' OR '1'='1",     "\" OR \"\"=\"",
      "`tick`",        ":p1",                "x :p2 ? $1",               "-- comment",      "/* open",
      "#hash",         "line\nbreak\r\tand\x1a", "\\",                       "'",               "中文'); --",
      "E'\\x41'",       "$$dollar$$",         "{\"a\",NULL}",             "[\"json\"]",    "%_",
  };
  for (std::size_t i = 0; i < hostile.size(); ++i) {
    auto n = store_->Save(ctx_, project_, def_,
                          {{"id", "h" + std::to_string(i)}, {"name", hostile[i]}, {"runMode", hostile[i]},
                           {"time", Local(2024, 5, 1, 0, 0, static_cast<int>(i))}});
    ASSERT_TRUE(n) << hostile[i] << ": " << n.error().Text();
  }
  auto paged = [&](const json& option) -> std::vector<json> {
    auto found = store_->FindPages(ctx_, project_, def_, option.get<QueryOption>());
    EXPECT_TRUE(found) << found.error().Text();
    if (!found) return {};
    std::vector<json> rows;
    for (;;) {
      auto page = found->rows->Next(3);
      EXPECT_TRUE(page) << page.error().Text();
      if (!page || page->empty()) break;
      rows.insert(rows.end(), page->begin(), page->end());
    }
    return rows;
  };
  json long_list = json::array();
  for (std::size_t i = 0; i <= kMaxListParams; ++i) long_list.push_back("nothing " + std::to_string(i));
  for (std::size_t i = 0; i < hostile.size(); ++i) {
    SCOPED_TRACE(hostile[i]);
    const std::string id = "h" + std::to_string(i);
    json with_long = long_list;
    with_long.push_back(hostile[i]);
    for (const json& filter : {json{{"name", hostile[i]}}, json{{"runMode", {{"$in", {"nothing", hostile[i]}}}}},
                               json{{"runMode", {{"$in", with_long}}}}}) {
      const json option = {{"filter", filter}, {"sort", {{"time", 1}}}};
      auto at_once = Find(option);
      ASSERT_TRUE(at_once) << at_once.error().Text();
      ASSERT_EQ(Ids(*at_once), std::vector<std::string>{id}) << filter.dump();
      EXPECT_EQ(at_once->rows[0]["name"], hostile[i]);
      auto rows = paged(option);
      ASSERT_EQ(rows.size(), 1u) << filter.dump();
      EXPECT_EQ(rows[0]["id"], id);
      EXPECT_EQ(rows[0]["runMode"], hostile[i]);
    }
  }
  // Every text came back as written, and the table holds them all.
  auto all = paged({{"sort", {{"time", 1}}}});
  ASSERT_EQ(all.size(), hostile.size());
  for (std::size_t i = 0; i < hostile.size(); ++i) EXPECT_EQ(all[i]["name"], hostile[i]);
  auto none = paged({{"filter", {{"runMode", {{"$nin", hostile}}}}}});
  EXPECT_TRUE(none.empty());
}

// Times at both ends of the years 0001-9999 are stored, read back and compared as the
// dates they are, also through relative periods.
TEST_P(StoreTest, TimesAcrossTheYears0001To9999) {
  const std::vector<json> rows = {
      {{"id", "y1"}, {"name", "first"}, {"time", Local(1, 1, 1)}},
      {{"id", "y2"}, {"name", "before 1677-09-21"}, {"time", Local(1677, 9, 20, 23, 59, 59)}},
      {{"id", "y3"}, {"name", "after 2262-04-11"}, {"time", Local(2300, 1, 1)}},
      {{"id", "y4"},
       {"name", "last"},
       {"time", timex::FormatLocal(timex::LocalTime(9999, 12, 31, 23, 59, 59) + std::chrono::microseconds(999999),
                                   true)}},
  };
  for (const auto& row : rows) ASSERT_TRUE(store_->Save(ctx_, project_, def_, row));
  for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
           {"y1", "0001-01-01 00:00:00.000000"}, {"y4", "9999-12-31 23:59:59.999999"}}) {
    auto row = store_->FindByID(ctx_, project_, def_, id);
    ASSERT_TRUE(row && row->has_value()) << id;
    EXPECT_EQ((**row)["time"], text);
  }
  const std::vector<QueryCase> cases = {
      {"before 2300", {{"filter", {{"time", {{"$lt", "2300-01-01"}}}}}}, {"y1", "y2"}},
      {"from 2300", {{"filter", {{"time", {{"$gte", "2300-01-01"}}}}}}, {"y3", "y4"}},
      {"last day", {{"filter", {{"time", {{"$gte", "9999-12-31"}}}}}}, {"y4"}},
      {"first second", {{"filter", {{"time", {{"$lte", "0001-01-01 00:00:00"}}}}}}, {"y1"}},
      // Bounds compare whole seconds: the last row's fraction belongs to its second.
      {"after the second before the last", {{"filter", {{"time", {{"$gt", "9999-12-31 23:59:58"}}}}}}, {"y4"}},
      {"up to the last second", {{"filter", {{"time", {{"$lte", "9999-12-31 23:59:59"}}}}}},
       {"y1", "y2", "y3", "y4"}},
      {"up to the second before the last", {{"filter", {{"time", {{"$lte", "9999-12-31 23:59:58"}}}}}},
       {"y1", "y2", "y3"}},
      {"after the last second", {{"filter", {{"time", {{"$gt", "9999-12-31 23:59:59"}}}}}}, {}},
      {"across a day's end",
       {{"filter", {{"time", {{"$gt", "1677-09-20 23:59:58"}, {"$lte", "1677-09-20 23:59:59"}}}}}},
       {"y2"}},
      {"equal to the first day", {{"filter", {{"time", "0001-01-01"}}}}, {"y1"}},
      {"the 2023 years before this one", {{"filter", {{"time", "前2023年"}}}}, {"y1", "y2"}},
      {"the next 300 years", {{"filter", {{"time", "后300年"}}}}, {"y3"}},
      {"a period past the last year is compared as text", {{"filter", {{"time", "后8000年"}}}}, {}},
      {"in time order", {{"sort", {{"time", 1}}}}, {"y1", "y2", "y3", "y4"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Find(c.option);
    ASSERT_TRUE(r) << r.error().Text();
    auto ids = Ids(*r);
    if (!c.ordered) std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, c.ids);
  }
}

TEST_P(StoreTest, RowsAndProjection) {
  Fill();
  auto one = store_->FindByID(ctx_, project_, def_, "r2");
  ASSERT_TRUE(one) << one.error().Text();
  ASSERT_TRUE(one->has_value());
  EXPECT_EQ(**one, kRows[1]);

  // A projection keeps only the named columns, whatever their values.
  auto r = Find({{"project", {{"name", 0}}}, {"filter", {{"id", "r1"}}}});
  ASSERT_TRUE(r) << r.error().Text();
  ASSERT_EQ(r->rows.size(), 1u);
  EXPECT_EQ(r->rows[0], json({{"name", "alpha"}}));
  // A projection naming no column of the record selects every column.
  r = Find({{"project", {{"state", 1}}}, {"filter", {{"id", "r1"}}}});
  ASSERT_TRUE(r) << r.error().Text();
  ASSERT_EQ(r->rows.size(), 1u);
  EXPECT_EQ(r->rows[0], kRows[0]);

  auto n = store_->Count(ctx_, project_, def_, json{{"filter", {{"runMode", "one"}}}}.get<QueryOption>());
  ASSERT_TRUE(n) << n.error().Text();
  EXPECT_EQ(*n, 2);

  // A context with a deadline bounds the statement; one that has ended runs nothing.
  auto [bounded, cancel_bounded] = WithTimeout(ctx_, std::chrono::seconds(30));
  n = store_->Count(bounded, project_, def_, {});
  ASSERT_TRUE(n) << n.error().Text();
  EXPECT_EQ(*n, 6);
  auto [ended, cancel] = WithCancel(ctx_);
  cancel();
  auto none = store_->FindByID(ended, project_, def_, "r1");
  ASSERT_FALSE(none);
  EXPECT_TRUE(none.error().Is(Canceled)) << none.error().Text();
  cancel_bounded();
}

// Records' rows (FindRows, what record lists read) hold, cell by cell, the texts behind
// the rows FindFilter gives as JSON: NULL and unselected columns absent, booleans and
// times read back as the values written.
TEST_P(StoreTest, RecordRowsHoldTheTextsOfTheJsonRows) {
  Fill();
  const std::vector<json> options = {
      {{"sort", {{"time", -1}}}},
      {{"project", {{"name", 1}, {"disable", 1}, {"time", 1}}}, {"sort", {{"name", 1}}}},
      {{"project", {{"device", 0}}}, {"filter", {{"runMode", "node"}}}},
      {{"sort", {{"time", 1}}}, {"skip", 1}, {"limit", 3}, {"withCount", true}},
      {{"filter", {{"runMode", "node"}}}, {"withoutBody", true}},
  };
  for (const auto& option : options) {
    SCOPED_TRACE(option.dump());
    const QueryOption q = option.get<QueryOption>();
    auto docs = store_->FindFilter(ctx_, project_, def_, q);
    ASSERT_TRUE(docs) << docs.error().Text();
    auto rows = store_->FindRows(ctx_, project_, def_, q);
    ASSERT_TRUE(rows) << rows.error().Text();
    EXPECT_EQ(rows->count, docs->count);
    EXPECT_EQ(JsonOf(std::move(rows->rows)), docs->rows);
  }

  // Row r2 of the fixture, cell by cell (columns: id, name, runMode, disable, device, time).
  auto rows = store_->FindRows(ctx_, project_, def_, json{{"filter", {{"id", {"r2", "r6"}}}}, {"sort", {{"id", 1}}}}
                                                         .get<QueryOption>());
  ASSERT_TRUE(rows) << rows.error().Text();
  ASSERT_EQ(rows->rows.size(), 2u);
  const Row& r2 = rows->rows[0];
  EXPECT_EQ(r2.Text(0), "r2");
  EXPECT_EQ(r2.Text(4), R"({"ip":"10.0.0.2","port":503})");
  EXPECT_EQ(RowBool(r2, 3), true);
  EXPECT_EQ(RowTime(r2, 5), timex::LocalTime(2024, 5, 14, 23, 0));
  const Row& r6 = rows->rows[1];  // saved without runMode, disable and device
  for (std::size_t absent : {2, 3, 4}) EXPECT_FALSE(r6.Has(absent)) << absent;
  EXPECT_EQ(RowBool(r6, 3), std::nullopt);
  EXPECT_EQ(RowTime(r6, 5), timex::LocalTime(2023, 12, 31, 23, 59, 59));
}

TEST_P(StoreTest, Grouping) {
  Fill();
  auto r = Find({{"filter", {{"time", {{"$gte", "2024-05-01"}}}}},
                 {"groupBy", {{"day", {{"$dateToString", {{"format", "%Y-%m-%d"}, {"date", "$time"}}}}}}},
                 {"groupFields", {{"total", {{"$count", 1}}}}}});
  ASSERT_TRUE(r) << r.error().Text();
  std::vector<std::pair<std::string, std::int64_t>> days;
  for (const auto& row : r->rows) days.emplace_back(row.at("day").get<std::string>(), row.at("total").get<std::int64_t>());
  EXPECT_EQ(days, (std::vector<std::pair<std::string, std::int64_t>>{
                      {"2024-05-12", 2}, {"2024-05-14", 1}, {"2024-05-15", 1}}));

  // Date parts, each with the database's own format.
  const std::vector<std::pair<json, std::vector<std::pair<std::string, std::int64_t>>>> parts = {
      {{{"$dateToString", {{"format", "%Y-%m"}, {"date", "$time"}}}}, {{"2023-12", 1}, {"2024-02", 1}, {"2024-05", 4}}},
      {{{"$dateToString", {{"format", "%Y"}, {"date", "time"}}}}, {{"2023", 1}, {"2024", 5}}},
      {{{"$hour", "$time"}}, {{"08", 1}, {"09", 1}, {"11", 1}, {"12", 1}, {"23", 2}}},
      {{{"$month", "$time"}}, {{"02", 1}, {"05", 4}, {"12", 1}}},
      {{{"$dayOfYear", "$time"}}, {{"02-10", 1}, {"05-12", 2}, {"05-14", 1}, {"05-15", 1}, {"12-31", 1}}},
      {{{"$dateToString", {{"format", "%Y-%m-%dT%H:00:00"}, {"date", "$time"}}}},
       {{"2023-12-31 23:00:00", 1},
        {"2024-02-10 12:00:00", 1},
        {"2024-05-12 09:00:00", 1},
        {"2024-05-12 11:00:00", 1},
        {"2024-05-14 23:00:00", 1},
        {"2024-05-15 08:00:00", 1}}},
  };
  for (const auto& [part, want] : parts) {
    SCOPED_TRACE(part.dump());
    r = Find({{"groupBy", {{"p", part}}}, {"groupFields", {{"n", {{"$count", 1}}}}}});
    ASSERT_TRUE(r) << r.error().Text();
    std::vector<std::pair<std::string, std::int64_t>> got;
    for (const auto& row : r->rows) got.emplace_back(row.at("p").get<std::string>(), row.at("n").get<std::int64_t>());
    EXPECT_EQ(got, want);
  }

  const json by_mode = {{"filter", {{"runMode", {{"$exists", true}}}}},
                        {"groupBy", {{"mode", "$runMode"}}},
                        {"groupFields", {{"n", {{"$count", 1}}}}},
                        {"sort", {{"mode", 1}}}};
  r = Find(by_mode);
  ASSERT_TRUE(r) << r.error().Text();
  std::vector<std::pair<std::string, std::int64_t>> modes;
  for (const auto& row : r->rows) modes.emplace_back(row.at("mode").get<std::string>(), row.at("n").get<std::int64_t>());
  EXPECT_EQ(modes, (std::vector<std::pair<std::string, std::int64_t>>{{"cluster", 1}, {"node", 2}, {"one", 2}}));

  // Counting a grouped option counts what the listing answers: one per group (one row of
  // aggregates without groups), the same through Count, withCount and withoutBody.
  const std::vector<std::pair<json, std::int64_t>> counts = {
      {by_mode, 3},
      {{{"groupBy", {{"day", {{"$dateToString", {{"format", "%Y-%m-%d"}, {"date", "$time"}}}}}}}}, 5},
      {{{"groupFields", {{"n", {{"$count", 1}}}}}}, 1},
      {{{"filter", {{"runMode", "node"}}}}, 2},
  };
  for (const auto& [option, want] : counts) {
    SCOPED_TRACE(option.dump());
    auto n = store_->Count(ctx_, project_, def_, option.get<QueryOption>());
    ASSERT_TRUE(n) << n.error().Text();
    EXPECT_EQ(*n, want);
    json listing = option;
    listing["withCount"] = true;
    r = Find(listing);
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(r->count, want);
    EXPECT_EQ(static_cast<std::int64_t>(r->rows.size()), want);
    listing["withoutBody"] = true;
    r = Find(listing);
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(r->count, want);
  }
}

TEST_P(StoreTest, UpdateReplaceDelete) {
  Fill();
  // Update writes only the keys it is given.
  auto n = store_->UpdateByID(ctx_, project_, def_, "r1", {{"runMode", "cluster"}});
  ASSERT_TRUE(n) << n.error().Text();
  EXPECT_EQ(*n, 1);
  auto row = store_->FindByID(ctx_, project_, def_, "r1");
  ASSERT_TRUE(row && row->has_value());
  json expected = kRows[0];
  expected["runMode"] = "cluster";
  EXPECT_EQ(**row, expected);

  // Replace writes every column: unset nullable columns become NULL.
  const json replacement = {{"name", "alpha2"}, {"time", Local(2024, 1, 1)}};
  n = store_->ReplaceByID(ctx_, project_, def_, "r1", replacement);
  ASSERT_TRUE(n) << n.error().Text();
  row = store_->FindByID(ctx_, project_, def_, "r1");
  ASSERT_TRUE(row && row->has_value());
  EXPECT_EQ(**row, json({{"id", "r1"}, {"name", "alpha2"}, {"time", Local(2024, 1, 1)}}));
  // The same values again change nothing and insert nothing.
  n = store_->ReplaceByID(ctx_, project_, def_, "r1", replacement);
  ASSERT_TRUE(n) << n.error().Text();
  // An id without a row is inserted.
  n = store_->ReplaceByID(ctx_, project_, def_, "r9", {{"name", "new"}});
  ASSERT_TRUE(n) << n.error().Text();
  row = store_->FindByID(ctx_, project_, def_, "r9");
  ASSERT_TRUE(row && row->has_value());
  EXPECT_EQ((**row)["name"], "new");
  EXPECT_EQ((**row)["time"], timex::FormatLocal(kNow, true));  // the insertion time

  ASSERT_FALSE(store_->DeleteByID(ctx_, project_, def_, "r9"));
  ASSERT_FALSE(store_->DeleteByID(ctx_, project_, def_, "r9"));  // none is no error
  row = store_->FindByID(ctx_, project_, def_, "r9");
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->has_value());

  // A duplicate key is an ordinary 400 statement error with the driver's text.
  n = store_->Save(ctx_, project_, def_, kRows[1]);
  ASSERT_FALSE(n);
  ASSERT_NE(n.error().Response(), nullptr);
  EXPECT_EQ(n.error().Response()->Code, 100030001);
  EXPECT_EQ(n.error().Response()->StatusCode, 400);
  EXPECT_FALSE(n.error().Response()->Message.empty());
}

TEST_P(StoreTest, RepairsMissingProjectTableAndColumns) {
  // Reads in a project that has nothing yet.
  auto list = Find({{"withCount", true}});
  ASSERT_TRUE(list) << list.error().Text();
  EXPECT_TRUE(list->rows.empty());
  EXPECT_EQ(list->count, 0);
  auto n = store_->Count(ctx_, project_, def_, {});
  ASSERT_TRUE(n) << n.error().Text();
  EXPECT_EQ(*n, 0);
  auto one = store_->FindByID(ctx_, project_, def_, "r1");
  ASSERT_FALSE(one);
  ASSERT_NE(one.error().Response(), nullptr);
  EXPECT_EQ(one.error().Response()->Code, 100030002);
  EXPECT_EQ(one.error().Response()->StatusCode, 404);
  EXPECT_EQ(one.error().Response()->Message, "资源不存在");
  auto upd = store_->UpdateByID(ctx_, project_, def_, "r1", {{"name", "x"}});
  ASSERT_FALSE(upd);
  ASSERT_NE(upd.error().Response(), nullptr);
  EXPECT_EQ(upd.error().Response()->Code, 100030001);
  EXPECT_EQ(upd.error().Response()->StatusCode, 404);

  // A table made from an older definition lacks two columns; saving adds them.
  TableDef old = def_;
  old.columns.erase(old.columns.begin() + 3, old.columns.begin() + 5);  // disable, device
  ASSERT_TRUE(store_->Save(ctx_, project_, old, {{"id", "o1"}, {"name", "old"}}));
  // A read that names the new columns adds them and runs again.
  auto before = store_->FindByID(ctx_, project_, def_, "o1");
  ASSERT_TRUE(before) << before.error().Text();
  ASSERT_TRUE(before->has_value());
  EXPECT_EQ((**before)["name"], "old");
  EXPECT_FALSE((**before).contains("disable")) << (**before).dump();
  auto saved = store_->Save(ctx_, project_, def_, kRows[0]);
  ASSERT_TRUE(saved) << saved.error().Text();
  auto row = store_->FindByID(ctx_, project_, def_, "r1");
  ASSERT_TRUE(row && row->has_value()) << (row ? "" : row.error().Text());
  EXPECT_EQ(**row, kRows[0]);
  // Filtering on an added column works for rows from before the change too.
  auto r = Find({{"filter", {{"disable", {{"$exists", false}}}}}});
  ASSERT_TRUE(r) << r.error().Text();
  EXPECT_EQ(Ids(*r), std::vector<std::string>{"o1"});
}

// Each project keeps its own rows: ids with '-' and '.', and ids differing only in case,
// name projects of their own on every database, and no operation of one project reaches
// another's rows.
TEST_P(StoreTest, ProjectsKeepTheirRowsApart) {
  const std::string a = project_ + "-my-project";
  const std::string b = project_ + ".p.q";
  const std::string upper = "Case-" + project_;
  const std::string lower = "case-" + project_;
  for (const auto& project : {a, b, upper, lower}) {
    SCOPED_TRACE(project);
    for (const auto& row : kRows) {
      json mine = row;
      mine["name"] = project + " " + row["name"].get<std::string>();
      auto n = store_->Save(ctx_, project, def_, mine);
      ASSERT_TRUE(n) << n.error().Text();
    }
  }
  ASSERT_TRUE(store_->UpdateByID(ctx_, a, def_, "r1", {{"runMode", "changed"}}));
  ASSERT_TRUE(store_->ReplaceByID(ctx_, upper, def_, "r3", {{"name", "replaced"}}));
  ASSERT_FALSE(store_->DeleteByID(ctx_, b, def_, "r2"));
  for (const auto& project : {a, b, upper, lower}) {
    SCOPED_TRACE(project);
    auto r = store_->FindFilter(ctx_, project, def_, json{{"withCount", true}}.get<QueryOption>());
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(r->count, project == b ? 5 : 6);
    for (const auto& row : r->rows) {
      const auto name = row["name"].get<std::string>();
      EXPECT_TRUE(name.starts_with(project + " ") || (project == upper && name == "replaced")) << name;
      EXPECT_EQ(row.value("runMode", "") == "changed", project == a && row["id"] == "r1") << row.dump();
    }
    auto n = store_->Count(ctx_, project, def_, json{{"filter", {{"id", "r2"}}}}.get<QueryOption>());
    ASSERT_TRUE(n) << n.error().Text();
    EXPECT_EQ(*n, project == b ? 0 : 1);
  }
  // A project with nothing yet reads as empty; its get by id is 404.
  const std::string fresh = project_ + "-fresh";
  auto none = store_->FindFilter(ctx_, fresh, def_, json{{"withCount", true}}.get<QueryOption>());
  ASSERT_TRUE(none) << none.error().Text();
  EXPECT_TRUE(none->rows.empty());
  auto missing = store_->FindByID(ctx_, fresh, def_, "r1");
  ASSERT_FALSE(missing);
  ASSERT_NE(missing.error().Response(), nullptr);
  EXPECT_EQ(missing.error().Response()->StatusCode, 404);
}

// Ids a database can hold as a name are served; the rest are refused with an error that
// names the project.
TEST_P(StoreTest, ProjectIds) {
  const std::string db = GetParam();
  std::vector<std::string> accepted = {"p-" + project_, "p." + project_, "default"};
  std::vector<std::string> refused = {"", "a\"b", "a'b", "a`b", std::string("a\0b", 3), "a\nb", "a\x7f", "\xff\xfe"};
  if (db == "postgres") {
    accepted.push_back(project_ + std::string(63 - project_.size(), 'x'));  // 63 bytes
    refused.push_back(project_ + std::string(64 - project_.size(), 'x'));
    refused.push_back("pg_" + project_);
  } else if (db == "mysql") {
    std::string wide;
    for (int i = 0; i < 64 - static_cast<int>(project_.size()); ++i) wide += "ä";
    accepted.push_back(project_ + wide);  // 64 characters
    refused.push_back(project_ + wide + "x");
    refused.push_back(project_ + "😀");
    refused.push_back(project_ + " ");
    refused.push_back("#mysql50#" + project_);
  } else {
    accepted.push_back("main");
    accepted.push_back("temp");
    accepted.push_back(project_ + "😀 / .. \\");
    accepted.push_back(project_ + std::string(100, 'x'));
    refused.push_back(project_ + std::string(130, 'x'));  // its file name would pass 255 bytes
  }
  for (const auto& project : accepted) {
    SCOPED_TRACE(project);
    auto n = store_->Save(ctx_, project, def_, kRows[0]);
    ASSERT_TRUE(n) << n.error().Text();
    auto row = store_->FindByID(ctx_, project, def_, "r1");
    ASSERT_TRUE(row && row->has_value()) << (row ? "" : row.error().Text());
    EXPECT_EQ(**row, kRows[0]);
  }
  for (const auto& project : refused) {
    SCOPED_TRACE(project);
    auto saved = store_->Save(ctx_, project, def_, kRows[0]);
    ASSERT_FALSE(saved);
    const auto* e = saved.error().Response();
    ASSERT_NE(e, nullptr) << saved.error().Text();
    EXPECT_EQ(e->StatusCode, 400);
    EXPECT_EQ(e->Code, 100030001);
    EXPECT_EQ(e->Field, "project");
    EXPECT_TRUE(e->Message.starts_with("项目ID不能用作数据库名: \"" + project + "\"")) << e->Message;
    auto listed = store_->FindFilter(ctx_, project, def_, {});
    ASSERT_FALSE(listed);
    EXPECT_EQ(listed.error().Response()->Message, e->Message);
  }
}

TEST_P(StoreTest, ConcurrentFirstSavesOfANewProject) {
  constexpr int kThreads = 8;
  std::vector<std::thread> threads;
  std::vector<errors::Result<std::int64_t>> results(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      json row = kRows[0];
      row["id"] = "c" + std::to_string(t);
      row["name"] = "concurrent " + std::to_string(t);
      results[t] = store_->Save(ctx_, project_, def_, row);
    });
  }
  for (auto& th : threads) th.join();
  int saved = 0;
  for (const auto& r : results) {
    if (r) {
      ++saved;
    } else {
      // A lost creation race may surface as an ordinary statement error.
      ASSERT_NE(r.error().Response(), nullptr) << r.error().Text();
      EXPECT_EQ(r.error().Response()->Code, 100030001);
    }
  }
  auto n = store_->Count(ctx_, project_, def_, {});
  ASSERT_TRUE(n) << n.error().Text();
  EXPECT_EQ(*n, saved);
  EXPECT_GE(saved, 1);
}

TEST_P(StoreTest, CallerNamesAreCheckedBeforeTheyBecomeSql) {
  Fill();
  const std::vector<std::pair<std::string, json>> refused = {
      {"column", {{"filter", {{"name\" = 'alpha' OR \"1", "x"}}}}},
      {"column in backquotes", {{"filter", {{"name` = 'alpha' OR `1", "x"}}}}},
      {"operator column", {{"filter", {{"$where", "1=1"}}}}},
      {"json path key", {{"filter", {{"device.ip') OR 1=1 --", "x"}}}}},
      {"json path key with quote", {{"filter", {{"device.a\"b", "x"}}}}},
      {"document projection", {{"project", {{"name, (SELECT 1) AS x", 1}}}}},
      {"alias", {{"groupFields", {{"n\" FROM item; --", {{"$count", 1}}}}}}},
      {"aggregate column", {{"groupFields", {{"n", {{"$max", "name) FROM item; --"}}}}}}},
      {"group name", {{"groupBy", {{"g\"; DROP TABLE item; --", "$name"}}}}},
      {"group column", {{"groupBy", {{"g", "$name\"; DROP TABLE item; --"}}}}},
      {"date part column", {{"groupBy", {{"g", {{"$hour", "time'); --"}}}}}}},
      {"group sort", {{"groupBy", {{"g", "$name"}}}, {"sort", {{"g; DROP TABLE item", 1}}}}},
  };
  for (const auto& [name, option] : refused) {
    SCOPED_TRACE(name);
    auto r = Find(option, /*records=*/false);
    ASSERT_FALSE(r) << "accepted: " << option.dump();
    ASSERT_NE(r.error().Response(), nullptr);
    EXPECT_EQ(r.error().Response()->StatusCode, 400);
    EXPECT_EQ(r.error().Response()->Code, 100030001);
    EXPECT_NE(r.error().Response()->Message.find("字段名不合法"), std::string::npos) << r.error().Text();
  }
  // A record list drops unknown projection and sort keys instead.
  auto r = Find({{"project", {{"name, (SELECT 1) AS x", 1}}}, {"sort", {{"name; --", 1}}}});
  ASSERT_TRUE(r) << r.error().Text();
  EXPECT_EQ(r->rows.size(), kRows.size());

  // Project names become database and schema names (see ProjectIds for the rules).
  for (const std::string project : {"p\"; DROP SCHEMA public; --", "p`; DROP DATABASE mysql; --", "p'; --"}) {
    SCOPED_TRACE(project);
    auto saved = store_->Save(ctx_, project, def_, kRows[0]);
    ASSERT_FALSE(saved);
    ASSERT_NE(saved.error().Response(), nullptr);
    EXPECT_EQ(saved.error().Response()->StatusCode, 400);
  }
  // Nesting past the limit is the store's query error, on listing and counting alike.
  json deep = {{"name", "x"}};
  for (int i = 0; i < 10000; ++i) deep = json{{"$and", json::array({std::move(deep)})}};
  QueryOption q;
  q.filter = std::move(deep);
  auto listed = store_->FindFilter(ctx_, project_, def_, q);
  ASSERT_FALSE(listed);
  auto counted = store_->Count(ctx_, project_, def_, q);
  ASSERT_FALSE(counted);
  for (const auto& e : {listed.error(), counted.error()}) {
    ASSERT_NE(e.Response(), nullptr) << e.Text();
    EXPECT_EQ(e.Response()->StatusCode, 400);
    EXPECT_EQ(e.Response()->Code, 100030001);
  }

  // The table survived everything above.
  auto all = Find(json::object());
  ASSERT_TRUE(all) << all.error().Text();
  EXPECT_EQ(all->rows.size(), kRows.size());
}

// A SQLite store with `size` pooled connections on the file `path`.
std::pair<std::shared_ptr<Client>, std::function<void()>> OpenSqlite(
    const std::string& path, int size, std::chrono::milliseconds acquire_timeout = kAcquireTimeout) {
  DBConfig cfg;
  cfg.DBType = "sqlite3";
  cfg.Sqlite3.Path = path;
  cfg.MaxOpenConns = size;
  auto opened = NewDB(cfg, [] { return kNow; }, acquire_timeout);
  EXPECT_TRUE(opened) << opened.error().Text();
  return opened ? *opened : std::pair<std::shared_ptr<Client>, std::function<void()>>{};
}

// The rows of `table` in the SQLite file `path`, read without the store; -1 when the table
// cannot be read.
int CountInFile(const std::string& path, const std::string& table) {
  sqlite3* db = nullptr;
  int n = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT count(*) FROM \"" + table + "\"";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      n = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

// Project "default" keeps the main file's tables, so a database written before projects had
// files of their own reads as it did; every other project gets a file beside it, named by
// the hexadecimal bytes of its id.
TEST(SqliteProjects, DefaultInTheMainFileOthersBesideIt) {
  testing::TempDir dir;
  const std::string main = dir / "store.db";
  const Context ctx = Context::Background();
  {
    auto [store, cleanup] = OpenSqlite(main, 2);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Save(ctx, "default", ItemTable(), kRows[0]));
    ASSERT_TRUE(store->Save(ctx, "my-project", ItemTable(), kRows[1]));
    ASSERT_TRUE(store->Save(ctx, "../x", ItemTable(), kRows[2]));
    cleanup();
  }
  EXPECT_EQ(CountInFile(main, "item"), 1);
  EXPECT_EQ(CountInFile(dir / "store-6d792d70726f6a656374.db", "item"), 1);
  EXPECT_EQ(CountInFile(dir / "store-2e2e2f78.db", "item"), 1);
  std::set<std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(dir.path())) {
    const auto name = f.path().filename().string();
    if (!name.ends_with("-wal") && !name.ends_with("-shm")) files.insert(name);
  }
  EXPECT_EQ(files, (std::set<std::string>{"store.db", "store-6d792d70726f6a656374.db", "store-2e2e2f78.db"}));

  // Opened again, each project finds its rows where they were.
  auto [store, cleanup] = OpenSqlite(main, 2);
  ASSERT_TRUE(store);
  for (const auto& [project, id] : std::vector<std::pair<std::string, std::string>>{
           {"default", "r1"}, {"my-project", "r2"}, {"../x", "r3"}}) {
    SCOPED_TRACE(project);
    auto r = store->FindFilter(ctx, project, ItemTable(), {});
    ASSERT_TRUE(r) << r.error().Text();
    ASSERT_EQ(r->rows.size(), 1u);
    EXPECT_EQ(r->rows[0]["id"], id);
  }
  cleanup();
}

// More projects than one SQLite connection can attach at once (10) are served by one
// connection, each seeing only its own rows, in any order and again.
TEST(SqliteProjects, TwentyProjectsOnOneConnection) {
  testing::TempDir dir;
  auto [store, cleanup] = OpenSqlite(dir / "store.db", 1);
  ASSERT_TRUE(store);
  const Context ctx = Context::Background();
  constexpr int kProjects = 20;
  auto project = [](int i) { return "project-" + std::to_string(i); };
  for (int i = 0; i < kProjects; ++i) {
    for (int k = 0; k <= i % 3; ++k) {
      json row = kRows[k];
      row["name"] = project(i) + " " + std::to_string(k);
      ASSERT_TRUE(store->Save(ctx, project(i), ItemTable(), row)) << project(i);
    }
  }
  for (int round = 0; round < 2; ++round) {
    for (int j = 0; j < kProjects; ++j) {
      const int i = (j * 7 + round * 3) % kProjects;  // a different order each round
      SCOPED_TRACE(project(i));
      auto r = store->FindFilter(ctx, project(i), ItemTable(), json{{"withCount", true}}.get<QueryOption>());
      ASSERT_TRUE(r) << r.error().Text();
      EXPECT_EQ(r->count, i % 3 + 1);
      for (const auto& row : r->rows) EXPECT_TRUE(row["name"].get<std::string>().starts_with(project(i) + " "));
      ASSERT_TRUE(store->UpdateByID(ctx, project(i), ItemTable(), "r1", {{"runMode", project(i)}}));
    }
  }
  for (int i = 0; i < kProjects; ++i) {
    auto row = store->FindByID(ctx, project(i), ItemTable(), "r1");
    ASSERT_TRUE(row && row->has_value()) << project(i);
    EXPECT_EQ((**row)["runMode"], project(i));
  }
  cleanup();
}

// A save of kRows[1] that holds the only connection of `store`: another connection of the
// file `path` keeps the write lock until Unlock (or the end), so the save waits for it with
// the connection leased.
class SaveHoldingTheConnection {
 public:
  SaveHoldingTheConnection(Client& store, const std::string& path) : store_(store) {
    if (sqlite3_open(path.c_str(), &locker_) != SQLITE_OK ||
        sqlite3_exec(locker_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return;
    }
    saving = std::async(std::launch::async, [this] {
      return store_.Save(Context::Background(), "default", ItemTable(), kRows[1]);
    });
  }
  ~SaveHoldingTheConnection() {
    Unlock();
    sqlite3_close(locker_);
    if (saving.valid()) saving.wait();
  }
  // Waits until a short statement finds the connection taken; false when the save ended
  // first or the lock was not taken.
  bool Holding() {
    while (saving.valid()) {
      auto [probing, cancel_probe] = WithTimeout(Context::Background(), std::chrono::milliseconds(100));
      auto probe = store_.Count(probing, "default", ItemTable(), {});
      cancel_probe();
      if (!probe) return true;
      if (saving.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return false;
    }
    return false;
  }
  void Unlock() { sqlite3_exec(locker_, "COMMIT", nullptr, nullptr, nullptr); }

  std::future<errors::Result<std::int64_t>> saving;

 private:
  Client& store_;
  sqlite3* locker_ = nullptr;
};

// An operation that finds every connection in use waits until its context ends or the
// store's acquire timeout passes, then answers a clear error; it never waits on and on.
TEST(ConnectionPool, WaitEndsWithTheContextOrTheTimeout) {
  testing::TempDir dir;
  const std::string main = dir / "store.db";
  auto [store, cleanup] = OpenSqlite(main, 1, std::chrono::milliseconds(300));
  ASSERT_TRUE(store);
  const Context ctx = Context::Background();
  ASSERT_TRUE(store->Save(ctx, "default", ItemTable(), kRows[0]));

  SaveHoldingTheConnection held(*store, main);
  ASSERT_TRUE(held.Holding()) << "the save did not wait";

  // A context without a deadline, cancelled while it waits.
  auto [cancellable, cancel] = WithCancel(ctx);
  auto counting =
      std::async(std::launch::async, [&, c = cancellable] { return store->Count(c, "default", ItemTable(), {}); });
  cancel();
  if (counting.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    held.Unlock();  // lets the waiting calls finish, so that the test can end
    FAIL() << "the wait for a connection ignored the cancellation";
  }
  auto cancelled = counting.get();
  ASSERT_FALSE(cancelled);
  EXPECT_TRUE(cancelled.error().Is(Canceled)) << cancelled.error().Text();

  // No context limit: the store's timeout ends the wait with a clear error.
  auto timed_out = store->FindByID(ctx, "default", ItemTable(), "r1");
  ASSERT_FALSE(timed_out);
  ASSERT_NE(timed_out.error().Response(), nullptr) << timed_out.error().Text();
  EXPECT_EQ(timed_out.error().Response()->StatusCode, 503);
  EXPECT_EQ(timed_out.error().Response()->Code, 100030001);
  EXPECT_NE(timed_out.error().Response()->Message.find("数据库连接繁忙"), std::string::npos);

  // A deadline ends the wait with the context's error.
  auto [bounded, cancel_bounded] = WithTimeout(ctx, std::chrono::milliseconds(50));
  auto late = store->Count(bounded, "default", ItemTable(), {});
  ASSERT_FALSE(late);
  EXPECT_TRUE(late.error().Is(DeadlineExceeded)) << late.error().Text();
  cancel_bounded();

  held.Unlock();
  auto saved = held.saving.get();
  EXPECT_TRUE(saved) << saved.error().Text();
  auto n = store->Count(ctx, "default", ItemTable(), {});
  ASSERT_TRUE(n) << n.error().Text();
  EXPECT_EQ(*n, 2);
  cleanup();
}

// Closing the store at shutdown closes the free connections and refuses new work, but leaves
// a connection that a running task holds to that task.
TEST(ConnectionPool, CloseLeavesALeasedConnectionToItsHolder) {
  testing::TempDir dir;
  const std::string main = dir / "store.db";
  auto [store, cleanup] = OpenSqlite(main, 1);
  ASSERT_TRUE(store);
  const Context ctx = Context::Background();
  ASSERT_TRUE(store->Save(ctx, "default", ItemTable(), kRows[0]));

  SaveHoldingTheConnection held(*store, main);
  ASSERT_TRUE(held.Holding()) << "the save did not wait";

  cleanup();
  auto refused = store->Count(ctx, "default", ItemTable(), {});
  ASSERT_FALSE(refused);
  ASSERT_NE(refused.error().Response(), nullptr) << refused.error().Text();
  EXPECT_EQ(refused.error().Response()->StatusCode, 503);
  EXPECT_EQ(refused.error().Response()->Message, "数据库连接已关闭");

  held.Unlock();
  auto saved = held.saving.get();
  EXPECT_TRUE(saved) << saved.error().Text();
  EXPECT_EQ(CountInFile(main, "item"), 2);
}

// Connection values holding quotes, backslashes and blanks reach a MariaDB server that
// checks users and passwords intact.
TEST(MySQLConnection, ValuesWithQuotesBackslashesAndBlanks) {
  testing::MariaDBServer server(testing::MariaDBServer::Access::kChecked);
  ASSERT_EQ(server.error(), "") << "MariaDB is needed by this test and did not start";
  // In SQL texts a quote is doubled and a backslash escaped.
  ASSERT_EQ(server.Execute("CREATE DATABASE `shop's db`;"
                           "CREATE USER 'o''brien'@'127.0.0.1' IDENTIFIED BY 'it''s a \\\\secret';"
                           "GRANT ALL ON *.* TO 'o''brien'@'127.0.0.1';"),
            "");
  DBConfig cfg;
  cfg.DBType = "mysql";
  cfg.MySQL.Host = "127.0.0.1";
  cfg.MySQL.Port = server.port();
  cfg.MySQL.User = "o'brien";
  cfg.MySQL.Password = "it's a \\secret";
  cfg.MySQL.DBName = "shop's db";
  auto opened = NewDB(cfg);
  ASSERT_TRUE(opened) << opened.error().Text();
  auto& [store, cleanup] = *opened;
  const Context ctx = Context::Background();
  ASSERT_TRUE(store->Save(ctx, "quoted_values", ItemTable(), kRows[0]));
  auto row = store->FindByID(ctx, "quoted_values", ItemTable(), "r1");
  ASSERT_TRUE(row && row->has_value());
  EXPECT_EQ(**row, kRows[0]);
  cleanup();

  // The server does check: another password is refused.
  cfg.MySQL.Password = "it's a secret";
  auto refused = NewDB(cfg);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().Text().find("Access denied"), std::string::npos) << refused.error().Text();
}

INSTANTIATE_TEST_SUITE_P(Databases, StoreTest, ::testing::Values("sqlite3", "postgres", "mysql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tavren::sqlstore
