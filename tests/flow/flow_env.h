// Flow triggering against the platform simulator (flow store, flow engine, tables and
// records) registered in a real etcd, with real Redis servers (one server and a cluster).
//
// The simulator's data set (Fixture) holds two tables and three records; every test works in
// a project of its own, whose flows carry that project under "_project" so that no test sees
// another's flows, and whose Redis keys and cache entries are its own.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apiclient/data_aquisition.h"
#include "internal/flow_platform.h"
#include "service/flow/trigger.h"
#include "service/redisdb/redisdb.h"
#include "service/timex/timex.h"
#include "tests/support/platform_sim.h"
#include "tests/support/simulated_platform.h"
#include "tests/support/redis_server.h"

namespace tavren::flow::testing {

using nlohmann::json;
namespace support = ::tavren::testing;

// Times in these tests are read and written in this zone.
inline const bool kZone = [] {
  ::setenv("TZ", "Asia/Shanghai", 1);
  ::tzset();
  return true;
}();

inline const json kDefinition = json::array({{{"id", "node-1"}, {"type", "start"}}});

// A published flow of a project with the given settings (and any other keys).
inline json Flow(const std::string& project, const std::string& id, const std::string& type, json settings,
                 json extra = json::object()) {
  json f{{"_project", project},   {"id", id},
         {"type", type},          {"status", "published"},
         {"publishFlow", kDefinition}, {"settings", std::move(settings)}};
  f.update(extra);
  return f;
}
inline json CmdFlow(const std::string& project, const std::string& id, json settings, json extra = json::object()) {
  return Flow(project, id, kCmdFlowType, std::move(settings), std::move(extra));
}
inline json EventFlow(const std::string& project, const std::string& id, json settings,
                      json extra = json::object()) {
  return Flow(project, id, kDriverEventFlowType, std::move(settings), std::move(extra));
}

// Settings of an instruction flow on table t1 waiting for `status` of the command "start".
inline json OnStart(const std::string& status, json extra = json::object()) {
  json s{{"table", {{"id", "t1"}}}, {"cmdStatus", status}, {"command", json::array({{{"name", "start"}}})}};
  s.update(extra);
  return s;
}

// Tables and records every project sees. Record r1 was checked today (for relative filters).
inline json BaseFixture() {
  const std::string today = timex::FormatLocal(timex::Now());
  return json{
      {"tables", json::array({
                     {{"id", "t1"},
                      {"name", "水泵"},
                      {"schema",
                       {{"properties",
                         {{"name", {{"type", "string"}}},
                          {"dept", {{"type", "array"}, {"relateTo", "Department"}}},
                          {"checked", {{"type", "string"}, {"format", "date-time"}}}}}}}},
                     {{"id", "t2"}, {"name", "风机"}},
                 })},
      {"records",
       {{"t1", json::array({{{"id", "r1"}, {"name", "泵1"}, {"dept", {"d1", "d2"}}, {"checked", today}},
                            {{"id", "r2"}, {"name", "泵2"}, {"dept", json::array()}}})},
        {"t2", json::array({{{"id", "r3"}, {"name", "风机1"}}})}}},
      {"flows", json::array()},
      {"answers", json::array()},
  };
}

// Everything a test file adds to the data set: its flows and fixture answers.
struct FixturePart {
  std::vector<json> flows;
  std::vector<json> answers;
};
// The parts, registered by the test files before the environment starts.
inline std::vector<std::function<FixturePart()>>& FixtureParts() {
  static std::vector<std::function<FixturePart()>> parts;
  return parts;
}
inline bool AddFixturePart(std::function<FixturePart()> part) {
  FixtureParts().push_back(std::move(part));
  return true;
}

// etcd, the simulator, the platform client and Redis, shared by every test of the process.
class Env {
 public:
  static Env& Get() {
    static Env env;
    return env;
  }

  const support::PlatformSim& sim() const { return platform_->sim(); }
  const std::shared_ptr<apiclient::Client>& platform() const { return platform_->client(); }
  // Flow triggering's view of the simulator, through the service's adapter.
  flow::Platform flow_platform() const { return internal::FlowPlatform::Over(cache_cli_, platform()); }

  // A Redis client of the single server or of the cluster (started on first use).
  std::shared_ptr<redisdb::Client> Redis(bool cluster) {
    auto& slot = cluster ? cluster_client_ : single_client_;
    if (!slot) {
      config::RedisConfig c;
      if (cluster) {
        if (!cluster_) cluster_ = std::make_unique<support::RedisCluster>();
        c.Type = "cluster";
        c.Addrs = cluster_->addresses();
      } else {
        c.Addrs = {single_.address()};
      }
      auto [client, cleanup, err] = redisdb::NewRedisDB(c);
      if (err) throw std::runtime_error("redis client: " + err.Text());
      slot = client;
      cleanups_.push_back(cleanup);
    }
    return slot;
  }

  // A flow trigger with fresh caches over the shared clients.
  std::unique_ptr<Trigger> NewTrigger(bool cluster = false, timex::Clock clock = {}) {
    return std::make_unique<Trigger>(Redis(cluster), flow_platform(), TriggerOptions{.Clock = std::move(clock)});
  }

  // The calls of `method` the simulator received for `project`.
  int Calls(const std::string& method, const std::string& project) const {
    int n = 0;
    for (const auto& call : sim().Calls(method)) {
      if (call["metadata"].value("x-request-project", "") == project) ++n;
    }
    return n;
  }

 private:
  Env() {
    json fixture = BaseFixture();
    for (const auto& part : FixtureParts()) {
      FixturePart p = part();
      for (auto& f : p.flows) fixture["flows"].push_back(std::move(f));
      for (auto& a : p.answers) fixture["answers"].push_back(std::move(a));
    }
    platform_ = std::make_unique<support::SimulatedPlatform>(support::SimulatedPlatform::Options{.fixture = fixture, .ak = "ak", .sk = "sk"});
    cache_cli_ = std::make_shared<apiclient::DataAquisitionClient>(platform_->client());
  }
  ~Env() {
    single_client_.reset();
    cluster_client_.reset();
    for (auto it = cleanups_.rbegin(); it != cleanups_.rend(); ++it) (*it)();
  }

  support::RedisServer single_;
  std::unique_ptr<support::RedisCluster> cluster_;
  std::unique_ptr<support::SimulatedPlatform> platform_;
  std::shared_ptr<apiclient::DataAquisitionClient> cache_cli_;
  std::shared_ptr<redisdb::Client> single_client_, cluster_client_;
  std::vector<std::function<void()>> cleanups_;
};

// The flows started for `project` (simulator's start log), in start order.
inline json Starts(const std::string& project) { return Env::Get().sim().Starts(project); }
inline std::vector<std::string> StartedFlows(const std::string& project, std::size_t from = 0) {
  std::vector<std::string> ids;
  const json starts = Starts(project);
  for (std::size_t i = from; i < starts.size(); ++i) ids.push_back(starts[i]["flow"].get<std::string>());
  return ids;
}

// An instruction event payload as commands build it.
inline json CmdPayload(const std::string& record, const std::string& status, const std::string& command = "start",
                       const std::string& table = "t1") {
  return json{{"tableDataId", record},
              {"tableId", table},
              {"command", {{"name", command}, {"table", table}, {"tableData", record}, {"params", json::object()}}},
              {"cmdStatus", status}};
}

}  // namespace tavren::flow::testing
