// Commands and tag writes through the started `driver` program: HTTP and the platform's
// ChangeCommand call, an SDK driver serving the table, platform-sim for tables, records and
// the operation log, and the instruct records in the database.
#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <set>

#include "api.pb.h"
#include "driver.grpc.pb.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/table_lock.h"
#include "tests/support/test_database.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::CommandProgram;
using testing::kIdleTable;
using testing::kRecord;
using testing::kTable;
using ::testing::HasSubstr;

const char* const kGreen = "<span style=\"color: green\">指令执行成功，下发指令前值为:<nil></span>";

json Body(const testing::HttpResponse& r) {
  auto j = json::parse(r.body, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "not JSON: " << r.body;
  return j;
}

json Command(const std::string& name, json params, int retry = 0, const std::string& table = kTable) {
  return {{"table", table}, {"tableData", kRecord}, {"name", name}, {"params", std::move(params)}, {"retry", retry}};
}

// The instruct log entries the service wrote for `serial_no` (not the driver's own).
std::vector<entity::DriverInstructLog> ServiceLogs(CommandProgram& p, const std::string& serial_no) {
  return p.Stored<entity::DriverInstructLog>({{"serialNo", serial_no}, {"type", "驱动管理"}});
}

// The serial numbers of the instruct records whose command has `name`, oldest first.
std::vector<std::string> SerialsOf(CommandProgram& p, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& instruct : p.Stored<entity::DriverInstruct>()) {
    // Tag writes of the shared program leave instructs without a command.
    const json command = json::parse(instruct.Command, nullptr, false);
    if (!command.is_object() || command.value("name", "") != name) continue;
    auto relations = p.Stored<entity::DriverInstructRelation>({{"instructid", instruct.ID}});
    EXPECT_EQ(relations.size(), 1u);
    if (!relations.empty()) out.push_back(relations[0].SerialNo);
  }
  return out;
}

// How long the programs below give each write of an attempt's outcome (Service.Timeout).
constexpr int kOutcomeSeconds = 5;

// One program per database kind, shared by the tests of that kind.
CommandProgram& Program(const std::string& kind) {
  static std::map<std::string, std::unique_ptr<CommandProgram>> programs;
  auto& p = programs[kind];
  if (!p) {
    p = std::make_unique<CommandProgram>(kind, json{{"service", {{"timeout", kOutcomeSeconds}}}});
    p->ConnectDriver();
  }
  return *p;
}

// The shared program of a database kind, with the default driver and nothing recorded yet.
CommandProgram* Fresh(const std::string& kind) {
  auto* p = &Program(kind);
  p->SetBehaviour({});
  p->Forget();
  p->TakePlatformLogs();
  return p;
}

class CommandPath : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { p_ = Fresh(GetParam()); }
  CommandProgram* p_ = nullptr;
};

TEST_P(CommandPath, ACommandReachesTheDriverAndLeavesItsRecords) {
  auto answer = p_->Post("/driver/driver/command", Command("start", {{"speed", 3}}));
  ASSERT_EQ(answer.status, 200) << answer.body << p_->program().Log();
  // The table's definition wins over the record's of the same name.
  EXPECT_EQ(Body(answer), json({{"received", {{"name", "start"}, {"address", "table"}, {"params", {{"speed", 3}}}}}}));

  auto received = p_->Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].table_id, kTable);
  EXPECT_EQ(received[0].record_ids, std::vector<std::string>{kRecord});
  // The program is shared: earlier tests may have sent "start" too.
  const std::string serial = received[0].serial_no;
  EXPECT_THAT(SerialsOf(*p_, "start"), ::testing::Contains(serial));
  EXPECT_EQ(serial.size(), 36u);

  auto logs = ServiceLogs(*p_, serial);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].Status, "成功");
  EXPECT_EQ(logs[0].Desc, "指令执行成功");

  auto platform = p_->TakePlatformLogs();
  ASSERT_EQ(platform.size(), 1u);
  EXPECT_EQ(platform[0]["type"], "发送指令");
  EXPECT_EQ(platform[0]["message"], kGreen);
  EXPECT_EQ(platform[0]["table"]["id"], kTable);
  EXPECT_EQ(platform[0]["tableData"]["id"], kRecord);
  EXPECT_EQ(platform[0]["user"]["id"], testing::kUser);
  EXPECT_EQ(platform[0]["remoteAddr"], "127.0.0.1");
  EXPECT_EQ(platform[0]["data"], json({{"name", "start"}, {"params", {{"speed", 3}}}}));
}

// The database does not take the instruct log entry: another connection holds its table
// locked from the moment the driver has the request. Saving ends when the database's own
// bound (Service.Timeout) ends the statement, the entry is logged with its content, and the
// answer and the platform log entry come all the same. The driver's own progress report is
// refused after the same bound, and logged too.
TEST_P(CommandPath, AnInstructLogEntryTheDatabaseDoesNotTakeIsBoundedAndLogged) {
  // The tables exist once a command has been recorded.
  ASSERT_EQ(p_->Post("/driver/driver/command", Command("start", json::object())).status, 200);
  p_->TakePlatformLogs();

  testing::TableLock lock(p_->program().options().database, p_->project(), "driver_instruct_log");
  p_->SetBehaviour([&lock](const sdk::Request&, const sdk::Answer& a) {
    try {
      lock.Take();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    a.Reply("done");
  });
  auto answer = p_->Post("/driver/driver/command", Command("start", {{"speed", 7}}));
  ASSERT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(Body(answer), "done");
  const std::string serial = p_->Received().back().serial_no;

  // The line names the project and carries the entry.
  const std::string log = p_->program().Log();
  const auto at = log.find("保存项目[" + p_->project() + "]、指令日志错误");
  ASSERT_NE(at, std::string::npos) << log;
  const std::string line = log.substr(at, log.find('\n', at) - at);
  EXPECT_THAT(line, HasSubstr(serial));
  EXPECT_THAT(line, HasSubstr("指令执行成功"));

  auto platform = p_->TakePlatformLogs();
  ASSERT_EQ(platform.size(), 1u);
  EXPECT_EQ(platform[0]["message"], kGreen);

  auto reported = p_->driver().CommandLog(
      p_->project(), {{"serialNo", serial}, {"status", "执行中"}, {"desc", "阀门已打开"}}, 60s);
  EXPECT_FALSE(reported) << "saved while the table is locked";
  EXPECT_THAT(p_->program().Log(), HasSubstr("阀门已打开"));

  lock.Release();
  EXPECT_TRUE(ServiceLogs(*p_, serial).empty()) << "the entry was not saved after all";
}

INSTANTIATE_TEST_SUITE_P(Databases, CommandPath, ::testing::Values("sqlite3", "postgres", "mysql"),
                         testing::DatabaseName);

class Commands : public ::testing::Test {
 protected:
  void SetUp() override { p_ = Fresh("sqlite3"); }
  CommandProgram* p_ = nullptr;
};

TEST_F(Commands, ParametersAreConvertedByTheFirstNumberDefinition) {
  struct Case {
    const char* command;
    json value;
    const char* sent;  // the parameter as the driver receives it (JSON text)
  };
  const Case cases[] = {
      {"scale", 50, "2000"},
      {"scale", 150, "6000"},
      {"clamp", 12, "10"},
      {"fixed0", 2.5, "3"},
      {"fixed1", 2.25, "2.3"},  // the rounded value, not the value as received
      {"unit", 30, "0.3"},      // the nearest float of 0.3, not 30
      {"scale", "5", "\"5\""},  // text goes unconverted
      {"second", 2.5, "2.5"},   // a number definition that is not first is ignored
      {"double", 4, "8"},       // the parameter script
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.value.dump());
    p_->Forget();
    auto answer = p_->Post("/driver/driver/command", Command(c.command, {{"v", c.value}}));
    ASSERT_EQ(answer.status, 200) << answer.body;
    auto received = p_->Received();
    ASSERT_EQ(received.size(), 1u);
    // The encoded definition as sent, not re-read through a JSON library.
    EXPECT_THAT(received[0].payload, HasSubstr(std::string("\"params\":{\"v\":") + c.sent + "}"));
  }
}

// A command sent without "params" leaves the definition's own parameters as they are; one
// sent with them replaces them.
TEST_F(Commands, ParametersOfTheDefinitionStayWhenTheCommandHasNone) {
  const std::pair<json, const char*> cases[] = {
      {{{"table", kTable}, {"tableData", kRecord}, {"name", "preset"}}, R"("params":{"speed":5})"},
      {{{"table", kTable}, {"tableData", kRecord}, {"name", "preset"}, {"params", nullptr}}, R"("params":{"speed":5})"},
      {Command("preset", {{"speed", 7}}), R"("params":{"speed":7})"},
  };
  for (const auto& [command, sent] : cases) {
    SCOPED_TRACE(command.dump());
    p_->Forget();
    auto answer = p_->Post("/driver/driver/command", command);
    ASSERT_EQ(answer.status, 200) << answer.body;
    auto received = p_->Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THAT(received[0].payload, HasSubstr(sent));
  }
}

TEST_F(Commands, ANullParameterFailsAfterTheInstructRecordExists) {
  auto answer = p_->Post("/driver/driver/command", Command("scale", {{"v", nullptr}}));
  EXPECT_EQ(answer.status, 400);
  EXPECT_EQ(Body(answer)["code"], 130010020) << answer.body;
  EXPECT_TRUE(p_->Received().empty());
  const auto serials = SerialsOf(*p_, "scale");
  ASSERT_FALSE(serials.empty());
  auto logs = ServiceLogs(*p_, serials.back());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].Status, "失败");
  EXPECT_EQ(logs[0].Desc, "原始值为空");
  auto platform = p_->TakePlatformLogs();
  ASSERT_EQ(platform.size(), 1u);
  EXPECT_EQ(platform[0]["message"], "<span style=\"color: red\">原始值为空</span>");
}

TEST_F(Commands, RetriesMakeOneRecordPerAttempt) {
  auto calls = std::make_shared<std::atomic<int>>(0);
  p_->SetBehaviour([calls](const sdk::Request&, const sdk::Answer& a) {
    if (++*calls <= 2) {
      a.Fail(500, "busy");
    } else {
      a.Reply("done");
    }
  });
  auto answer = p_->Post("/driver/driver/command", Command("fixed0", {{"v", 1}}, 2));
  ASSERT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(Body(answer), "done");

  auto received = p_->Received();
  ASSERT_EQ(received.size(), 3u);
  std::set<std::string> sent_serials;
  for (const auto& r : received) sent_serials.insert(r.serial_no);
  EXPECT_EQ(sent_serials.size(), 3u);
  const auto serials = SerialsOf(*p_, "fixed0");
  ASSERT_GE(serials.size(), 3u);
  std::vector<std::string> statuses;
  for (const auto& s : serials) {
    if (!sent_serials.count(s)) continue;
    for (const auto& log : ServiceLogs(*p_, s)) statuses.push_back(log.Status + ":" + log.Desc);
  }
  EXPECT_THAT(statuses, ::testing::UnorderedElementsAre("失败:busy", "失败:busy", "成功:指令执行成功"));
  auto platform = p_->TakePlatformLogs();
  ASSERT_EQ(platform.size(), 3u);
  EXPECT_EQ(platform[2]["message"], kGreen);
  EXPECT_EQ(platform[0]["message"], "<span style=\"color: red\">busy</span>");

  // A negative retry makes no attempt at all.
  p_->Forget();
  answer = p_->Post("/driver/driver/command", Command("fixed0", {{"v", 1}}, -1));
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "null");
  EXPECT_TRUE(p_->Received().empty());
}

TEST_F(Commands, FailuresBeforeTheDriverAnswerWithTheirCodes) {
  struct Case {
    json command;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {Command("start", json::object(), 0, kIdleTable), 130010037, "未找到运行设备采集的驱动服务"},
      {Command("nothing", json::object()), 130010041, "未找到指令"},
      {Command("broken", {{"v", 1}}), 130010035, "no"},
      {{{"table", kTable}, {"tableData", "650000000000000000000199"}, {"name", "start"}}, 130010040,
       "未查询到 650000000000000000000001 设备 650000000000000000000199 记录"},
      {Command("start", json::object(), 0, "650000000000000000000099"), 130010034, "工作表不存在"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command.dump());
    auto answer = p_->Post("/driver/driver/command", c.command);
    EXPECT_EQ(answer.status, 400);
    auto body = Body(answer);
    EXPECT_EQ(body["code"], c.code) << answer.body;
    EXPECT_THAT(body.dump(), HasSubstr(c.text));
    auto platform = p_->TakePlatformLogs();
    ASSERT_EQ(platform.size(), 1u);
    EXPECT_THAT(platform[0]["message"].get<std::string>(), HasSubstr("color: red"));
  }
  EXPECT_TRUE(p_->Received().empty());
}

// A driver answering garbage or an error, answering after the caller has gone, or going away
// mid-request: the driver-link errors, and the attempt's instruct log entry is saved.
TEST_F(Commands, DriverLinkFailuresStillSaveTheInstructLog) {
  auto failed_with = [&](const std::string& serial) {
    auto logs = ServiceLogs(*p_, serial);
    return logs.size() == 1 && logs[0].Status == "失败" ? logs[0].Desc : std::string("(none)");
  };

  p_->SetBehaviour([](const sdk::Request&, const sdk::Answer& a) { a.SendRaw("<html>"); });
  auto answer = p_->Post("/driver/driver/command", Command("start", json::object()));
  EXPECT_EQ(Body(answer)["code"], 130010029) << answer.body;
  EXPECT_THAT(failed_with(p_->Received().back().serial_no), HasSubstr("parse error"));

  p_->SetBehaviour([](const sdk::Request&, const sdk::Answer& a) { a.Fail(503, "设备离线"); });
  answer = p_->Post("/driver/driver/command", Command("start", json::object()));
  EXPECT_EQ(Body(answer)["code"], 130010030) << answer.body;
  EXPECT_EQ(failed_with(p_->Received().back().serial_no), "设备离线");

  // Late: the platform's call gives up after a second; the driver never answers.
  p_->SetBehaviour([](const sdk::Request&, const sdk::Answer&) {});
  {
    auto stub = driver::DriverService::NewStub(
        grpc::CreateChannel(p_->program().grpc_target(), grpc::InsecureChannelCredentials()));
    grpc::ClientContext ctx;
    ctx.AddMetadata("authorization", testing::MintToken({.project = p_->project(), .subject = testing::kUser}));
    ctx.AddMetadata("x-request-project", p_->project());
    ctx.set_deadline(std::chrono::system_clock::now() + 1s);
    api::UpdateRequest req;
    req.set_data(Command("start", json::object()).dump());
    api::Response reply;
    auto status = stub->ChangeCommand(&ctx, req, &reply);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::DEADLINE_EXCEEDED);
  }
  const std::string late = p_->Received().back().serial_no;
  bool saved = false;
  for (auto until = std::chrono::steady_clock::now() + 20s; !saved && std::chrono::steady_clock::now() < until;) {
    saved = failed_with(late) == "发送grpc请求响应超时";
    if (!saved) std::this_thread::sleep_for(50ms);  // the entry is saved after the call's end
  }
  EXPECT_TRUE(saved) << failed_with(late);

  // Going away mid-request: the stream's end fails the wait at once.
  std::promise<void> arrived;
  auto arrived_future = arrived.get_future();
  auto once = std::make_shared<std::once_flag>();
  p_->SetBehaviour([&arrived, once](const sdk::Request&, const sdk::Answer&) {
    std::call_once(*once, [&] { arrived.set_value(); });
  });
  auto pending = std::async(std::launch::async,
                            [&] { return p_->Post("/driver/driver/command", Command("start", json::object())); });
  ASSERT_EQ(arrived_future.wait_for(20s), std::future_status::ready);
  const std::string gone = p_->Received().back().serial_no;
  p_->DisconnectDriver();
  answer = pending.get();
  EXPECT_EQ(Body(answer)["code"], 130010027) << answer.body;
  EXPECT_NE(failed_with(gone), "(none)");
  p_->SetBehaviour({});
  p_->ConnectDriver();
}

TEST_F(Commands, TagWritesAreSentAndRecorded) {
  auto answer = p_->Post("/driver/driver/x/tag",
                         {{"table", kTable}, {"tableData", kRecord}, {"id", "setpoint"}, {"params", nullptr}});
  ASSERT_EQ(answer.status, 200) << answer.body;
  auto received = p_->Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].kind, sdk::Kind::kWriteTag);
  EXPECT_EQ(json::parse(received[0].payload), json({{"id", "setpoint"}, {"address", "40001"}, {"params", nullptr}}));
  auto logs = ServiceLogs(*p_, received[0].serial_no);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].Desc, "数据点写入执行成功");
  auto platform = p_->TakePlatformLogs();
  ASSERT_EQ(platform.size(), 1u);
  EXPECT_EQ(platform[0]["message"], kGreen);
  EXPECT_EQ(platform[0]["data"], json({{"id", "setpoint"}, {"params", nullptr}}));
  EXPECT_FALSE(platform[0].contains("signatures"));

  // A tag only the record defines.
  p_->Forget();
  answer = p_->Post("/driver/driver/x/tag", {{"table", kTable}, {"tableData", kRecord}, {"id", "valve"}, {"params", 1}});
  ASSERT_EQ(answer.status, 200) << answer.body;
  ASSERT_EQ(p_->Received().size(), 1u);
  EXPECT_EQ(json::parse(p_->Received()[0].payload), json({{"id", "valve"}, {"address", "coil 4"}, {"params", 1}}));
  p_->TakePlatformLogs();

  answer = p_->Post("/driver/driver/x/tag", {{"table", kTable}, {"tableData", kRecord}, {"id", "nope"}, {"params", 1}});
  EXPECT_EQ(Body(answer)["code"], 130010043) << answer.body;
  EXPECT_EQ(p_->TakePlatformLogs()[0]["message"], "<span style=\"color: red\">未找到数据点</span>");
}

// A command or tag is looked up in the table's device settings first and in the record's
// own (the record's "_settings") second; the definition found is what the driver receives.
TEST_F(Commands, DefinitionsComeFromTheTableFirstAndTheRecordSecond) {
  struct Case {
    const char* what;
    const char* target;
    json body;
    json sent;  // the definition the driver receives; null: refused with `code`
    int code = 0;
    const char* text = "";
  };
  auto tag = [](const char* id) { return json{{"table", kTable}, {"tableData", kRecord}, {"id", id}, {"params", 1}}; };
  const Case cases[] = {
      {"command on both", "/driver/driver/command", Command("start", {{"v", 1}}),
       {{"name", "start"}, {"address", "table"}, {"params", {{"v", 1}}}}},
      {"command on the record only", "/driver/driver/command", Command("stop", {{"v", 1}}),
       {{"name", "stop"}, {"address", "coil 3"}, {"params", {{"v", 1}}}}},
      {"command on neither", "/driver/driver/command", Command("nothing", {{"v", 1}}), nullptr, 130010041, "未找到指令"},
      {"tag on both", "/driver/driver/x/tag", tag("setpoint"),
       {{"id", "setpoint"}, {"address", "40001"}, {"params", 1}}},
      {"tag on the record only", "/driver/driver/x/tag", tag("valve"),
       {{"id", "valve"}, {"address", "coil 4"}, {"params", 1}}},
      {"tag on neither", "/driver/driver/x/tag", tag("nope"), nullptr, 130010043,
       "未找到数据点"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p_->Forget();
    auto answer = p_->Post(c.target, c.body);
    auto received = p_->Received();
    if (c.sent.is_null()) {
      EXPECT_EQ(answer.status, 400);
      EXPECT_EQ(Body(answer)["code"], c.code) << answer.body;
      EXPECT_EQ(Body(answer)["message"], c.text) << answer.body;
      EXPECT_TRUE(received.empty());
      continue;
    }
    ASSERT_EQ(answer.status, 200) << answer.body;
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(json::parse(received[0].payload), c.sent);
  }
}

TEST_F(Commands, ChangeCommandChecksItsTokenAndRunsAsTheService) {
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel(p_->program().grpc_target(), grpc::InsecureChannelCredentials()));
  auto call = [&](const std::string& token, const std::string& project, const std::string& data) {
    grpc::ClientContext ctx;
    if (!token.empty()) ctx.AddMetadata("authorization", token);
    if (!project.empty()) ctx.AddMetadata("x-request-project", project);
    ctx.set_deadline(std::chrono::system_clock::now() + 20s);
    api::UpdateRequest req;
    req.set_id("ignored");
    req.set_data(data);
    api::Response reply;
    auto status = stub->ChangeCommand(&ctx, req, &reply);
    return std::make_pair(status, reply);
  };
  const std::string token = testing::MintToken({.project = p_->project(), .subject = testing::kUser});
  auto [ok, reply] = call(token, p_->project(), Command("fixed0", {{"v", 2.5}}).dump());
  ASSERT_TRUE(ok.ok()) << ok.error_message();
  EXPECT_TRUE(reply.status());
  EXPECT_EQ(reply.code(), 200);
  EXPECT_EQ(json::parse(reply.result())["received"]["params"], json({{"v", 3}}));
  auto platform = p_->TakePlatformLogs();
  ASSERT_EQ(platform.size(), 1u);
  EXPECT_EQ(platform[0]["remoteAddr"], "");

  auto [bad, bad_reply] = call(token, p_->project(), "{\"table\":");
  EXPECT_THAT(bad_reply.detail() + bad.error_message(), HasSubstr("unmarshal req data err,"));
}

// The driver's result keeps the form of its numbers through the HTTP answer and the
// ChangeCommand result: integers as integers, floats as floats, integers too large for 64
// bits in digits.
TEST_F(Commands, ResultsKeepTheFormOfTheirNumbers) {
  const std::string result =
      R"({"big":100000000000000000000,"f":2.5,"i":5,"list":[3,-4,1.0],"n":{"m":3},"u":18446744073709551615})";
  p_->SetBehaviour([&](const sdk::Request&, const sdk::Answer& a) {
    a.SendRaw(R"({"code":200,"result":)" + result + "}");
  });
  auto answer = p_->Post("/driver/driver/command", Command("start", json::object()));
  ASSERT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(answer.body, result);
  p_->SetBehaviour([](const sdk::Request&, const sdk::Answer& a) { a.SendRaw(R"({"code":200,"result":5})"); });
  answer = p_->Post("/driver/driver/x/tag", {{"table", kTable}, {"tableData", kRecord}, {"id", "setpoint"}, {"params", 1}});
  ASSERT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(answer.body, "5");

  p_->SetBehaviour([&](const sdk::Request&, const sdk::Answer& a) {
    a.SendRaw(R"({"code":200,"result":)" + result + "}");
  });
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel(p_->program().grpc_target(), grpc::InsecureChannelCredentials()));
  grpc::ClientContext ctx;
  ctx.AddMetadata("authorization", testing::MintToken({.project = p_->project(), .subject = testing::kUser}));
  ctx.AddMetadata("x-request-project", p_->project());
  ctx.set_deadline(std::chrono::system_clock::now() + 20s);
  api::UpdateRequest req;
  req.set_data(Command("start", json::object()).dump());
  api::Response reply;
  auto status = stub->ChangeCommand(&ctx, req, &reply);
  ASSERT_TRUE(status.ok()) << status.error_message();
  EXPECT_EQ(reply.result(), result);
}

// What a platform service sends in ChangeCommand is read as strictly as an HTTP body: an
// integer `retry` (no fraction, exponent, boolean, text or value out of range) of at most
// Service.MaxRetry, and `params` an object.
TEST_F(Commands, ChangeCommandReadsItsCommandStrictly) {
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel(p_->program().grpc_target(), grpc::InsecureChannelCredentials()));
  auto call = [&](const std::string& data) {
    grpc::ClientContext ctx;
    ctx.AddMetadata("authorization", testing::MintToken({.project = p_->project(), .subject = testing::kUser}));
    ctx.AddMetadata("x-request-project", p_->project());
    ctx.set_deadline(std::chrono::system_clock::now() + 20s);
    api::UpdateRequest req;
    req.set_data(data);
    api::Response reply;
    auto status = stub->ChangeCommand(&ctx, req, &reply);
    return status.error_message() + reply.detail();
  };
  const std::string start = R"({"table":")" + std::string(kTable) + R"(","tableData":")" + kRecord +
                            R"(","name":"start",)";
  for (const char* retry : {"1e10", "2.7", "true", "\"3\"", "4294967296"}) {
    SCOPED_TRACE(retry);
    EXPECT_THAT(call(start + R"("retry":)" + retry + "}"), HasSubstr("unmarshal req data err,"));
  }
  EXPECT_THAT(call(start + R"("retry":11})"), HasSubstr("retry 11 is above the largest allowed, 10"));
  EXPECT_THAT(call(start + R"("params":[1]})"), HasSubstr("params must be a JSON object"));
  EXPECT_TRUE(p_->Received().empty());
}

TEST_F(Commands, UpdateTableDataUpdatesThePlatformRecord) {
  sdk::Options o;
  o.target = p_->program().grpc_target();
  o.identity = {p_->project(), "modbus", "reporter", "reporter-1"};
  sdk::DriverClient reporter(o);
  auto answer = reporter.UpdateTableData(p_->project(), {{"table", kTable}, {"id", kRecord}, {"data", {{"name", "新泵"}}}});
  ASSERT_TRUE(answer) << answer.error().Text();
  EXPECT_TRUE(answer->status()) << answer->info();
  EXPECT_EQ(json::parse(answer->result())["name"], "新泵");

  auto refused = reporter.UpdateTableData(p_->project(), {{"table", kTable}, {"id", "650000000000000000000199"},
                                                          {"data", {{"name", "x"}}}});
  EXPECT_TRUE(!refused || !refused->status());
}

// A program whose HTTP requests end after a second, listening on every interface (IPv6 and,
// mapped, IPv4), and that allows three retries.
TEST(CommandCaller, RetriesEndWithTheCallersRequestAndTheAddressIsIPv4) {
  CommandProgram p("sqlite3", {{"app", {{"server", {{"http", {{"host", "::"}, {"timeout", 1}}}}}}},
                               {"service", {{"maxRetry", 3}}}});
  p.ConnectDriver();
  // The driver never answers: the first attempt waits until the request's deadline, and no
  // further attempt is made after it (it would fail at once on the ended request and answer
  // its own error instead).
  p.SetBehaviour([](const sdk::Request&, const sdk::Answer&) {});
  auto answer = p.Post("/driver/driver/command", Command("start", json::object(), 3));
  EXPECT_EQ(answer.status, 400);
  EXPECT_EQ(Body(answer)["code"], 130010028) << answer.body;
  EXPECT_EQ(p.Received().size(), 1u);
  EXPECT_EQ(Body(p.Post("/driver/driver/command", Command("start", json::object(), 4)))["code"], 100020001);

  // A caller reaching the dual-stack listener over IPv4 is 127.0.0.1, not ::ffff:127.0.0.1.
  p.SetBehaviour({});
  p.TakePlatformLogs();
  answer = p.Post("/driver/driver/command", Command("start", json::object()));
  ASSERT_EQ(answer.status, 200) << answer.body;
  auto logs = p.TakePlatformLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["remoteAddr"], "127.0.0.1");
}

// The settings that turn records off: no instruct record, relation or log entry at all, and
// no platform log entry for calls of trigger type "service".
TEST(CommandSettings, CloseDriverInstructAndCloseLogWithService) {
  CommandProgram p("sqlite3", {{"service", {{"closeDriverInstruct", true}, {"closeLogWithService", true}}}});
  p.ConnectDriver();
  auto answer = p.Post("/driver/driver/command", Command("start", json::object()));
  ASSERT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(p.Received().size(), 1u);
  EXPECT_TRUE(p.Stored<entity::DriverInstruct>().empty());
  EXPECT_TRUE(p.Stored<entity::DriverInstructRelation>().empty());
  EXPECT_TRUE(p.Stored<entity::DriverInstructLog>().empty());
  EXPECT_EQ(p.TakePlatformLogs().size(), 1u) << "trigger type user";

  answer = p.Post("/driver/driver/command", Command("start", json::object()), {{"Request-Type", "service"}});
  ASSERT_EQ(answer.status, 200) << answer.body;
  answer = p.Post("/driver/driver/command", Command("start", json::object()), {{"Request-Type", "device"}});
  ASSERT_EQ(answer.status, 200) << answer.body;
  EXPECT_EQ(p.TakePlatformLogs().size(), 1u) << "only the call of trigger type device";
}

}  // namespace
}  // namespace tavren
