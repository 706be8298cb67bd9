// What operators read from the started `driver` program: the metrics endpoint, scraped and
// parsed by the reference Prometheus parser, and the status of the connected drivers, with
// SDK drivers connected over real gRPC.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/driver_client.h"
#include "tests/support/prometheus.h"
#include "tests/support/service_environment.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ParsePrometheusText;
using testing::SampleValue;

// Starts one driver process on a shared service environment, connects SDK drivers to it over gRPC
// and checks what its HTTP endpoints report about them. The main test stores two instances,
// connects a driver to each, parks one schema request, reads status and metrics while it is
// pending, then answers it and scrapes again. The process and the text of the latest scrape are
// static, so counters add up across the tests of the suite. Another test starts a second process
// with metrics switched off.
constexpr const char* kProject = "p-ops";

class Operations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = new testing::ServiceEnvironment();
    driver_ = new testing::DriverProcess(env_->DriverOptions("sqlite3"));
  }
  static void TearDownTestSuite() {
    // The driver goes first because it was started with options taken from env_.
    delete driver_;
    delete env_;
  }

  static testing::HeaderList Auth() {
    testing::TokenSpec spec;
    spec.project = kProject;
    return {{"Authorization", "Bearer " + testing::MintToken(spec)}, {"x-request-project", kProject}};
  }

  // A stored driver instance of the project (drivers connect only as stored instances);
  // returns its id.
  static std::string CreateInstance(const std::string& name, const std::string& type) {
    auto headers = Auth();
    headers.emplace_back("Content-Type", "application/json");
    auto r = driver_->Fetch("POST", "/driver/driverInstance", headers,
                            json{{"name", name}, {"driverType", type}, {"runMode", "one"}, {"distributed", "all"}}.dump());
    EXPECT_EQ(r.status, 200) << r.body;
    // A reply without InsertedID gives an empty id instead of throwing; a body that is not JSON
    // throws.
    return json::parse(r.body).value("InsertedID", "");
  }

  // A started SDK driver of the project; `handler` answers its requests.
  static std::unique_ptr<sdk::DriverClient> Connect(const std::string& service_id, const std::string& type,
                                                    sdk::Handler handler) {
    sdk::Options o;
    o.target = driver_->grpc_target();
    // The third field is what the status reports as driverName: type "modbus" gives "modbus
    // driver".
    o.identity = {kProject, type, type + " driver", service_id};
    o.handler = std::move(handler);
    o.heartbeat_interval = 0ms;
    auto client = std::make_unique<sdk::DriverClient>(o);
    client->Start();
    // A timeout is recorded as a failure, but the client is still returned and the test goes on.
    EXPECT_TRUE(client->WaitReady(20s)) << driver_->Log();
    return client;
  }

  static std::vector<testing::ParsedFamily> Scrape() {
    auto r = driver_->Fetch("GET", "/driver/metrics");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.Header("content-type"), "text/plain; version=0.0.4; charset=utf-8");
    // The raw text is kept next to the parsed families so that the leak check can search all of
    // it.
    last_scrape_ = r.body;
    return ParsePrometheusText(r.body);
  }

  static inline testing::ServiceEnvironment* env_ = nullptr;
  static inline testing::DriverProcess* driver_ = nullptr;
  static inline std::string last_scrape_;
};

TEST_F(Operations, MetricsAndStatusFollowTheConnectedDrivers) {
  // A schema request the first driver holds until the test lets it answer.
  const std::string modbus = CreateInstance("ops modbus", "modbus");
  const std::string opcua = CreateInstance("ops opcua", "opcua");
  // Declared before the client whose handler captures it by reference, so it is destroyed after
  // that client.
  std::promise<sdk::Answer> held;
  auto first = Connect(modbus, "modbus", [&](const sdk::Request& r, sdk::Answer a) {
    // A promise takes one value, so a second schema request to this driver would throw here.
    if (r.kind == sdk::Kind::kSchema) held.set_value(std::move(a));
  });
  auto second = Connect(opcua, "opcua", nullptr);
  // This gives the first driver a lastHeartbeat; the second makes no such call and must show null.
  ASSERT_TRUE(first->HealthCheck().has_value());

  // The fetch needs its own thread: it returns only after the reply that this thread sends further
  // down.
  auto asked = std::async(std::launch::async, [] { return driver_->Fetch("GET", "/driver/driver/modbus/schema", Auth()); });
  // Blocks until the request has reached the driver, so the pending counts read next are settled
  // at 1.
  auto answer = held.get_future().get();

  // While the request waits, the status and the metrics show it.
  auto status = driver_->Fetch("GET", "/driver/driver/status", Auth());
  ASSERT_EQ(status.status, 200) << status.body;
  auto list = json::parse(status.body);
  ASSERT_EQ(list.size(), 2u) << list;
  if (list[0]["serviceId"] != modbus) std::swap(list[0], list[1]);  // ordered by id
  EXPECT_EQ(list[0]["serviceId"], modbus);
  EXPECT_EQ(list[1]["serviceId"], opcua);
  EXPECT_EQ(list[0]["driverType"], "modbus");
  EXPECT_EQ(list[0]["driverName"], "modbus driver");
  EXPECT_EQ(list[1]["driverType"], "opcua");
  EXPECT_TRUE(list[0]["connectedAt"].is_string());
  EXPECT_TRUE(list[0]["lastHeartbeat"].is_string());
  EXPECT_TRUE(list[1]["lastHeartbeat"].is_null());
  EXPECT_TRUE(list[0].contains("lastPush"));
  EXPECT_EQ(list[0]["pending"]["schema"], 1);
  EXPECT_EQ(list[0]["pending"]["run"], 0);
  EXPECT_EQ(list[1]["pending"]["schema"], 0);

  auto families = Scrape();
  EXPECT_EQ(SampleValue(families, "driver_connected"), 2);
  EXPECT_EQ(SampleValue(families, "driver_streams_open", {{"kind", "run"}}), 2);
  EXPECT_EQ(SampleValue(families, "driver_pending_requests", {{"kind", "schema"}}), 1);
  EXPECT_TRUE(SampleValue(families, "driver_write_queue_depth", {{"kind", "schema"}}).has_value());

  answer.Reply("window.schema = {secret: 'record value'}");
  // Must follow the reply, and waits for the HTTP response before the second scrape reads the
  // totals.
  auto schema = asked.get();
  EXPECT_EQ(schema.status, 200) << schema.body;

  families = Scrape();
  EXPECT_EQ(SampleValue(families, "driver_requests_total", {{"kind", "schema"}, {"outcome", "ok"}}), 1);
  EXPECT_EQ(SampleValue(families, "driver_request_duration_seconds_count", {{"kind", "schema"}}), 1);
  EXPECT_EQ(SampleValue(families, "driver_pending_requests", {{"kind", "schema"}}), 0);
  // The route label holds the pattern, not the path: /driver/driver/modbus/schema counts under
  // :id.
  EXPECT_EQ(SampleValue(families, "http_requests_total",
                        {{"route", "/driver/driver/:id/schema"}, {"method", "GET"}, {"status", "200"}}),
            1);
  EXPECT_EQ(SampleValue(families, "http_requests_total",
                        {{"route", "/driver/driver/status"}, {"method", "GET"}, {"status", "200"}}),
            1);
  // Documented before the operations that count into them run.
  for (const char* name : {"driver_reloads_total", "driver_commands_total"}) {
    bool found = false;
    // The parsed family name lacks the suffix: "driver_reloads" + "_total" matches
    // "driver_reloads_total".
    for (const auto& f : families) found |= f.name + "_total" == name;
    EXPECT_TRUE(found) << name;
  }
  // Nothing secret or stored leaks into the scrape.
  const std::string token = Auth()[0].second.substr(7);
  // The variable modbus holds the stored instance's id, not the type name.
  for (const std::string& secret : {token, std::string(testing::kTestSigningKey), std::string("record value"),
                                    modbus}) {
    EXPECT_EQ(last_scrape_.find(secret), std::string::npos) << secret;
  }
}

// Neither request sends headers, so the different statuses come from the routes alone.
TEST_F(Operations, StatusNeedsATokenAndMetricsDoNot) {
  EXPECT_EQ(driver_->Fetch("GET", "/driver/driver/status").status, 401);
  EXPECT_EQ(driver_->Fetch("GET", "/driver/metrics").status, 200);
}

TEST_F(Operations, MetricsSwitchedOffServeNothing) {
  // Uses the suite's environment but a process of its own, leaving metrics on in the shared
  // driver.
  auto options = env_->DriverOptions("sqlite3");
  options.extra_app = {{"Metrics", false}};
  testing::DriverProcess quiet(options);
  EXPECT_EQ(quiet.Fetch("GET", "/driver/metrics").status, 404);
}

}  // namespace
}  // namespace tavren
