// Driver packages through the started `driver` program: the package list, installing and
// following an installation, relayed from the operation service simulator (ops-sim) with
// signed requests, and the numbered errors of refusals, unreadable answers and an
// unreachable operation service.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/rsa_key.h"
#include "tests/support/service_environment.h"
#include "tests/support/token.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr const char* kProject = "p1";
constexpr const char* kInstallPath = "/api/backend/driver/install";
constexpr const char* kInfoPath = "/api/backend/installInfo/";
// How long ops-sim holds back its answer to an install: time for a caller to leave first.
constexpr double kInstallDelaySeconds = 1.5;

// The request headers of a user of the project.
testing::HeaderList UserHeaders() {
  return {{"x-request-project", kProject}, {"Authorization", "Bearer " + testing::MintToken({.project = kProject})}};
}

// Canned answers of ops-sim for the progress of some installation ids.
json Answer(const std::string& id, int status, json body) {
  return json{{"method", "GET"}, {"path", kInfoPath + id}, {"status", status}, {"body", std::move(body)}};
}

// The example packages; stages that last long enough that a fresh installation is still
// downloading when it is asked about; answers for the refusal and garbled-answer cases.
std::string WriteFixture(const testing::TempDir& dir) {
  std::ifstream example(testing::OpsSim::ExampleFixture());
  json fixture = json::parse(example);
  fixture["installStageSeconds"] = 600;
  fixture["delays"] = json::array({{{"method", "POST"}, {"path", kInstallPath}, {"seconds", kInstallDelaySeconds}}});
  fixture["answers"] = json::array({
      Answer("refused", 500, {{"error", {{"code", 1}, {"message", "m"}}}}),
      Answer("html-refusal", 502, "<html>bad gateway</html>"),
      Answer("list-refusal", 500, json::array({1})),
      Answer("not-json", 200, "progress: 10%"),
      Answer("wrong-kinds", 200, {{"id", "wrong-kinds"}, {"download", {{"progress", "half"}}}}),
      Answer("list", 200, json::array({1, 2})),
      Answer("all-stages", 200,
             {{"id", "all-stages"},
              {"download", {{"progress", 100}, {"url", "http://packages.local/m.tar.gz"}}},
              {"install", {{"progress", 100}, {"name", "modbus"}}},
              {"run", {{"progress", 40}, {"name", "modbus"}, {"outInfo", "starting"}, {"err", "slow"}}}}),
  });
  const std::string path = dir / "ops-fixture.json";
  std::ofstream(path) << fixture.dump();
  return path;
}

class DriverPackages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { env_ = new Env(); }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }

  struct Env {
    Env() : env(WriteFixture(dir)), driver(env.DriverOptions("sqlite3")) {}
    testing::TempDir dir;
    testing::ServiceEnvironment env;
    testing::DriverProcess driver;
  };

  void SetUp() override { env_->env.ops.ResetCalls(); }

  static testing::HttpResponse Call(const std::string& method, const std::string& target,
                                    const std::string& body = {}) {
    return env_->driver.Fetch(method, target, UserHeaders(), body);
  }
  // The requests ops-sim received (without its read-outs).
  static json OpsCalls() { return env_->env.ops.Calls(); }

  // Waits until ops-sim has recorded a call of one of `methods` and returns the first such
  // call (null after 20 s).
  static json AwaitOpsCall(const std::vector<std::string>& methods) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      for (const auto& call : OpsCalls()) {
        if (std::ranges::find(methods, call["method"].get<std::string>()) != methods.end()) return call;
      }
      std::this_thread::sleep_for(50ms);
    }
    return nullptr;
  }

  static Env* env_;
};

DriverPackages::Env* DriverPackages::env_ = nullptr;

json Body(const testing::HttpResponse& r) {
  auto j = json::parse(r.body, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "not JSON: " << r.body;
  return j;
}

TEST_F(DriverPackages, ListsThePackagesOfTheOperationService) {
  auto r = Call("GET", "/driver/driver");
  ASSERT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.Header("count"), "2");
  std::ifstream example(testing::OpsSim::ExampleFixture());
  EXPECT_EQ(Body(r), json::parse(example)["drivers"]);

  auto calls = OpsCalls();
  ASSERT_EQ(calls.size(), 1u) << calls.dump();
  EXPECT_EQ(calls[0]["method"], "GET /api/backend/driver");
  EXPECT_EQ(calls[0]["request"]["query"]["projectId"], kProject);
  EXPECT_EQ(calls[0]["request"]["query"]["plainText"], testing::ServiceEnvironment::kPlainText);
  EXPECT_EQ(calls[0]["request"]["signed"], true);
}

TEST_F(DriverPackages, InstallsForTheRequestsProjectAndFollowsTheInstallation) {
  // The body's project is replaced by the request's.
  auto r = Call("POST", "/driver/driver/install",
                R"({"id":"modbus","projectId":"other","url":"http://packages.local/m.tar.gz","instanceId":"i1"})");
  ASSERT_EQ(r.status, 200) << r.body;
  const std::string id = Body(r)["id"];
  EXPECT_EQ(id.size(), 36u) << r.body;
  EXPECT_EQ(Body(r), json({{"id", id}}));

  json install = AwaitOpsCall({std::string("POST ") + kInstallPath});
  ASSERT_FALSE(install.is_null()) << OpsCalls().dump();
  EXPECT_EQ(install["request"]["body"],
            json({{"id", "modbus"}, {"projectId", kProject}, {"url", "http://packages.local/m.tar.gz"},
                  {"instanceId", "i1"}}));

  // Still downloading: the later stages are left out, as the operation service leaves them out.
  auto info = Call("GET", "/driver/installInfo/" + id);
  ASSERT_EQ(info.status, 200) << info.body;
  EXPECT_EQ(Body(info), json({{"id", id}, {"download", {{"progress", 0}, {"url", "http://packages.local/m.tar.gz"}}}}));

  // Every stage relayed as it comes, with its error.
  auto all = Call("GET", "/driver/installInfo/all-stages");
  ASSERT_EQ(all.status, 200) << all.body;
  EXPECT_EQ(Body(all), json::parse(R"({"id":"all-stages",
      "download":{"progress":100,"url":"http://packages.local/m.tar.gz"},
      "install":{"progress":100,"name":"modbus"},
      "run":{"progress":40,"name":"modbus","outInfo":"starting","err":"slow"}})"));
}

TEST_F(DriverPackages, RefusalsAndUnreadableAnswers) {
  struct Case {
    std::string name, method, target, body;
    int code;
    std::string message;  // empty: not checked
  };
  const Case cases[] = {
      {"no instance id: nothing sent", "POST", "/driver/driver/install", R"({"id":"modbus","url":"http://x"})",
       130010049, "实例id为空"},
      {"empty instance id: nothing sent", "POST", "/driver/driver/install",
       R"({"id":"modbus","url":"http://x","instanceId":""})", 130010049, "实例id为空"},
      {"install refused with an ErrorResult", "POST", "/driver/driver/install", R"({"id":"modbus","instanceId":"i1"})",
       130010047, "安装参数url为空"},
      {"refused with an ErrorResult", "GET", "/driver/installInfo/refused", "", 130010047, "m"},
      {"unknown installation", "GET", "/driver/installInfo/unknown", "", 130010047, "安装任务unknown不存在"},
      {"refused with a body that is not JSON", "GET", "/driver/installInfo/html-refusal", "", 130010046, ""},
      {"refused with JSON that is no object", "GET", "/driver/installInfo/list-refusal", "", 130010046, ""},
      {"success that is not JSON", "GET", "/driver/installInfo/not-json", "", 130010046, ""},
      {"success with a stage of the wrong kinds", "GET", "/driver/installInfo/wrong-kinds", "", 130010046, ""},
      {"success that is a list", "GET", "/driver/installInfo/list", "", 130010046, ""},
      // An id names one path segment of the operation service, never another path.
      {"installation id ..", "GET", "/driver/installInfo/..", "", 100020001, ""},
      {"installation id .", "GET", "/driver/installInfo/.", "", 100020001, ""},
      {"installation id .. percent-encoded", "GET", "/driver/installInfo/%2e%2E", "", 100020001, ""},
      {"installation id . percent-encoded", "GET", "/driver/installInfo/%2E", "", 100020001, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Call(c.method, c.target, c.body);
    EXPECT_EQ(r.status, 400) << r.body;
    EXPECT_EQ(Body(r)["code"], c.code) << r.body;
    if (!c.message.empty()) {
      EXPECT_EQ(Body(r)["message"], c.message) << r.body;
    }
  }
  // The installs without an instance id reached nobody; the one without url did. Progress
  // reads reached only installInfo/<id>, and no dot segment.
  auto calls = OpsCalls();
  int installs = 0;
  for (const auto& call : calls) {
    const std::string method = call["method"];
    installs += method == std::string("POST ") + kInstallPath;
    if (method.starts_with("GET")) {
      EXPECT_TRUE(method.starts_with(std::string("GET ") + kInfoPath)) << method;
      EXPECT_FALSE(method.ends_with("/.") || method.ends_with("/..")) << method;
    }
  }
  EXPECT_EQ(installs, 1) << calls.dump();
  // Still serving.
  EXPECT_EQ(Call("GET", "/driver/driver").status, 200);
}

TEST_F(DriverPackages, AnInstallGoesOnWhenTheCallerLeaves) {
  const std::string body = R"({"id":"opcua","url":"http://packages.local/o.tar.gz","instanceId":"i2"})";
  std::string request = "POST /driver/driver/install HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (const auto& [name, value] : UserHeaders()) request += name + ": " + value + "\r\n";
  request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  int fd = testing::ConnectLoopback(env_->driver.http_port());
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));

  // The caller leaves while ops-sim holds back its answer to the service's install request.
  const std::string install = std::string("POST ") + kInstallPath;
  json held = AwaitOpsCall({"held " + install});
  ::close(fd);
  ASSERT_FALSE(held.is_null()) << OpsCalls().dump() << env_->driver.Log();

  // ops-sim handles the install only when the service's request is still there after the
  // delay, and records it as abandoned otherwise.
  json call = AwaitOpsCall({install, "abandoned " + install});
  ASSERT_FALSE(call.is_null()) << OpsCalls().dump();
  EXPECT_EQ(call["method"], install) << OpsCalls().dump();
  EXPECT_EQ(call["request"]["body"]["instanceId"], "i2");
}

TEST(DriverPackagesUnreachable, AnUnreachableOperationServiceIs130010048) {
  testing::ServiceEnvironment env;
  auto options = env.DriverOptions("sqlite3");
  options.operation_host = "127.0.0.1:" + std::to_string(testing::FreePort());
  testing::DriverProcess driver(options);
  const std::pair<std::string, std::string> requests[] = {
      {"GET", "/driver/driver"},
      {"GET", "/driver/installInfo/i1"},
      {"POST", "/driver/driver/install"},
  };
  for (const auto& [method, target] : requests) {
    SCOPED_TRACE(target);
    auto r = driver.Fetch(method, target, UserHeaders(), R"({"id":"modbus","url":"http://x","instanceId":"i1"})");
    EXPECT_EQ(r.status, 400) << r.body;
    EXPECT_EQ(Body(r)["code"], 130010048) << r.body;
    EXPECT_THAT(Body(r)["message"].get<std::string>(), ::testing::HasSubstr(options.operation_host));
  }
}

// An encrypted signing key would make OpenSSL ask for its passphrase on the terminal at the
// first signed request: the start ends instead, with an error that says why.
TEST(DriverPackagesKey, AnEncryptedSigningKeyEndsTheStart) {
  testing::ServiceEnvironment env;
  const auto options = env.DriverOptions("sqlite3");
  for (const bool pkcs8 : {false, true}) {
    SCOPED_TRACE(pkcs8 ? "PKCS#8" : "traditional PEM");
    testing::TempDir dir;
    const json settings = {
        {"app",
         {{"serverName", "driver"},
          {"etcdConfig", "/config/driver/"},
          {"etcd", {{"endpoints", {options.etcd}}, {"dialTimeout", 5}}},
          {"log", {{"level", 4}, {"output", "stdout"}}},
          {"redis", {{"addrs", {options.redis}}}},
          {"database", {{"dbType", "sqlite3"}, {"sqlite3", {{"path", dir / "driver.db"}}}}},
          {"server", {{"http", {{"host", "127.0.0.1"}, {"port", 0}}}, {"grpc", {{"host", "127.0.0.1"}, {"port", 0}}}}}}},
        {"operation",
         {{"host", options.operation_host},
          {"privateKey", testing::EncryptedPem(options.private_key_pem, "passphrase", pkcs8)}}}};
    const std::string conf = dir / "config.json";
    std::ofstream(conf) << settings.dump();
    std::string output;
    // `timeout`: a service that starts anyway is stopped (status 124) rather than awaited.
    const int status = testing::RunCommand({"timeout", "60", DRIVER_BINARY, "--conf", conf}, &output);
    EXPECT_EQ(status, 1) << output;
    EXPECT_THAT(output, ::testing::HasSubstr("Operation.PrivateKey is encrypted")) << output;
    EXPECT_THAT(output, ::testing::Not(::testing::HasSubstr("pass phrase"))) << "no prompt";
  }
}

}  // namespace
}  // namespace tavren
