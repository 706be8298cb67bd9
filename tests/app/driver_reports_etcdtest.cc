// The report calls Event and CommandLog of the started `driver` program over real gRPC,
// with Redis, etcd, the platform simulator and a SQLite database; reported events start
// their flows in the simulator's flow engine.
#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "driver.grpc.pb.h"
#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/opened_store.h"
#include "tests/support/prometheus.h"
#include "tests/support/service_environment.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::HasSubstr;

constexpr const char* kTable = "650000000000000000000001";  // of the simulator's example fixture
constexpr const char* kRecord = "650000000000000000000101";
constexpr const char* kOtherRecord = "650000000000000000000102";
constexpr const char* kProject = "p1";

// The example fixture plus driver-event flows for the event "pressure": two that an event of
// kRecord starts (one naming the table, one the record) and two that it does not.
std::string WriteFixture(const testing::TempDir& dir) {
  std::ifstream in(testing::PlatformSim::ExampleFixture());
  json fixture = json::parse(in);
  auto flow = [](std::string id, json target, json extra = json::object()) {
    target["event"] = {{"id", "pressure"}};
    json f{{"id", std::move(id)},
           {"type", "驱动事件"},
           {"status", "published"},
           {"publishFlow", json::array({{{"id", "node-1"}, {"type", "start"}}})},
           {"settings", std::move(target)}};
    f.update(extra);
    return f;
  };
  const json table{{"table", {{"id", kTable}}}};
  fixture["flows"].push_back(flow("pressure-table", table));
  fixture["flows"].push_back(flow("pressure-record", {{"tableData", {{"id", kRecord}}}}));
  fixture["flows"].push_back(flow("pressure-other-record", {{"tableData", {{"id", kOtherRecord}}}}));
  fixture["flows"].push_back(flow("pressure-draft", table, {{"status", "draft"}}));
  std::string path = dir / "fixture.json";
  std::ofstream(path) << fixture.dump();
  return path;
}

class DriverReports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { env_ = new Env(); }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }

  // One started service for the suite on SQLite, its environment, and its database opened by
  // the test.
  struct Env {
    Env() : driver(env.DriverOptions("sqlite3")) {}
    testing::TempDir fixture_dir;
    testing::ServiceEnvironment env{{}, WriteFixture(fixture_dir)};
    testing::DriverProcess driver;
    testing::OpenedStore store{driver.options().database};
  };

  sdk::DriverClient Driver() {
    sdk::Options o;
    o.target = env_->driver.grpc_target();
    o.identity = {kProject, "modbus", "modbus-driver", "instance-1"};
    return sdk::DriverClient(o);
  }
  // A call with raw bytes as `data`, past any encoding the SDK would do. Without a locale
  // folder a failed call ends with status UNKNOWN and the error's text.
  grpc::Status Raw(const std::string& method, const std::string& data) {
    auto stub = driver::DriverService::NewStub(
        grpc::CreateChannel(env_->driver.grpc_target(), grpc::InsecureChannelCredentials()));
    driver::Request req;
    req.set_project(kProject);
    req.set_data(data);
    driver::Response resp;
    grpc::ClientContext ctx;
    ctx.set_deadline(std::chrono::system_clock::now() + 10s);
    if (method == "Event") return stub->Event(&ctx, req, &resp);
    if (method == "UpdateTableData") return stub->UpdateTableData(&ctx, req, &resp);
    return stub->CommandLog(&ctx, req, &resp);
  }
  template <class R>
  std::vector<R> Stored(const json& filter = json::object()) {
    sqlstore::QueryOption q;
    q.filter = filter;
    auto found = entity::FindRecords<R>(*env_->store, Context::Background(), kProject, q);
    EXPECT_TRUE(found) << found.error().Text();
    return found ? found->first : std::vector<R>();
  }

  static Env* env_;
};

DriverReports::Env* DriverReports::env_ = nullptr;

TEST_F(DriverReports, EventStoresTheDriversEvent) {
  const auto at = timex::LocalTime(2024, 3, 5, 8, 9, 10);
  const std::int64_t ms = (at + 123ms).time_since_epoch() / 1ms;
  auto answer = Driver().Event(kProject, {{"table", kTable},
                                          {"id", kRecord},
                                          {"eventId", "overheat"},
                                          {"time", ms},
                                          {"data", {{"temperature", 95}}},
                                          {"unknown", "ignored"}});
  ASSERT_TRUE(answer) << answer.error().Text();
  EXPECT_TRUE(answer->status()) << answer->info();
  EXPECT_EQ(answer->code(), 200);

  auto events = Stored<entity::DriverEvent>({{"event", "overheat"}});
  ASSERT_EQ(events.size(), 1u) << env_->driver.Log();
  EXPECT_EQ(events[0].ID.size(), 24u);
  EXPECT_EQ(events[0].Table_, kTable);
  EXPECT_EQ(events[0].TableData, kRecord);
  EXPECT_EQ(json::parse(events[0].Data), json({{"temperature", 95}}));
  EXPECT_EQ(events[0].DataType, "object");
  ASSERT_TRUE(events[0].Time);
  EXPECT_EQ(*events[0].Time, at) << "stored to the second";
}

// The starts of the "pressure" flows (events of other tests start the example's flows).
json PressureStarts(const testing::PlatformSim& sim) {
  json out = json::array();
  for (const auto& s : sim.Starts(kProject))
    if (s["flow"].get<std::string>().starts_with("pressure")) out.push_back(s);
  return out;
}

// Waits (bounded) until the simulator has started `n` "pressure" flows.
json AwaitStarts(const testing::PlatformSim& sim, std::size_t n) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  json starts = PressureStarts(sim);
  while (starts.size() < n && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
    starts = PressureStarts(sim);
  }
  return starts;
}

TEST_F(DriverReports, EventStartsTheFlowsOfItsRecordAndTable) {
  env_->env.platform.ResetCalls();
  const auto at = timex::LocalTime(2024, 3, 5, 8, 9, 10);
  const std::int64_t ms = (at + 123ms).time_since_epoch() / 1ms;
  auto answer = Driver().Event(
      kProject, {{"table", kTable}, {"id", kRecord}, {"eventId", "pressure"}, {"time", ms}, {"data", {{"bar", 7}}}});
  ASSERT_TRUE(answer) << answer.error().Text();
  ASSERT_TRUE(answer->status()) << answer->info();

  const json starts = AwaitStarts(env_->env.platform, 2);
  ASSERT_EQ(starts.size(), 2u) << env_->driver.Log();
  std::set<std::string> flows, stamps;
  for (const auto& start : starts) {
    const std::string flow = start["flow"];
    flows.insert(flow);
    stamps.insert(start["startTimestamp"].get<std::string>());
    EXPECT_EQ(start["project"], kProject);
    EXPECT_EQ(start["element"]["type"], "driverEvent");
    EXPECT_EQ(start["element"]["id"], flow);
    EXPECT_EQ(start["config"], json::array({{{"id", "node-1"}, {"type", "start"}}}));
    const json& vars = start["variables"];
    EXPECT_EQ(vars["#project"], kProject);
    EXPECT_EQ(vars[flow], json({{"time", "2024-03-05 08:09:10"},
                                {"#$table", {{"id", kTable}, {"_tableName", "table"}}},
                                {"#$tableData", {{"id", kRecord}, {"_tableName", kTable}}},
                                {"pressure", {{"bar", 7}}},
                                {"__triggerType__", ""},
                                {"__user__", ""}}));
  }
  EXPECT_EQ(flows, (std::set<std::string>{"pressure-table", "pressure-record"}));
  EXPECT_EQ(stamps.size(), 2u) << "each start has its own time stamp";

  // The record read for the event was written back to the shared Redis hash.
  const json cached = json::parse(env_->env.redis.Cli({"HGET", std::string(kProject) + ":" + kTable, kRecord}));
  EXPECT_EQ(cached["id"], kRecord);
}

TEST_F(DriverReports, AFailedFlowTriggerIsLoggedAndTheEventStaysStored) {
  env_->env.platform.ResetCalls();
  // The record is not known to the platform: the event is stored, its flows cannot be
  // evaluated.
  auto answer = Driver().Event(kProject, {{"table", kTable}, {"id", "no-such-record"}, {"eventId", "pressure"}});
  ASSERT_TRUE(answer) << answer.error().Text();
  EXPECT_TRUE(answer->status()) << answer->info();
  EXPECT_EQ(Stored<entity::DriverEvent>({{"tableData", "no-such-record"}}).size(), 1u);

  const std::string line = "触发驱动事件流程错误,获取当前表[" + std::string(kTable) + "]资产[no-such-record]失败:";
  EXPECT_EQ(env_->driver.AwaitLog(line), 1u) << env_->driver.Log();
  EXPECT_EQ(PressureStarts(env_->env.platform).size(), 0u);
}

// An event without its table is refused before it is stored; one without its record or event
// id is stored and answered, and its flow triggering ends at the event check. None starts a
// flow, though each names the event of flows of its table.
TEST_F(DriverReports, EventsWithoutTheirIdsStartNoFlow) {
  env_->env.platform.ResetCalls();
  struct Case {
    json event;
    const char* refused;  // the call's error; null: answered
    std::string logged;
  };
  const Case cases[] = {
      {{{"id", kRecord}, {"eventId", "pressure"}}, "id为空", "查询项目[p1] 表[]事件信息错误, id为空"},
      {{{"table", kTable}, {"eventId", "pressure"}}, nullptr, "触发驱动事件流程错误,设备id为空"},
      {{{"table", kTable}, {"id", kRecord}, {"eventId", ""}}, nullptr, "触发驱动事件流程错误,事件id为空"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event.dump());
    const auto stored = Stored<entity::DriverEvent>().size();
    const auto status = Raw("Event", c.event.dump());
    if (c.refused) {
      EXPECT_EQ(status.error_code(), grpc::StatusCode::UNKNOWN);
      EXPECT_THAT(status.error_message(), HasSubstr(c.refused));
    } else {
      EXPECT_TRUE(status.ok()) << status.error_message();
    }
    EXPECT_EQ(Stored<entity::DriverEvent>().size(), stored + (c.refused ? 0 : 1));
    EXPECT_EQ(env_->driver.AwaitLog(c.logged), 1u) << env_->driver.Log();
  }
  EXPECT_EQ(PressureStarts(env_->env.platform).size(), 0u);
}

// A flood of events against a slow flow engine: the flows of one event are evaluated at a
// time, one more event may wait, and the flows of any event beyond are dropped, logged and
// counted; the events themselves are stored and answered all the same.
TEST_F(DriverReports, EventsBeyondTheFlowQueueAreStoredButTheirFlowsDropped) {
  const std::string project = "flood";
  auto options = env_->env.DriverOptions("sqlite3");
  options.database = {};  // a SQLite file of its own
  options.extra_settings = {{"service", {{"eventFlowConcurrency", 1}, {"eventFlowQueueSize", 1}}}};
  options.extra_app = {{"api", {{"timeout", 120}}}};  // the held start must outlast the test's steps
  testing::DriverProcess driver(options);
  const auto& sim = env_->env.platform;
  const std::string run = "/engine.EngineService/Run";
  sim.Hold(run);
  struct Released {
    const testing::PlatformSim& sim;
    std::string method;
    ~Released() { sim.Release(method); }
  } released{sim, run};

  sdk::Options o;
  o.target = driver.grpc_target();
  o.identity = {project, "modbus", "modbus-driver", "instance-1"};
  sdk::DriverClient client(o);
  auto report = [&](const char* record) {
    auto answer = client.Event(project, {{"table", kTable}, {"id", record}, {"eventId", "pressure"}});
    ASSERT_TRUE(answer) << answer.error().Text();
    EXPECT_TRUE(answer->status()) << answer->info();
  };
  // The first event's flows wait in the engine; the second waits for them; the next two find
  // no place.
  report(kRecord);
  ASSERT_EQ(sim.AwaitHeld(run, 1), 1) << driver.Log();
  report(kRecord);
  report(kOtherRecord);
  report(kOtherRecord);
  EXPECT_EQ(driver.AwaitLog(fmt::format("驱动事件流程排队已满,丢弃事件流程触发:项目[{}] 表[{}] 资产[{}] 事件[pressure]",
                                        project, kTable, kOtherRecord), 2),
            2u)
      << driver.Log();
  const auto scrape = driver.Fetch("GET", "/driver/metrics");
  const auto families = testing::ParsePrometheusText(scrape.body);
  EXPECT_EQ(testing::SampleValue(families, "driver_event_flows_dropped_total"), 2.0) << scrape.body;
  EXPECT_EQ(testing::SampleValue(families, "driver_event_flows_waiting"), 1.0) << scrape.body;

  // Once the engine answers, the two queued events start their two flows each; the dropped
  // one starts none.
  sim.Release(run);
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  json starts = sim.Starts(project);
  while (starts.size() < 4 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
    starts = sim.Starts(project);
  }
  std::multiset<std::string> records;
  for (const auto& s : starts) records.insert(s["variables"][s["flow"].get<std::string>()]["#$tableData"]["id"]);
  EXPECT_EQ(records, (std::multiset<std::string>{kRecord, kRecord, kRecord, kRecord})) << starts.dump();
  testing::OpenedStore store{driver.options().database};
  auto stored = entity::FindRecords<entity::DriverEvent>(*store, Context::Background(), project, {});
  ASSERT_TRUE(stored) << stored.error().Text();
  EXPECT_EQ(stored->first.size(), 4u) << "every event is stored";
}

TEST_F(DriverReports, CommandLogStoresADriverLogEntry) {
  auto answer = Driver().CommandLog(kProject, {{"serialNo", "S-42"}, {"status", "执行中"}, {"desc", "step 1"}});
  ASSERT_TRUE(answer) << answer.error().Text();
  EXPECT_TRUE(answer->status()) << answer->info();
  EXPECT_EQ(answer->code(), 200);

  auto entries = Stored<entity::DriverInstructLog>({{"serialNo", "S-42"}});
  ASSERT_EQ(entries.size(), 1u) << env_->driver.Log();
  EXPECT_EQ(entries[0].Type, "驱动");
  EXPECT_EQ(entries[0].Status, "执行中");
  EXPECT_EQ(entries[0].Desc, "step 1");
  EXPECT_TRUE(entries[0].Time) << "the time of arrival";
}

TEST_F(DriverReports, BadReportsAnswerTheirErrorAndStoreNothing) {
  const auto events_before = Stored<entity::DriverEvent>().size();
  const auto logs_before = Stored<entity::DriverInstructLog>().size();
  struct Case {
    const char* method;
    std::string data;
    const char* info;
  };
  // Copying or writing a document recurses once per level: a deep one must be refused, not
  // crash the service.
  const std::string deep(1'000'000, '[');
  std::vector<Case> cases = {
      {"Event", R"({"table":"t","id":"r","eventId":"e","data":)" + deep, "nested deeper"},
      {"CommandLog", R"({"serialNo":)" + deep, "nested deeper"},
      {"UpdateTableData", R"({"table":"t","id":"r","data":)" + deep, "nested deeper"},
      {"Event", "", "unexpected end of input"},
      {"Event", "{\"table\":", "parse error"},
      {"Event", "null", "type must be object"},
      {"Event", json{{"table", 7}}.dump(), "type must be string"},
      {"Event", json{{"table", "no-such-table"}, {"id", kRecord}, {"eventId", "e"}}.dump(), "工作表不存在"},
      {"CommandLog", "", "unexpected end of input"},
      {"CommandLog", "[1]", "type must be object"},
      {"CommandLog", json{{"serialNo", 5}}.dump(), "type must be string"},
  };
  // Times are integers of 64 bits, read strictly: no fraction, exponent, boolean, text or
  // value out of range is cast.
  for (const char* method : {"Event", "CommandLog"}) {
    for (const char* time : {"1.5", "1e12", "1700000000000.0", "true", "\"1700000000000\"", "\"now\"",
                             "9223372036854775808", "-9223372036854775809"}) {
      const std::string data = std::string(R"({"table":")") + kTable + R"(","id":")" + kRecord +
                               R"(","eventId":"e","serialNo":"S","time":)" + time + "}";
      cases.push_back({method, data, "time"});
    }
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.data);
    auto status = Raw(c.method, c.data);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNKNOWN);
    EXPECT_THAT(status.error_message(), HasSubstr(c.info));
  }
  EXPECT_EQ(Stored<entity::DriverEvent>().size(), events_before);
  EXPECT_EQ(Stored<entity::DriverInstructLog>().size(), logs_before);
}

}  // namespace
}  // namespace tavren
