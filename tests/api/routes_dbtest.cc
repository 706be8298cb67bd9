// The HTTP routes of the started `driver` program on SQLite, PostgreSQL and MariaDB, over
// real HTTP on loopback, with platform-sim (users), ops-sim (signed state list and delete)
// and SDK drivers connected over gRPC.
#include <chrono>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <grpcpp/grpcpp.h>

#include "driver.grpc.pb.h"
#include "sdk/driver_client.h"
#include "service/timex/timex.h"
#include "tests/api/started_program.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::Body;
using testing::Eventually;

// Exercises the program from outside: HTTP requests go through Call, rows are planted with Seed
// and read back with Stored, and SDK clients from ConnectDriver play the drivers. Reads that need
// the platform are polled with Eventually first, and later reads in the same test rely on the
// platform having been found by then. The call records of the simulators are reset just before the
// request whose outgoing calls are counted, so the counts cover that request alone.
constexpr const char* kAdmin = "650000000000000000000u01";

// The routes of the started program, and SDK drivers connected to it.
class Routes : public testing::StartedProgram {
 protected:
  // A driver process with the identity of instance `id` (driver type "modbus").
  std::unique_ptr<sdk::DriverClient> ConnectDriver(const std::string& id, sdk::Handler handler) {
    sdk::Options o;
    o.target = driver_->grpc_target();
    o.identity = {project_, "modbus", "Modbus", id};
    o.heartbeat_interval = 0ms;
    o.handler = std::move(handler);
    auto client = std::make_unique<sdk::DriverClient>(o);
    // Callers wait with WaitReady before they expect this driver in an answer, and the client must
    // stay alive as long as the driver should count as connected.
    client->Start();
    return client;
  }

};

// Takes one instance through reading, listing, patching, replacing and deleting. The order
// matters: the name goes from "plc" to "plc-2", "plc-3" and "it's new", so the list filtered by
// name "plc" has to come before the first PATCH, and the DELETE needs the row all the others left.
TEST_P(Routes, InstanceFamily) {
  const std::string id = "650000000000000000000i01";  // deployed in the ops-sim example fixture
  auto plc = testing::Instance(id, "plc", "modbus", "one", "g1");
  plc.UserId = kAdmin;
  plc.Distributed = "all";
  Seed(plc);
  // The second row has another driver type, so the plain list has two entries and the one filtered
  // by "modbus" has one. Its name is also the one the PUT below collides with.
  Seed(testing::Instance("650000000000000000000i09", "spare", "opcua", "one", "g9"));

  // The platform is found through etcd shortly after the start.
  testing::HttpResponse one;
  // The lambda keeps the last answer in `one`, which serves both the failure message and the
  // checks after the loop.
  ASSERT_TRUE(Eventually([&] { return (one = Call("GET", "/driver/driverInstance/" + id)).status == 200; }))
      << one.body << driver_->Log();
  EXPECT_EQ(Body(one)["user"], json({{"id", kAdmin}, {"name", "admin"}, {"phone", "13800000000"}}));
  EXPECT_EQ(Body(one)["driverType"], "modbus");

  auto list = Call("GET", "/driver/driverInstance");
  ASSERT_EQ(list.status, 200) << list.body;
  // The header is "0" beside a list of two: the number is filled in only when the query sets
  // withCount, so it must not be read as the length of the list.
  EXPECT_EQ(list.Header("count"), "0");
  EXPECT_EQ(Body(list).size(), 2u);
  EXPECT_EQ(Body(list)[0].size(), 2u) << "id and name only";

  // The answer carries id and name although the projection names neither, and the user is cut down
  // to id and name because only user.name is asked for; the phone seen above is gone.
  const json option{
      {"withCount", true}, {"project", {{"state", 1}, {"user.name", 1}}}, {"filter", {{"driverType", "modbus"}}}};
  auto counted = Call("GET", "/driver/driverInstance?query=" + testing::UrlEncode(option.dump()));
  ASSERT_EQ(counted.status, 200) << counted.body;
  EXPECT_EQ(counted.Header("count"), "1");
  EXPECT_EQ(Body(counted),
            json::array({{{"id", id},
                          {"name", "plc"},
                          {"state", "none"},
                          {"user", {{"id", kAdmin}, {"name", "admin"}}}}}))
      << "the example fixture deploys the service of this instance in project default only";

  // A user field outside Service.UserFields is not asked of the platform (nor answered).
  env_->platform.ResetCalls();
  // The answer alone would not show whether the password had been fetched and then dropped, so the
  // recorded platform request is checked too. Its projection holds id, name and phone: the two
  // basic fields are added, user.phone is kept and user.password is left out.
  const json secret{{"project", {{"user.password", 1}, {"user.phone", 1}}}, {"filter", {{"name", "plc"}}}};
  auto users = Call("GET", "/driver/driverInstance?query=" + testing::UrlEncode(secret.dump()));
  ASSERT_EQ(users.status, 200) << users.body;
  EXPECT_EQ(Body(users)[0]["user"], json({{"id", kAdmin}, {"name", "admin"}, {"phone", "13800000000"}}));
  auto asked = env_->platform.Calls("/core.UserService/Query");
  ASSERT_EQ(asked.size(), 1u) << asked.dump();
  EXPECT_EQ(asked[0]["request"]["query"]["project"],
            json({{"id", 1}, {"name", 1}, {"phone", 1}}));

  auto patched = Call("PATCH", "/driver/driverInstance/" + id, R"({"name":"plc-2","disable":true})");
  ASSERT_EQ(patched.status, 200) << patched.body;
  EXPECT_EQ(Body(patched), json({{"status", "OK"}}));
  EXPECT_EQ(Stored(id)->Name, "plc-2");
  // The body did not name driverType, so the stored value has to survive the PATCH.
  EXPECT_EQ(Stored(id)->DriverType, "modbus");
  // Renaming leaves the instance disabled: PATCH writes only the booleans the body names.
  ASSERT_EQ(Call("PATCH", "/driver/driverInstance/" + id, R"({"name":"plc-3"})").status, 200);
  EXPECT_EQ(Stored(id)->Name, "plc-3");
  EXPECT_EQ(Stored(id)->Disable, std::optional<bool>(true));
  ASSERT_EQ(Call("PATCH", "/driver/driverInstance/" + id, R"({"disable":false,"isDriverTemplate":true})").status, 200);
  // An explicit false must be written as false and not be taken for a missing field. The expected
  // value is an optional holding false, which an empty optional does not equal.
  EXPECT_EQ(Stored(id)->Disable, std::optional<bool>(false));
  EXPECT_EQ(Stored(id)->IsDriverTemplate, std::optional<bool>(true));

  auto clash = Call("PUT", "/driver/driverInstance/" + id, R"({"name":"spare"})");
  EXPECT_EQ(clash.status, 400);
  EXPECT_EQ(Body(clash)["code"], 130030016);
  EXPECT_EQ(Body(clash)["name"], "驱动实例名称已被占用") << "a field error names the field";

  // driverType is repeated in the replacement because the DELETE further down expects "modbus" at
  // the end of the service name.
  auto replaced =
      Call("PUT", "/driver/driverInstance/" + id, R"({"name":"it's new","driverType":"modbus","runMode":"one"})");
  ASSERT_EQ(replaced.status, 200) << replaced.body;
  EXPECT_EQ(Stored(id)->Name, "itu+0027s new") << "single quotes are stored as u+0027";
  // The quote is turned back on reading, so a check on the stored row must expect "itu+0027s new"
  // and a check on an answer "it's new".
  EXPECT_EQ(Body(Call("GET", "/driver/driverInstance/" + id))["name"], "it's new");

  env_->ops.ResetCalls();
  auto deleted = Call("DELETE", "/driver/driverInstance/" + id);
  // The error answer does not mean that the row stayed. The row is gone and one delete call has
  // reached the operation service, so a client that repeats the request gets the missing-record
  // error checked at the end.
  EXPECT_EQ(deleted.status, 400) << "the service is deployed for project default only";
  EXPECT_EQ(Body(deleted)["code"], 130030026);
  EXPECT_FALSE(Stored(id).has_value());
  auto calls = env_->ops.Calls();
  ASSERT_EQ(calls.size(), 1u);
  // The service name is project, instance id and driver type joined by hyphens.
  EXPECT_EQ(calls[0]["method"], "DELETE /api/backend/driver/" + project_ + "-" + id + "-modbus");

  auto missing = Call("DELETE", "/driver/driverInstance/" + id);
  EXPECT_EQ(missing.status, 400);
  EXPECT_EQ(Body(missing)["code"], 100030002);
}

TEST_P(Routes, RecordFamilyErrors) {
  // This row is the witness that none of the refused requests below changes a stored instance.
  Seed(testing::Instance("650000000000000000000i02", "kept"));
  // Three kinds of refusal have their own codes: an unreadable query has the code of the family, a
  // missing record has 100030002, and an unreadable body has 100020001. PATCH and PUT aim at the
  // id "x", which is not seeded, and still expect the body error, so the body has to be decoded
  // before the record is looked up.
  struct Case {
    std::string method, target, body;
    int status, code;
  } cases[] = {
      {"GET", "/driver/driverInstance?query=not-json", "", 400, 130030006},
      {"GET", "/driver/driverInstance?query=" + testing::UrlEncode(R"({"skip":"many"})"), "", 400, 130030006},
      {"GET", "/driver/driverInstance/650000000000000000000f99", "", 400, 100030002},
      {"PATCH", "/driver/driverInstance/x", "{not json", 400, 100020001},
      {"PUT", "/driver/driverInstance/x", R"({"name":5})", 400, 100020001},
      {"POST", "/driver/driverInstance", "", 400, 100020001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + " " + c.target);
    auto r = Call(c.method, c.target, c.body);
    EXPECT_EQ(r.status, c.status) << r.body;
    EXPECT_EQ(Body(r)["code"], c.code);
  }
  EXPECT_EQ(Stored("650000000000000000000i02")->Name, "kept");
}

// The instruction record, instruction log and event families: each route of the family and
// its query error code.
TEST_P(Routes, RecordFamilies) {
  const std::string table = "650000000000000000000001";   // of the platform-sim example fixture
  const std::string record = "650000000000000000000101";
  // `create` serves as the body of both POST and PUT, and `patch` must hold the key named by
  // `field`, since the value read back is compared with patch[field].
  struct Family {
    std::string path;
    json create;
    json patch;       // changes `field`
    std::string field;
    int query_code;
  } families[] = {
      {"/driver/instruct",
       {{"user", {{"id", kAdmin}}}, {"table", {{"id", table}}}, {"tableData", {{{"id", record}}}},
        {"command", {{"name", "start"}, {"table", table}, {"tableData", record}}}, {"time", "2024-03-05 08:09:10"}},
       {{"tag", {{"table", table}, {"tableData", record}, {"id", "temperature"}, {"params", 21}}}},
       "tag", 130040006},
      {"/driver/instructLog",
       {{"type", "驱动"}, {"serialNo", "S-1"}, {"status", "执行中"}, {"time", "2024-03-05 08:09:10"}},
       {{"status", "成功"}}, "status", 130050006},
      {"/driver/event",
       {{"event", "overheat"}, {"table", {{"id", table}}}, {"tableData", {{"id", record}}}, {"data", 21.5},
        {"time", "2024-03-05 08:09:10"}},
       {{"data", "cooled"}}, "data", 130020006},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(f.path);
    auto created = Call("POST", f.path, f.create.dump());
    ASSERT_EQ(created.status, 200) << created.body;
    const std::string id = Body(created)["InsertedID"];
    EXPECT_EQ(id.size(), 24u);

    testing::HttpResponse one;
    ASSERT_TRUE(Eventually([&] { return (one = Call("GET", f.path + "/" + id)).status == 200; }))
        << one.body << driver_->Log();
    EXPECT_EQ(Body(one)["id"], id);
    // The time is posted as local time without a zone and comes back as RFC 3339 text for the same
    // local moment.
    EXPECT_EQ(Body(one)["time"], timex::FormatRFC3339(timex::LocalTime(2024, 3, 5, 8, 9, 10)));

    // For the instruct family this makes {"withCount":true,"project":{"id":1,"tag":1}}. The count
    // of exactly 1 needs a family without other records when its turn in the loop starts.
    const std::string all = testing::UrlEncode(R"({"withCount":true,"project":{"id":1,")" + f.field + R"(":1}})");
    auto listed = Call("GET", f.path + "?query=" + all);
    ASSERT_EQ(listed.status, 200) << listed.body;
    EXPECT_EQ(listed.Header("count"), "1");
    ASSERT_EQ(Body(listed).size(), 1u);

    auto patched = Call("PATCH", f.path + "/" + id, f.patch.dump());
    ASSERT_EQ(patched.status, 200) << patched.body;
    EXPECT_EQ(Body(patched), json({{"status", "OK"}}));
    EXPECT_EQ(Body(Call("GET", f.path + "/" + id))[f.field], f.patch[f.field]);

    auto replaced = Call("PUT", f.path + "/" + id, f.create.dump());
    ASSERT_EQ(replaced.status, 200) << replaced.body;

    auto bad_query = Call("GET", f.path + "?query=not-json");
    EXPECT_EQ(bad_query.status, 400);
    EXPECT_EQ(Body(bad_query)["code"], f.query_code);
    // "[]" is well-formed JSON, but a record must be an object, so it gets the same decode error
    // as broken text.
    auto bad_body = Call("POST", f.path, "[]");
    EXPECT_EQ(bad_body.status, 400);
    EXPECT_EQ(Body(bad_body)["code"], 100020001);

    EXPECT_EQ(Body(Call("DELETE", f.path + "/" + id)), json({{"status", "OK"}}));
    auto after = Call("GET", f.path + "?query=" + testing::UrlEncode(R"({"withoutBody":true})"));
    EXPECT_EQ(after.Header("count"), "0");
    EXPECT_EQ(after.body, "[]");
  }
}

TEST_P(Routes, DriverRoutesWithoutDrivers) {
  auto drivers = Call("GET", "/driver/driver/list");
  ASSERT_EQ(drivers.status, 200);
  EXPECT_EQ(drivers.body, "[]") << "an empty list is []";

  // The schema route looks a driver up by type, while the debug route below looks it up by group;
  // with nothing connected each fails with its own code.
  auto schema = Call("GET", "/driver/driver/modbus/schema");
  EXPECT_EQ(schema.status, 400);
  EXPECT_EQ(Body(schema)["code"], 130010013);
  EXPECT_EQ(Body(schema)["message"], "未找到运行的驱动服务");

  auto debug = Call("POST", "/driver/driver/no-group/debug", "anything");
  EXPECT_EQ(debug.status, 400);
  EXPECT_EQ(Body(debug)["code"], 130030027);

  auto batch_log = Call("GET", "/driver/driver/batchRunLog/b1");
  EXPECT_EQ(batch_log.status, 200);
  EXPECT_EQ(batch_log.body, "{}") << "an unknown batch has an empty log";
}

TEST_P(Routes, ConnectedDriverAnswersSchemaAndDebug) {
  const std::string id = "650000000000000000000i05";
  // The row has to exist before the driver connects, because a stream for an unknown instance is
  // refused. "modbus" is what the schema path names and "g5" what the debug path names.
  Seed(testing::Instance(id, "connected", "modbus", "cluster", "g5"));
  // Requests of other kinds get a null reply, so none the program may send is left without an
  // answer.
  auto driver = ConnectDriver(id, [](const sdk::Request& req, sdk::Answer answer) {
    if (req.kind == sdk::Kind::kSchema) answer.Reply("window.schema = {\"a\": \"<b>\"};");
    else if (req.kind == sdk::Kind::kDebug) answer.Reply(json{{"echo", req.payload}});
    else answer.Reply(nullptr);
  });
  ASSERT_TRUE(driver->WaitReady(20s)) << driver_->Log();

  auto drivers = Call("GET", "/driver/driver/list");
  ASSERT_EQ(drivers.status, 200);
  // The list shows the driver type and its display name from the identity, not the id of the
  // instance.
  EXPECT_EQ(Body(drivers), json::parse(R"([{"id":"modbus","name":"Modbus"}])"));

  auto schema = Call("GET", "/driver/driver/modbus/schema");
  ASSERT_EQ(schema.status, 200) << schema.body;
  EXPECT_EQ(schema.Header("content-type"), "application/javascript; charset=UTF-8");
  EXPECT_EQ(schema.body, "window.schema = {\"a\": \"<b>\"};") << "verbatim, not JSON-encoded";

  // The body is not JSON on purpose: it reaches the handler as plain text in the payload, and only
  // the reply is encoded as JSON.
  auto debug = Call("POST", "/driver/driver/g5/debug", "raw <bytes>");
  ASSERT_EQ(debug.status, 200) << debug.body;
  EXPECT_EQ(Body(debug), json({{"echo", "raw <bytes>"}}));
  driver->Stop();
}

TEST_P(Routes, StartStreamRefusesAnUnknownInstance) {
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel(driver_->grpc_target(), grpc::InsecureChannelCredentials()));
  grpc::ClientContext ctx;
  metadata::AddToContext(ctx, {project_, "modbus", "Modbus", "650000000000000000000f00"});
  auto stream = stub->StartStream(&ctx);
  // Nothing is written to the stream, so the refusal has to rest on the identity in the metadata
  // alone. Finish blocks until the server ends the call, and no deadline is set, so a server that
  // accepted the stream would keep the test waiting here.
  auto status = stream->Finish();
  EXPECT_EQ(status.error_code(), grpc::StatusCode::UNKNOWN);
  EXPECT_THAT(status.error_message(), StartsWith("查询实例错误,"));
  EXPECT_THAT(status.error_message(), HasSubstr("资源不存在"));
  // A refused driver must leave no entry among the connected ones.
  EXPECT_EQ(Body(Call("GET", "/driver/driver/list")), json::array());
}

// A user and a driver through the started program: the user creates an instance over HTTP,
// a driver with that instance's identity connects, the user sees it connected, the driver
// reports an event over gRPC, and the user reads the event back over HTTP.
TEST_P(Routes, EndToEndFromInstanceToReportedEvent) {
  const std::string table = "650000000000000000000001";  // of the platform-sim example fixture
  const std::string record = "650000000000000000000101";
  const testing::HeaderList user = {{"Authorization", "Bearer " + ProjectToken()}};

  const json instance{
      {"name", "boiler-plc"}, {"driverType", "modbus"}, {"runMode", "one"}, {"groupId", "g7"}, {"distributed", "all"}};
  auto created = Call("POST", "/driver/driverInstance", instance.dump(), user);
  ASSERT_EQ(created.status, 200) << created.body << driver_->Log();
  // The id comes from the answer to the POST and becomes the identity of the driver, so the
  // connection succeeds only if the instance was really stored.
  const std::string id = Body(created)["InsertedID"];

  auto driver = ConnectDriver(id, [](const sdk::Request&, sdk::Answer answer) { answer.Reply(nullptr); });
  ASSERT_TRUE(driver->WaitReady(20s)) << driver_->Log();
  auto drivers = Call("GET", "/driver/driver/list", "", user);
  ASSERT_EQ(drivers.status, 200) << drivers.body;
  EXPECT_EQ(Body(drivers), json::parse(R"([{"id":"modbus","name":"Modbus"}])"));

  const auto at = timex::LocalTime(2024, 6, 1, 12, 0, 0);
  // In a report, "id" names the record and "eventId" the event; the API answers them as tableData
  // and event. The time goes out in milliseconds since the epoch, and a whole second is used, so
  // the RFC 3339 comparison below loses nothing.
  auto reported = driver->Event(project_, {{"table", table},
                                           {"id", record},
                                           {"eventId", "overheat"},
                                           {"time", at.time_since_epoch() / 1ms},
                                           {"data", {{"temperature", 95}}}});
  // There are two levels of failure: the first check covers the call itself, the second the status
  // inside the answer.
  ASSERT_TRUE(reported) << reported.error().Text();
  EXPECT_TRUE(reported->status()) << reported->info();

  // The list names the record by id and name; one event comes with the table and the
  // whole record.
  const json option{{"withCount", true}, {"filter", {{"event", "overheat"}}}};
  testing::HttpResponse events;
  ASSERT_TRUE(Eventually([&] {
    events = Call("GET", "/driver/event?query=" + testing::UrlEncode(option.dump()), "", user);
    return events.status == 200;
  })) << events.body << driver_->Log();
  EXPECT_EQ(events.Header("count"), "1");
  ASSERT_EQ(Body(events).size(), 1u) << events.body;
  const json event = Body(events)[0];
  EXPECT_EQ(event["event"], "overheat");
  EXPECT_EQ(event["table"], json({{"id", table}}));
  EXPECT_EQ(event["tableData"], json({{"id", record}, {"name", "1号泵"}}));
  EXPECT_EQ(event["data"], json({{"temperature", 95}}));
  EXPECT_EQ(event["time"], timex::FormatRFC3339(at));
  auto one = Call("GET", "/driver/event/" + event["id"].get<std::string>(), "", user);
  ASSERT_EQ(one.status, 200) << one.body;
  EXPECT_EQ(Body(one)["table"]["name"], "水泵");
  // 21.5 is the temperature field of the pump's own record, not the 95 the event reported; the two
  // must not be mixed up.
  EXPECT_EQ(Body(one)["tableData"]["temperature"], 21.5);
  EXPECT_EQ(Body(one)["data"], event["data"]);
  driver->Stop();
}

// The seven tests run once for each of the three values, which makes 21 runs.
INSTANTIATE_TEST_SUITE_P(Databases, Routes, ::testing::Values("sqlite3", "postgres", "mysql"),
                         testing::DatabaseName);

}  // namespace
}  // namespace tavren
