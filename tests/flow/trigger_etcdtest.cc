// TriggerExecCmdFlow and TriggerExecDriverEvent against the platform simulator: which flows
// an event starts, with what, and what stops the evaluation.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/flow/flow_env.h"

namespace tavren::flow::testing {
namespace {

using ::testing::HasSubstr;

using Run = std::function<errors::Error(Trigger&, const std::string& project)>;

// The lambda copies its arguments, so a step can outlive the Cases() call that built it. The fixed
// "user" and "u1" come back as __triggerType__ and __user__ in the start variables, which trg_two
// checks.
Run Cmd(std::string record, std::string status, std::string command = "start") {
  return [=](Trigger& t, const std::string& project) {
    return t.TriggerExecCmdFlow(Context::Background(), project, "user", "u1", CmdPayload(record, status, command));
  };
}

// Leaving time out gives an event without a timestamp. The data is fixed at temperature 95 and
// reaches a started flow under the event's id, so event "overheat" yields the variable overheat
// with {"temperature": 95}.
Run Event(std::string table, std::string record, std::string event, std::optional<std::int64_t> time = {}) {
  return [=](Trigger& t, const std::string& project) {
    DriverEvent e{table, record, event, time, json{{"temperature", 95}}};
    return t.TriggerExecDriverEvent(Context::Background(), project, e);
  };
}

// One event and what it must do.
struct Step {
  // Shown through SCOPED_TRACE when a check of this step fails.
  std::string what;
  Run run;
  // Holds just the starts this step adds, not those of earlier steps in the same case. It is
  // compared even when an error is expected, since flows may start before the evaluation fails.
  std::vector<std::string> started;  // flow ids, in start order
  std::string error;                 // part of the error's text; empty: no error
};

// One project with its stored flows, its prepared simulator answers and the events sent to it in
// order. The flows and answers of all cases go into one shared fixture, so each case needs a
// project name of its own to keep its starts and calls apart.
struct Case {
  std::string project;
  std::vector<json> flows;
  // Each answer replaces the simulator's reply to the method it names, for one project or for one
  // flow.
  std::vector<json> answers;
  std::vector<Step> steps;
  // May be empty; the test looks before calling it.
  std::function<void(const std::string& project)> check;  // after the steps
};

// Takes the target by value and returns the changed copy, so the result of Record or Table can be
// passed straight in. OnEvent(Table("t1"), "overheat") gives {"table": {"id": "t1"}, "event":
// {"id": "overheat"}}.
json OnEvent(json target, std::string event) {
  target["event"] = {{"id", event}};
  return target;
}
json Record(std::string id) { return json{{"tableData", {{"id", id}}}}; }
json Table(std::string id) { return json{{"table", {{"id", id}}}}; }

// 2024-05-15 11:50:15 local time, in seconds since the epoch.
std::int64_t EventSeconds() {
  // Local time is eight hours ahead of UTC, so this instant is 03:50:15 UTC and the count is
  // 1715745015.
  return std::chrono::duration_cast<std::chrono::seconds>(
             timex::LocalTime(2024, 5, 15, 11, 50, 15).time_since_epoch())
      .count();
}

// Called twice, once to fill the fixture and once by the test, so both calls must build the same
// flows and answers. The order of flows within a case matters: starts are expected in that order,
// and a flow that ends the evaluation hides those behind it.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  // Instruction flows wait for one status of one command.
  {
    // Each flow id equals the status it waits for. The last step sends a status that does match
    // but with command "stop", which shows that the command has to match as well.
    const std::string p = "trg_status";
    cases.push_back({p,
                     {CmdFlow(p, "success", OnStart("success")), CmdFlow(p, "fail", OnStart("fail")),
                      CmdFlow(p, "send", OnStart("send"))},
                     {},
                     {{"fail", Cmd("r1", "fail"), {"fail"}, ""},
                      {"success", Cmd("r1", "success"), {"success"}, ""},
                      {"send", Cmd("r1", "send"), {"send"}, ""},
                      {"another command", Cmd("r1", "success", "stop"), {}, ""}},
                     {}});
  }
  // Listed records: only a listed record starts the flow.
  {
    // Two of the selectType values here take a list of records. The extra braces around an id make
    // a list holding one object, [{"id": "r2"}]. An entry that is not an object is passed over, so
    // "lists-r1" still matches behind "junk". A numeric id or a selectRecord that is plain text
    // matches no record, yet causes no error and does not stop the flows after it.
    const std::string p = "trg_list";
    cases.push_back(
        {p,
         {CmdFlow(p, "lists-r2", OnStart("success", {{"selectType", "记录选择"}, {"selectRecord", {{{"id", "r2"}}}}})),
          CmdFlow(p, "lists-r1", OnStart("success", {{"selectType", "设备选择"}, {"selectRecord", {"junk", {{"id", "r1"}}}}})),
          CmdFlow(p, "number-id", OnStart("success", {{"selectType", "记录选择"}, {"selectRecord", {{{"id", 1}}}}})),
          CmdFlow(p, "not-a-list", OnStart("success", {{"selectType", "记录选择"}, {"selectRecord", "r1"}})),
          CmdFlow(p, "every-record", OnStart("success", {{"selectType", "全部"}}))},
         {},
         {{"r1", Cmd("r1", "success"), {"lists-r1", "every-record"}, ""},
          {"r2", Cmd("r2", "success"), {"lists-r2", "every-record"}, ""}},
         {}});
  }
  // An empty list ends the evaluation: flows after it are not looked at.
  {
    // The step expects both a start and an error: "before" has already been started when the empty
    // list is met, and that start is not taken back.
    const std::string p = "trg_emptylist";
    cases.push_back({p,
                     {CmdFlow(p, "before", OnStart("success")),
                      CmdFlow(p, "empty", OnStart("success", {{"selectType", "记录选择"}, {"selectRecord", json::array()}})),
                      CmdFlow(p, "after", OnStart("success"))},
                     {},
                     {{"success", Cmd("r1", "success"), {"before"}, "记录选择长度为0"}},
                     {}});
  }
  // A flow past its end time is marked invalid once and never started.
  {
    // Both steps send the same event, so the second depends on what the first left in the flow
    // store. The end times lie far from the present on either side, which keeps the outcome
    // independent of the day the test runs.
    const std::string p = "trg_ended";
    cases.push_back({p,
                     {CmdFlow(p, "ended", OnStart("success"), {{"endTime", "2020-01-01 00:00:00"}}),
                      CmdFlow(p, "running", OnStart("success"), {{"endTime", "2099-01-01 00:00:00"}})},
                     {},
                     {{"first", Cmd("r1", "success"), {"running"}, ""}, {"second", Cmd("r1", "success"), {"running"}, ""}},
                     [](const std::string& project) {
                       // The simulator records the calls of all projects together, so the loop
                       // below has to pick out this case's own by the project in the metadata.
                       const auto updates = Env::Get().sim().Calls("/flow.FlowService/Update");
                       int marked = 0;
                       for (const auto& u : updates) {
                         if (u["metadata"].value("x-request-project", "") != project) continue;
                         ++marked;
                         EXPECT_EQ(u["request"]["id"], "ended");
                         // The whole data object is compared, so the update must carry the invalid
                         // flag and no other field of the flow.
                         EXPECT_EQ(u["request"]["data"], json({{"invalid", true}}));
                       }
                       EXPECT_EQ(marked, 1) << "the second event sees the flow invalid";
                       json flows;
                       // Reads the flow back from the store, since the recorded request alone
                       // would not show that the mark was kept. A failed ASSERT leaves this
                       // lambda, not the test that called it.
                       ASSERT_TRUE(Env::Get().platform()->QueryFlow(Context::Background(), project,
                                                                     {{"filter", {{"id", "ended"}}}},
                                                                     apiclient::Into(flows)));
                       ASSERT_EQ(flows.size(), 1u);
                       EXPECT_EQ(flows[0]["invalid"], true);
                     }});
  }
  // Filtered records: the platform is asked with the flow's filter, relative times expanded.
  {
    // Record r1 passes the filters of "named" and "today" but not that of "other", which is
    // therefore asked about and not started. The query of "bad-query" is text instead of an
    // object; its flow is skipped without an error.
    const std::string p = "trg_filter";
    cases.push_back({p,
                     {CmdFlow(p, "named", OnStart("success", {{"selectType", "范围定义"}, {"query", {{"name", "泵1"}}}})),
                      CmdFlow(p, "other", OnStart("success", {{"selectType", "触发条件"}, {"query", {{"name", "泵2"}}}})),
                      CmdFlow(p, "today", OnStart("success", {{"selectType", "范围定义"}, {"query", {{"checked", "今天"}}}})),
                      CmdFlow(p, "bad-query", OnStart("success", {{"selectType", "范围定义"}, {"query", "name=泵1"}}))},
                     {},
                     {{"r1", Cmd("r1", "success"), {"named", "today"}, ""}},
                     [](const std::string& project) {
                       // A set of dumped filters ignores the order of the queries and any repeats.
                       // The exact comparison below also proves that "bad-query" sent nothing of
                       // its own, as three filters are expected from four flows.
                       std::set<std::string> filters;
                       for (const auto& call : Env::Get().sim().Calls("/core.TableDataService/Query")) {
                         if (call["metadata"].value("x-request-project", "") != project) continue;
                         EXPECT_EQ(call["request"]["table"], "t1");
                         filters.insert(call["request"]["query"]["filter"].dump());
                       }
                       // Finds local midnight as a UTC instant: shift by eight hours, cut to the
                       // day, shift back. For 20:00 UTC on May 14 the shift gives 04:00 on May 15,
                       // the cut 00:00 on May 15, and the way back 16:00 UTC on May 14. Without
                       // the shift the cut would land on the start of the UTC day, which is 08:00
                       // local time.
                       const auto midnight = std::chrono::floor<std::chrono::days>(
                           std::chrono::system_clock::now() + std::chrono::hours(8)) - std::chrono::hours(8);
                       // The relative day becomes a half-open range, so the next midnight belongs
                       // to the following day alone.
                       const json today{{"checked",
                                         {{"$gte", timex::FormatLocal(midnight)},
                                          {"$lt", timex::FormatLocal(midnight + std::chrono::hours(24))}}}};
                       EXPECT_EQ(filters, (std::set<std::string>{json{{"name", "泵1"}}.dump(), json{{"name", "泵2"}}.dump(),
                                                                 today.dump()}));
                     }});
  }
  // Flows the gate keeps back, and flows that do not name the table or the command.
  {
    // Each flow but the last differs from a startable one in a single setting. "started" stands at
    // the end on purpose: its start, with no error, shows that even the unreadable time and the
    // wrongly typed settings hold back just their own flow and do not end the evaluation. In
    // "commands-not-list" the command is one object, where the startable flows have a list of
    // objects.
    const std::string p = "trg_gate";
    cases.push_back({p,
                     {CmdFlow(p, "draft", OnStart("success"), {{"status", "draft"}}),
                      CmdFlow(p, "invalid", OnStart("success"), {{"invalid", true}}),
                      CmdFlow(p, "disabled", OnStart("success"), {{"disable", true}}),
                      CmdFlow(p, "unpublished", OnStart("success"), {{"publishFlow", json::array()}}),
                      CmdFlow(p, "deleted", OnStart("success"), {{"isDelete", true}}),
                      CmdFlow(p, "later", OnStart("success"), {{"startTime", "2099-01-01 00:00:00"}}),
                      CmdFlow(p, "bad-time", OnStart("success"), {{"startTime", "tomorrow"}}),
                      CmdFlow(p, "mistyped", OnStart("success"), {{"invalid", "no"}}),
                      CmdFlow(p, "other-table", OnStart("success", {{"table", {{"id", "t2"}}}})),
                      CmdFlow(p, "table-not-text", OnStart("success", {{"table", {{"id", 1}}}})),
                      CmdFlow(p, "commands-not-list", OnStart("success", {{"command", {{"name", "start"}}}})),
                      CmdFlow(p, "started", OnStart("success"), {{"startTime", "2020-01-01 00:00:00"}})},
                     {},
                     {{"success", Cmd("r1", "success"), {"started"}, ""}},
                     {}});
  }
  // Two flows for one command: both start, each with its own start time.
  {
    // Flow "b" lists "stop" before "start", so a match must be found beyond the first entry of the
    // command list.
    const std::string p = "trg_two";
    cases.push_back({p,
                     {CmdFlow(p, "a", OnStart("success")),
                      CmdFlow(p, "b", OnStart("success", {{"command", {{{"name", "stop"}}, {{"name", "start"}}}}}))},
                     {},
                     {{"success", Cmd("r1", "success"), {"a", "b"}, ""}},
                     [](const std::string& project) {
                       const json starts = Starts(project);
                       ASSERT_EQ(starts.size(), 2u);
                       // Both flows are started by one event, so a timestamp taken once per event
                       // and reused would fail here.
                       EXPECT_NE(starts[0]["startTimestamp"], starts[1]["startTimestamp"]);
                       // Flow "b" is the one examined because its settings differ from the
                       // default, which shows that _config carries the flow's own trigger
                       // settings.
                       const json& start = starts[1];
                       EXPECT_EQ(start["config"], kDefinition);
                       EXPECT_EQ(start["element"],
                                 json({{"id", "b"},
                                       {"type", "command"},
                                       {"_config", OnStart("success", {{"command", {{{"name", "stop"}}, {{"name", "start"}}}}})}}));
                       // The variables hold the project, the start timestamp and one entry named
                       // after the flow's id; the size check at the end rules out anything more.
                       const json& vars = start["variables"];
                       EXPECT_EQ(vars["#project"], project);
                       auto stamp = timex::Parse(vars["#startTimestamp"].get<std::string>());
                       ASSERT_TRUE(stamp) << vars.dump();
                       // The timestamp comes from the running clock and cannot be compared
                       // exactly, so it is accepted within a minute on either side.
                       EXPECT_LT(std::chrono::abs(*stamp - std::chrono::system_clock::now()), std::chrono::minutes(1));
                       // A copy, because the time is removed before the comparison. It varies
                       // between runs, so it is checked on its own first: it must be text, or get
                       // would throw, and it must parse.
                       json data = vars["b"];
                       ASSERT_TRUE(data["time"].is_string());
                       EXPECT_TRUE(timex::Parse(data["time"].get<std::string>())) << data.dump();
                       data.erase("time");
                       // _tableName names the table an object belongs to: "table" for the table
                       // itself, "dept" for the departments and the table id "t1" for the record.
                       // Departments are keyed by their ids rather than listed.
                       EXPECT_EQ(data, json({{"#$table", {{"id", "t1"}, {"_tableName", "table"}}},
                                             {"#$department",
                                              {{"d1", {{"id", "d1"}, {"_tableName", "dept"}}},
                                               {"d2", {{"id", "d2"}, {"_tableName", "dept"}}}}},
                                             {"#$tableData", {{"id", "r1"}, {"_tableName", "t1"}}},
                                             {"cmdName", "start"},
                                             {"__triggerType__", "user"},
                                             {"__user__", "u1"}}));
                       EXPECT_EQ(vars.size(), 3u) << vars.dump();
                     }});
  }
  // The platform cannot answer a filtered-records query: the evaluation ends with its error.
  {
    // The two steps fail at different points. For r1 the record is read and the filter query then
    // gets the prepared failure, whose info text must appear in the error. For r9 reading the
    // record already fails, so the error names the table and the record instead.
    const std::string p = "trg_queryfail";
    cases.push_back({p,
                     {CmdFlow(p, "named", OnStart("success", {{"selectType", "范围定义"}, {"query", {{"name", "泵1"}}}}))},
                     {{{"method", "/core.TableDataService/Query"}, {"project", p}, {"status", false},
                       {"info", "记录服务错误"}, {"detail", "down"}}},
                     {{"success", Cmd("r1", "success"), {}, "调用工作表记录grpc错误,记录服务错误"},
                      {"unknown record", Cmd("r9", "success"), {}, "获取当前模型(t1)的资产(r9)失败:调用工作表记录详情grpc错误,记录不存在"}},
                     {}});
  }
  // Driver-event flows name a record, or else a table, and an event.
  {
    // A flow naming both a record and a table goes by the record: "record-over-table" names table
    // t1 but record r2, so r1 does not start it and r2 does. "no-event" matches no event, and
    // "instruction" fits by its settings but is of the other flow type. The steps list the ids in
    // the order of the flows, not by how closely they match.
    const std::string p = "trg_target";
    cases.push_back({p,
                     {EventFlow(p, "record-r1", OnEvent(Record("r1"), "overheat")),
                      EventFlow(p, "table-t1", OnEvent(Table("t1"), "overheat")),
                      EventFlow(p, "record-r2", OnEvent(Record("r2"), "overheat")),
                      EventFlow(p, "record-over-table", OnEvent(json{{"tableData", {{"id", "r2"}}}, {"table", {{"id", "t1"}}}}, "overheat")),
                      EventFlow(p, "other-event", OnEvent(Table("t1"), "stopped")),
                      EventFlow(p, "table-t2", OnEvent(Table("t2"), "overheat")),
                      EventFlow(p, "no-event", Table("t1")),
                      EventFlow(p, "instruction", OnEvent(Table("t1"), "overheat"), {{"type", kCmdFlowType}})},
                     {},
                     {{"r1 overheat", Event("t1", "r1", "overheat"), {"record-r1", "table-t1"}, ""},
                      {"r2 overheat", Event("t1", "r2", "overheat"), {"table-t1", "record-r2", "record-over-table"}, ""},
                      {"r1 stopped", Event("t1", "r1", "stopped"), {"other-event"}, ""},
                      {"r3 overheat", Event("t2", "r3", "overheat"), {"table-t2"}, ""}},
                     [](const std::string& project) {
                       // The first start of the project belongs to the first step, where
                       // "record-r1" stands ahead of "table-t1".
                       const json start = Starts(project)[0];
                       EXPECT_EQ(start["element"], json({{"id", "record-r1"},
                                                         {"type", "driverEvent"},
                                                         {"_config", OnEvent(Record("r1"), "overheat")}}));
                       json data = start["variables"]["record-r1"];
                       data.erase("time");
                       // Unlike an instruction, a driver event brings no departments and no user:
                       // there is no #$department entry, and the trigger type and the user are
                       // present but empty.
                       EXPECT_EQ(data, json({{"#$table", {{"id", "t1"}, {"_tableName", "table"}}},
                                             {"#$tableData", {{"id", "r1"}, {"_tableName", "t1"}}},
                                             {"overheat", {{"temperature", 95}}},
                                             {"__triggerType__", ""},
                                             {"__user__", ""}}));
                     }});
  }
  // An event time in seconds and the same instant in milliseconds give the same time.
  {
    // The unit is told from the size of the number: values up to and including 10^12 are seconds,
    // larger ones milliseconds. The last two steps sit on either side of that limit. The fraction
    // of 999 ms must be cut off, since rounding up would give 11:50:16.
    const std::string p = "trg_time";
    const std::int64_t s = EventSeconds();
    cases.push_back({p,
                     {EventFlow(p, "timed", OnEvent(Table("t1"), "overheat"))},
                     {},
                     {{"seconds", Event("t1", "r1", "overheat", s), {"timed"}, ""},
                      {"milliseconds", Event("t1", "r1", "overheat", s * 1000), {"timed"}, ""},
                      {"milliseconds with a fraction", Event("t1", "r1", "overheat", s * 1000 + 999), {"timed"}, ""},
                      {"10^12 read as seconds", Event("t1", "r1", "overheat", 1000000000000LL), {"timed"}, ""},
                      {"above 10^12 read as milliseconds", Event("t1", "r1", "overheat", 1000000000001LL), {"timed"}, ""}},
                     [](const std::string& project) {
                       const json starts = Starts(project);
                       // Each step starts the flow once, so starts[i] belongs to step i; the
                       // indexes below rely on this count.
                       ASSERT_EQ(starts.size(), 5u);
                       for (int i = 0; i < 3; ++i) EXPECT_EQ(starts[i]["variables"]["timed"]["time"], "2024-05-15 11:50:15");
                       // 10^12 seconds is about 31,688 years after 1970, hence the five-digit
                       // year. Comparing the year is enough to tell this reading from the one in
                       // milliseconds.
                       EXPECT_THAT(starts[3]["variables"]["timed"]["time"].get<std::string>(), ::testing::StartsWith("33658-"));
                       // 1000000000001 ms is 10^9 seconds and one millisecond, which is 01:46:40
                       // UTC and eight hours later in local time.
                       EXPECT_EQ(starts[4]["variables"]["timed"]["time"], "2001-09-09 09:46:40");
                     }});
  }
  // A flow whose event id is not text ends the evaluation of the event.
  {
    // The numeric event id is an error for the whole evaluation, unlike a missing event in
    // trg_target, which just does not match. "good" keeps its start because it came first.
    const std::string p = "trg_eventid";
    cases.push_back({p,
                     {EventFlow(p, "good", OnEvent(Table("t1"), "overheat")),
                      EventFlow(p, "bad", json{{"table", {{"id", "t1"}}}, {"event", {{"id", 5}}}}),
                      EventFlow(p, "after", OnEvent(Table("t1"), "overheat"))},
                     {},
                     {{"overheat", Event("t1", "r1", "overheat"), {"good"}, "节点配置中事件id格式错误"}},
                     {}});
  }
  // A flow the engine refuses is logged; the next one still starts.
  {
    // The answer is tied to the flow id rather than the project, so "accepted" still gets the
    // engine's normal reply. The step expects no error: the refusal is not passed on to the
    // caller.
    const std::string p = "trg_runfail";
    cases.push_back({p,
                     {EventFlow(p, "refused", OnEvent(Table("t1"), "overheat")),
                      EventFlow(p, "accepted", OnEvent(Table("t1"), "overheat"))},
                     {{{"method", "/engine.EngineService/Run"}, {"flow", "refused"}, {"info", "引擎繁忙"}}},
                     {{"overheat", Event("t1", "r1", "overheat"), {"accepted"}, ""}},
                     {}});
  }
  // Bad answers of the flow store: the evaluation ends, or the bad flows are left out; a null
  // list has no flows.
  {
    // Each kind of answer needs a project of its own, because the flow query is prepared per
    // project.
    const std::string down = "trg_flowsdown", object = "trg_flowsobject", text = "trg_flowstext",
                      mistyped = "trg_flowsmistyped", none = "trg_flowsnull";
    // This flow is not put into any case's flows; it reaches the trigger solely through the
    // prepared answer for its project.
    const json good = EventFlow(mistyped, "m-good", OnEvent(Table("t1"), "overheat"));
    // The variants are copies of the good flow with one change each, so nothing else can explain
    // why they are left out.
    json bad_flag = good;
    bad_flag["id"] = "m-bad-flag";
    bad_flag["disable"] = "false";
    json no_id = good;
    no_id.erase("id");
    // The mistyped list puts its three unusable entries, one of them the bare number 5, ahead of
    // the good flow, so the good one starts just when each of them is passed over. The text answer
    // is JSON cut off in the middle of an object.
    const std::vector<json> answers = {
        {{"method", "/flow.FlowService/Query"}, {"project", down}, {"status", false}, {"info", "流程服务错误"}},
        {{"method", "/flow.FlowService/Query"}, {"project", object}, {"result", json{{"id", "f"}}}},
        {{"method", "/flow.FlowService/Query"}, {"project", text}, {"result", "[{\"id\":"}},
        {{"method", "/flow.FlowService/Query"}, {"project", mistyped}, {"result", json::array({bad_flag, 5, no_id, good})}},
        {{"method", "/flow.FlowService/Query"}, {"project", none}, {"result", nullptr}},
    };
    // The answers of all five projects are attached to this case alone. That is enough, since the
    // fixture pools the answers, and repeating them would register them more than once.
    cases.push_back({down, {}, answers, {{"down", Event("t1", "r1", "overheat"), {}, "获取驱动事件流程失败: 按类型查询流程错误,查询接口错误,调用流程grpc错误,"}}, {}});
    cases.push_back({object, {}, {}, {{"object", Event("t1", "r1", "overheat"), {}, "解析请求结果错误, a list of flows expected"}}, {}});
    // Sent as an instruction, so the error must open with the wording for instruction flows, where
    // the case for "down" checks the wording for driver events.
    cases.push_back({text, {}, {}, {{"cut short", Cmd("r1", "success"), {}, "获取执行指令流程失败: 按类型查询流程错误,查询接口错误,"}}, {}});
    cases.push_back({mistyped, {}, {}, {{"mistyped", Event("t1", "r1", "overheat"), {"m-good"}, ""}}, {}});
    // Both triggers are tried, as each reads its own type of flow.
    cases.push_back({none, {}, {}, {{"null is no flow", Event("t1", "r1", "overheat"), {}, ""},
                                   {"null is no flow", Cmd("r1", "success"), {}, ""}}, {}});
  }
  // Bad driver events end before any platform call, or when the record is unknown.
  {
    // The stored flow would start for "overheat" on table t1, so the steps with an empty or
    // unknown record show that the record is checked although the flow names none.
    const std::string p = "trg_badevent";
    cases.push_back({p,
                     {EventFlow(p, "any", OnEvent(Table("t1"), "overheat"))},
                     {},
                     {{"no table", Event("", "r1", "overheat"), {}, "表id为空"},
                      {"no record", Event("t1", "", "overheat"), {}, "设备id为空"},
                      {"no event", Event("t1", "r1", ""), {}, "事件id为空"},
                      {"unknown record", Event("t1", "r9", "overheat"), {}, "获取当前表[t1]资产[r9]失败:调用工作表记录详情grpc错误,记录不存在"}},
                     {}});
  }
  return cases;
}

// Initialising this constant registers the flows and answers before main runs, ahead of any test.
// Nothing reads the value, hence the attribute.
[[maybe_unused]] const bool kFixture = AddFixturePart([] {
  FixturePart part;
  for (auto& c : Cases()) {
    // The loop variable is a non-const reference, so the elements can be moved out. The cases are
    // a temporary made for this loop, and the test builds its own set.
    for (auto& f : c.flows) part.flows.push_back(std::move(f));
    for (auto& a : c.answers) part.answers.push_back(std::move(a));
  }
  return part;
});

// Runs each case in its own project. The steps of a case share one trigger and the stored flows,
// so a later step sees the effects of an earlier one, as trg_ended needs.
TEST(Trigger, StartsExactlyTheFlowsTheEventSelects) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.project);
    auto trigger = Env::Get().NewTrigger();
    // Number of starts of this project already compared. In trg_list the first step starts two
    // flows, so the second step looks from position 2 on and sees just "lists-r2" and
    // "every-record".
    std::size_t seen = 0;
    for (const auto& step : c.steps) {
      SCOPED_TRACE(step.what);
      const auto err = step.run(*trigger, c.project);
      // The empty text needs its own branch: each string contains the empty string, so HasSubstr
      // would accept any error.
      if (step.error.empty()) {
        EXPECT_FALSE(err) << err.Text();
      } else {
        EXPECT_THAT(err.Text(), HasSubstr(step.error));
      }
      const auto started = StartedFlows(c.project, seen);
      EXPECT_EQ(started, step.started);
      // Advances by what really started, not by what was expected, so one wrong step does not
      // shift the comparison of the next.
      seen += started.size();
    }
    if (c.check) c.check(c.project);
  }
}

// Each payload is a valid one with a single field removed or changed, so the expected message can
// be traced to that field. The project has no flows in the fixture and is used by no other test,
// which lets the call count at the end stand for this test alone.
TEST(Trigger, RefusesBadInstructionPayloadsBeforeAnyPlatformCall) {
  const std::string project = "trg_payload";
  // A tag write carries a command object without a name and is refused for that reason.
  json tag_write = CmdPayload("r1", "send");
  tag_write["command"] = {{"table", "t1"}, {"tableData", "r1"}, {"id", "temperature"}, {"params", 42}};
  json no_record = CmdPayload("r1", "send");
  no_record.erase("tableDataId");
  json table_number = CmdPayload("r1", "send");
  table_number["tableId"] = 1;
  json command_text = CmdPayload("r1", "send");
  command_text["command"] = "start";
  json name_number = CmdPayload("r1", "send");
  name_number["command"]["name"] = 3;
  json no_status = CmdPayload("r1", "send");
  no_status.erase("cmdStatus");
  // Hides the outer Case within this test; a row here needs just a payload and its message.
  struct Case {
    const char* what;
    json payload;
    const char* error;
  };
  // The array gets the same message as the missing record id, because the record id is the first
  // field whose absence is reported.
  const Case cases[] = {
      {"not an object", json::array(), "数据消息中tableDataId字段不存在或类型错误"},
      {"no record id", no_record, "数据消息中tableDataId字段不存在或类型错误"},
      {"table id not text", table_number, "数据消息中tableId字段不存在或类型错误"},
      {"command not an object", command_text, "数据消息中command字段不存在或类型错误"},
      {"a tag write", tag_write, "数据消息中command对象中name字段不存在或类型错误"},
      {"name not text", name_number, "数据消息中command对象中name字段不存在或类型错误"},
      {"no status", no_status, "数据消息中cmdStatus字段不存在或类型错误"},
  };
  auto trigger = Env::Get().NewTrigger();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto err = trigger->TriggerExecCmdFlow(Context::Background(), project, "user", "u1", c.payload);
    // Compares the whole text, where the flow test accepts a part of it.
    EXPECT_EQ(err.Text(), c.error);
  }
  // Checked once after the loop, so it covers all the payloads together.
  EXPECT_EQ(Env::Get().Calls("", project), 0) << "refused before reading the flows";
}

}  // namespace
}  // namespace tavren::flow::testing
