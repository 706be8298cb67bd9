// Two started `driver` programs on one PostgreSQL, Redis and etcd act as one service: a
// batch's log reads the same on both, a group's reload waits for the other replica's reload
// of that group (and only of that group), and a group's scheduled reload fires on one replica
// only, moving to the other when that one is killed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/etcd/etcd.h"
#include "tests/support/instances.h"
#include "tests/support/opened_store.h"
#include "tests/support/replicas.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Outcomes = std::map<std::string, std::string>;

// Of the platform simulator's example fixture: a table with the command "start", served by
// instance group kGroup, and two of its records.
constexpr const char* kTable = "650000000000000000000001";
constexpr const char* kGroup = "650000000000000000000a01";
constexpr const char* kR1 = "650000000000000000000101";
constexpr const char* kR2 = "650000000000000000000102";
constexpr const char* kSucceeded = "指令执行成功！";
constexpr int kReloadTimeout = 3;  // Service.Timeout of the replicas, seconds
constexpr int kLease = 3;          // Service.ReplicaLease of the replicas, seconds

testing::Replicas::Options TwoReplicas() {
  return {.count = 2,
          .database = "postgres",
          .extra_app = {},
          .extra_settings = {{"service", {{"timeout", kReloadTimeout}, {"replicaLease", kLease}, {"batchLogExpiry", 30}}}}};
}

class ReplicaState : public ::testing::Test {
 protected:
  ReplicaState() : store(replicas.options().database) {}

  testing::HttpResponse Call(testing::DriverProcess& replica, const std::string& project, const std::string& method,
                             const std::string& target, const std::string& body = {}) {
    return replica.Fetch(
        method, target,
        {{"x-request-project", project}, {"Authorization", "Bearer " + testing::MintToken({.project = project})}},
        body);
  }
  testing::HttpResponse ReloadRoute(testing::DriverProcess& replica, const std::string& project,
                                    const std::string& group) {
    return Call(replica, project, "POST", "/driver/driver/" + group + "/change/config");
  }
  static long long Code(const testing::HttpResponse& r) {
    auto body = json::parse(r.body, nullptr, false);
    return body.is_object() ? body.value("code", 0LL) : 0;
  }
  void StoreInstance(const std::string& project, entity::DriverInstance r) {
    r.CreateTime = timex::Now();
    auto n = entity::SaveRecord(*store, Context::Background(), project, r);
    ASSERT_TRUE(n) << n.error().Text();
  }
  // An SDK driver of `instance` (kGroup) connected to `replica`; `handler` answers its requests.
  sdk::DriverClient& Connect(testing::DriverProcess& replica, const std::string& project, const std::string& instance,
                             sdk::Handler handler) {
    sdk::Options o;
    o.target = replica.grpc_target();
    o.identity = {project, "modbus", "replica-driver", instance};
    o.handler = std::move(handler);
    auto& client = clients.emplace_back(std::make_unique<sdk::DriverClient>(o));
    client->Start();
    EXPECT_TRUE(client->WaitReady(30s)) << replica.Log();
    return *client;
  }

  testing::Replicas replicas{TwoReplicas()};
  testing::OpenedStore store;
  std::vector<std::unique_ptr<sdk::DriverClient>> clients;  // stopped before the replicas
};

// A batch runs on the replica its driver is connected to; its log reads the same on the
// other, which keeps it as long (Service.BatchLogExpiry), and another project reads nothing.
TEST_F(ReplicaState, ABatchLogReadsTheSameOnEveryReplica) {
  const std::string project = "rep-batch";
  StoreInstance(project, testing::Instance("rb-1", "batch-driver", "modbus", "one", kGroup));
  Connect(replicas[0], project, "rb-1", [](const sdk::Request& r, sdk::Answer a) {
    if (r.kind == sdk::Kind::kRun && r.record_ids == std::vector<std::string>{kR2}) return (void)a.Fail(500, "busy");
    a.Reply(json{{"done", true}});
  });
  ASSERT_EQ(ReloadRoute(replicas[0], project, kGroup).status, 200) << replicas[0].Log();

  const json batch = {{"tableId", kTable},
                      {"tableDataIds", {kR1, kR2}},
                      {"type", "async"},
                      {"command", {{"name", "start"}, {"retry", 0}, {"params", json::object()}}}};
  auto started = Call(replicas[0], project, "POST", "/driver/driver/batchRun", batch.dump());
  ASSERT_EQ(started.status, 200) << started.body;
  const std::string id = json::parse(started.body).get<std::string>();

  const Outcomes want = {{kR1, kSucceeded}, {kR2, "busy"}};
  auto read = [&](testing::DriverProcess& replica, const std::string& from) {
    auto r = Call(replica, from, "GET", "/driver/driver/batchRunLog/" + id);
    EXPECT_EQ(r.status, 200) << r.body;
    return json::parse(r.body).get<Outcomes>();
  };
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (read(replicas[1], project) != want && std::chrono::steady_clock::now() < give_up) {
    Context::Background().WaitFor(20ms);
  }
  EXPECT_EQ(read(replicas[1], project), want) << replicas[1].Log();
  EXPECT_EQ(read(replicas[0], project), want);
  EXPECT_EQ(read(replicas[1], "rep-other"), Outcomes{}) << "another project reads an unknown batch";

  const std::string key = "driver:batchRunLog:" + project + ":" + id;
  const long long ttl = std::stoll(replicas.env.redis.Cli({"PTTL", key}));
  EXPECT_GT(ttl, 20'000) << key;
  EXPECT_LE(ttl, 30'000) << key;
}

// Redis gone under a running batch: the batch goes on at its pace (its log's writes wait for
// nothing) and says that its outcomes did not reach Redis.
TEST_F(ReplicaState, ABatchRunsOnWhenRedisGoesAway) {
  const std::string project = "rep-noredis";
  StoreInstance(project, testing::Instance("rr-2", "batch-driver", "modbus", "one", kGroup));
  std::mutex mu;
  std::condition_variable cv;
  std::deque<sdk::Answer> waiting;  // run requests not answered yet
  Connect(replicas[0], project, "rr-2", [&](const sdk::Request& r, sdk::Answer a) {
    if (r.kind != sdk::Kind::kRun) return (void)a.Reply(nullptr);
    std::lock_guard lock(mu);
    waiting.push_back(std::move(a));
    cv.notify_all();
  });
  auto next = [&] {
    std::unique_lock lock(mu);
    EXPECT_TRUE(cv.wait_for(lock, 20s, [&] { return !waiting.empty(); })) << "no request reached the driver";
    std::optional<sdk::Answer> a;
    if (!waiting.empty()) {
      a = std::move(waiting.front());
      waiting.pop_front();
    }
    return a;
  };
  ASSERT_EQ(ReloadRoute(replicas[0], project, kGroup).status, 200) << replicas[0].Log();
  const json batch = {{"tableId", kTable},
                      {"tableDataIds", {kR1, kR2}},
                      {"type", "sync"},
                      {"command", {{"name", "start"}, {"retry", 0}, {"params", json::object()}}}};
  auto started = Call(replicas[0], project, "POST", "/driver/driver/batchRun", batch.dump());
  ASSERT_EQ(started.status, 200) << started.body;

  auto first = next();
  ASSERT_TRUE(first);
  replicas.env.redis.Stop();
  first->Reply(json{{"done", 1}});
  auto second = next();
  ASSERT_TRUE(second) << "the batch went on to its second record\n" << replicas[0].Log();
  second->Reply(json{{"done", 2}});
  EXPECT_GE(replicas[0].AwaitLog("批量执行日志写入Redis错误: driver:batchRunLog:" + project), 1u);
}

// While one replica reloads a group (its push waits for the driver), another replica's
// reload of that group waits for it; a reload of another group does not. A lock held past
// the reload's deadline fails the waiting reload with 130010028.
TEST_F(ReplicaState, AGroupReloadsOnOneReplicaAtATime) {
  const std::string project = "rep-lock";
  StoreInstance(project, testing::Instance("rl-1", "lock-driver", "modbus", "one", kGroup));
  StoreInstance(project, testing::Instance("rl-other", "other", "modbus", "one", "g-other"));

  std::mutex mu;
  std::vector<sdk::Answer> held;  // pushes not answered yet
  std::promise<void> pushed;
  bool first = true;
  Connect(replicas[0], project, "rl-1", [&](const sdk::Request& r, sdk::Answer a) {
    if (r.kind != sdk::Kind::kStart) return (void)a.Reply(nullptr);
    std::lock_guard lock(mu);
    held.push_back(std::move(a));
    if (std::exchange(first, false)) pushed.set_value();
  });
  // The connection's own reload on replica 0 holds the group while its push waits.
  ASSERT_EQ(pushed.get_future().wait_for(20s), std::future_status::ready) << replicas[0].Log();

  auto waiting = std::async(std::launch::async, [&] { return ReloadRoute(replicas[1], project, kGroup); });
  auto other = ReloadRoute(replicas[1], project, "g-other");
  EXPECT_EQ(Code(other), 130010014) << "another group reloads at once (nothing connected): " << other.body;
  EXPECT_EQ(waiting.wait_for(1s), std::future_status::timeout) << "the group is held by replica 0";
  {
    std::lock_guard lock(mu);
    for (auto& a : held) a.Reply(nullptr);
    held.clear();
  }
  auto answer = waiting.get();
  EXPECT_EQ(Code(answer), 130010014) << "ran once replica 0 had finished (its driver is not on replica 1): "
                                     << answer.body;

  // The same lock held elsewhere beyond the reload's deadline.
  config::EtcdConfig settings;
  settings.Endpoints = {replicas.env.etcd.endpoint()};
  auto [etcd, cleanup, err] = etcd::New(settings);
  ASSERT_FALSE(err) << err.Text();
  auto lease = etcd->Grant(Context::Background(), 30);
  ASSERT_TRUE(lease) << lease.error().Text();
  auto hold = etcd->Lock(Context::Background(), "/driver/reloadLock/" + project + "/" + kGroup, lease->id);
  ASSERT_TRUE(hold) << hold.error().Text();
  const auto asked = std::chrono::steady_clock::now();
  auto timed_out = ReloadRoute(replicas[1], project, kGroup);
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::seconds(kReloadTimeout) - 100ms);
  EXPECT_EQ(Code(timed_out), 130010028) << timed_out.body;
  ASSERT_FALSE(etcd->Unlock(Context::Background(), *hold));
  EXPECT_EQ(Code(ReloadRoute(replicas[1], project, kGroup)), 130010014) << "free again";
  ASSERT_FALSE(etcd->Revoke(Context::Background(), lease->id));
  cleanup();
}

// The routes a reload writes are the map every replica routes by: a replica that did not run
// the reload routes the table to the process the other one pushed it to, not "no route"
// (130010037), and each reload writes a newer version of the map.
TEST_F(ReplicaState, EveryReplicaRoutesByTheMapOfTheLastReload) {
  const std::string project = "rep-route";
  StoreInstance(project, testing::Instance("rr-1", "route-driver", "modbus", "one", kGroup));
  const json command = {{"table", kTable}, {"tableData", kR1}, {"name", "start"}, {"params", json::object()}};
  auto before = Call(replicas[1], project, "POST", "/driver/driver/command", command.dump());
  EXPECT_EQ(Code(before), 130010037) << "no route yet: " << before.body;

  Connect(replicas[0], project, "rr-1", [](const sdk::Request&, sdk::Answer a) { a.Reply(json{{"done", true}}); });
  const std::string key = "driver:srvIdConfig:" + project;
  ASSERT_EQ(ReloadRoute(replicas[0], project, kGroup).status, 200) << replicas[0].Log();
  const std::string first = replicas.env.redis.Cli({"HGET", key, kTable});
  EXPECT_THAT(first, ::testing::EndsWith(":rr-1"));
  ASSERT_EQ(ReloadRoute(replicas[0], project, kGroup).status, 200);
  const std::string second = replicas.env.redis.Cli({"HGET", key, kTable});
  EXPECT_EQ(second, std::to_string(std::stoll(first) + 1) + ":rr-1") << "the next reload's version";

  auto ran = Call(replicas[0], project, "POST", "/driver/driver/command", command.dump());
  EXPECT_EQ(ran.status, 200) << ran.body;
  auto elsewhere = Call(replicas[1], project, "POST", "/driver/driver/command", command.dump());
  EXPECT_NE(Code(elsewhere), 130010037) << "replica 1 knows the route: " << elsewhere.body;
}

// etcd gone: a reload runs without the group's lock (a warning says so), and the replica's
// own driver keeps taking its configuration and its commands.
TEST_F(ReplicaState, ReloadsAndCommandsOfLocalDriversOutliveEtcd) {
  const std::string project = "rep-noetcd";
  StoreInstance(project, testing::Instance("rn-1", "local-driver", "modbus", "one", kGroup));
  Connect(replicas[0], project, "rn-1", [](const sdk::Request&, sdk::Answer a) { a.Reply(json{{"done", true}}); });
  ASSERT_EQ(ReloadRoute(replicas[0], project, kGroup).status, 200) << replicas[0].Log();

  replicas.env.etcd.Stop();
  auto reload = ReloadRoute(replicas[0], project, kGroup);
  EXPECT_EQ(reload.status, 200) << reload.body;
  EXPECT_GE(replicas[0].AwaitLog("实例组重载锁不可用,不加锁重载: /driver/reloadLock/" + project), 1u);
  const json command = {{"table", kTable}, {"tableData", kR1}, {"name", "start"}, {"params", json::object()}};
  auto ran = Call(replicas[0], project, "POST", "/driver/driver/command", command.dump());
  EXPECT_EQ(ran.status, 200) << ran.body;
  replicas.env.etcd.Restart();
}

// Both replicas schedule the group's reload; it fires on one of them, and on the other once
// that one has been killed (within a lease period of the jobs' firings).
TEST_F(ReplicaState, AScheduledReloadFiresOnOneReplicaAndMovesWhenItDies) {
  const std::string project = "rep-cron";
  auto instance = testing::Instance("rc-1", "cron-driver", "modbus", "one", "g-cron");
  instance.AutoReload = json{{"enable", true}, {"cronExpression", "* * * * * *"}}.dump();
  StoreInstance(project, instance);
  for (std::size_t i = 0; i < replicas.size(); ++i) {
    // Nothing connected: the reload fails at the push, once it has scheduled the job.
    EXPECT_EQ(Code(ReloadRoute(replicas[i], project, "g-cron")), 130010014);
  }
  const std::string fired = "定时重载项目: " + project + ", 实例: g-cron";
  auto count = [&](std::size_t i, std::size_t at_least = 0, std::chrono::milliseconds wait = 0ms) {
    return replicas[i].AwaitLog(fired, at_least, wait);
  };
  // Four firings in all, then each replica's share.
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (count(0) + count(1) < 4 && std::chrono::steady_clock::now() < give_up) Context::Background().WaitFor(50ms);
  const std::size_t runs0 = count(0), runs1 = count(1);
  ASSERT_GE(runs0 + runs1, 4u) << replicas[0].Log() << replicas[1].Log();
  ASSERT_TRUE(runs0 == 0 || runs1 == 0) << "fired on both: " << runs0 << " and " << runs1;

  const std::size_t leader = runs0 > 0 ? 0 : 1, follower = 1 - leader;
  replicas.Kill(leader);
  EXPECT_GE(count(follower, 2, std::chrono::seconds(kLease + 10)), 2u) << replicas[follower].Log();
}

}  // namespace
}  // namespace tavren
