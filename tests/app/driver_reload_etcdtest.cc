// Configuration push and table sharing in the started `driver` program: SDK drivers connect
// over real gRPC, the platform simulator serves the groups' tables and records, instances
// live in SQLite. Covers the reload route, the reloads of the start stream (with their
// deadline), scheduled auto reload and the size limit of a pushed configuration.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "apiclient/new_client.h"
#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/etcd/etcd.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/opened_store.h"
#include "tests/support/instances.h"
#include "tests/support/prometheus.h"
#include "tests/support/service_environment.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kProject = "p1";
constexpr const char* kOtherProject = "p2";
constexpr const char* kQueryTables = "/core.TableSchemaService/QueryDeviceByDriverAndGroup";
constexpr auto kWait = 20s;
constexpr int kReloadTimeoutSeconds = 2;  // Service.Timeout of the started program
constexpr int kStormProcesses = 8;        // processes of the cluster group "g-storm", one table each

json Device(const std::string& group, json settings, json tags = json::array(), json events = json::array()) {
  return {{"driver", "modbus"}, {"groupId", group},          {"settings", std::move(settings)},
          {"tags", std::move(tags)}, {"commands", json::array()}, {"events", std::move(events)}};
}
json Record(const std::string& id, json device, bool off = false) {
  return {{"id", id}, {"name", "rec " + id}, {"off", off}, {"_settings", {{"device", std::move(device)}}}};
}

// Five tables T1..T5 of group "g-share" (T1 also has a record that is off), table TA of the
// auto-reloaded group "g-auto", table TB of "g-big" whose record is larger than the
// program's gRPC message limit of 1 MiB, and tables S0..S7 of the cluster group "g-storm".
json Fixture() {
  json tables = json::array(), records = json::object();
  for (int i = 1; i <= 5; ++i) {
    const std::string id = "T" + std::to_string(i);
    tables.push_back({{"id", id}, {"name", id}, {"device", Device("g-share", {{"table", i}})}});
    records[id] = json::array({Record(id + "-r", Device("g-share", {{"slave", i}}))});
  }
  records["T1"].push_back(Record("T1-off", Device("g-share", json::object()), true));
  tables.push_back({{"id", "TA"}, {"name", "TA"}, {"device", Device("g-auto", json::object())}});
  records["TA"] = json::array({Record("RA", Device("g-auto", json::object(), json::array({{{"id", "t1"}, {"value", 1}}}),
                                                   json::array({{{"id", "e1"}}})))});
  tables.push_back({{"id", "TB"}, {"name", "TB"}, {"device", Device("g-big", json::object())}});
  records["TB"] = json::array({Record("RB", Device("g-big", {{"blob", std::string(1200 * 1024, 'x')}}))});
  json storm = json::array();
  for (int i = 0; i < kStormProcesses; ++i) {
    const std::string id = "S" + std::to_string(i);
    tables.push_back({{"id", id}, {"name", id}, {"device", Device("g-storm", json::object())}});
    storm.push_back(id);
  }
  return {{"tables", tables},
          {"records", records},
          {"groups",
           {{{"driver", "modbus"}, {"group", "g-share"}, {"tables", {"T1", "T2", "T3", "T4", "T5"}}},
            {{"driver", "modbus"}, {"group", "g-auto"}, {"tables", {"TA"}}},
            {{"driver", "modbus"}, {"group", "g-big"}, {"tables", {"TB"}}},
            {{"driver", "modbus"}, {"group", "g-storm"}, {"tables", storm}}}}};
}

std::string WriteFixture(const testing::TempDir& dir) {
  std::string path = dir / "platform.json";
  std::ofstream(path) << Fixture().dump();
  return path;
}

// The configurations pushed to each instance, in arrival order.
class Pushes {
 public:
  void Add(const std::string& id, json config) {
    std::lock_guard lock(mu_);
    by_id_[id].push_back(std::move(config));
    cv_.notify_all();
  }
  std::size_t Count(const std::string& id) {
    std::lock_guard lock(mu_);
    return by_id_[id].size();
  }
  // Waits until `id` has received `n` configurations.
  bool WaitFor(const std::string& id, std::size_t n) {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, kWait, [&] { return by_id_[id].size() >= n; });
  }
  json Last(const std::string& id) {
    std::lock_guard lock(mu_);
    auto& list = by_id_[id];
    return list.empty() ? json() : list.back();
  }
  void Clear() {
    std::lock_guard lock(mu_);
    by_id_.clear();
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::map<std::string, std::vector<json>> by_id_;
};

// Holds the answers to configuration pushes while closed; answers them all when opened, and
// later ones at once.
class Gate {
 public:
  void Pass(sdk::Answer answer) {
    {
      std::lock_guard lock(mu_);
      if (!open_) return held_.push_back(std::move(answer));
    }
    answer.Reply(nullptr);
  }
  void Open() {
    std::vector<sdk::Answer> held;
    {
      std::lock_guard lock(mu_);
      open_ = true;
      held.swap(held_);
    }
    for (auto& a : held) a.Reply(nullptr);
  }
  void Close() {
    std::lock_guard lock(mu_);
    open_ = false;
  }

 private:
  std::mutex mu_;
  bool open_ = false;
  std::vector<sdk::Answer> held_;
};

// The ids of the tables of a pushed configuration.
std::vector<std::string> TableIds(const json& config) {
  std::vector<std::string> ids;
  for (const auto& t : config.value("tables", json::array())) ids.push_back(t.value("id", ""));
  return ids;
}

class DriverReload : public ::testing::Test {
 protected:
  struct Env {
    Env() : env({}, WriteFixture(fixtures)), driver(Options()) {}
    testing::DriverProcess::Options Options() const {
      auto o = env.DriverOptions("sqlite3");
      o.extra_settings = {{"service", {{"timeout", kReloadTimeoutSeconds}}}};
      o.extra_app = {{"server", {{"grpc", {{"limit", 1}}}}}};
      return o;
    }
    testing::TempDir fixtures;
    testing::ServiceEnvironment env;
    testing::DriverProcess driver;
    testing::OpenedStore store{driver.options().database};
  };

  static void SetUpTestSuite() {
    env_ = new Env();
    stored_.clear();
  }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }
  void TearDown() override {
    for (auto& c : clients_) c->Stop();
  }

  // Stores (or replaces) an instance of `project`.
  static void Store(entity::DriverInstance r, const std::string& project = kProject) {
    r.CreateTime = timex::Now();
    const auto ctx = Context::Background();
    auto n = stored_.insert(project + "/" + r.ID).second
                 ? entity::SaveRecord(*env_->store, ctx, project, r)
                 : entity::ReplaceRecord(*env_->store, ctx, project, r.ID, r);
    ASSERT_TRUE(n) << n.error().Text();
  }
  static void Delete(const std::string& id, const std::string& project = kProject) {
    ASSERT_FALSE(entity::DeleteRecord<entity::DriverInstance>(*env_->store, Context::Background(), project, id));
    stored_.erase(project + "/" + id);
  }
  static entity::DriverInstance Instance(const std::string& id, const std::string& run_mode, const std::string& group,
                                         const std::string& distributed = "average", json device = json::object()) {
    auto r = testing::Instance(id, "instance " + id, "modbus", run_mode, group);
    r.Distributed = distributed;
    r.Disable = false;
    r.Device = device.dump();
    return r;
  }

  // How a driver answers its configurations: at once, with a refusal, never, or once
  // `gate_` is open.
  enum class Starts { kAccept, kRefuse, kIgnore, kGate };

  // Connects an SDK driver as instance `id` of driver type `type`; start requests are
  // recorded in `pushes` and answered as `starts` says.
  sdk::DriverClient& Connect(const std::string& id, const std::string& type = "modbus",
                             Starts starts = Starts::kAccept, const std::string& project = kProject) {
    sdk::Options o;
    o.target = env_->driver.grpc_target();
    o.identity = {project, type, type + "-driver", id};
    o.heartbeat_interval = 0ms;
    o.handler = [this, id, starts](const sdk::Request& req, sdk::Answer answer) {
      if (req.kind != sdk::Kind::kStart) return (void)answer.Fail(501, "not served");
      if (starts == Starts::kIgnore) return;  // the answer never comes
      pushes_.Add(id, json::parse(req.payload));
      if (starts == Starts::kRefuse) return (void)answer.Fail(500, "boom from " + id);
      if (starts == Starts::kGate) return gate_.Pass(std::move(answer));
      answer.Reply(nullptr);
    };
    clients_.push_back(std::make_unique<sdk::DriverClient>(o));
    clients_.back()->Start();
    EXPECT_TRUE(clients_.back()->WaitReady(kWait)) << env_->driver.Log();
    return *clients_.back();
  }

  static testing::HttpResponse ReloadRoute(const std::string& group, const std::string& project = kProject) {
    return env_->driver.Fetch("POST", "/driver/driver/" + group + "/change/config",
                              {{"x-request-project", project}, {"Authorization", "Bearer " + testing::MintToken({.project = project})}});
  }
  static json Body(const testing::HttpResponse& r) { return json::parse(r.body, nullptr, false); }

  // How often the platform has been asked for the tables of `group`.
  static std::size_t TableQueries(const std::string& group) {
    std::size_t n = 0;
    for (const auto& call : env_->env.platform.Calls(kQueryTables))
      if (call["request"].value("group", "") == group) ++n;
    return n;
  }
  // Waits until the platform has been asked for the tables of `group` `n` times more than
  // `before`; false when `timeout` passes first.
  static bool WaitForTableQueries(const std::string& group, std::size_t before, std::size_t n,
                                  std::chrono::milliseconds timeout = kWait) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (TableQueries(group) < before + n) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(50ms);  // the simulator offers no way to be woken
    }
    return true;
  }

  // Reload requests the program has finished: each reload it ran (driver_reloads_total)
  // and each request answered by a reload another request had asked for
  // (driver_reloads_coalesced_total).
  static double FinishedReloadRequests() {
    const auto scrape = env_->driver.Fetch("GET", "/driver/metrics").body;
    return testing::SampleSum(scrape, "driver_reloads_total") +
           testing::SampleSum(scrape, "driver_reloads_coalesced_total");
  }
  // Waits until the program has finished `n` reload requests.
  static bool WaitForReloadRequests(double n) {
    auto deadline = std::chrono::steady_clock::now() + kWait;
    while (FinishedReloadRequests() < n) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(50ms);  // metrics offer no way to be woken
    }
    return true;
  }

  static Env* env_;
  static inline std::set<std::string> stored_;  // "<project>/<instance id>" stored so far
  Gate gate_;
  Pushes pushes_;
  std::vector<std::unique_ptr<sdk::DriverClient>> clients_;
};

DriverReload::Env* DriverReload::env_ = nullptr;

TEST_F(DriverReload, SharesTablesOutAmongTheClustersConnectedProcesses) {
  const json cluster_device = Device("g-share", {{"host", "10.0.0.1"}});
  // Connected while "customized": the reloads of the connections push nothing, so every
  // push below comes from the route.
  Store(Instance("c1", "cluster", "g-share", "customized", cluster_device));
  Store(Instance("n1", "node", "g-share", "", Device("g-share", {{"own", true}})));
  Store(Instance("n2", "node", "g-share"));
  const double requests = FinishedReloadRequests();
  for (const char* id : {"c1", "n1", "n2"}) Connect(id);
  // Once the connections' reload requests are answered, none can see the modes set below.
  ASSERT_TRUE(WaitForReloadRequests(requests + 3));

  using Ids = std::vector<std::string>;
  const Ids all{"T1", "T2", "T3", "T4", "T5"};
  struct Case {
    std::string distributed;
    bool n1_disabled;
    std::map<std::string, Ids> tables;  // instance → tables pushed; absent: nothing pushed
  };
  const Case cases[] = {
      {"average", false, {{"c1", {"T1"}}, {"n1", {"T2"}}, {"n2", {"T3", "T4", "T5"}}}},
      {"all", false, {{"c1", all}, {"n1", all}, {"n2", all}}},
      {"customized", false, {}},
      {"average", true, {{"c1", {"T1", "T2"}}, {"n1", {}}, {"n2", {"T3", "T4", "T5"}}}},
      {"all", true, {{"c1", all}, {"n1", {}}, {"n2", all}}},
      {"customized", true, {{"n1", {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distributed + (c.n1_disabled ? ", n1 disabled" : ""));
    Store(Instance("c1", "cluster", "g-share", c.distributed, cluster_device));
    auto n1 = Instance("n1", "node", "g-share", "", Device("g-share", {{"own", true}}));
    n1.Disable = c.n1_disabled;
    Store(n1);
    pushes_.Clear();

    auto answer = ReloadRoute("g-share");
    ASSERT_EQ(answer.status, 200) << answer.body;
    for (const char* id : {"c1", "n1", "n2"}) {
      SCOPED_TRACE(id);
      auto expected = c.tables.find(id);
      if (expected == c.tables.end()) {
        EXPECT_EQ(pushes_.Count(id), 0u);
        continue;
      }
      ASSERT_EQ(pushes_.Count(id), 1u) << "the route answers once every push is answered";
      const json config = pushes_.Last(id);
      EXPECT_EQ(TableIds(config), expected->second);
      EXPECT_EQ(config["id"], id);
      EXPECT_EQ(config["driverType"], "modbus");
      EXPECT_EQ(config["device"], cluster_device) << "the group's settings, not the node's own";
      for (const auto& t : config["tables"])
        for (const auto& r : t["devices"]) EXPECT_NE(r["id"], "T1-off") << "records that are off stay home";
    }
  }
}

TEST_F(DriverReload, RefusedReloadsAnswerTheirNumberedErrors) {
  Store(Instance("lonely", "one", "g-none"));
  auto bad_cron = Instance("cron5", "one", "g-cron");
  bad_cron.AutoReload = json{{"enable", true}, {"cronExpression", "0 2 * * *"}}.dump();
  Store(bad_cron);
  Store(Instance("big", "one", "g-big"));
  Connect("big");
  // One refuses its configuration, one never answers: the refusal ends the reload and
  // withdraws the other push.
  Store(Instance("refuser", "cluster", "g-half"));
  Store(Instance("silent", "node", "g-half"));
  Connect("refuser", "half-type", Starts::kRefuse);
  Connect("silent", "half-type", Starts::kIgnore);

  struct Case {
    std::string group;
    int code;
    std::vector<std::string> message_parts;
  };
  const Case cases[] = {
      {"g-unknown", 130030027, {"未查到对应的驱动实例"}},
      {"g-none", 130010014, {"查询的可用驱动实例列表都为空"}},
      {"g-cron", 130010050, {"expected exactly 6 fields"}},
      {"g-big", 130010031, {"执行实例 big 重载错误", "larger than max", "1048576"}},
      {"g-half", 130010031, {"执行实例 refuser 重载错误", "boom from refuser"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    auto answer = ReloadRoute(c.group);
    EXPECT_EQ(answer.status, 400) << answer.body;
    EXPECT_EQ(Body(answer)["code"], c.code) << answer.body;
    for (const auto& part : c.message_parts) EXPECT_THAT(answer.body, HasSubstr(part));
  }
  EXPECT_EQ(pushes_.Count("big"), 0u) << "too large to send";
}

TEST_F(DriverReload, StartStreamReloadsHaveADeadlineAndLeaveAStartErrorForTheDrivers) {
  auto mute_instance = Instance("mute", "one", "g-mute");
  mute_instance.DriverType = "mute-type";  // its errors reach the drivers of its type only
  Store(mute_instance);
  // A driver of the same type in another project hears nothing of this project's reloads.
  auto elsewhere_instance = Instance("mute-elsewhere", "one", "g-mute");
  elsewhere_instance.DriverType = "mute-type";
  Store(elsewhere_instance, kOtherProject);
  auto& elsewhere = Connect("mute-elsewhere", "mute-type", Starts::kAccept, kOtherProject);
  auto& mute = Connect("mute", "mute-type", Starts::kIgnore);
  // The reload of the connection waits for the push until Service.Timeout, then fails; the
  // failure waits for the driver's next heartbeat.
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  std::vector<driver::Error> errors;
  while (errors.empty() && std::chrono::steady_clock::now() < deadline) {
    auto health = mute.HealthCheck();
    ASSERT_TRUE(health) << health.error().Text();
    errors.assign(health->errors().begin(), health->errors().end());
    if (errors.empty()) std::this_thread::sleep_for(200ms);  // nothing to be woken by
  }
  ASSERT_EQ(errors.size(), 1u) << env_->driver.Log();
  EXPECT_EQ(errors[0].code(), driver::Error::Start);
  EXPECT_THAT(errors[0].message(), HasSubstr("发送grpc请求响应超时"));
  EXPECT_THAT(env_->driver.Log(), HasSubstr("start steam conn mute,reload数据错误"));
  auto other = elsewhere.HealthCheck();
  ASSERT_TRUE(other) << other.error().Text();
  EXPECT_EQ(other->errors_size(), 0) << other->DebugString();
}

// An instance saved without device settings still reloads with auto reload on: its settings
// are empty.
TEST_F(DriverReload, AnInstanceWithoutDeviceSettingsReloadsWithAutoReloadOn) {
  auto bare = Instance("bare", "one", "g-bare");
  bare.Device = "";
  bare.AutoReload = json{{"enable", true}, {"cronExpression", "0 0 0 1 1 *"}}.dump();
  Store(bare);
  Connect("bare");
  ASSERT_TRUE(pushes_.WaitFor("bare", 1)) << "the connection's own reload\n" << env_->driver.Log();
  auto answer = ReloadRoute("g-bare");
  EXPECT_EQ(answer.status, 200) << answer.body;
  EXPECT_TRUE(pushes_.WaitFor("bare", 2));
}

TEST_F(DriverReload, AutoReloadPushesOnceWhenATagChangesAndNotForEvents) {
  auto auto_instance = Instance("auto", "one", "g-auto");
  auto_instance.AutoReload = json{{"enable", true}, {"cronExpression", "* * * * * *"}}.dump();
  Store(auto_instance);
  Connect("auto");
  ASSERT_TRUE(pushes_.WaitFor("auto", 1)) << "the connection's own reload";

  config::EtcdConfig etcd_settings;
  etcd_settings.Endpoints = {env_->env.etcd.endpoint()};
  etcd_settings.DialTimeout = 5;
  auto [etcd, etcd_cleanup, etcd_err] = etcd::New(etcd_settings);
  ASSERT_FALSE(etcd_err) << etcd_err.Text();
  config::APIConfig api_settings;
  api_settings.Type = "tenant";
  api_settings.AK = "ak";
  api_settings.SK = "sk";
  auto [platform, platform_cleanup, platform_err] = apiclient::NewClient(etcd, api_settings);
  ASSERT_FALSE(platform_err) << platform_err.Text();
  auto set_record = [&](json tags, json events) {
    auto r = platform->UpdateTableData(Context::Background(), kProject, "TA", "RA",
                                       {{"_settings", {{"device", Device("g-auto", json::object(), tags, events)}}}});
    ASSERT_TRUE(r) << r.error().Text();
  };
  const json events = json::array({{{"id", "e1"}}});

  set_record(json::array({{{"id", "t1"}, {"value", 2}}}), events);
  ASSERT_TRUE(pushes_.WaitFor("auto", 2)) << env_->driver.Log();
  EXPECT_EQ(TableIds(pushes_.Last("auto")), std::vector<std::string>{"TA"});
  EXPECT_EQ(pushes_.Last("auto")["tables"][0]["devices"][0]["device"]["tags"][0]["value"], 2);
  // Two more runs find nothing new.
  ASSERT_TRUE(WaitForTableQueries("g-auto", TableQueries("g-auto"), 2));
  EXPECT_EQ(pushes_.Count("auto"), 2u);

  set_record(json::array({{{"id", "t1"}, {"value", 2}}}), json::array({{{"id", "e2"}}}));
  ASSERT_TRUE(WaitForTableQueries("g-auto", TableQueries("g-auto"), 2));
  EXPECT_EQ(pushes_.Count("auto"), 2u) << "events are not the drivers' settings";

  // Auto reload off: the next reload removes the job.
  auto_instance.AutoReload = json{{"enable", false}, {"cronExpression", "* * * * * *"}}.dump();
  Store(auto_instance);
  ASSERT_EQ(ReloadRoute("g-auto").status, 200);
  set_record(json::array({{{"id", "t1"}, {"value", 3}}}), events);
  EXPECT_FALSE(WaitForTableQueries("g-auto", TableQueries("g-auto"), 1, 3s)) << "no job asks any more";
  EXPECT_EQ(pushes_.Count("auto"), 3u) << "only the route's push";
  platform_cleanup();
  etcd_cleanup();
}

// A group id names a group within its project: the same id in two projects makes two groups,
// each with its own job. A job whose group has been deleted removes itself.
TEST_F(DriverReload, AutoReloadJobsBelongToTheirProjectAndEndWithTheirGroup) {
  const json every_second = {{"enable", true}, {"cronExpression", "* * * * * *"}};
  for (const char* project : {kProject, kOtherProject}) {
    auto twin = Instance(std::string("twin-") + project, "one", "g-twin");
    twin.AutoReload = every_second.dump();
    Store(twin, project);
    // Nothing is connected: the reload fails at the push, once it has scheduled the job.
    auto answer = ReloadRoute("g-twin", project);
    ASSERT_EQ(Body(answer)["code"], 130010014) << answer.body;
  }
  const auto& program = env_->driver;
  auto fired = [](const std::string& project) { return "定时重载项目: " + project + ", 实例: g-twin"; };
  // How often the job of `project` has fired, once that is `more` times more than now.
  auto runs = [&](const std::string& project, std::size_t more = 0) {
    return program.AwaitLog(fired(project), program.AwaitLog(fired(project), 0, 0ms) + more);
  };
  for (const char* project : {kProject, kOtherProject}) {
    const auto before = runs(project);
    EXPECT_GE(runs(project, 2), before + 2) << project << "'s job fires\n" << program.Log();
  }

  Delete("twin-p1");
  EXPECT_EQ(program.AwaitLog(fired(kProject) + " 实例组已删除,定时重载已移除"), 1u) << program.Log();
  const auto p1_runs = runs(kProject);
  runs(kOtherProject, 2);
  EXPECT_EQ(runs(kProject), p1_runs) << "p1's job has gone while p2's fired twice more";
  EXPECT_EQ(program.AwaitLog("实例组已删除", 0, 0ms), 1u) << "removed once";
  Delete("twin-p2", kOtherProject);
}

// A fresh program for each suite of this kind, so that its reload figures count the suite's
// own reloads alone.
class ReloadStorm : public DriverReload {};

// Every process of a cluster that connects or goes asks for a reload of the whole group,
// which pushes to every connected process. Reloads of one group take turns, and the requests
// made while one runs are answered together by the next: a cluster connecting or
// reconnecting at once costs a few reloads and a few pushes per process, not one reload per
// connection with a push to every process each.
TEST_F(ReloadStorm, AClusterConnectingAtOnceSharesAFewReloads) {
  std::vector<std::string> ids;
  for (int i = 0; i < kStormProcesses; ++i) {
    ids.push_back("s" + std::to_string(i));
    Store(Instance(ids.back(), i == 0 ? "cluster" : "node", "g-storm"));
  }
  double requests = 0;  // reload requests made so far: one per start stream connected or ended
  // Each phase: the processes connect while the first push waits for the gate, which then
  // opens; every process ends with its own table, one each ("average").
  auto settle = [&](const char* phase, std::size_t queries_before, std::size_t max_reloads) {
    SCOPED_TRACE(phase);
    gate_.Open();
    ASSERT_TRUE(WaitForReloadRequests(requests)) << env_->driver.Log();
    const auto reloads = TableQueries("g-storm") - queries_before;
    EXPECT_LE(reloads, max_reloads) << "reloads run";
    RecordProperty(std::string(phase) + "_reloads", static_cast<int>(reloads));
    std::size_t total = 0;
    for (int i = 0; i < kStormProcesses; ++i) {
      SCOPED_TRACE(ids[i]);
      total += pushes_.Count(ids[i]);
      EXPECT_LE(pushes_.Count(ids[i]), 3u);
      EXPECT_EQ(TableIds(pushes_.Last(ids[i])), std::vector<std::string>{"S" + std::to_string(i)});
    }
    RecordProperty(std::string(phase) + "_pushes", static_cast<int>(total));
  };

  for (const auto& id : ids) Connect(id, "modbus", Starts::kGate);
  requests += kStormProcesses;
  settle("connect", 0, 3);

  // All go at once, then all come back. The processes going are served as they go (a push
  // to a process that has gone fails at once and ends its reload), so their reloads may
  // take up to one turn each; what is bounded is what the processes coming back receive.
  const auto queries = TableQueries("g-storm");
  {
    std::vector<std::thread> stops;
    for (auto& c : clients_) stops.emplace_back([&c] { c->Stop(); });
    for (auto& t : stops) t.join();
  }
  clients_.clear();
  gate_.Close();
  pushes_.Clear();  // a stopped process is no longer registered: nothing is pushed to it
  for (const auto& id : ids) Connect(id, "modbus", Starts::kGate);
  requests += 2 * kStormProcesses;
  settle("reconnect", queries, kStormProcesses + 3);
}

}  // namespace
}  // namespace tavren
