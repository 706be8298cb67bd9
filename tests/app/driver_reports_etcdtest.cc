// The report calls Event and CommandLog of the started `driver` program over real gRPC,
// with Redis, etcd, the platform simulator and a SQLite database.
#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "driver.grpc.pb.h"
#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/driver_settings.h"
#include "tests/support/etcd_server.h"
#include "tests/support/platform_sim.h"
#include "tests/support/process.h"
#include "tests/support/redis_server.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::HasSubstr;

constexpr const char* kTable = "650000000000000000000001";  // of the simulator's example fixture
constexpr const char* kRecord = "650000000000000000000101";
constexpr const char* kProject = "p1";

class DriverReports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { env_ = new Env(); }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }

  // One started service for the suite: its servers, the simulator and the program.
  struct Env {
    Env() {
      testing::PlatformSim::Options sim_options;
      sim_options.etcd_endpoint = etcd.endpoint();
      sim_options.ak = "ak";
      sim_options.sk = "sk";
      sim = std::make_unique<testing::PlatformSim>(sim_options);
      grpc_port = testing::FreePort();
      const int http_port = testing::FreePort();
      conf = testing::WriteDriverSettings(dir, "driver-reports", redis.address(), etcd.port(), http_port, grpc_port,
                                          "  api:\n    type: tenant\n    ak: ak\n    sk: sk\n");
      log = dir / "driver.log";
      driver = testing::ChildProcess({DRIVER_BINARY, "--conf", conf}, log);
      if (!testing::WaitForPort(grpc_port, 20s))
        throw std::runtime_error("driver did not start: " + testing::ReadFile(log));
      sqlstore::DBConfig db;
      db.DBType = "sqlite3";
      db.Sqlite3.Path = dir / "data/driver.db";
      auto opened = sqlstore::NewDB(db);
      if (!opened) throw std::runtime_error("database: " + opened.error().Text());
      store = opened->first;
      store_cleanup = opened->second;
    }
    ~Env() {
      if (store_cleanup) store_cleanup();
    }
    testing::RedisServer redis;
    testing::EtcdServer etcd;
    testing::TempDir dir;
    std::unique_ptr<testing::PlatformSim> sim;
    int grpc_port = 0;
    std::string conf, log;
    testing::ChildProcess driver;
    std::shared_ptr<sqlstore::Client> store;
    std::function<void()> store_cleanup;
  };

  sdk::DriverClient Driver() {
    sdk::Options o;
    o.target = fmt::format("127.0.0.1:{}", env_->grpc_port);
    o.identity = {kProject, "modbus", "modbus-driver", "instance-1"};
    return sdk::DriverClient(o);
  }
  // A call with raw bytes as `data`, past any encoding the SDK would do. Without a locale
  // folder a failed call ends with status UNKNOWN and the error's text.
  grpc::Status Raw(const std::string& method, const std::string& data) {
    auto stub = driver::DriverService::NewStub(
        grpc::CreateChannel(fmt::format("127.0.0.1:{}", env_->grpc_port), grpc::InsecureChannelCredentials()));
    driver::Request req;
    req.set_project(kProject);
    req.set_data(data);
    driver::Response resp;
    grpc::ClientContext ctx;
    ctx.set_deadline(std::chrono::system_clock::now() + 10s);
    return method == "Event" ? stub->Event(&ctx, req, &resp) : stub->CommandLog(&ctx, req, &resp);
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
  ASSERT_EQ(events.size(), 1u) << testing::ReadFile(env_->log);
  EXPECT_EQ(events[0].ID.size(), 24u);
  EXPECT_EQ(events[0].Table_, kTable);
  EXPECT_EQ(events[0].TableData, kRecord);
  EXPECT_EQ(json::parse(events[0].Data), json({{"temperature", 95}}));
  EXPECT_EQ(events[0].DataType, "object");
  ASSERT_TRUE(events[0].Time);
  EXPECT_EQ(*events[0].Time, at) << "stored to the second";
}

TEST_F(DriverReports, CommandLogStoresADriverLogEntry) {
  auto answer = Driver().CommandLog(kProject, {{"serialNo", "S-42"}, {"status", "执行中"}, {"desc", "step 1"}});
  ASSERT_TRUE(answer) << answer.error().Text();
  EXPECT_TRUE(answer->status()) << answer->info();
  EXPECT_EQ(answer->code(), 200);

  auto entries = Stored<entity::DriverInstructLog>({{"serialNo", "S-42"}});
  ASSERT_EQ(entries.size(), 1u) << testing::ReadFile(env_->log);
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
  const Case cases[] = {
      {"Event", "", "unexpected end of input"},
      {"Event", "{\"table\":", "parse error"},
      {"Event", "null", "type must be object"},
      {"Event", json{{"table", kTable}, {"id", kRecord}, {"eventId", "e"}, {"time", "soon"}}.dump(),
       "type must be number"},
      {"Event", json{{"table", kTable}, {"id", kRecord}, {"eventId", "e"}, {"time", 1.5}}.dump(), "whole number"},
      {"Event", json{{"table", 7}}.dump(), "type must be string"},
      {"Event", json{{"table", "no-such-table"}, {"id", kRecord}, {"eventId", "e"}}.dump(), "工作表不存在"},
      {"Event", json{{"id", kRecord}, {"eventId", "e"}}.dump(), "id为空"},
      {"CommandLog", "", "unexpected end of input"},
      {"CommandLog", "[1]", "type must be object"},
      {"CommandLog", json{{"serialNo", 5}}.dump(), "type must be string"},
      {"CommandLog", json{{"serialNo", "S"}, {"time", "now"}}.dump(), "type must be number"},
  };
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
