// The started `driver` program with a driver connected and serving a table, for the command
// and tag-write tests: Redis, etcd, platform-sim with the tables below, a database of the
// test's kind opened by the test too, an instance of the table's group stored there, and an
// SDK driver of that instance whose answers the test chooses.
#pragma once

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/sqlstore/sqlstore.h"
#include "service/timex/timex.h"
#include "tests/support/instances.h"
#include "tests/support/opened_store.h"
#include "tests/support/service_environment.h"
#include "tests/support/token.h"

namespace tavren::testing {

inline constexpr const char* kTable = "650000000000000000000001";     // served by the driver
inline constexpr const char* kIdleTable = "650000000000000000000002";  // served by nobody
inline constexpr const char* kRecord = "650000000000000000000101";
inline constexpr const char* kGroup = "650000000000000000000a01";
inline constexpr const char* kInstance = "650000000000000000000e01";
inline constexpr const char* kUser = "650000000000000000000u01";

// The tables: kTable's commands cover the number rules and a parameter script; its record
// has a command and a tag of its own beside ones of the same names as the table's.
inline nlohmann::json CommandPlatformFixture() {
  using nlohmann::json;
  const json scale = {{"minValue", 0}, {"maxValue", 100}, {"minRaw", 0}, {"maxRaw", 4000}};
  const json commands = json::array({
      {{"name", "scale"}, {"form", {{{"type", "number"}, {"tagValue", scale}}}}},
      {{"name", "clamp"}, {"form", {{{"type", "number"}, {"tagValue", {{"minValue", 0}, {"maxValue", 10}}}}}}},
      {{"name", "fixed0"}, {"form", {{{"type", "number"}, {"fixed", 0}}}}},
      {{"name", "fixed1"}, {"form", {{{"type", "number"}, {"fixed", 1}}}}},
      {{"name", "unit"},
       {"form", {{{"type", "number"}, {"tagValue", {{"minValue", 0}, {"maxValue", 100}, {"minRaw", 0}, {"maxRaw", 1}}}}}}},
      {{"name", "second"}, {"form", {{{"type", "text"}}, {{"type", "number"}, {"fixed", 0}}}}},
      {{"name", "double"}, {"paramsScript", "function handler(v) { return v * 2; }"}},
      {{"name", "broken"}, {"paramsScript", "function handler(v) { throw new Error('no'); }"}},
      {{"name", "start"}, {"address", "table"}},
      {{"name", "preset"}, {"params", {{"speed", 5}}}},
  });
  const json record_device = {{"driver", "modbus"},
                              {"groupId", kGroup},
                              {"commands", {{{"name", "start"}, {"address", "record"}}, {{"name", "stop"}, {"address", "coil 3"}}}},
                              {"tags", {{{"id", "setpoint"}, {"address", "record"}}, {{"id", "valve"}, {"address", "coil 4"}}}}};
  return {
      {"tables",
       {{{"id", kTable},
         {"name", "泵"},
         {"device",
          {{"driver", "modbus"},
           {"groupId", kGroup},
           {"commands", commands},
           {"tags", {{{"id", "setpoint"}, {"address", "40001"}}}}}}},
        {{"id", kIdleTable},
         {"name", "阀"},
         {"device", {{"driver", "modbus"}, {"groupId", "650000000000000000000a09"}, {"commands", commands}}}}}},
      {"records",
       {{kTable, {{{"id", kRecord}, {"name", "1号泵"}, {"_settings", {{"device", record_device}}}}}},
        {kIdleTable, {{{"id", kRecord}, {"name", "1号阀"}}}}}},
      {"users", {{{"id", kUser}, {"name", "admin"}}}},
      {"depts", json::array()},
      {"systemVariables", json::array()},
      {"flows", json::array()},
      {"groups", json::array()},
      {"answers", json::array()},
  };
}

// What the connected driver does with run and write-tag requests; the default answers
// {"code": 200, "result": {"received": <the sent definition>}}.
using RunBehaviour = std::function<void(const sdk::Request&, const sdk::Answer&)>;

class CommandProgram {
 public:
  // `settings`: merged into the program's settings ({"service": {...}}); `platform`: the
  // platform-sim fixture.
  CommandProgram(const std::string& db_kind, nlohmann::json settings = nlohmann::json::object(),
                 const nlohmann::json& platform = CommandPlatformFixture())
      : env_("", WriteFixture(platform)), project_("cmd_" + std::to_string(::getpid())) {
    auto options = env_.DriverOptions(db_kind);
    options.extra_settings = std::move(settings);
    program_ = std::make_unique<DriverProcess>(options);
    db_ = std::make_unique<OpenedStore>(options.database);
    auto instance = Instance(kInstance, "pump-driver", "modbus", "one", kGroup);
    instance.CreateTime = timex::Now();
    if (auto n = entity::SaveRecord(db(), Context::Background(), project_, instance); !n) {
      throw std::runtime_error("instance: " + n.error().Text());
    }
  }
  ~CommandProgram() {
    driver_.reset();
    db_.reset();
  }

  // Connects the driver and waits until the service has pushed it its configuration (the
  // table is routed to it from then on).
  void ConnectDriver() {
    sdk::Options o;
    o.target = program_->grpc_target();
    o.identity = {project_, "modbus", "pump-driver", kInstance};
    o.heartbeat_interval = std::chrono::milliseconds(0);
    o.handler = [this](const sdk::Request& r, sdk::Answer a) { Handle(r, std::move(a)); };
    driver_ = std::make_unique<sdk::DriverClient>(o);
    driver_->Start();
    std::unique_lock lock(mu_);
    if (!cv_.wait_for(lock, std::chrono::seconds(30), [&] { return configured_; })) {
      throw std::runtime_error("the driver received no configuration:\n" + program_->Log());
    }
  }
  void DisconnectDriver() { driver_.reset(); }
  // The connected driver (ConnectDriver first), for its reports.
  sdk::DriverClient& driver() { return *driver_; }

  void SetBehaviour(RunBehaviour b) {
    std::lock_guard lock(mu_);
    behaviour_ = std::move(b);
  }
  // Run and write-tag requests received so far.
  std::vector<sdk::Request> Received() {
    std::lock_guard lock(mu_);
    return received_;
  }
  void Forget() {
    std::lock_guard lock(mu_);
    received_.clear();
  }

  // A request of the test's user in the test's project.
  HttpResponse Request(const std::string& method, const std::string& target, const std::string& body = {},
                       HeaderList headers = {}) {
    TokenSpec spec;
    spec.project = project_;
    spec.subject = kUser;
    headers.emplace_back("x-request-project", project_);
    headers.emplace_back("Authorization", "Bearer " + MintToken(spec));
    if (!body.empty()) headers.emplace_back("Content-Type", "application/json");
    return program_->Fetch(method, target, headers, body);
  }
  HttpResponse Post(const std::string& target, const nlohmann::json& body, HeaderList headers = {}) {
    return Request("POST", target, body.dump(), std::move(headers));
  }

  template <class R>
  std::vector<R> Stored(const nlohmann::json& filter = nlohmann::json::object()) {
    sqlstore::QueryOption q;
    q.filter = filter;
    auto found = entity::FindRecords<R>(db(), Context::Background(), project_, q);
    EXPECT_TRUE(found) << found.error().Text();
    return found ? found->first : std::vector<R>();
  }
  // The platform operation log entries written since the last call.
  nlohmann::json TakePlatformLogs() {
    auto calls = env_.platform.Calls("/core.LogService/Create");
    env_.platform.ResetCalls();
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : calls) out.push_back(c["request"]["data"]);
    return out;
  }

  const std::string& project() const { return project_; }
  DriverProcess& program() { return *program_; }
  ServiceEnvironment& env() { return env_; }
  sqlstore::Client& db() { return **db_; }

 private:
  std::string WriteFixture(const nlohmann::json& platform) {
    const std::string path = dir_ / "platform.json";
    std::ofstream(path) << platform.dump(2);
    return path;
  }
  void Handle(const sdk::Request& r, sdk::Answer a) {
    RunBehaviour b;
    {
      std::lock_guard lock(mu_);
      if (r.kind == sdk::Kind::kStart) {
        configured_ = true;
        cv_.notify_all();
      }
      if (r.kind == sdk::Kind::kRun || r.kind == sdk::Kind::kWriteTag) received_.push_back(r);
      b = behaviour_;
    }
    if (r.kind != sdk::Kind::kRun && r.kind != sdk::Kind::kWriteTag) {
      a.Reply(nullptr);
      return;
    }
    if (b) return b(r, a);
    a.Reply({{"received", nlohmann::json::parse(r.payload)}});
  }

  TempDir dir_;
  ServiceEnvironment env_;
  std::string project_;
  std::unique_ptr<DriverProcess> program_;
  std::unique_ptr<OpenedStore> db_;
  std::unique_ptr<sdk::DriverClient> driver_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool configured_ = false;
  RunBehaviour behaviour_;
  std::vector<sdk::Request> received_;
};

}  // namespace tavren::testing
