// The flows that commands and tag writes start, through the started `driver` program: an SDK
// driver serving the table, platform-sim serving instruction flows and recording every flow
// start.
#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "api.pb.h"
#include "driver.grpc.pb.h"
#include "tests/commands/command_fixture.h"

namespace tavren {
namespace {

using nlohmann::json;
using testing::CommandProgram;
using testing::kIdleTable;
using testing::kRecord;
using testing::kTable;
using testing::kUser;

// No record of the fixture has this id, so a flow that lists it cannot match kRecord.
constexpr const char* kOtherRecord = "650000000000000000000102";
// Absent from the fixture's tables, so a flow bound to it must stay unstarted by commands of the
// other two.
constexpr const char* kUnknownTable = "650000000000000000000003";

// Builds a published flow bound to a table, a trigger status and a list of command names. The
// flow's id also goes into its start node, so a recorded start can be told apart by its config.
json Flow(const std::string& id, const char* table, const char* status, const std::vector<std::string>& commands,
          json select = json::object()) {
  json names = json::array();
  for (const auto& c : commands) names.push_back({{"name", c}});
  json settings{{"table", {{"id", table}, {"name", "t"}}}, {"cmdStatus", status}, {"command", std::move(names)}};
  // The selection keys land at the top level of the settings, beside "table" and "command". With
  // the default empty object the flow has no selectType and is expected to start for the table's
  // record without further conditions.
  settings.update(select);
  return {{"id", id},
          {"type", "指令事件"},
          {"status", "published"},
          {"publishFlow", json::array({{{"id", "node-" + id}, {"type", "start"}}})},
          {"settings", std::move(settings)}};
}

// Selects records by id; the nested braces make selectRecord an array holding one object.
json Listed(const char* record) { return {{"selectType", "记录选择"}, {"selectRecord", {{{"id", record}}}}}; }

// The command fixture with a department field on kTable's record and instruction flows.
json FlowFixture() {
  json fixture = testing::CommandPlatformFixture();
  // Index 0 is kTable, which CommandPlatformFixture puts first. The relateTo entry marks dept as
  // the department field whose values the started flows receive.
  fixture["tables"][0]["schema"] = {
      {"properties", {{"name", {{"type", "string"}}}, {"dept", {{"type", "array"}, {"relateTo", "Department"}}}}}};
  // One id is a string and one a number: the flow variables are expected to key both as strings,
  // "d1" and "7".
  fixture["records"][kTable][0]["dept"] = {"d1", 7};
  // The order of the idle flows matters: idle-empty-list stands between two flows that would
  // otherwise both match, so a start of idle-send alone shows that the evaluation stopped at the
  // empty list. In the range flows, the query for 1号泵 matches the name of kRecord in kTable and
  // the one for 2号泵 does not.
  fixture["flows"] = {
      Flow("send", kTable, "send", {"start"}),
      Flow("success", kTable, "success", {"stop", "start"}),
      Flow("fail", kTable, "fail", {"start"}),
      Flow("success-listed", kTable, "success", {"start"}, Listed(kRecord)),
      Flow("success-unlisted", kTable, "success", {"start"},
           {{"selectType", "设备选择"}, {"selectRecord", {{{"id", kOtherRecord}}}}}),
      Flow("success-in-range", kTable, "success", {"start"}, {{"selectType", "范围定义"}, {"query", {{"name", "1号泵"}}}}),
      Flow("success-out-of-range", kTable, "success", {"start"},
           {{"selectType", "触发条件"}, {"query", {{"name", "2号泵"}}}}),
      Flow("success-stop", kTable, "success", {"stop"}),
      Flow("success-elsewhere", kUnknownTable, "success", {"start"}),
      // Commands of kIdleTable fail unsent (nobody serves it) after their "send" trigger.
      Flow("idle-send", kIdleTable, "send", {"start"}),
      Flow("idle-empty-list", kIdleTable, "send", {"start"}, {{"selectType", "记录选择"}, {"selectRecord", json::array()}}),
      Flow("idle-send-after-empty-list", kIdleTable, "send", {"start"}),
  };
  return fixture;
}

// The tests share one program and one connected driver, so the program's log and the driver's
// received requests pile up from test to test. Tests therefore count log lines from a baseline or
// look at the end of the received list.
class CommandFlows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Batch attempts wait kAttemptSeconds for the driver (Service.Timeout).
    program_ = new CommandProgram("sqlite3", {{"service", {{"timeout", kAttemptSeconds}}}}, FlowFixture());
    // Blocks until the driver has its configuration; a command sent earlier could find the table
    // served by nobody.
    program_->ConnectDriver();
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
  }
  void SetUp() override {
    p_ = program_;
    // An empty behaviour brings back the default answer, dropping a lambda left by the previous
    // test.
    p_->SetBehaviour({});
    p_->env().platform.ResetCalls();
  }

  json Starts() { return p_->env().platform.Starts(p_->project()); }
  // The flows started so far, once `count` have (or after 20 s).
  std::multiset<std::string> AwaitStarts(std::size_t count) {
    std::multiset<std::string> started;
    for (auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);;) {
      // Starts returns the whole list on each poll, so the names are collected afresh. The
      // multiset keeps a flow started twice as two entries.
      started.clear();
      for (const auto& s : Starts()) started.insert(s["flow"].get<std::string>());
      // Running out of time returns the short list instead of failing here, so the caller's
      // comparison shows which flows are missing. Starts arriving after the count is reached are
      // not waited for.
      if (started.size() >= count || std::chrono::steady_clock::now() > give_up) return started;
      Context::Background().WaitFor(std::chrono::milliseconds(20));
    }
  }
  // Must stay longer than the one-second deadline of the platform call in
  // AWaitThatEndsStillWritesTheOutcome, and well below that test's 30-second polling limit.
  static constexpr int kAttemptSeconds = 3;

  // Owned by the suite; p_ is a borrowed copy of this pointer.
  static CommandProgram* program_;
  CommandProgram* p_ = nullptr;
};

CommandProgram* CommandFlows::program_ = nullptr;

// The reference points into the given fixture, which must outlive it.
const json& FlowById(const json& fixture, const std::string& id) {
  for (const auto& f : fixture["flows"])
    if (f["id"] == id) return f;
  throw std::runtime_error("no flow " + id);
}

TEST_F(CommandFlows, OutcomesStartTheFlowsThatSelectThem) {
  const json fixture = FlowFixture();
  const json departments = {{"d1", {{"id", "d1"}, {"_tableName", "dept"}}}, {"7", {{"id", "7"}, {"_tableName", "dept"}}}};
  struct Case {
    const char* what;
    const char* command;
    const char* table;
    bool driver_fails;
    const char* request_type;  // the "Request-Type" header; null: none
    int code;                  // 0: answered 200
    std::set<std::string> started;
  };
  // For "start" on kTable, the flows for another record, another name, another command or another
  // table stay out. "stop" starts no "send" flow because that flow names just "start", while
  // "success" names both commands.
  const Case cases[] = {
      {"success", "start", kTable, false, nullptr, 0, {"send", "success", "success-listed", "success-in-range"}},
      {"failure at the driver", "start", kTable, true, nullptr, 130010030, {"send", "fail"}},
      {"another command, another trigger type", "stop", kTable, false, "device", 0, {"success", "success-stop"}},
      {"an empty record list ends the evaluation", "start", kIdleTable, false, nullptr, 130010037, {"idle-send"}},
  };
  // Declared outside the loop so that start time stamps must differ across all cases, not just
  // within one.
  std::set<std::string> stamps;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p_->env().platform.ResetCalls();
    // The flag is captured by value because the program keeps the behaviour after this iteration,
    // and even after the test returns.
    p_->SetBehaviour([fails = c.driver_fails](const sdk::Request&, const sdk::Answer& a) {
      fails ? a.Fail(503, "设备离线") : a.Reply("ok");
    });
    testing::HeaderList headers;
    if (c.request_type) headers.emplace_back("Request-Type", c.request_type);
    // Together with the time taken after the reply this brackets the request; the flow's "time" is
    // compared with both as text, bounds included.
    const std::string before = timex::FormatLocal(timex::Now());
    auto answer = p_->Post("/driver/driver/command",
                           {{"table", c.table}, {"tableData", kRecord}, {"name", c.command}, {"retry", 0}}, headers);
    const std::string after = timex::FormatLocal(timex::Now());
    if (c.code == 0) {
      ASSERT_EQ(answer.status, 200) << answer.body;
    } else {
      ASSERT_EQ(json::parse(answer.body)["code"], c.code) << answer.body;
    }

    // The triggers run before the reply: the starts are recorded by now.
    const json starts = Starts();
    std::multiset<std::string> started;
    // A multiset, so a flow started twice fails the comparison even though the case lists it once.
    for (const auto& s : starts) started.insert(s["flow"].get<std::string>());
    EXPECT_EQ(started, std::multiset<std::string>(c.started.begin(), c.started.end())) << p_->program().Log();

    for (const auto& s : starts) {
      const std::string id = s["flow"];
      SCOPED_TRACE(id);
      const json& flow = FlowById(fixture, id);
      EXPECT_EQ(s["project"], p_->project());
      EXPECT_EQ(s["config"], flow["publishFlow"]);
      EXPECT_EQ(s["element"], json({{"id", id}, {"type", "command"}, {"_config", flow["settings"]}}));

      json vars = s["variables"];
      EXPECT_EQ(vars.size(), 3u) << vars.dump();
      EXPECT_EQ(vars["#project"], p_->project());
      const std::string stamp = vars["#startTimestamp"];
      // The fraction is optional, has at most nine digits and may not end in zero: ".12" passes
      // and ".120" does not.
      EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{0,8}[1-9])?(Z|[+-]\d\d:\d\d))")))
          << stamp;
      EXPECT_TRUE(stamps.insert(stamp).second) << "a time stamp used twice: " << stamp;

      json data = vars[id];
      // A missing time becomes an empty string, which sorts before the lower bound and fails the
      // check. The field is then erased because its value varies, leaving the rest to be compared
      // exactly.
      const std::string time = data.value("time", "");
      EXPECT_TRUE(before <= time && time <= after) << time << " not within " << before << " .. " << after;
      data.erase("time");
      // Just kTable's record was given a department field, so the idle table must yield an empty
      // object.
      const bool served = std::string(c.table) == kTable;
      EXPECT_EQ(data, json({{"#$table", {{"id", c.table}, {"_tableName", "table"}}},
                            {"#$department", served ? departments : json::object()},
                            {"#$tableData", {{"id", kRecord}, {"_tableName", c.table}}},
                            {"cmdName", c.command},
                            {"__triggerType__", c.request_type ? c.request_type : "user"},
                            {"__user__", kUser}}));
    }
  }
  // The empty list stopped the "send" and the "fail" trigger of the idle table's command.
  EXPECT_EQ(p_->program().AwaitLog("指令流程触发失败,记录选择长度为0", 2), 2u);
}

// A tag write hands its document, which has no command name, to every trigger: each is
// refused at the payload check and no flow starts, however the write ends.
TEST_F(CommandFlows, TagWritesStartNoFlow) {
  const std::string refused = "指令流程触发失败,数据消息中command对象中name字段不存在或类型错误";
  struct Case {
    const char* what;
    const char* tag;
    bool driver_fails;
    std::size_t triggers;  // "send" and the outcome, or only the outcome
  };
  // Neither the record nor its table has a tag "nope", so that write fails before reaching the
  // driver.
  const Case cases[] = {
      {"written", "setpoint", false, 2},
      {"failed at the driver", "setpoint", true, 2},
      {"failed before the send trigger", "nope", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p_->SetBehaviour([fails = c.driver_fails](const sdk::Request&, const sdk::Answer& a) {
      fails ? a.Fail(503, "设备离线") : a.Reply("ok");
    });
    // The log still holds the refusals of earlier cases, so the current count is the baseline for
    // this one.
    const std::size_t logged = p_->program().AwaitLog(refused, 0);
    auto answer = p_->Post("/driver/driver/x/tag", {{"table", kTable}, {"tableData", kRecord}, {"id", c.tag}, {"params", 1}});
    EXPECT_EQ(answer.status == 200, !c.driver_fails && std::string(c.tag) == "setpoint") << answer.body;
    EXPECT_EQ(p_->program().AwaitLog(refused, logged + c.triggers), logged + c.triggers);
    // Checked once the refusals are logged, when the triggers have already run. The starts are not
    // reset between cases, so a late one from an earlier case would show up here too.
    EXPECT_EQ(Starts(), json::array());
  }
}

// The end of the wait for the driver ends only the wait: a platform call that gives up and a
// batch attempt past its deadline (Service.Timeout) still save the instruct log entry, write
// the platform log entry and start the "fail" flows.
TEST_F(CommandFlows, AWaitThatEndsStillWritesTheOutcome) {
  p_->SetBehaviour([](const sdk::Request&, const sdk::Answer&) {});  // the driver never answers
  // Called for its side effect: it clears the recorded platform calls, so the two log entries
  // counted at the end belong to this test.
  p_->TakePlatformLogs();
  const std::string timed_out = "发送grpc请求响应超时";

  // The platform's call gives up after a second.
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel(p_->program().grpc_target(), grpc::InsecureChannelCredentials()));
  grpc::ClientContext call;
  // gRPC metadata keys must be lower case, unlike the HTTP headers that CommandProgram::Request
  // sends.
  call.AddMetadata("authorization", testing::MintToken({.project = p_->project(), .subject = kUser}));
  call.AddMetadata("x-request-project", p_->project());
  // One second is shorter than the program's own attempt timeout of three, so here it is the
  // caller that gives up first.
  call.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(1));
  api::UpdateRequest req;
  req.set_data(json{{"table", kTable}, {"tableData", kRecord}, {"name", "start"}, {"retry", 0}}.dump());
  api::Response reply;
  EXPECT_EQ(stub->ChangeCommand(&call, req, &reply).error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);

  // A batch attempt's wait ends with its deadline.
  auto started = p_->Post("/driver/driver/batchRun", {{"tableId", kTable},
                                                      {"tableDataIds", {kRecord}},
                                                      {"type", "sync"},
                                                      {"command", {{"name", "start"}, {"retry", 0}}}});
  ASSERT_EQ(started.status, 200) << started.body;
  // The reply carries the batch id as a JSON string, not the outcome, which has to be polled from
  // the batch log.
  const std::string batch = json::parse(started.body);
  for (auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);;) {
    auto log = json::parse(p_->Request("GET", "/driver/driver/batchRunLog/" + batch).body);
    if (log == json{{kRecord, timed_out}}) break;
    ASSERT_LT(std::chrono::steady_clock::now(), give_up) << log.dump() << p_->program().Log();
    Context::Background().WaitFor(std::chrono::milliseconds(50));
  }

  // Two commands with one "send" and one "fail" flow each make four starts. They are awaited
  // because the abandoned platform call has no reply that would mark its end.
  EXPECT_EQ(AwaitStarts(4), (std::multiset<std::string>{"send", "send", "fail", "fail"})) << p_->program().Log();
  auto received = p_->Received();
  // Guards the index below: with fewer than two requests the unsigned subtraction would wrap
  // around.
  ASSERT_GE(received.size(), 2u);
  // Requests of earlier tests come first in the list, so the last two are the platform call's and
  // the batch attempt's. Their serial numbers lead to the stored log entries.
  for (const auto& r : {received[received.size() - 2], received.back()}) {
    auto logs = p_->Stored<entity::DriverInstructLog>({{"serialNo", r.serial_no}, {"type", "驱动管理"}});
    ASSERT_EQ(logs.size(), 1u) << r.serial_no;
    EXPECT_EQ(logs[0].Desc, timed_out);
  }
  json platform;
  for (auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);;) {
    // Reads the calls without clearing them. TakePlatformLogs would drop an entry that arrived
    // alone, and the count would never reach two.
    platform = p_->env().platform.Calls("/core.LogService/Create");
    if (platform.size() >= 2 || std::chrono::steady_clock::now() > give_up) break;
    Context::Background().WaitFor(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(platform.size(), 2u);
  for (const auto& c : platform) {
    EXPECT_EQ(c["request"]["data"]["message"], "<span style=\"color: red\">" + timed_out + "</span>");
  }
}

}  // namespace
}  // namespace tavren
