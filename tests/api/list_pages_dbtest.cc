// Lists longer than a page (model::kListPage records) through the started program on
// SQLite, PostgreSQL and MariaDB: they are sent page by page as they are read, with the
// bytes the whole list had, joined as the whole list is, and cut short (not ended as if
// complete) when a later page fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/model/model/list_pages.h"
#include "tests/api/started_program.h"
#include "tests/support/http_client.h"

namespace tavren {
namespace {

using nlohmann::json;
using testing::Body;
using testing::Eventually;

constexpr const char* kTable = "650000000000000000000001";  // of the platform-sim example fixture
constexpr const char* kPump1 = "650000000000000000000101";
constexpr const char* kPump2 = "650000000000000000000102";
constexpr const char* kAdmin = "650000000000000000000u01";
constexpr std::size_t kRows = model::kListPage * 2 + 1;  // three pages: full, full, one record

// The started program, its answers compressed for clients that ask.
class ListPages : public testing::StartedProgram {
 protected:
  void SetUp() override {
    env_ = std::make_unique<testing::ServiceEnvironment>();
    auto options = env_->DriverOptions(GetParam());
    options.extra_app = {{"gzip", {{"enable", true}}}};
    driver_ = std::make_unique<testing::DriverProcess>(options);
    db_ = std::make_unique<testing::OpenedStore>(options.database);
    static int tests = 0;  // the databases outlive a test: each has a project of its own
    project_ = "pages_" + std::to_string(::getpid()) + "_" + std::to_string(++tests);
  }

  // The i-th second of a day, distinct per row, so that sorting by time orders every row.
  static timex::TimePoint At(std::size_t i) { return timex::LocalTime(2024, 3, 5) + std::chrono::seconds(i); }

  std::string List(const std::string& path, const json& query, testing::HeaderList headers = {}) {
    auto r = Call("GET", path + "?query=" + testing::UrlEncode(query.dump()), {}, std::move(headers));
    EXPECT_EQ(r.status, 200) << r.body;
    return r.body;
  }

  // The list as pages of 500 (each answered whole), joined into one JSON list text.
  std::string InSmallPages(const std::string& path, json query, std::size_t rows) {
    std::string all = "[";
    for (std::size_t skip = 0; skip < rows; skip += 500) {
      query["skip"] = skip;
      query["limit"] = 500;
      std::string page = List(path, query);
      EXPECT_GE(page.size(), 2u);
      if (skip > 0) all += ",";
      all += page.substr(1, page.size() - 2);
    }
    return all + "]";
  }
};

// Each family's long list is the same text as its pages answered one by one, the count
// included, and the same again compressed.
TEST_P(ListPages, LongListsKeepTheirBytes) {
  for (std::size_t i = 0; i < kRows; ++i) {
    entity::DriverEvent e;
    e.ID = fmt::format("{:024x}", i + 1);
    e.Event = "overheat";
    if (i % 50 == 0) {  // some events name a record, which the list expands
      e.Table_ = kTable;
      e.TableData = i % 100 == 0 ? kPump1 : kPump2;
    }
    e.Data = fmt::format("{}", i);
    e.DataType = entity::kDataTypeString;
    e.Time = At(i);
    ASSERT_NO_FATAL_FAILURE(Keep(e));

    entity::DriverInstructLog l;
    l.ID = fmt::format("{:024x}", i + 1);
    l.Type = "驱动";
    l.SerialNo = fmt::format("S-{}", i % 7);
    l.Status = "itu+0027s done";  // a quote as the API stores it, answered as "'"
    l.Time = At(i);
    ASSERT_NO_FATAL_FAILURE(Keep(l));

    auto instance = testing::Instance(fmt::format("{:024x}", i + 1), fmt::format("instance-{:05}", i));
    instance.UserId = i % 3 == 0 ? kAdmin : "";
    ASSERT_NO_FATAL_FAILURE(Seed(instance));
  }
  ASSERT_TRUE(Eventually([&] { return Call("GET", "/driver/event?query=" + testing::UrlEncode(R"({"limit":1})")).status == 200; }))
      << driver_->Log();

  struct Family {
    std::string path;
    json query;
  } families[] = {
      {"/driver/event", {{"sort", {{"time", -1}}}}},
      {"/driver/instructLog", {{"sort", {{"time", 1}}}, {"project", {{"type", 1}, {"status", 1}, {"time", 1}}}}},
      {"/driver/driverInstance", {{"sort", {{"name", 1}}}, {"project", {{"user.name", 1}, {"driverType", 1}}}}},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(f.path);
    json counted = f.query;
    counted["withCount"] = true;
    auto whole = Call("GET", f.path + "?query=" + testing::UrlEncode(counted.dump()));
    ASSERT_EQ(whole.status, 200) << whole.body;
    EXPECT_EQ(whole.Header("count"), std::to_string(kRows));
    EXPECT_EQ(whole.Header("transfer-encoding"), "chunked") << "sent as it is read";
    ASSERT_EQ(Body(whole).size(), kRows);
    EXPECT_EQ(whole.body, InSmallPages(f.path, f.query, kRows));

    auto zipped = Call("GET", f.path + "?query=" + testing::UrlEncode(counted.dump()), {},
                       {{"Accept-Encoding", "gzip"}});
    ASSERT_EQ(zipped.status, 200);
    EXPECT_EQ(zipped.Header("content-encoding"), "gzip");
    EXPECT_EQ(testing::Gunzip(zipped.body), whole.body);
  }
  // Expanded records and users reach every page.
  auto events = Body(Call("GET", "/driver/event?query=" + testing::UrlEncode(R"({"sort":{"time":1}})")));
  EXPECT_EQ(events[0]["tableData"]["name"], "1号泵");
  EXPECT_EQ(events[kRows - 1]["tableData"]["name"], "1号泵");
  EXPECT_EQ(events[kRows - 51]["tableData"]["name"], "2号泵");
  const json logs = json::parse(List("/driver/instructLog", {{"sort", {{"time", 1}}}, {"project", {{"status", 1}}}}));
  EXPECT_EQ(logs[kRows - 1]["status"], "it's done");

  // A list that fails after its start is cut short: the client cannot take it for whole.
  entity::DriverEvent unknown;
  unknown.ID = "ffffffffffffffffffffffff";
  unknown.Event = "overheat";
  unknown.Table_ = "650000000000000000000999";  // no such table at the platform
  unknown.TableData = kPump1;
  unknown.DataType = entity::kDataTypeString;
  unknown.Time = At(kRows + 1);  // the last page, sorted by time
  ASSERT_NO_FATAL_FAILURE(Keep(unknown));
  EXPECT_THROW(Call("GET", "/driver/event?query=" + testing::UrlEncode(R"({"sort":{"time":1}})")), std::exception);
  // Sorted the other way the failing event comes first: an ordinary error answer.
  auto refused = Call("GET", "/driver/event?query=" + testing::UrlEncode(R"({"sort":{"time":-1}})"));
  EXPECT_EQ(refused.status, 400);
  EXPECT_EQ(Body(refused)["code"], 130020013);
  // The program goes on serving.
  EXPECT_EQ(Call("GET", "/driver/event?query=" + testing::UrlEncode(R"({"limit":2})")).status, 200);
}

// An instruct carries the records of every listed instruct of its table, also across
// pages; its user and its logs come with it on every page.
TEST_P(ListPages, InstructListsJoinTheWholeList) {
  for (std::size_t i = 0; i < kRows; ++i) {
    entity::DriverInstruct r;
    r.ID = fmt::format("{:024x}", i + 1);
    r.User = i % 2 == 0 ? kAdmin : "650000000000000000000u02";
    r.Table_ = kTable;
    r.TableData = json::array({i + 1 == kRows ? kPump2 : kPump1}).dump();  // the last one names pump 2
    r.Command = R"({"name":"start"})";
    r.Time = At(i);
    ASSERT_NO_FATAL_FAILURE(Keep(r));
  }
  // Logs of the first and the last instruct, on the first and the last page.
  for (std::size_t i : {std::size_t{0}, kRows - 1}) {
    entity::DriverInstructRelation rel;
    rel.InstructID = fmt::format("{:024x}", i + 1);
    rel.SerialNo = fmt::format("serial-{}", i);
    rel.ID = fmt::format("{:024x}", i + 1);
    ASSERT_NO_FATAL_FAILURE(Keep(rel));
    entity::DriverInstructLog l;
    l.ID = fmt::format("{:024x}", i + 1);
    l.Type = "驱动管理";
    l.SerialNo = rel.SerialNo;
    l.Status = "成功";
    l.Time = At(i);
    ASSERT_NO_FATAL_FAILURE(Keep(l));
  }
  const json query = {{"sort", {{"time", 1}}},
                      {"withCount", true},
                      {"project", {{"user", 1}, {"table", 1}, {"tableData", 1}, {"time", 1}}}};
  testing::HttpResponse listed;
  ASSERT_TRUE(Eventually([&] {
    listed = Call("GET", "/driver/instruct?query=" + testing::UrlEncode(query.dump()));
    return listed.status == 200 && Body(listed)[0]["user"].contains("name");
  })) << listed.body << driver_->Log();
  EXPECT_EQ(listed.Header("count"), std::to_string(kRows));
  EXPECT_EQ(listed.Header("transfer-encoding"), "chunked");
  auto list = Body(listed);
  ASSERT_EQ(list.size(), kRows);
  const json both = {{{"id", kPump1}, {"name", "1号泵"}}, {{"id", kPump2}, {"name", "2号泵"}}};
  for (std::size_t i : {std::size_t{0}, model::kListPage, kRows - 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i]["id"], fmt::format("{:024x}", i + 1));
    EXPECT_EQ(list[i]["tableData"], both) << "the records of the whole list, pump 2 named on the last page only";
    EXPECT_EQ(list[i]["table"]["name"], "水泵");
    EXPECT_EQ(list[i]["user"]["name"], i % 2 == 0 ? "admin" : "operator");
  }
  ASSERT_EQ(list[0]["logs"].size(), 1u);
  EXPECT_EQ(list[0]["logs"][0]["serialNo"], "serial-0");
  ASSERT_EQ(list[kRows - 1]["logs"].size(), 1u);
  EXPECT_EQ(list[kRows - 1]["logs"][0]["serialNo"], fmt::format("serial-{}", kRows - 1));
  EXPECT_FALSE(list[1].contains("logs"));
}

INSTANTIATE_TEST_SUITE_P(Databases, ListPages, ::testing::Values("sqlite3", "postgres", "mysql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tavren
