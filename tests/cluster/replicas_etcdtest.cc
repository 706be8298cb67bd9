// Three started `driver` programs on one PostgreSQL, Redis and etcd acting as one service,
// with SDK drivers spread over them: every driver is reached through every replica, lists
// show every replica's drivers, and a replica killed with SIGKILL while requests run never
// answers success for a request that did not reach a driver; its drivers are served again
// as soon as they reconnect to another replica. A cluster group whose processes sit on
// different replicas is reloaded as one, with one routing map read the same by every replica.
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver.grpc.pb.h"
#include "internal/grpc/metadata/metadata.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/etcd/etcd.h"
#include "tests/support/instances.h"
#include "tests/support/opened_store.h"
#include "tests/support/replicas.h"
#include "tests/support/token.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr std::size_t kDrivers = 6;
constexpr auto kWait = 30s;

std::string InstanceId(std::size_t i) { return fmt::format("6500000000000000000c0e{:02}", i); }
std::string GroupId(std::size_t i) { return fmt::format("6500000000000000000c0a{:02}", i); }
// Driver 0 is the only one of its type: its schema lives on one replica.
std::string TypeOf(std::size_t i) { return i == 0 ? "opcua" : "modbus"; }

// The drivers' side: which debug payloads each driver received.
class Fleet {
 public:
  explicit Fleet(std::string project) : project_(std::move(project)) {}

  // Connects driver `i` to `target` (replacing its client) and waits until it is registered.
  void Connect(std::size_t i, const std::string& target) {
    sdk::Options o;
    o.target = target;
    o.identity = {project_, TypeOf(i), "driver-" + std::to_string(i), InstanceId(i)};
    o.heartbeat_interval = 0ms;
    o.backoff_initial = 50ms;
    o.handler = [this, i](const sdk::Request& r, sdk::Answer a) {
      if (r.kind == sdk::Kind::kSchema) return (void)a.Reply("{\"title\":\"" + TypeOf(i) + "\"}");
      if (r.kind == sdk::Kind::kDebug) {
        {
          std::lock_guard lock(mu_);
          received_[i].insert(r.payload);
        }
        return (void)a.Reply({{"echo", r.payload}, {"driver", i}});
      }
      a.Reply(nullptr);
    };
    auto client = std::make_unique<sdk::DriverClient>(o);
    client->Start();
    if (!client->WaitReady(kWait)) throw std::runtime_error("driver " + std::to_string(i) + " did not connect");
    std::lock_guard lock(mu_);
    clients_[i] = std::move(client);
  }
  void Disconnect(std::size_t i) {
    std::unique_ptr<sdk::DriverClient> gone;
    {
      std::lock_guard lock(mu_);
      gone = std::move(clients_[i]);
    }
  }
  bool Received(std::size_t i, const std::string& payload) {
    std::lock_guard lock(mu_);
    return received_[i].contains(payload);
  }

 private:
  const std::string project_;
  std::mutex mu_;
  std::map<std::size_t, std::unique_ptr<sdk::DriverClient>> clients_;
  std::map<std::size_t, std::set<std::string>> received_;
};

// A driver written from the protocol alone (raw gRPC streams, no SDK): the start stream,
// which makes its replica own it, and the debug stream, answered {"raw": data}.
class RawDriver {
 public:
  RawDriver(const std::string& target, const metadata::MetaData& identity)
      : stub_(driver::DriverService::NewStub(grpc::CreateChannel(target, grpc::InsecureChannelCredentials()))) {
    metadata::AddToContext(start_ctx_, identity);
    metadata::AddToContext(debug_ctx_, identity);
    start_ = stub_->StartStream(&start_ctx_);
    debug_ = stub_->DebugStream(&debug_ctx_);
    // The service sends the initial metadata once a stream is registered.
    start_->WaitForInitialMetadata();
    debug_->WaitForInitialMetadata();
    start_loop_ = std::thread([this] {
      driver::StartRequest req;
      while (start_->Read(&req)) {
        driver::StartResult res;
        res.set_request(req.request());
        res.set_message(R"({"code":200})");
        if (!start_->Write(res)) break;
      }
    });
    debug_loop_ = std::thread([this] {
      driver::Debug req;
      while (debug_->Read(&req)) {
        driver::Debug res;
        res.set_request(req.request());
        res.set_data(json{{"code", 200}, {"result", {{"raw", req.data()}}}}.dump());
        if (!debug_->Write(res)) break;
      }
    });
  }
  ~RawDriver() {
    start_ctx_.TryCancel();
    debug_ctx_.TryCancel();
    start_loop_.join();
    debug_loop_.join();
  }

 private:
  std::unique_ptr<driver::DriverService::Stub> stub_;
  grpc::ClientContext start_ctx_, debug_ctx_;
  std::unique_ptr<grpc::ClientReaderWriter<driver::StartResult, driver::StartRequest>> start_;
  std::unique_ptr<grpc::ClientReaderWriter<driver::Debug, driver::Debug>> debug_;
  std::thread start_loop_, debug_loop_;
};

class ReplicaSet : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::OpenedStore store(set_.options().database);
    for (std::size_t i = 0; i < kDrivers; ++i) {
      auto instance = testing::Instance(InstanceId(i), "instance " + std::to_string(i), TypeOf(i), "one", GroupId(i));
      auto saved = entity::SaveRecord(*store, Context::Background(), project_, instance);
      ASSERT_TRUE(saved) << saved.error().Text();
    }
    // Spread over the replicas: driver i on replica i % 3.
    for (std::size_t i = 0; i < kDrivers; ++i) fleet_.Connect(i, Address(i % set_.size()));
  }

  testing::HttpResponse Request(std::size_t replica, const std::string& method, const std::string& target,
                                const std::string& body = {}) {
    testing::TokenSpec spec;
    spec.project = project_;
    return set_[replica].Fetch(method, target,
                               {{"x-request-project", project_}, {"Authorization", "Bearer " + testing::MintToken(spec)}},
                               body);
  }
  testing::HttpResponse Debug(std::size_t replica, std::size_t driver, const std::string& payload) {
    return Request(replica, "POST", "/driver/driver/" + GroupId(driver) + "/debug", payload);
  }
  // Where replica `r` is dialled: what it advertises to the others.
  std::string Address(std::size_t r) { return set_[r].grpc_target(); }
  std::string Logs() {
    std::string out;
    for (std::size_t r = 0; r < set_.size(); ++r) out += "\n--- replica " + std::to_string(r) + "\n" + set_[r].Log();
    return out;
  }

  // Driver processes the test connects itself (type "modbus"): process p answers every
  // request {"process": p}, or refuses its configuration when `refuse_start`; the group
  // records the configurations pushed to each.
  struct GroupPushes {
    std::mutex mu;
    std::condition_variable pushed;
    std::map<std::size_t, json> last_config;  // by process
    std::map<std::size_t, std::size_t> count;
  };
  std::unique_ptr<sdk::DriverClient> ConnectProcess(GroupPushes& group, std::size_t p, const std::string& id,
                                                    std::size_t replica, bool refuse_start = false) {
    sdk::Options o;
    o.target = Address(replica);
    o.identity = {project_, "modbus", "cluster-driver-" + std::to_string(p), id};
    o.heartbeat_interval = 0ms;
    o.handler = [&group, p, refuse_start](const sdk::Request& r, sdk::Answer a) {
      if (r.kind == sdk::Kind::kStart) {
        std::lock_guard lock(group.mu);
        group.last_config[p] = json::parse(r.payload);
        ++group.count[p];
        group.pushed.notify_all();
        if (refuse_start) return (void)a.Fail(500, "boom from process " + std::to_string(p));
      }
      a.Reply({{"process", p}});
    };
    auto client = std::make_unique<sdk::DriverClient>(o);
    client->Start();
    if (!client->WaitReady(kWait))
      throw std::runtime_error("process " + std::to_string(p) + " did not connect" + Logs());
    return client;
  }
  // A group of the test's project whose first instance is the cluster's head, the others its nodes.
  void SaveGroup(const std::string& group, const std::vector<std::string>& ids) {
    testing::OpenedStore store(set_.options().database);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      auto saved = entity::SaveRecord(*store, Context::Background(), project_,
                                      testing::Instance(ids[i], i == 0 ? "cluster" : "node " + std::to_string(i),
                                                        "modbus", i == 0 ? "cluster" : "node", group));
      ASSERT_TRUE(saved) << saved.error().Text();
    }
  }

  // The cluster secret makes them forward to each other.
  testing::Replicas set_{testing::Replicas::Options{
      .count = 3, .database = "postgres", .extra_app = {}, .extra_settings = {{"cluster", {{"secret", "replicas-secret"}}}}}};
  // The database server is shared by the tests of this process: a project of each test's own.
  const std::string project_ = fmt::format("replicas_{}_{}", ::getpid(), ++tests_);
  static inline int tests_ = 0;
  Fleet fleet_{project_};
};

TEST_F(ReplicaSet, EveryDriverIsReachedThroughEveryReplica) {
  // One more driver, of the protocol alone, on replica 2.
  const std::size_t raw = kDrivers;
  {
    testing::OpenedStore store(set_.options().database);
    ASSERT_TRUE(entity::SaveRecord(*store, Context::Background(), project_,
                                   testing::Instance(InstanceId(raw), "raw", "raw", "one", GroupId(raw))));
  }
  RawDriver raw_driver(Address(2), {project_, "raw", "raw-driver", InstanceId(raw)});
  for (std::size_t r = 0; r < set_.size(); ++r) {
    for (std::size_t d = 0; d < kDrivers; ++d) {
      SCOPED_TRACE(fmt::format("replica {} driver {}", r, d));
      const std::string payload = fmt::format("r{}-d{}", r, d);
      auto answer = Debug(r, d, payload);
      ASSERT_EQ(answer.status, 200) << answer.body << Logs();
      EXPECT_EQ(json::parse(answer.body), json({{"echo", payload}, {"driver", d}}));
      EXPECT_TRUE(fleet_.Received(d, payload));
    }
    auto answer = Debug(r, raw, "to-raw");
    EXPECT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(answer.body, R"({"raw":"to-raw"})");
    // The one opcua driver is on replica 0; the others ask it there.
    auto schema = Request(r, "GET", "/driver/driver/opcua/schema");
    EXPECT_EQ(schema.status, 200) << schema.body;
    EXPECT_EQ(schema.body, "{\"title\":\"opcua\"}");
    // A type no replica holds: the numbered error of a single process.
    auto none = Request(r, "GET", "/driver/driver/bacnet/schema");
    EXPECT_EQ(none.status, 400);
    EXPECT_THAT(none.body, ::testing::HasSubstr("130010013"));
  }
}

TEST_F(ReplicaSet, ListAndStatusShowTheDriversOfEveryReplica) {
  for (std::size_t r = 0; r < set_.size(); ++r) {
    SCOPED_TRACE(fmt::format("replica {}", r));
    auto status = Request(r, "GET", "/driver/driver/status");
    ASSERT_EQ(status.status, 200) << status.body;
    auto entries = json::parse(status.body);
    ASSERT_EQ(entries.size(), kDrivers) << status.body;
    for (std::size_t d = 0; d < kDrivers; ++d) {
      EXPECT_EQ(entries[d]["serviceId"], InstanceId(d));
      EXPECT_EQ(entries[d]["replica"], Address(d % set_.size()));
    }
    auto list = Request(r, "GET", "/driver/driver/list");
    ASSERT_EQ(list.status, 200) << list.body;
    std::multiset<std::pair<std::string, std::string>> listed;
    for (const auto& e : json::parse(list.body)) listed.emplace(e["id"], e["replica"]);
    std::multiset<std::pair<std::string, std::string>> expected;
    for (std::size_t d = 0; d < kDrivers; ++d) expected.emplace(TypeOf(d), Address(d % set_.size()));
    EXPECT_EQ(listed, expected);
  }
}

// Requests run through replicas 1 and 2 for every driver while replica 0 is killed; the
// drivers it held reconnect to replica 1 and are served again at once, before the dead
// replica's ownership keys could expire. No answer is a success the driver did not see.
TEST_F(ReplicaSet, AKilledReplicasDriversAreServedAgainAfterTheyReconnect) {
  std::atomic<bool> stop{false};
  std::atomic<int> successes{0}, failures{0}, unseen{0};
  std::vector<std::thread> senders;
  for (std::size_t r = 1; r < set_.size(); ++r) {
    senders.emplace_back([&, r] {
      for (int n = 0; !stop; ++n) {
        const std::size_t d = static_cast<std::size_t>(n) % kDrivers;
        const std::string payload = fmt::format("load-{}-{}", r, n);
        auto answer = Debug(r, d, payload);
        if (answer.status != 200) {
          ++failures;
          continue;
        }
        ++successes;
        if (!fleet_.Received(d, payload)) ++unseen;
      }
    });
  }
  // Some requests of each kind (local and forwarded) before the kill.
  for (auto until = std::chrono::steady_clock::now() + kWait; successes < 20;) {
    if (std::chrono::steady_clock::now() > until) {
      stop = true;
      for (auto& t : senders) t.join();
      FAIL() << "requests do not succeed before the kill" << Logs();
    }
    std::this_thread::yield();
  }
  set_.Kill(0);
  const int before_reconnect = successes;
  for (std::size_t d = 0; d < kDrivers; d += set_.size()) {
    fleet_.Disconnect(d);
    fleet_.Connect(d, Address(1));
  }
  // Every driver answers through both surviving replicas again.
  for (std::size_t r = 1; r < set_.size(); ++r) {
    for (std::size_t d = 0; d < kDrivers; ++d) {
      SCOPED_TRACE(fmt::format("replica {} driver {}", r, d));
      const std::string payload = fmt::format("after-{}-{}", r, d);
      auto answer = Debug(r, d, payload);
      EXPECT_EQ(answer.status, 200) << answer.body;
      EXPECT_TRUE(fleet_.Received(d, payload));
    }
  }
  stop = true;
  for (auto& t : senders) t.join();
  EXPECT_EQ(unseen, 0) << "answered success without reaching a driver";
  EXPECT_GT(successes, before_reconnect);
  RecordProperty("failures_while_reconnecting", failures.load());
}

// SIGTERM: the replica withdraws its ownership keys, before its registration, and the other
// replicas stop forwarding to it.
TEST_F(ReplicaSet, AStoppingReplicaWithdrawsItsOwnershipFirst) {
  config::EtcdConfig ec;
  ec.Endpoints = {set_.options().etcd};
  ec.DialTimeout = 5;
  auto [etcd, err] = etcd::NewConn(ec);
  ASSERT_FALSE(err) << err.Text();
  auto now = etcd->Get(Context::Background(), "/", true);
  ASSERT_TRUE(now.has_value());
  auto names_replica_2 = [&](const std::string& value) {
    return value.find("\"" + Address(2) + "\"") != std::string::npos ||
           value.find("grpc://" + Address(2) + "\"") != std::string::npos;
  };
  std::size_t owned = 0;
  std::string registration;
  for (const auto& kv : now->kvs) {
    if (kv.key.starts_with("/driver/owner/" + project_ + "/") && names_replica_2(kv.value)) ++owned;
    if (kv.key.starts_with("/microservices/driver/") && names_replica_2(kv.value)) registration = kv.key;
  }
  ASSERT_EQ(owned, 2u) << "drivers 2 and 5 are on replica 2";
  ASSERT_FALSE(registration.empty());

  std::mutex mu;
  std::condition_variable changed;
  std::map<std::string, std::int64_t> deleted;  // key -> revision of its deletion
  auto watcher = etcd->Watch("/", now->revision + 1, [&](const std::vector<etcd::Event>& events) {
    std::lock_guard lock(mu);
    for (const auto& e : events)
      if (e.type == etcd::Event::Type::kDelete) deleted.emplace(e.kv.key, e.kv.mod_revision);
    changed.notify_all();
  });
  EXPECT_EQ(set_[2].Stop(), 0) << set_[2].Log();
  std::int64_t registration_gone = 0, last_owner_gone = 0;
  {
    std::unique_lock lock(mu);
    changed.wait_for(lock, kWait, [&] {
      std::size_t owners_gone = 0;
      for (const auto& [key, revision] : deleted) {
        if (key == registration) registration_gone = revision;
        if (key.starts_with("/driver/owner/" + project_ + "/")) {
          ++owners_gone;
          last_owner_gone = std::max(last_owner_gone, revision);
        }
      }
      return registration_gone > 0 && owners_gone == owned;
    });
  }
  watcher->Stop();
  ASSERT_GT(registration_gone, 0) << "the registration stays";
  ASSERT_GT(last_owner_gone, 0) << "the ownership keys stay";
  EXPECT_LT(last_owner_gone, registration_gone) << "ownership withdrawn first";
  // The others no longer forward to it: its drivers are simply not connected now (the debug
  // path numbers the registry's 130010012 as 130010013).
  auto answer = Debug(0, 2, "after-stop");
  EXPECT_EQ(answer.status, 400) << answer.body;
  auto body = json::parse(answer.body);
  EXPECT_EQ(body["code"], 130010013);
  EXPECT_EQ(body["message"], "未找到运行的驱动服务");
  (void)etcd->Close();
}

// The example platform's pump table (group ...0a01, command "start", tag "temperature").
constexpr const char* kPumpTable = "650000000000000000000001";
constexpr const char* kPumpGroup = "650000000000000000000a01";
constexpr const char* kPump1 = "650000000000000000000101";
constexpr const char* kPump2 = "650000000000000000000102";
constexpr const char* kPumpInstance = "6500000000000000000c0eff";

// A pump driver that served its table on replica 0 and now serves it on replica 1: replica
// 0 still routes the table to it (its last accepted configuration), finds no process and
// forwards. Commands, tag writes and the three batch modes answer through replica 0 as
// through replica 1, reach the driver once each, and write their platform log entry once.
TEST_F(ReplicaSet, CommandsTagWritesAndBatchesAreForwardedAndRecordedOnce) {
  {
    testing::OpenedStore store(set_.options().database);
    auto pump = testing::Instance(kPumpInstance, "pump", "modbus", "one", kPumpGroup);
    ASSERT_TRUE(entity::SaveRecord(*store, Context::Background(), project_, pump));
  }
  std::mutex mu;
  std::vector<sdk::Request> received;
  auto connect = [&](std::size_t replica) {
    sdk::Options o;
    o.target = Address(replica);
    o.identity = {project_, "modbus", "pump-driver", kPumpInstance};
    o.heartbeat_interval = 0ms;
    o.handler = [&](const sdk::Request& r, sdk::Answer a) {
      if (r.kind == sdk::Kind::kRun || r.kind == sdk::Kind::kWriteTag || r.kind == sdk::Kind::kBatchRun) {
        std::lock_guard lock(mu);
        received.push_back(r);
      }
      a.Reply({{"received", r.payload}, {"records", r.record_ids}});
    };
    auto client = std::make_unique<sdk::DriverClient>(o);
    client->Start();
    EXPECT_TRUE(client->WaitReady(kWait));
    // Routes the table to the driver on that replica.
    auto reload = Request(replica, "POST", std::string("/driver/driver/") + kPumpGroup + "/change/config");
    EXPECT_EQ(reload.status, 200) << reload.body << Logs();
    return client;
  };
  auto pump = connect(0);
  pump.reset();
  pump = connect(1);
  auto received_count = [&] {
    std::lock_guard lock(mu);
    return received.size();
  };

  const json command = {{"table", kPumpTable}, {"tableData", kPump1}, {"name", "start"}, {"params", {{"v", 1}}}};
  const json tag = {{"table", kPumpTable}, {"tableData", kPump1}, {"id", "temperature"}, {"params", 21}};
  for (std::size_t r : {1u, 0u}) {
    SCOPED_TRACE(fmt::format("through replica {}", r));
    set_.env.platform.ResetCalls();
    const std::size_t before = received_count();
    auto ran = Request(r, "POST", "/driver/driver/command", command.dump());
    ASSERT_EQ(ran.status, 200) << ran.body << Logs();
    EXPECT_EQ(json::parse(ran.body)["records"], json::array({kPump1}));
    auto wrote = Request(r, "POST", "/driver/driver/x/tag", tag.dump());
    ASSERT_EQ(wrote.status, 200) << wrote.body;
    EXPECT_EQ(received_count(), before + 2);
    EXPECT_EQ(set_.env.platform.Calls("/core.LogService/Create").size(), 2u) << "one platform log entry each";

    for (const char* mode : {"all", "sync", "async"}) {
      SCOPED_TRACE(mode);
      const json batch = {{"tableId", kPumpTable},
                          {"tableDataIds", {kPump1, kPump2}},
                          {"type", mode},
                          {"command", {{"name", "start"}, {"retry", 0}, {"params", json::object()}}}};
      auto started = Request(r, "POST", "/driver/driver/batchRun", batch.dump());
      ASSERT_EQ(started.status, 200) << started.body;
      const std::string id = json::parse(started.body).get<std::string>();
      const std::size_t outcomes = std::string(mode) == "all" ? 1 : 2;
      json log;
      for (auto until = std::chrono::steady_clock::now() + kWait; std::chrono::steady_clock::now() < until;) {
        log = json::parse(Request(r, "GET", "/driver/driver/batchRunLog/" + id).body);
        if (log.size() == outcomes) break;
        std::this_thread::sleep_for(20ms);
      }
      ASSERT_EQ(log.size(), outcomes) << log.dump();
      for (const auto& [record, outcome] : log.items()) EXPECT_EQ(outcome, "指令执行成功！") << record;
    }
  }
  // Nothing reached the driver twice: every serial number once.
  std::lock_guard lock(mu);
  std::set<std::string> serials;
  for (const auto& r : received) EXPECT_TRUE(serials.insert(r.serial_no + r.table_id + r.payload).second);
}

// A cluster group whose two processes sit on replicas 0 and 1. Every reload of the group
// (those their connections start, then one asked of replica 0) shares the table out once
// over both processes and pushes each its configuration, the other replica's through it: the
// table is in exactly one process's last configuration, the map in Redis routes it to that
// process, and a command reaches it through every replica, replica 2 included, which never
// pushed to either.
TEST_F(ReplicaSet, AClusterGroupAcrossReplicasHasOneRoutingMap) {
  const std::vector<std::string> ids = {"6500000000000000000c0ec1", "6500000000000000000c0ec2"};
  SaveGroup(kPumpGroup, ids);
  GroupPushes group;
  std::vector<std::unique_ptr<sdk::DriverClient>> processes;
  for (std::size_t p = 0; p < ids.size(); ++p) processes.push_back(ConnectProcess(group, p, ids[p], p));
  std::size_t before = 0;
  {
    // The reload of process 1's connection, on replica 1, pushes to process 0 on replica 0 too.
    std::unique_lock lock(group.mu);
    ASSERT_TRUE(group.pushed.wait_for(lock, kWait, [&] { return group.count[0] >= 2 && group.count[1] >= 1; }))
        << "replica 1's reload did not push to process 0" << Logs();
    before = group.count[1];
  }
  auto reload = Request(0, "POST", std::string("/driver/driver/") + kPumpGroup + "/change/config");
  ASSERT_EQ(reload.status, 200) << reload.body << Logs();

  std::set<std::size_t> serving;
  {
    std::lock_guard lock(group.mu);
    EXPECT_GT(group.count[1], before) << "replica 0's reload reached the process on replica 1";
    for (std::size_t p = 0; p < ids.size(); ++p) {
      for (const auto& table : group.last_config[p]["tables"]) {
        EXPECT_EQ(table["id"], kPumpTable);
        serving.insert(p);
      }
    }
  }
  ASSERT_EQ(serving.size(), 1u) << "the table is in one process's configuration";
  const std::size_t routed = *serving.begin();
  const std::string route = set_.env.redis.Cli({"HGET", "driver:srvIdConfig:" + project_, kPumpTable});
  EXPECT_THAT(route, ::testing::EndsWith(":" + ids[routed]));

  const json command = {{"table", kPumpTable}, {"tableData", kPump1}, {"name", "start"}, {"params", json::object()}};
  for (std::size_t r = 0; r < set_.size(); ++r) {
    SCOPED_TRACE(fmt::format("through replica {}", r));
    auto ran = Request(r, "POST", "/driver/driver/command", command.dump());
    ASSERT_EQ(ran.status, 200) << ran.body << Logs();
    EXPECT_EQ(json::parse(ran.body)["process"], routed);
  }
}

// A reload started by a driver's connection fails when another process of the group, on
// another replica, refuses its configuration: the processes of the driver type on every
// replica hear the failure at their next heartbeat, not only those of the replica that ran it.
TEST_F(ReplicaSet, AFailedDriverStartedReloadIsToldToTheDriversOfEveryReplica) {
  const std::vector<std::string> ids = {"6500000000000000000c0ed1", "6500000000000000000c0ed2"};
  const std::string group_id = "6500000000000000000c0ad1";
  SaveGroup(group_id, ids);
  GroupPushes group;
  auto head = ConnectProcess(group, 0, ids[0], 0);
  {
    std::unique_lock lock(group.mu);
    ASSERT_TRUE(group.pushed.wait_for(lock, kWait, [&] { return group.count[0] >= 1; })) << Logs();
  }
  auto refuser = ConnectProcess(group, 1, ids[1], 1, /*refuse_start=*/true);
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  std::vector<driver::Error> told;
  while (told.empty() && std::chrono::steady_clock::now() < deadline) {
    auto health = head->HealthCheck();
    ASSERT_TRUE(health) << health.error().Text();
    told.assign(health->errors().begin(), health->errors().end());
    if (told.empty()) std::this_thread::sleep_for(100ms);  // heartbeats are the only way to hear
  }
  ASSERT_FALSE(told.empty()) << "the process on replica 0 heard nothing" << Logs();
  EXPECT_EQ(told[0].code(), driver::Error::Start);
  EXPECT_THAT(told[0].message(), ::testing::HasSubstr("boom from process 1"));
  auto own = refuser->HealthCheck();
  ASSERT_TRUE(own) << own.error().Text();
  ASSERT_GT(own->errors_size(), 0) << "the refusing process on replica 1";
  EXPECT_EQ(own->errors(0).code(), driver::Error::Start);
}

// A replica dies (SIGKILL) with a process of a cluster group, which does not come back; its
// ownership keys stay in etcd until its lease ends. A reload of the group meanwhile shares
// the table out among the processes that answer instead of failing on the dead replica, and
// commands reach the process that got it through every replica left.
TEST_F(ReplicaSet, AReloadLeavesOutTheProcessesOfADeadReplica) {
  const std::vector<std::string> ids = {"6500000000000000000c0ee1", "6500000000000000000c0ee2"};
  SaveGroup(kPumpGroup, ids);
  GroupPushes group;
  auto head = ConnectProcess(group, 0, ids[0], 0);
  auto lost = ConnectProcess(group, 1, ids[1], 2);
  {
    // Replica 2's reload of process 1's connection has pushed to both.
    std::unique_lock lock(group.mu);
    ASSERT_TRUE(group.pushed.wait_for(lock, kWait, [&] { return group.count[0] >= 2 && group.count[1] >= 1; }))
        << Logs();
  }
  // Reloads take turns: once one asked of replica 2 answers, it holds no reload lock, which
  // would keep the group's reloads waiting until its lease ends.
  auto settled = Request(2, "POST", std::string("/driver/driver/") + kPumpGroup + "/change/config");
  ASSERT_EQ(settled.status, 200) << settled.body << Logs();
  set_.Kill(2);
  lost.reset();
  std::string owner;
  ASSERT_EQ(set_.env.etcd.Ctl({"get", "--print-value-only", "/driver/owner/" + project_ + "/" + ids[1]}, &owner), 0);
  ASSERT_FALSE(owner.empty()) << "the dead replica's key has already ended";
  auto reload = Request(0, "POST", std::string("/driver/driver/") + kPumpGroup + "/change/config");
  ASSERT_EQ(reload.status, 200) << reload.body << Logs();
  {
    std::lock_guard lock(group.mu);
    ASSERT_EQ(group.last_config[0]["tables"].size(), 1u) << group.last_config[0].dump();
    EXPECT_EQ(group.last_config[0]["tables"][0]["id"], kPumpTable);
  }
  const json command = {{"table", kPumpTable}, {"tableData", kPump1}, {"name", "start"}, {"params", json::object()}};
  for (std::size_t r = 0; r < 2; ++r) {
    SCOPED_TRACE(fmt::format("through replica {}", r));
    auto ran = Request(r, "POST", "/driver/driver/command", command.dump());
    ASSERT_EQ(ran.status, 200) << ran.body << Logs();
    EXPECT_EQ(json::parse(ran.body)["process"], 0);
  }
}

}  // namespace
}  // namespace tavren
