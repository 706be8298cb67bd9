// Hostile input over the whole route table of the started program: malformed and hostile
// bodies, `query` parameters and path ids. Every request is answered with a numbered error
// (or, for a harmless query, an ordinary answer), no stored row changes, only reads of the
// package list and of installation progress reach the operation service, and the program
// keeps serving.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/api/started_program.h"

namespace tavren {
namespace {

using nlohmann::json;

// A route of the table with a path id filled in.
struct Route {
  const char* method;
  std::string path;
};

std::vector<Route> AllRoutes(const std::string& id) {
  std::vector<Route> routes = {
      {"POST", "/driver/driver/" + id + "/change/config"}, {"GET", "/driver/driver/list"},
      {"POST", "/driver/driver/command"},                  {"POST", "/driver/driver/batchRun"},
      {"GET", "/driver/driver/batchRunLog/" + id},         {"POST", "/driver/driver/" + id + "/tag"},
      {"GET", "/driver/driver/" + id + "/schema"},         {"POST", "/driver/driver/" + id + "/debug"},
      {"GET", "/driver/driver"},                           {"GET", "/driver/installInfo/" + id},
      {"POST", "/driver/driver/install"},
  };
  for (const char* family : {"/driver/driverInstance", "/driver/instruct", "/driver/instructLog", "/driver/event"}) {
    routes.push_back({"GET", family});
    routes.push_back({"GET", std::string(family) + "/" + id});
    routes.push_back({"POST", family});
    routes.push_back({"PATCH", std::string(family) + "/" + id});
    routes.push_back({"PUT", std::string(family) + "/" + id});
    routes.push_back({"DELETE", std::string(family) + "/" + id});
  }
  return routes;
}

std::string Nested(char open, char close, int depth, const std::string& inner = "") {
  return std::string(depth, open) + inner + std::string(depth, close);
}

// A JSON object with fields of every record in the wrong kind (a name, an event, a status,
// a time as objects or lists), so that no route can store it.
const std::string kWrongKinds =
    R"({"name":{"$gt":""},"disable":"yes","device":7,"event":{"$ne":1},"status":[1],"time":{},"id":[]})";

const std::vector<std::pair<std::string, std::string>> kBodies = {
    {"empty", ""},
    {"truncated", "{\"name\":"},
    {"array", "[1,2]"},
    {"text", "\"x\""},
    {"number", "7"},
    {"wrong field kinds", kWrongKinds},
    {"invalid UTF-8", std::string("{\"name\":\"\xff\xfe\"}")},
    {"deep arrays", Nested('[', ']', 200000)},
    {"deep objects", Nested('{', '}', 1, "\"a\":" + Nested('[', ']', 100000, "{}"))},
    {"huge number", R"({"retry":1e400,"name":"n"})"},
};

const std::vector<std::pair<std::string, std::string>> kQueries = {
    {"not JSON", "not-json"},
    {"array", "[]"},
    {"wrong kinds", R"({"skip":"many","limit":{}})"},
    {"column injection", R"({"filter":{"name\" OR 1=1 --":"x"}})"},
    {"operator injection", R"({"filter":{"name":{"$where":"1=1; DROP TABLE driver_instance"}}})"},
    {"projection injection", R"({"project":{"id\" FROM driver_instance; --":1}})"},
    {"sort injection", R"({"sort":{"name; DROP TABLE driver_instance":1}})"},
    {"group injection", R"({"groupBy":{"g":"$name); DROP TABLE driver_instance; --"}})"},
    {"aggregate injection", R"({"groupFields":{"t":{"$sum":"1); DROP TABLE driver_instance; --"}}})"},
    {"value injection", R"({"filter":{"name":{"$regex":"' OR '1'='1"}}})"},
    {"json path injection", R"({"filter":{"device.ip') OR 1=1 --":"x"}})"},
    {"deep filter", "{\"filter\":" + [] {
       std::string f = "{\"name\":\"x\"}";
       for (int i = 0; i < 2000; ++i) f = "{\"$and\":[" + f + "]}";
       return f;
     }() + "}"},
};

class HostileInput : public testing::StartedProgram {
 protected:
  void SetUp() override {
    StartedProgram::SetUp();
    Seed(testing::Instance("650000000000000000000i01", "kept", "modbus", "one", "g1"));
    const auto t = timex::Now();
    Keep(entity::DriverInstruct{"650000000000000000000s01", "u1", "t1", R"(["r1"])", R"({"name":"open"})", "", t});
    Keep(entity::DriverInstructLog{"650000000000000000000l01", "驱动", "S-1", "成功", "", t});
    Keep(entity::DriverInstructRelation{"650000000000000000000x01", "650000000000000000000s01", "S-1"});
    Keep(entity::DriverEvent{"650000000000000000000e01", "overheat", "t1", "r1", "95", "int", t});
  }

  // Sends the request and checks the answer: `ok_statuses` or a numbered error.
  void Expect(const std::string& method, const std::string& target, const std::string& body) {
    testing::HttpResponse r;
    try {
      r = Call(method, target, body);
    } catch (const std::exception& e) {
      FAIL() << e.what() << "\n" << driver_->Log();
    }
    ASSERT_NE(r.status, 0);
    EXPECT_NE(r.status, 401) << "the request carries a valid token: " << r.body;
    EXPECT_TRUE(r.status < 500 || r.status == 501) << r.status << " " << r.body;  // 501: the pending answer
    if (r.status >= 400) {
      auto j = json::parse(r.body, nullptr, false);
      ASSERT_TRUE(j.is_object()) << r.body;
      EXPECT_TRUE(j["code"].is_number_integer()) << r.body;
      EXPECT_GT(j["code"].get<long long>(), 100000000) << r.body;
    }
  }

};

TEST_P(HostileInput, EveryRouteAnswersAndNothingChanges) {
  const json before = Snapshot();
  env_->ops.ResetCalls();
  for (const auto& route : AllRoutes("650000000000000000000f99")) {
    for (const auto& [name, body] : kBodies) {
      SCOPED_TRACE(std::string(route.method) + " " + route.path + " body: " + name);
      Expect(route.method, route.path, body);
    }
    if (std::string(route.method) == "GET") {
      for (const auto& [name, query] : kQueries) {
        SCOPED_TRACE(route.path + " query: " + name);
        Expect("GET", route.path + "?query=" + testing::UrlEncode(query), "");
      }
    }
  }
  for (const std::string& id : {std::string("x' OR '1'='1"), std::string("../../api"), std::string(1, '\0'),
                               std::string("650000000000000000000i01;drop")}) {
    for (const auto& route : AllRoutes(testing::UrlEncode(id))) {
      SCOPED_TRACE(std::string(route.method) + " " + route.path);
      Expect(route.method, route.path, kWrongKinds);
    }
  }
  EXPECT_EQ(Snapshot(), before);
  // A hostile installation id stays one path segment of the progress read.
  for (const auto& call : env_->ops.Calls()) {
    const std::string method = call["method"];
    EXPECT_TRUE(method == "GET /api/backend/driver" || method.starts_with("GET /api/backend/installInfo/")) << method;
  }

  // SQL inside a value is stored as text.
  const std::string sql = "x'); DROP TABLE driver_instance; --";
  auto patched = Call("PATCH", "/driver/driverInstance/650000000000000000000i01", json{{"name", sql}}.dump());
  EXPECT_EQ(patched.status, 200) << patched.body;
  auto after = Snapshot()["instances"];
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]["name"], "xu+0027); DROP TABLE driver_instance; --");
  // Still serving.
  EXPECT_EQ(Call("GET", "/driver/driver/list").status, 200) << driver_->Log();
}

// Integers of request documents (a command's and a batch's `retry`, a stored command's, the
// `skip` and `limit` of a query) are read as a strict JSON decoder reads them: fractions,
// exponents, booleans, texts and values out of range are the route's decode error, never
// cast. A command's `retry` is bounded by Service.MaxRetry (10) and its `params` must be an
// object (or absent).
TEST_P(HostileInput, IntegersAndParamsAreReadStrictly) {
  struct Route {
    const char* method;
    std::string target;  // "$V" stands for the value
    std::string body;
    int code;
  };
  const std::string command = R"({"table":"t","tableData":"r","name":"n","retry":$V})";
  const Route routes[] = {
      {"POST", "/driver/driver/command", command, 100020001},
      {"POST", "/driver/driver/batchRun",
       R"({"tableId":"t","tableDataIds":["r"],"type":"all","command":{"name":"n","retry":$V}})", 100020001},
      {"POST", "/driver/instruct", R"({"command":{"name":"n","retry":$V}})", 100020001},
      {"GET", "/driver/event?query=" + testing::UrlEncode(R"({"limit":$V})"), "", 130020006},
      {"GET", "/driver/driverInstance?query=" + testing::UrlEncode(R"({"skip":$V,"limit":1})"), "", 130030006},
  };
  auto with = [](std::string text, const std::string& v) {
    for (auto at = text.find("$V"); at != std::string::npos; at = text.find("$V")) text.replace(at, 2, v);
    return text;
  };
  auto code_of = [&](const std::string& method, const std::string& target, const std::string& body) {
    auto r = Call(method, target, body);
    auto j = json::parse(r.body, nullptr, false);
    return r.status == 200 ? 0 : j.is_object() ? j.value("code", -1) : -1;
  };
  const json before = Snapshot();
  env_->platform.ResetCalls();
  for (const auto& route : routes) {
    const bool wide = route.target.find("query") != std::string::npos;  // skip and limit have 64 bits
    for (const std::string bad : {"1e10", "2.7", "2.0", "true", "\"3\"", "[1]",
                                  wide ? "9223372036854775808" : "4294967296"}) {
      SCOPED_TRACE(std::string(route.method) + " " + with(route.target, bad) + " " + with(route.body, bad));
      EXPECT_EQ(code_of(route.method, with(route.target, bad), with(route.body, bad)), route.code);
    }
  }
  // Beyond Service.MaxRetry, and params that are no object: refused before anything runs.
  const std::pair<const char*, std::string> refused[] = {
      {"/driver/driver/command", with(command, "11")},
      {"/driver/driver/command", R"({"table":"t","tableData":"r","name":"n","params":[1]})"},
      {"/driver/driver/command", R"({"table":"t","tableData":"r","name":"n","params":"x"})"},
      {"/driver/driver/batchRun", R"({"tableId":"t","tableDataIds":["r"],"type":"all","command":{"name":"n","retry":11}})"},
      {"/driver/driver/batchRun", R"({"tableId":"t","tableDataIds":["r"],"type":"all","command":{"params":5}})"},
  };
  for (const auto& [target, body] : refused) {
    SCOPED_TRACE(body);
    EXPECT_EQ(code_of("POST", target, body), 100020001);
  }
  EXPECT_EQ(env_->platform.Calls("/core.LogService/Create").size(), 0u) << "nothing ran, nothing was logged";
  // The bound itself, a negative retry and null params are accepted (and fail later, or run
  // nothing: the table "t" does not exist).
  for (const std::string& body : {with(command, "10"), with(command, "-3"),
                                  std::string(R"({"table":"t","tableData":"r","name":"n","params":null})")}) {
    SCOPED_TRACE(body);
    EXPECT_NE(code_of("POST", "/driver/driver/command", body), 100020001);
  }
  EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Databases, HostileInput, ::testing::Values("sqlite3", "postgres", "mysql"),
                         testing::DatabaseName);

}  // namespace
}  // namespace tavren
