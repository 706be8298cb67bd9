// Instruct records, their relations and log entries through the store and business layers,
// on the three databases, with users, tables and records from the platform simulator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/bll/driver_instruct.h"
#include "internal/bll/driver_instruct_log.h"
#include "service/ids/ids.h"
#include "tests/records/records_fixture.h"

namespace tavren::bll {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using testing::CodeOf;

std::string Rfc3339(timex::TimePoint t) { return timex::FormatRFC3339(t); }

class InstructTest : public testing::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    if (HasFatalFailure()) return;
    instruct_model_ = std::make_shared<model::DriverInstruct>(db_, nullptr, platform_);
    log_model_ = std::make_shared<model::DriverInstructLog>(db_, nullptr);
    instructs_ = std::make_shared<DriverInstruct>(instruct_model_, log_model_);
    logs_ = std::make_shared<DriverInstructLog>(log_model_, DriverInstructLogOptions{.Clock = [this] { return now_; }});
  }

  // Stores an instruct given in its API form; returns its id.
  std::string AddInstruct(const json& schema, const std::string& project = {}) {
    auto s = schema.get<entity::DriverInstructSchema>();
    auto e = instructs_->Create(ctx_, project.empty() ? project_ : project, s);
    EXPECT_FALSE(e) << e.Text();
    return s.ID;
  }
  void Relate(const std::string& instruct, const std::string& serial) {
    entity::DriverInstructRelation r{.ID = "", .InstructID = instruct, .SerialNo = serial};
    auto e = log_model_->CreateInstructLogRelation(ctx_, project_, &r);
    EXPECT_FALSE(e) << e.Text();
  }
  void AddLog(const std::string& serial, const std::string& status, const std::string& time) {
    entity::DriverInstructLogSchema s{
        .ID = "", .Type = "驱动管理", .SerialNo = serial, .Status = status, .Desc = "", .Time = time};
    auto e = logs_->Create(ctx_, project_, s);
    EXPECT_FALSE(e) << e.Text();
  }
  std::vector<std::string> Statuses(const entity::DriverInstructSchema& s) {
    std::vector<std::string> out;
    for (const auto& l : s.Logs) out.push_back(l.SerialNo + ":" + l.Status);
    return out;
  }

  timex::TimePoint now_ = timex::LocalTime(2024, 5, 6, 7, 8, 9) + std::chrono::milliseconds(250);
  std::shared_ptr<model::DriverInstruct> instruct_model_;
  std::shared_ptr<model::DriverInstructLog> log_model_;
  std::shared_ptr<DriverInstruct> instructs_;
  std::shared_ptr<DriverInstructLog> logs_;
};

TEST_P(InstructTest, CreateUpdateReplaceDeleteAndGetWithItsJoins) {
  const std::string id = AddInstruct({{"user", {{"id", "u1"}}},
                                      {"table", {{"id", "t1"}}},
                                      {"tableData", {{{"id", "a"}}, {{"id", "b"}}}},
                                      {"command", {{"name", "start"}, {"tableData", "a"}}},
                                      {"time", "2024-01-01 10:00:00"}});
  EXPECT_TRUE(ids::IsObjectID(id)) << id;
  EXPECT_EQ(AddInstruct({{"id", "given-1"}, {"user", {{"id", "u2"}}}}), "given-1");

  auto got = instructs_->Get(ctx_, project_, id);
  ASSERT_TRUE(got) << got.error().Text();
  EXPECT_EQ(got->Table["name"], "水泵") << "the whole table document";
  ASSERT_EQ(got->TableData.size(), 2u);
  EXPECT_EQ(got->TableData[0]["temperature"], 21.5) << "the whole first record";
  EXPECT_EQ(got->TableData[1], json({{"id", "b"}})) << "later records stay bare";
  EXPECT_EQ(got->User["phone"], "13800000000") << "the whole user";
  ASSERT_TRUE(got->Command_);
  EXPECT_EQ(got->Command_->Name, "start");
  EXPECT_EQ(got->Time, Rfc3339(timex::LocalTime(2024, 1, 1, 10)));

  // Update writes the set fields only; Replace writes every field.
  auto change = json{{"tag", {{"id", "temperature"}, {"params", 30}}}}.get<entity::DriverInstructSchema>();
  ASSERT_FALSE(instructs_->Update(ctx_, project_, id, change));
  auto stored = instruct_model_->Get(ctx_, project_, id);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->User, "u1");
  EXPECT_THAT(stored->Tag, HasSubstr("temperature"));
  auto whole = json{{"user", {{"id", "u2"}}}, {"time", "2024-02-02 00:00:00"}}.get<entity::DriverInstructSchema>();
  ASSERT_FALSE(instructs_->Replace(ctx_, project_, id, whole));
  stored = instruct_model_->Get(ctx_, project_, id);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ID, id);
  EXPECT_EQ(stored->User, "u2");
  EXPECT_EQ(stored->Table_, "");
  EXPECT_EQ(stored->Tag, "");

  // Deleting the instruct leaves its relations and log entries.
  Relate(id, "S1");
  AddLog("S1", "成功", "2024-01-01 10:00:01");
  ASSERT_FALSE(instructs_->Delete(ctx_, project_, id));
  auto gone = instructs_->Get(ctx_, project_, id);
  ASSERT_TRUE(gone) << gone.error().Text();
  EXPECT_EQ(gone->ID, "") << "an id that is not stored gives an empty record";
  EXPECT_TRUE(gone->Table.is_null());
  sqlstore::QueryOption all;
  all.withCount = true;
  EXPECT_EQ(log_model_->QueryRelations(ctx_, project_, all)->first, 1);
  EXPECT_EQ(logs_->Query(ctx_, project_, all)->first, 1);
}

TEST_P(InstructTest, GetFailsWhenWhatItJoinsCannotBeRead) {
  struct Case {
    const char* name;
    json schema;
    int code;
  };
  const Case cases[] = {
      {"table unreadable", {{"table", {{"id", "tbroken"}}}}, 130040013},
      {"record unreadable", {{"table", {{"id", "t1"}}}, {"tableData", {{{"id", "zz"}}}}}, 130040014},
      {"records without table", {{"tableData", {{{"id", "a"}}}}}, 130040015},
      {"user unreadable", {{"user", {{"id", "nobody"}}}}, 130040016},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = instructs_->Get(ctx_, project_, AddInstruct(c.schema));
    ASSERT_FALSE(got);
    EXPECT_EQ(CodeOf(got.error()), c.code) << got.error().Text();
  }
  auto missing = instructs_->Get(ctx_, project_, "no-such-instruct");
  ASSERT_TRUE(missing) << missing.error().Text();
}

TEST_P(InstructTest, StoreRefusesMissingRecords) {
  EXPECT_EQ(CodeOf(instruct_model_->Create(ctx_, project_, nullptr)), 130040008);
  EXPECT_EQ(CodeOf(log_model_->Create(ctx_, project_, nullptr)), 130050008);
  auto e = log_model_->CreateInstructLogRelation(ctx_, project_, nullptr);
  EXPECT_EQ(CodeOf(e), 130050010);
  EXPECT_EQ(e.Text(), "关系数据为空");
}

TEST_P(InstructTest, ListJoinsUsersTablesRecordsAndLogs) {
  const auto i1 = AddInstruct({{"user", {{"id", "u1"}}},
                               {"table", {{"id", "t1"}}},
                               {"tableData", {{{"id", "a"}}}},
                               {"time", "2024-01-01 10:00:00"}});
  const auto i2 = AddInstruct({{"user", {{"id", "u2"}}},
                               {"table", {{"id", "t1"}}},
                               {"tableData", {{{"id", "b"}}}},
                               {"time", "2024-01-01 11:00:00"}});
  const auto i3 = AddInstruct({{"user", {{"id", "ghost"}}},
                               {"table", {{"id", "tbroken"}}},
                               {"tableData", {{{"id", "x"}}}},
                               {"time", "2024-01-01 12:00:00"}});
  const auto i4 =
      AddInstruct({{"table", {{"id", "t3"}}}, {"tableData", {{{"id", "q"}}}}, {"time", "2024-01-01 13:00:00"}});
  const auto i5 = AddInstruct({{"time", "2024-01-01 14:00:00"}});
  Relate(i1, "S1");
  Relate(i1, "S2");
  Relate(i2, "S3");
  Relate("some-other-instruct", "S4");
  AddLog("S2", "成功", "2024-01-01 10:00:05");
  AddLog("S1", "失败", "2024-01-01 10:00:02");
  AddLog("S1", "发送", "2024-01-01 10:00:00");
  AddLog("S3", "成功", "2024-01-01 11:00:01");
  AddLog("S4", "成功", "2024-01-01 11:00:01");
  // The driver's own report of S1 joins the instruct's log like the service's entries.
  ASSERT_FALSE(logs_->Handler(
      ctx_, project_,
      entity::Log{
          .SerialNo = "S1",
          .Status = "执行中",
          .Time = timex::LocalTime(2024, 1, 1, 10, 0, 1).time_since_epoch() / std::chrono::milliseconds(1) + 500,
          .Desc = "driver"}));

  auto q = testing::AllColumns<entity::DriverInstruct>();
  q.sort = {{"time", 1}};
  q.withCount = true;
  auto found = instructs_->Query(ctx_, project_, q);
  ASSERT_TRUE(found) << found.error().Text();
  EXPECT_EQ(found->first, 5);
  const auto& list = found->second;
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].ID, i1);
  EXPECT_EQ(list[4].ID, i5);

  // Users: {id, name} of the users found; others stay bare.
  EXPECT_EQ(list[0].User, json({{"id", "u1"}, {"name", "admin"}}));
  EXPECT_EQ(list[2].User, json({{"id", "ghost"}}));
  // Every listed instruct of a table gets the table and all records of that table's instructs.
  const json records = {{{"id", "a"}, {"name", "A"}}, {{"id", "b"}, {"name", "B"}}};
  for (int i : {0, 1}) {
    EXPECT_EQ(list[i].Table["name"], "水泵");
    EXPECT_EQ(list[i].TableData, records);
  }
  // A table that cannot be read leaves its instructs as stored; records that cannot be read
  // leave the records bare but the table is used.
  EXPECT_EQ(list[2].Table, json({{"id", "tbroken"}}));
  EXPECT_EQ(list[2].TableData, json({{{"id", "x"}}}));
  EXPECT_EQ(list[3].Table["name"], "阀门");
  EXPECT_EQ(list[3].TableData, json({{{"id", "q"}}}));
  // Logs: serial number by serial number in relation order, each oldest first.
  EXPECT_THAT(Statuses(list[0]), ElementsAre("S1:发送", "S1:执行中", "S1:失败", "S2:成功"));
  EXPECT_THAT(Statuses(list[1]), ElementsAre("S3:成功"));
  EXPECT_TRUE(list[4].Logs.empty());
  EXPECT_TRUE(list[4].Table.is_null());
  EXPECT_EQ(list[0].Logs[1].Type, "驱动");
  EXPECT_EQ(list[0].Logs[1].Desc, "driver");

  // Without a projection the list selects the ids alone, and still joins the logs.
  auto bare = instructs_->Query(ctx_, project_, {});
  ASSERT_TRUE(bare) << bare.error().Text();
  ASSERT_EQ(bare->second.size(), 5u);
  for (const auto& s : bare->second) {
    EXPECT_FALSE(s.ID.empty());
    EXPECT_TRUE(s.User.is_null());
    EXPECT_TRUE(s.Time.empty());
    if (s.ID == i1) {
      EXPECT_EQ(s.Logs.size(), 4u);
    }
  }
}

TEST_P(InstructTest, TimeFiltersAndTheirErrors) {
  AddInstruct({{"time", "2024-01-01 10:00:00"}});
  const auto later = AddInstruct({{"time", "2024-01-01 11:00:00"}});
  AddLog("S1", "成功", "2024-01-01 10:00:00");

  auto since = testing::AllColumns<entity::DriverInstruct>();
  since.filter = {{"time", {{"$gte", "2024-01-01 10:30:00"}}}};
  auto found = instructs_->Query(ctx_, project_, since);
  ASSERT_TRUE(found) << found.error().Text();
  ASSERT_EQ(found->second.size(), 1u);
  EXPECT_EQ(found->second[0].ID, later);
  auto logs = logs_->Query(ctx_, project_, since);
  ASSERT_TRUE(logs) << logs.error().Text();
  EXPECT_TRUE(logs->second.empty());

  sqlstore::QueryOption bad;
  bad.filter = {{"time", {{"$gte", "2024-01-01"}}}};
  struct Case {
    const char* name;
    errors::Error err;
    int code;
  };
  const Case cases[] = {
      {"instruct list", instructs_->Query(ctx_, project_, bad).error(), 130040017},
      {"instruct store", instruct_model_->Query(ctx_, project_, bad).error(), 130040009},
      {"log list", logs_->Query(ctx_, project_, bad).error(), 130050009},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CodeOf(c.err), c.code);
    EXPECT_THAT(c.err.Text(), HasSubstr("2024-01-01"));
  }
}

TEST_P(InstructTest, ListFailsWhenUsersCannotBeRead) {
  const std::string project = "nousers_" + GetParam();
  AddInstruct({{"user", {{"id", "u1"}}}}, project);
  auto found = instructs_->Query(ctx_, project, testing::AllColumns<entity::DriverInstruct>());
  ASSERT_FALSE(found);
  EXPECT_EQ(CodeOf(found.error()), 130040016);
  EXPECT_EQ(found.error().Text(), "用户服务错误");
}

TEST_P(InstructTest, DriverReportsAreStoredAtTheirTime) {
  const auto reported = timex::LocalTime(2024, 3, 5, 8, 9, 10) + std::chrono::milliseconds(999);
  const std::int64_t ms = reported.time_since_epoch() / std::chrono::milliseconds(1);
  struct Case {
    const char* serial;
    std::optional<std::int64_t> time;
    timex::TimePoint stored;
  };
  const Case cases[] = {
      {"positive", ms, timex::LocalTime(2024, 3, 5, 8, 9, 10)},
      {"zero", 0, std::chrono::floor<std::chrono::seconds>(now_)},
      {"negative", -5, std::chrono::floor<std::chrono::seconds>(now_)},
      {"absent", std::nullopt, std::chrono::floor<std::chrono::seconds>(now_)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    ASSERT_FALSE(logs_->Handler(ctx_, project_, {.SerialNo = c.serial, .Status = "ok", .Time = c.time, .Desc = "d"}));
    auto q = testing::AllColumns<entity::DriverInstructLog>();
    q.filter = {{"serialNo", c.serial}};
    auto found = logs_->Query(ctx_, project_, q);
    ASSERT_TRUE(found) << found.error().Text();
    ASSERT_EQ(found->second.size(), 1u);
    const auto& entry = found->second[0];
    EXPECT_EQ(entry.Type, "驱动");
    EXPECT_EQ(entry.Status, "ok");
    EXPECT_EQ(entry.Desc, "d");
    EXPECT_EQ(entry.Time, Rfc3339(c.stored));
  }
  EXPECT_THAT(logs_->Handler(ctx_, project_, {.SerialNo = "far", .Status = "", .Time = INT64_MAX, .Desc = ""}).Text(),
              HasSubstr("out of range"));

  DriverInstructLog closed(log_model_, {.CloseDriverInstruct = true, .Clock = {}});
  ASSERT_FALSE(closed.Handler(ctx_, project_, {.SerialNo = "closed", .Status = "ok", .Time = ms, .Desc = ""}));
  sqlstore::QueryOption q;
  q.filter = {{"serialNo", "closed"}};
  q.withCount = true;
  EXPECT_EQ(logs_->Query(ctx_, project_, q)->first, 0);
}

TEST_P(InstructTest, LogEntriesThroughTheirBusinessLayer) {
  entity::DriverInstructLogSchema s{.ID = "",
                                    .Type = "驱动管理",
                                    .SerialNo = "S9",
                                    .Status = "失败",
                                    .Desc = "x",
                                    .Time = "2024-01-01T10:00:00+08:00"};
  ASSERT_FALSE(logs_->Create(ctx_, project_, s));
  EXPECT_TRUE(ids::IsObjectID(s.ID));
  entity::DriverInstructLogSchema change{
      .ID = "", .Type = "", .SerialNo = "", .Status = "成功", .Desc = "", .Time = ""};
  ASSERT_FALSE(logs_->Update(ctx_, project_, s.ID, change));
  auto got = logs_->Get(ctx_, project_, s.ID);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Status, "成功");
  EXPECT_EQ(got->Desc, "x");
  EXPECT_EQ(got->Time, Rfc3339(timex::LocalTime(2024, 1, 1, 10)));
  ASSERT_FALSE(logs_->Replace(ctx_, project_, s.ID, change));
  got = logs_->Get(ctx_, project_, s.ID);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->ID, s.ID);
  EXPECT_EQ(got->Desc, "");
  ASSERT_FALSE(logs_->Delete(ctx_, project_, s.ID));
  got = logs_->Get(ctx_, project_, s.ID);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->ID, "");
}

INSTANTIATE_TEST_SUITE_P(Databases, InstructTest, ::testing::Values("sqlite3", "postgres", "mysql"),
                         testing::DatabaseName);

}  // namespace
}  // namespace tavren::bll
