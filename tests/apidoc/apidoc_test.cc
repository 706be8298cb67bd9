// The API document: its structure, that every reference resolves, and that its records
// match the JSON the service writes.
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/apidoc/apidoc.h"
#include "internal/model/entity/driver.h"
#include "internal/model/entity/schemas.h"
#include "service/httpx/respond.h"

namespace tavren::apidoc {
namespace {

using json = nlohmann::json;

const json& Doc() {
  // Parsed once, on the first call, and kept for the whole run, so the references the helpers and
  // tests take into it stay valid.
  static const json doc = json::parse(Document());
  return doc;
}

// Follows a local reference ("#/definitions/X"); fails the test when it does not resolve.
const json& Resolve(const json& node) {
  // Nodes that hold no reference come back unchanged, so callers can pass either form without
  // checking.
  if (!node.is_object() || !node.contains("$ref")) return node;
  std::string ref = node["$ref"];
  EXPECT_TRUE(ref.starts_with("#/")) << ref;
  // Dropping the leading # leaves a JSON pointer: "#/definitions/ErrorItem" becomes
  // "/definitions/ErrorItem".
  json::json_pointer pointer(ref.substr(1));
  EXPECT_TRUE(Doc().contains(pointer)) << "unresolved " << ref;
  // An unresolved reference is recorded as a failure but doesn't stop the test; the static null
  // gives callers something to refer to that outlives this call. The lookup has to follow the
  // contains check, since indexing a const document with a missing key isn't allowed.
  static const json kNull;
  return Doc().contains(pointer) ? Doc()[pointer] : kNull;
}

// The served routes, written as the route table writes them.
const std::set<std::string> kRoutes = {
    "POST /driver/driver/:id/change/config", "GET /driver/driver/list",
    "GET /driver/driver/status",
    "POST /driver/driver/command",           "POST /driver/driver/batchRun",
    "GET /driver/driver/batchRunLog/:id",    "POST /driver/driver/:id/tag",
    "GET /driver/driver/:id/schema",         "POST /driver/driver/:id/debug",
    "GET /driver/driver",                    "GET /driver/installInfo/:id",
    "POST /driver/driver/install",           "GET /driver/driverInstance",
    "GET /driver/driverInstance/:id",        "POST /driver/driverInstance",
    "PATCH /driver/driverInstance/:id",      "PUT /driver/driverInstance/:id",
    "DELETE /driver/driverInstance/:id",     "GET /driver/instruct",
    "GET /driver/instruct/:id",              "POST /driver/instruct",
    "PATCH /driver/instruct/:id",            "PUT /driver/instruct/:id",
    "DELETE /driver/instruct/:id",           "GET /driver/instructLog",
    "GET /driver/instructLog/:id",           "POST /driver/instructLog",
    "PATCH /driver/instructLog/:id",         "PUT /driver/instructLog/:id",
    "DELETE /driver/instructLog/:id",        "GET /driver/event",
    "GET /driver/event/:id",                 "POST /driver/event",
    "PATCH /driver/event/:id",               "PUT /driver/event/:id",
    "DELETE /driver/event/:id",
};

std::string Upper(std::string s) {
  // toupper is undefined for negative char values, hence the cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// "/driver/{id}/tag" under base "/driver" -> "/driver/driver/:id/tag".
std::string RoutePath(const std::string& path) {
  std::string out = Doc()["basePath"].get<std::string>() + path;
  for (std::size_t at; (at = out.find("{id}")) != std::string::npos;) out.replace(at, 4, ":id");
  return out;
}

TEST(ApiDocument, DescribesTheServiceAndItsSecurity) {
  const json& doc = Doc();
  EXPECT_EQ(doc["swagger"], "2.0");
  EXPECT_EQ(doc["info"]["title"], "驱动管理管理服务");
  EXPECT_EQ(doc["info"]["description"], "驱动管理接口文档");
  EXPECT_EQ(doc["basePath"], "/driver");
  EXPECT_EQ(doc["schemes"], json({"http", "https"}));
  ASSERT_EQ(doc["securityDefinitions"].size(), 1u);
  // The scheme's own name is left open; the single entry is taken by position, which the size
  // check above makes valid.
  const json& scheme = doc["securityDefinitions"].begin().value();
  EXPECT_EQ(scheme["type"], "apiKey");
  EXPECT_EQ(scheme["in"], "header");
  EXPECT_EQ(scheme["name"], "Authorization");
  std::set<std::string> tags;
  for (const auto& t : doc["tags"]) tags.insert(t["name"]);
  EXPECT_EQ(tags, (std::set<std::string>{"驱动管理", "驱动实例管理", "指令日志", "驱动指令日志", "驱动事件管理"}));
}

// Walks paths and methods once, collecting the routes in the spelling of the route table while
// checking the rest of each operation in passing. The whole set is compared at the end, which
// catches a route that is missing from the document as well as one too many.
TEST(ApiDocument, ListsTheServedRoutesEachWithHeaderSecurityAndErrorAnswers) {
  const json& doc = Doc();
  const std::string scheme = doc["securityDefinitions"].begin().key();
  std::set<std::string> routes, operation_ids;
  std::set<std::string> tags;
  for (const auto& t : doc["tags"]) tags.insert(t["name"]);
  for (const auto& [path, item] : doc["paths"].items()) {
    for (const auto& [method, op] : item.items()) {
      std::string route = Upper(method) + " " + RoutePath(path);
      SCOPED_TRACE(route);
      routes.insert(route);
      // insert reports false when the id is already in the set, which is how a repeat is found.
      EXPECT_TRUE(operation_ids.insert(op.value("operationId", "")).second) << "operationId missing or repeated";
      EXPECT_FALSE(op.value("summary", "").empty());
      ASSERT_EQ(op["tags"].size(), 1u);
      EXPECT_TRUE(tags.contains(op["tags"][0])) << op["tags"][0];
      // The braces build [{"scheme name": []}]: one requirement naming the only scheme, with an
      // empty list of scopes.
      EXPECT_EQ(op["security"], json::array({{{scheme, json::array()}}}));

      bool project_header = false, id_param = false;
      for (const auto& p : op["parameters"]) {
        // Parameters may be written in place or as references to shared ones; both are judged by
        // what they resolve to.
        const json& param = Resolve(p);
        if (param["in"] == "header" && param["name"] == "x-request-project") {
          project_header = true;
          EXPECT_EQ(param["description"], "项目ID, 默认default");
          EXPECT_EQ(param["type"], "string");
        }
        if (param["in"] == "path" && param["name"] == "id") {
          id_param = true;
          EXPECT_EQ(param["required"], true);
        }
      }
      EXPECT_TRUE(project_header);
      // Checked both ways: a path with {id} must declare the parameter, and one without it must
      // not.
      EXPECT_EQ(id_param, path.find("{id}") != std::string::npos);

      ASSERT_TRUE(op["responses"].contains("200"));
      for (const char* status : {"400", "401", "500"}) {
        const json& answer = Resolve(op["responses"][status]);
        // The schema is compared unresolved, so an inline copy of the same fields would fail.
        EXPECT_EQ(answer["schema"], json({{"$ref", "#/definitions/ErrorItem"}})) << status;
      }
    }
  }
  EXPECT_EQ(routes.size(), 36u);  // the 35 routes of the API and the driver status
  EXPECT_EQ(routes, kRoutes);
  // The tag write is documented where it is served.
  EXPECT_TRUE(doc["paths"].contains("/driver/{id}/tag"));
  EXPECT_FALSE(doc["paths"].contains("/tag"));
}

TEST(ApiDocument, EveryReferenceResolves) {
  std::size_t refs = 0;
  // A std::function lets the lambda call itself by name. The walk doesn't step into the target
  // Resolve returns, so definitions that refer to themselves can't make it run forever; targets
  // inside the document are reached in their own place.
  std::function<void(const json&)> walk = [&](const json& node) {
    if (node.is_object()) {
      if (node.contains("$ref")) {
        ++refs;
        Resolve(node);
      }
      for (const auto& [_, v] : node.items()) walk(v);
    } else if (node.is_array()) {
      for (const auto& v : node) walk(v);
    }
  };
  walk(Doc());
  // Guards against a walk that finds nothing and so passes: 35 * 4 is 140, so at least 141
  // references are needed.
  EXPECT_GT(refs, 35u * 4);
}

// The keys the service writes for a record with every field set.
std::set<std::string> Keys(const json& j) {
  // Top-level keys only; nested records such as a command's signatures have rows of their own in
  // the table below.
  std::set<std::string> out;
  for (const auto& [k, _] : j.items()) out.insert(k);
  return out;
}

std::set<std::string> DocumentedKeys(const std::string& definition) {
  std::set<std::string> out;
  for (const auto& [k, _] : Doc()["definitions"][definition]["properties"].items()) out.insert(k);
  return out;
}

// Compares key names in both directions, so a field in the document but not in the JSON fails just
// like the reverse. Types and values aren't compared. The records are filled throughout so that a
// key left out for an empty field doesn't go missing from the comparison.
TEST(ApiDocument, RecordsMatchTheJsonTheServiceWrites) {
  entity::Command command{"t", "r", "open", 1, {{"a", 1}}, "x", {{"u", {"a"}, "c"}}, {"a"}};
  entity::WriteTag tag{"t", "r", "tag", 1};
  entity::DriverInstanceSchema instance;
  instance.ID = instance.Name = instance.GroupId = instance.DriverType = "x";
  instance.RunMode = "one";
  instance.State = "running";
  instance.User = {{"id", "u"}};
  instance.Disable = instance.IsDriverTemplate = true;
  instance.Device = instance.Template = json{{"a", 1}};
  instance.CreateTime = "2024-01-01T00:00:00Z";
  instance.Url = "u";
  // This and the three stages of progress below have to be set, since the table dereferences them.
  instance.AutoReload = entity::DriverInstanceAutoReload{true, "0 * * * * *", "m"};
  instance.Distributed = "all";
  entity::DriverInstructLogSchema log{"l", "run", "s", "ok", "d", "2024-01-01T00:00:00Z"};
  entity::DriverInstructSchema instruct{"i", {{"id", "u"}}, {{"id", "t"}}, json::array({{{"id", "r"}}}),
                                        command, tag, {log}, "2024-01-01T00:00:00Z"};
  entity::DriverEventSchema event{"e", "alarm", {{"id", "t"}}, {{"id", "r"}}, 1, "2024-01-01T00:00:00Z"};
  entity::BatchRunConfig batch{"t", {"r"}, "{}", "all", command, {{"u", {"a"}, "c"}}, {"a"}};
  entity::DriverInfo info{"n", "d", "t", "desc", "1", "0", "u", "group"};
  entity::DriverInstallParam install{"i", "p", "u", "s"};
  entity::InstallInfo progress{"i", "e", entity::DownloadStage{1, "u", "e"}, entity::InstallStage{1, "n", "e"},
                               entity::RunStage{1, "n", "o", "e"}};
  struct Case {
    std::string definition;
    // Holding json means each record is serialised by its own conversion while the table is built.
    json written;
  } cases[] = {
      {"ErrorItem", httpx::ErrorItem{1, "m", "f", "d"}},
      {"StatusResult", httpx::StatusResult{"OK"}},
      {"InsertedIDResult", httpx::InsertedIDResult{"x"}},
      {"IDResult", httpx::IDResult{"x"}},
      {"DriverInstanceSchema", instance},
      {"DriverInstanceAutoReload", *instance.AutoReload},
      {"DriverInstructSchema", instruct},
      {"DriverInstructLogSchema", log},
      {"DriverEventSchema", event},
      {"Command", command},
      {"WriteTag", tag},
      {"BatchRunConfig", batch},
      {"ElectronicSignature", command.Signatures[0]},
      {"Driver", entity::Driver{"d", "n", "10.0.0.7:9090"}},
      {"DriverInfo", info},
      {"DriverInstallParam", install},
      {"InstallInfo", progress},
      {"DownloadStage", *progress.Download},
      {"InstallStage", *progress.Install},
      {"RunStage", *progress.Run},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.definition);
    EXPECT_EQ(DocumentedKeys(c.definition), Keys(c.written)) << c.written;
  }
}

}  // namespace
}  // namespace tavren::apidoc
