// Driver events through the store and business layers, on the three databases, with
// tables and records from the platform simulator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "internal/bll/driver_event.h"
#include "service/ids/ids.h"
#include "tests/records/records_fixture.h"

namespace tavren::bll {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using testing::CodeOf;

class EventTest : public testing::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // A fatal failure in the base SetUp returns from that function only. Without this check the
    // code below would go on with a half-prepared fixture.
    if (HasFatalFailure()) return;
    model_ = std::make_shared<model::DriverEvent>(db_, nullptr, platform_, nullptr);
    DriverEventOptions options;
    // Reads now_ at each call, so the default time of an event is known to the test.
    options.Clock = [this] { return now_; };
    // Runs on a thread other than the test's, hence the lock. Whether the context is bounded is
    // noted during the call, since the context's state can change afterwards.
    options.Trigger = [this](const Context& ctx, const std::string& project, const flow::DriverEvent& event) {
      std::lock_guard lock(mu_);
      triggered_.push_back({project, event, ctx.Done() || ctx.Deadline().has_value(), std::this_thread::get_id()});
      triggered_cv_.notify_all();
      return errors::Error{};
    };
    events_ = std::make_shared<DriverEvent>(model_, std::move(options));
  }

  // Create writes the new id into the schema it is given, and that id is returned. The check is an
  // EXPECT because ASSERT can't be used in a function that returns a value.
  std::string AddEvent(const json& schema) {
    auto s = schema.get<entity::DriverEventSchema>();
    auto e = events_->Create(ctx_, project_, s);
    EXPECT_FALSE(e) << e.Text();
    return s.ID;
  }
  // withCount asks Query for the total, which comes as the first of the pair. A failed query gives
  // -1, which can't be mistaken for a real count.
  std::int64_t Stored() {
    sqlstore::QueryOption q;
    q.withCount = true;
    auto found = events_->Query(ctx_, project_, q);
    EXPECT_TRUE(found) << found.error().Text();
    return found ? found->first : -1;
  }

  struct Triggered {
    std::string project;
    flow::DriverEvent event;
    bool bounded;  // the trigger's context had ended or had a deadline
    std::thread::id thread;
  };
  // These members are declared before events_, so they are destroyed after the fixture has let go
  // of the object whose callbacks use them.
  std::mutex mu_;
  std::condition_variable triggered_cv_;
  std::vector<Triggered> triggered_;  // guarded by mu_
  timex::TimePoint now_ = timex::LocalTime(2024, 5, 6, 7, 8, 9) + std::chrono::milliseconds(750);
  std::shared_ptr<model::DriverEvent> model_;
  std::shared_ptr<DriverEvent> events_;
};

TEST_P(EventTest, ReportedEventsAreStoredAndHandedToFlowsOnTheirOwnTask) {
  const auto reported = timex::LocalTime(2024, 3, 5, 8, 9, 10) + std::chrono::milliseconds(640);
  const std::int64_t ms = reported.time_since_epoch() / std::chrono::milliseconds(1);
  struct Case {
    const char* event;
    std::optional<std::int64_t> time;
    json data;
    timex::TimePoint stored;
  };
  // The clock stands at 07:08:09.750, and defaulted times are cut to the second just like reported
  // ones, giving 07:08:09.
  const auto now = std::chrono::floor<std::chrono::seconds>(now_);
  // A time of zero means the same as no time: both take the clock's value. The data covers a
  // number, an object and a string, which must come back with their JSON types intact.
  const Case cases[] = {
      {"sub-second time is cut to the second", ms, 21.5, timex::LocalTime(2024, 3, 5, 8, 9, 10)},
      {"zero time", 0, json{{"level", 2}}, now},
      {"absent time", std::nullopt, "hot", now},
  };
  // The call's context ends as soon as the call does; the flows must not depend on it.
  auto [call, cancel] = WithTimeout(ctx_, std::chrono::seconds(30));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    flow::DriverEvent report{.Table = "t1", .ID = "a", .EventId = c.event, .Time = c.time, .Data = c.data};
    ASSERT_FALSE(events_->Handler(call, project_, report));
    sqlstore::QueryOption q;
    // Event names differ between cases, so the filter finds just the record of this one.
    q.filter = {{"event", c.event}};
    auto found = events_->Query(ctx_, project_, q);
    ASSERT_TRUE(found) << found.error().Text();
    ASSERT_EQ(found->second.size(), 1u);
    const auto& stored = found->second[0];
    EXPECT_TRUE(ids::IsObjectID(stored.ID));
    EXPECT_EQ(stored.Table, json({{"id", "t1"}}));
    EXPECT_EQ(stored.TableData, json({{"id", "a"}, {"name", "A"}}));
    EXPECT_EQ(stored.Data, c.data);
    EXPECT_EQ(stored.Time, timex::FormatRFC3339(c.stored));
  }
  // A trigger that ran before this line is covered too: had it been given the call's context, the
  // 30-second deadline would have marked it as bounded.
  cancel();
  EXPECT_EQ(Stored(), 3) << "every report is a record of its own";

  // Each stored event reached the trigger as reported, on another task, unbounded.
  std::unique_lock lock(mu_);
  // The wait releases mu_ so that triggers can add their entries, and the predicate also covers
  // those that arrived before it began. Ten seconds is the limit for a failure, not a delay.
  ASSERT_TRUE(triggered_cv_.wait_for(lock, std::chrono::seconds(10), [this] { return triggered_.size() == 3; }));
  // The tasks may finish in any order, so just the fields common to all three reports are checked.
  for (const auto& t : triggered_) {
    EXPECT_EQ(t.project, project_);
    EXPECT_EQ(t.event.Table, "t1");
    EXPECT_EQ(t.event.ID, "a");
    EXPECT_FALSE(t.bounded);
    EXPECT_NE(t.thread, std::this_thread::get_id());
  }
}

TEST_P(EventTest, AReportForAnUnknownTableStoresNothing) {
  auto e = events_->Handler(ctx_, project_, {.Table = "nosuch", .ID = "a", .EventId = "e", .Time = {}, .Data = 1});
  EXPECT_EQ(CodeOf(e), 130020009);
  EXPECT_EQ(e.Text(), "工作表不存在");
  // An empty table id gets the same code as an unknown table; the message alone tells them apart.
  e = events_->Handler(ctx_, project_, {.Table = "", .ID = "a", .EventId = "e", .Time = {}, .Data = 1});
  EXPECT_EQ(CodeOf(e), 130020009);
  EXPECT_EQ(e.Text(), "id为空");
  EXPECT_EQ(Stored(), 0);
  std::lock_guard lock(mu_);
  EXPECT_TRUE(triggered_.empty());
}

TEST_P(EventTest, GetExpandsTableAndRecord) {
  const auto id =
      AddEvent({{"event", "overheat"}, {"table", {{"id", "t1"}}}, {"tableData", {{"id", "a"}}}, {"data", true}});
  EXPECT_EQ(id.size(), 24u);
  // A single Get fills in the whole table and record, such as the table's name and the record's
  // temperature, whereas Query returns the bare table id and a shorter record.
  auto got = events_->Get(ctx_, project_, id);
  ASSERT_TRUE(got) << got.error().Text();
  EXPECT_EQ(got->Table["name"], "水泵");
  EXPECT_EQ(got->TableData["temperature"], 21.5);
  EXPECT_EQ(got->Data, true);

  // An unknown id is not an error: the result is an empty event, so callers have to look at its
  // ID.
  auto missing = events_->Get(ctx_, project_, "no-such-event");
  ASSERT_TRUE(missing) << missing.error().Text();
  EXPECT_EQ(missing->ID, "");
  EXPECT_TRUE(missing->Table.is_null());

  struct Case {
    const char* name;
    json schema;
    int code;
  };
  const Case cases[] = {
      {"table unreadable", {{"table", {{"id", "tbroken"}}}, {"tableData", {{"id", "a"}}}}, 130020013},
      {"record gone", {{"table", {{"id", "t1"}}}, {"tableData", {{"id", "zz"}}}}, 130020014},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // AddEvent succeeds even for these references, so Create accepts them and the failure appears
    // only when the event is read.
    auto failed = events_->Get(ctx_, project_, AddEvent(c.schema));
    ASSERT_FALSE(failed);
    EXPECT_EQ(CodeOf(failed.error()), c.code);
  }
}

TEST_P(EventTest, ListExpandsRecordsOncePerTable) {
  AddEvent({{"event", "e1"}, {"table", {{"id", "t1"}}}, {"tableData", {{"id", "a"}}}, {"time", "2024-01-01 10:00:00"}});
  AddEvent(
      {{"event", "e2"}, {"table", {{"id", "t1"}}}, {"tableData", {{"id", "zz"}}}, {"time", "2024-01-01 11:00:00"}});
  AddEvent({{"event", "e3"}, {"table", {{"id", "t2"}}}, {"tableData", {{"id", "c"}}}, {"time", "2024-01-01 12:00:00"}});
  AddEvent({{"event", "e4"}, {"table", {{"id", "t1"}}}, {"tableData", {{"id", "b"}}}, {"time", "2024-01-01 13:00:00"}});
  // The simulator's call count may include earlier calls, so only the difference is checked.
  const int before = PlatformCalls("/core.TableDataService/QueryByTableId");

  sqlstore::QueryOption q;
  // Ascending by time gives e1 to e4, which fixes the indices below. Records a, zz and b of t1
  // share one query and c of t2 needs another, so two calls are expected.
  q.sort = {{"time", 1}};
  auto found = events_->Query(ctx_, project_, q);
  ASSERT_TRUE(found) << found.error().Text();
  const auto& list = found->second;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(PlatformCalls("/core.TableDataService/QueryByTableId") - before, 2) << "one query per table";
  EXPECT_EQ(list[0].TableData, json({{"id", "a"}, {"name", "A"}}));
  EXPECT_EQ(list[1].TableData, json({{"id", "zz"}})) << "a record that is gone stays bare";
  EXPECT_EQ(list[2].TableData, json({{"id", "c"}, {"name", "C"}}));
  EXPECT_EQ(list[3].TableData, json({{"id", "b"}, {"name", "B"}}));
  for (const auto& e : list) EXPECT_EQ(e.Table.size(), 1u) << "the table stays the object with its id";

  sqlstore::QueryOption since;
  // Of the four times, 12:00 and 13:00 lie after 11:30, which leaves two events.
  since.filter = {{"time", {{"$gte", "2024-01-01 11:30:00"}}}};
  found = events_->Query(ctx_, project_, since);
  ASSERT_TRUE(found) << found.error().Text();
  EXPECT_EQ(found->second.size(), 2u);

  sqlstore::QueryOption bad;
  // A date without a time of day is refused, so the filter must use the full form seen above.
  bad.filter = {{"time", {{"$gte", "2024-01-01"}}}};
  auto refused = events_->Query(ctx_, project_, bad);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Response(), nullptr) << "a plain error";
  EXPECT_THAT(refused.error().Text(), StartsWith("时间范围字段格式错误:"));

  // One event whose table can't be read fails the entire list, unlike a record that is gone. It is
  // added last because an unfiltered query would fail from here on.
  AddEvent({{"event", "e5"}, {"table", {{"id", "tbroken"}}}, {"tableData", {{"id", "a"}}}});
  found = events_->Query(ctx_, project_, {});
  ASSERT_FALSE(found);
  EXPECT_EQ(CodeOf(found.error()), 130020013);
}

TEST_P(EventTest, UpdateReplaceAndDelete) {
  const auto id = AddEvent({{"event", "e1"}, {"table", {{"id", "t2"}}}, {"tableData", {{"id", "c"}}}, {"data", "x"}});
  auto change = json{{"event", "e2"}}.get<entity::DriverEventSchema>();
  // Update changes just the fields that are set: event becomes e2 while the table stays t2.
  ASSERT_FALSE(events_->Update(ctx_, project_, id, change));
  // Read through the model to see the stored columns, where the table is a plain id, without the
  // expansion done by the business layer.
  auto stored = model_->Get(ctx_, project_, id);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Event, "e2");
  EXPECT_EQ(stored->Table_, "t2");
  // The same change given to Replace clears what it doesn't set, so table and data become empty,
  // but the id stays.
  ASSERT_FALSE(events_->Replace(ctx_, project_, id, change));
  stored = model_->Get(ctx_, project_, id);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ID, id);
  EXPECT_EQ(stored->Table_, "");
  EXPECT_EQ(stored->Data, "");
  ASSERT_FALSE(events_->Delete(ctx_, project_, id));
  EXPECT_EQ(Stored(), 0);
  // A null record is answered with an error code and must not be dereferenced.
  EXPECT_EQ(CodeOf(model_->Create(ctx_, project_, nullptr)), 130020008);
}

// Each test above runs once per database, so its expectations must hold on all three.
INSTANTIATE_TEST_SUITE_P(Databases, EventTest, ::testing::Values("sqlite3", "postgres", "mysql"),
                         testing::DatabaseName);

}  // namespace
}  // namespace tavren::bll
