// Batch commands through the started `driver` program: the HTTP batch routes and the
// platform's BatchCommand call, with an SDK driver serving the platform simulator's table,
// Redis, etcd and SQLite. The batch log is kept for two seconds here, so its removal by the
// timer is seen too.
#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api.pb.h"
#include "driver.grpc.pb.h"
#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "sdk/driver_client.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/opened_store.h"
#include "tests/support/instances.h"
#include "tests/support/service_environment.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::HasSubstr;
using Outcomes = std::map<std::string, std::string>;

// Of the simulator's example fixture: a table whose device settings define the command
// "start", served by instance group kGroup, with two records.
constexpr const char* kTable = "650000000000000000000001";
constexpr const char* kGroup = "650000000000000000000a01";
constexpr const char* kR1 = "650000000000000000000101";
constexpr const char* kR2 = "650000000000000000000102";
constexpr const char* kInstance = "650000000000000000000i01";
constexpr const char* kProject = "batch";
constexpr const char* kSucceeded = "指令执行成功！";

// The requests the driver received, answered by the test when it chooses.
class Inbox {
 public:
  struct Item {
    sdk::Request request;
    std::optional<sdk::Answer> answer;
  };
  void Put(const sdk::Request& r, sdk::Answer a) {
    {
      std::lock_guard lock(mu_);
      items_.push_back(Item{r, std::move(a)});
    }
    cv_.notify_all();
  }
  // The next request; fails the test after 20 s.
  Item Next() {
    std::unique_lock lock(mu_);
    if (!cv_.wait_for(lock, 20s, [&] { return !items_.empty(); })) {
      ADD_FAILURE() << "no request reached the driver";
      return {};
    }
    Item out = std::move(items_.front());
    items_.pop_front();
    return out;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<Item> items_;
};

// The started program with one SDK driver per project, each an instance of kGroup serving
// the fixture's table in its project; run and batch-run requests wait in that driver's
// inbox until the test answers them.
class BatchProgram {
 public:
  struct Driver {
    std::string project, instance;
  };
  BatchProgram(json service, const std::vector<Driver>& drivers) : driver(Options(env, std::move(service))) {
    for (const auto& d : drivers) {
      auto instance = testing::Instance(d.instance, "batch-driver", "modbus", "one", kGroup);
      instance.CreateTime = timex::Now();
      if (auto n = entity::SaveRecord(*store, Context::Background(), d.project, instance); !n) {
        throw std::runtime_error("seed: " + n.error().Text());
      }
      auto& inbox = inboxes[d.project];
      sdk::Options o;
      o.target = driver.grpc_target();
      o.identity = {d.project, "modbus", "batch-driver", d.instance};
      o.handler = [&inbox](const sdk::Request& r, sdk::Answer a) {
        if (r.kind == sdk::Kind::kRun || r.kind == sdk::Kind::kBatchRun) return inbox.Put(r, std::move(a));
        a.Reply(nullptr);
      };
      auto& client = clients.emplace_back(std::make_unique<sdk::DriverClient>(o));
      client->Start();
      if (!client->WaitReady(30s)) throw std::runtime_error("the SDK driver did not connect:\n" + driver.Log());
      // Routes the fixture's table to the driver.
      auto reload = Call("POST", std::string("/driver/driver/") + kGroup + "/change/config", {}, d.project);
      if (reload.status != 200) throw std::runtime_error("reload: " + reload.body + "\n" + driver.Log());
    }
  }
  static testing::DriverProcess::Options Options(const testing::ServiceEnvironment& env, json service) {
    auto o = env.DriverOptions("sqlite3");
    o.extra_settings = {{"service", std::move(service)}};
    return o;
  }
  testing::HttpResponse Call(const std::string& method, const std::string& target, const std::string& body = {},
                             const std::string& project = kProject) {
    return driver.Fetch(
        method, target,
        {{"x-request-project", project}, {"Authorization", "Bearer " + testing::MintToken({.project = project})}},
        body);
  }

  testing::ServiceEnvironment env;
  testing::DriverProcess driver;
  testing::OpenedStore store{driver.options().database};
  // The SDK clients answer into these, so they go after them.
  std::map<std::string, Inbox> inboxes;
  std::vector<std::unique_ptr<sdk::DriverClient>> clients;
};

class DriverBatch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = new BatchProgram({{"batchLogExpiry", 2}, {"timeout", 20}}, {{kProject, kInstance}});
  }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }

  static json Batch(const std::string& type, const json& ids, const std::string& mark, int retry = 0) {
    return {{"tableId", kTable},
            {"tableDataIds", ids},
            {"type", type},
            {"command", {{"name", "start"}, {"retry", retry}, {"params", {{"mark", mark}}}}}};
  }
  // Starts a batch over HTTP and returns its id.
  static std::string StartBatch(const json& config, const std::string& project = kProject) {
    auto r = env_->Call("POST", "/driver/driver/batchRun", config.dump(), project);
    EXPECT_EQ(r.status, 200) << r.body;
    auto id = json::parse(r.body, nullptr, false);
    EXPECT_TRUE(id.is_string()) << r.body;
    return id.is_string() ? id.get<std::string>() : std::string();
  }
  static Outcomes Log(const std::string& batch_id, const std::string& project = kProject) {
    auto r = env_->Call("GET", "/driver/driver/batchRunLog/" + batch_id, {}, project);
    EXPECT_EQ(r.status, 200) << r.body;
    return json::parse(r.body).get<Outcomes>();
  }
  // Waits until the batch log equals `want`; false after 20 s.
  static bool AwaitLog(const std::string& batch_id, const Outcomes& want, const std::string& project = kProject) {
    const auto give_up = std::chrono::steady_clock::now() + 20s;
    while (Log(batch_id, project) != want) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Context::Background().WaitFor(20ms);
    }
    return true;
  }
  // The record ids of each stored instruct record whose command carries `mark`.
  static std::vector<json> Instructs(const std::string& mark, const std::string& project = kProject) {
    auto found = entity::FindRecords<entity::DriverInstruct>(*env_->store, Context::Background(), project, {});
    EXPECT_TRUE(found) << found.error().Text();
    std::vector<json> out;
    for (const auto& r : found ? found->first : std::vector<entity::DriverInstruct>()) {
      if (json::parse(r.Command).value("params", json::object()).value("mark", "") == mark) {
        out.push_back(json::parse(r.TableData));
      }
    }
    return out;
  }
  static Inbox& inbox(const std::string& project = kProject) { return env_->inboxes.at(project); }

  static BatchProgram* env_;
};

BatchProgram* DriverBatch::env_ = nullptr;

TEST_F(DriverBatch, SyncRunsRecordByRecordAndLogsEveryAttemptThenExpires) {
  const std::string id = StartBatch(Batch("sync", {kR1, kR2}, "sync", 1));
  ASSERT_EQ(id.size(), 36u);

  auto first = inbox().Next();
  ASSERT_TRUE(first.answer);
  EXPECT_EQ(first.request.kind, sdk::Kind::kRun);
  EXPECT_EQ(first.request.record_ids, std::vector<std::string>{kR1});
  EXPECT_EQ(Log(id), Outcomes{}) << "no outcome yet";
  first.answer->Fail(500, "busy");

  auto retry = inbox().Next();
  ASSERT_TRUE(retry.answer);
  EXPECT_EQ(retry.request.record_ids, std::vector<std::string>{kR1});
  EXPECT_NE(retry.request.serial_no, first.request.serial_no);
  EXPECT_EQ(Log(id), (Outcomes{{kR1, "busy"}}));
  retry.answer->Reply(json{{"done", 1}});

  auto second = inbox().Next();
  ASSERT_TRUE(second.answer);
  EXPECT_EQ(second.request.record_ids, std::vector<std::string>{kR2});
  EXPECT_EQ(Log(id), (Outcomes{{kR1, kSucceeded}}));
  second.answer->Reply(json{{"done", 2}});

  ASSERT_TRUE(AwaitLog(id, {{kR1, kSucceeded}, {kR2, kSucceeded}})) << env_->driver.Log();
  EXPECT_EQ(Log(id, "another-project"), Outcomes{}) << "a batch is read in the project that started it";
  auto instructs = Instructs("sync");
  EXPECT_EQ(std::ranges::count(instructs, json{kR1}), 2);
  EXPECT_EQ(std::ranges::count(instructs, json{kR2}), 1);

  // Removed by its timer two seconds after the batch was accepted.
  EXPECT_TRUE(AwaitLog(id, {}));
}

TEST_F(DriverBatch, AllSendsOneRequestForEveryRecord) {
  const json ids = {kR1, kR2, "650000000000000000000199"};
  auto call = std::async(std::launch::async, [&] { return StartBatch(Batch("all", ids, "all")); });

  auto request = inbox().Next();
  ASSERT_TRUE(request.answer);
  EXPECT_EQ(request.request.kind, sdk::Kind::kBatchRun);
  EXPECT_EQ(json(request.request.record_ids), ids);
  EXPECT_EQ(request.request.table_id, kTable);
  auto definition = json::parse(request.request.payload);
  EXPECT_EQ(definition["name"], "start");
  EXPECT_EQ(definition["params"], json({{"mark", "all"}}));
  request.answer->Reply(json{{"done", 3}});

  const std::string id = call.get();
  EXPECT_EQ(Log(id), (Outcomes{{"batchRun", kSucceeded}})) << "recorded before the call returned";
  auto instructs = Instructs("all");
  ASSERT_EQ(instructs.size(), 1u);
  EXPECT_EQ(instructs[0], ids) << "one instruct record listing the three";
}

TEST_F(DriverBatch, AsyncRunsEveryRecordAndKeepsTheLastOutcomeOfEach) {
  const std::string id = StartBatch(Batch("async", {kR1, kR2, kR1}, "async"));
  std::multiset<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    auto request = inbox().Next();
    ASSERT_TRUE(request.answer);
    EXPECT_EQ(request.request.kind, sdk::Kind::kRun);
    seen.insert(request.request.record_ids.at(0));
    request.answer->Reply(nullptr);
  }
  EXPECT_EQ(seen, (std::multiset<std::string>{kR1, kR1, kR2}));
  EXPECT_TRUE(AwaitLog(id, {{kR1, kSucceeded}, {kR2, kSucceeded}}));
  EXPECT_EQ(Instructs("async").size(), 3u);
}

TEST_F(DriverBatch, RefusedBatchesAnswerTheirNumberedErrorAndLogOnThePlatform) {
  env_->env.platform.ResetCalls();
  struct Case {
    std::string name;
    json config;
    int code;
    std::string message;  // empty: not checked
  } cases[] = {
      {"no table", {{"type", "sync"}}, 130010015, "指令配置中工作表id为空"},
      {"neither ids nor query", {{"tableId", kTable}, {"type", "sync"}}, 130010016, ""},
      {"query not JSON", {{"tableId", kTable}, {"query", "{bad"}, {"type", "sync"}}, 130010016, ""},
      {"query matching nothing",
       {{"tableId", kTable}, {"query", R"({"filter":{"id":"none"}})"}, {"type", "sync"}},
       130010017,
       "绑定的资产或者筛选出的资产为空"},
      {"mode in capitals", Batch("ALL", {kR1}, "refused"), 130010018, "指令配置中类型未找到"},
      {"empty mode", Batch("", {kR1}, "refused"), 130010018, "指令配置中类型未找到"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = env_->Call("POST", "/driver/driver/batchRun", c.config.dump());
    EXPECT_EQ(r.status, 400) << r.body;
    auto body = json::parse(r.body, nullptr, false);
    EXPECT_EQ(body.value("code", 0), c.code) << r.body;
    if (!c.message.empty()) EXPECT_EQ(body.value("message", ""), c.message);
  }
  // Every refusal wrote the batch's platform log entry.
  auto logs = env_->env.platform.Calls("/core.LogService/Create");
  ASSERT_EQ(logs.size(), std::size(cases));
  const json& refused = logs[4]["request"]["data"];
  EXPECT_EQ(refused["type"], "批量发送指令");
  EXPECT_EQ(refused["message"], "指令配置中类型未找到");
  EXPECT_EQ(refused["tableData"], json({{"ids", {kR1}}}));
  EXPECT_EQ(refused["data"], json({{"name", "start"}, {"params", {{"mark", "refused"}}}}));
  EXPECT_EQ(refused["user"], json({{"id", "user-1"}}));
  EXPECT_EQ(Instructs("refused").size(), 0u);

  // A body that is no batch configuration never reaches the operation.
  auto bad = env_->Call("POST", "/driver/driver/batchRun", R"({"tableDataIds":5})");
  EXPECT_EQ(bad.status, 400);
  EXPECT_EQ(json::parse(bad.body).value("code", 0), 100020001);
}

TEST_F(DriverBatch, PlatformServicesStartBatchesOverGrpc) {
  auto stub = driver::DriverService::NewStub(
      grpc::CreateChannel(env_->driver.grpc_target(), grpc::InsecureChannelCredentials()));
  auto call = [&](const std::string& data) {
    grpc::ClientContext ctx;
    ctx.AddMetadata("authorization", testing::MintToken({.project = kProject, .subject = "svc-user"}));
    ctx.AddMetadata("x-request-project", kProject);
    ctx.set_deadline(std::chrono::system_clock::now() + 20s);
    api::CreateRequest req;
    req.set_data(data);
    api::Response reply;
    auto status = stub->BatchCommand(&ctx, req, &reply);
    return std::pair(status, reply);
  };

  auto [ok, reply] = call(Batch("sync", {kR2}, "grpc").dump());
  ASSERT_TRUE(ok.ok()) << ok.error_message();
  EXPECT_TRUE(reply.status());
  EXPECT_EQ(reply.code(), 200);
  auto id = json::parse(reply.result());
  ASSERT_TRUE(id.is_string()) << reply.result();
  auto request = inbox().Next();
  ASSERT_TRUE(request.answer);
  request.answer->Reply(nullptr);
  EXPECT_TRUE(AwaitLog(id.get<std::string>(), {{kR2, kSucceeded}}));
  env_->env.platform.ResetCalls();

  auto [bad, bad_reply] = call("{not json");
  EXPECT_EQ(bad.error_code(), grpc::StatusCode::UNKNOWN);
  EXPECT_THAT(bad.error_message(), HasSubstr("unmarshal req data err,"));
  auto [refused, refused_reply] = call(json{{"type", "sync"}}.dump());
  EXPECT_EQ(refused.error_code(), grpc::StatusCode::UNKNOWN);
  EXPECT_EQ(refused.error_message(), "指令配置中工作表id为空");
  auto logs = env_->env.platform.Calls("/core.LogService/Create");
  ASSERT_EQ(logs.size(), 1u) << "the refused batch only";
  EXPECT_EQ(logs[0]["request"]["data"]["user"], json({{"id", "svc-user"}}));
  EXPECT_EQ(logs[0]["request"]["data"]["remoteAddr"], "");
}

// Two driver processes of the same table, in two projects, share a lane of four records at
// once, two per driver process, with two batches per driver process waiting at most.
class BatchShares : public DriverBatch {
 protected:
  static void SetUpTestSuite() {
    env_ = new BatchProgram({{"timeout", 60}, {"batchConcurrency", 4}, {"batchDriverConcurrency", 2}, {"batchQueue", 2}},
                            {{kProject, kInstance}, {kOther, kOtherInstance}});
  }
  // The requests waiting for an answer at the driver process of `project`.
  static int PendingRuns(const std::string& project) {
    auto r = env_->Call("GET", "/driver/driver/status", {}, project);
    auto status = json::parse(r.body, nullptr, false);
    return status.is_array() && status.size() == 1 ? status[0]["pending"].value("run", -1) : -1;
  }
  static constexpr const char* kOther = "batch-other";
  static constexpr const char* kOtherInstance = "650000000000000000000i02";
};

// A driver process that does not answer holds its share of the lane only: another driver
// process's batches, "async" and "sync", run to the end meanwhile; the silent one's next
// batch waits, and one more is refused with 429 until its records can start.
TEST_F(BatchShares, ASilentDriverHoldsItsShareOnly) {
  const std::string held = StartBatch(Batch("async", {kR1, kR2, kR1, kR2, kR1, kR2}, "held"));
  std::vector<Inbox::Item> unanswered;
  for (int i = 0; i < 2; ++i) unanswered.push_back(inbox().Next());

  const std::string free_async = StartBatch(Batch("async", {kR1, kR2, kR1}, "free"), kOther);
  for (int i = 0; i < 3; ++i) {
    auto request = inbox(kOther).Next();
    ASSERT_TRUE(request.answer);
    request.answer->Reply(nullptr);
  }
  EXPECT_TRUE(AwaitLog(free_async, {{kR1, kSucceeded}, {kR2, kSucceeded}}, kOther));
  const std::string free_sync = StartBatch(Batch("sync", {kR1, kR2}, "free"), kOther);
  for (int i = 0; i < 2; ++i) {
    auto request = inbox(kOther).Next();
    ASSERT_TRUE(request.answer);
    request.answer->Reply(nullptr);
  }
  EXPECT_TRUE(AwaitLog(free_sync, {{kR1, kSucceeded}, {kR2, kSucceeded}}, kOther));
  EXPECT_EQ(Log(free_sync), Outcomes{}) << "read from the other project";

  // The silent process still has two requests, and the first batch records left to start:
  // one more batch waits, the next is refused.
  EXPECT_EQ(PendingRuns(kProject), 2);
  env_->env.platform.ResetCalls();
  const std::string queued = StartBatch(Batch("sync", {kR1, kR2}, "queued"));
  auto refused = env_->Call("POST", "/driver/driver/batchRun", Batch("async", {kR1}, "refused").dump());
  EXPECT_EQ(refused.status, 429) << refused.body;
  auto body = json::parse(refused.body, nullptr, false);
  EXPECT_EQ(body.value("code", 0), 130010051) << refused.body;
  EXPECT_EQ(body.value("message", ""), "驱动待执行的批量指令过多，请稍后重试");
  auto logs = env_->env.platform.Calls("/core.LogService/Create");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["request"]["data"]["type"], "批量发送指令");
  EXPECT_EQ(logs[0]["request"]["data"]["message"], "驱动待执行的批量指令过多，请稍后重试");
  EXPECT_EQ(PendingRuns(kProject), 2) << "the waiting batch took nothing beyond the share";

  // Answered, the silent process's records all run, the waiting batch's after.
  for (auto& item : unanswered) {
    ASSERT_TRUE(item.answer);
    item.answer->Reply(nullptr);
  }
  for (int i = 0; i < 4 + 2; ++i) {
    auto request = inbox().Next();
    ASSERT_TRUE(request.answer);
    request.answer->Reply(nullptr);
  }
  EXPECT_TRUE(AwaitLog(held, {{kR1, kSucceeded}, {kR2, kSucceeded}}));
  EXPECT_TRUE(AwaitLog(queued, {{kR1, kSucceeded}, {kR2, kSucceeded}}));
  EXPECT_EQ(Instructs("refused").size(), 0u);
  EXPECT_EQ(StartBatch(Batch("async", {kR1}, "room")).size(), 36u) << "room again";
  auto last = inbox().Next();
  ASSERT_TRUE(last.answer);
  last.answer->Reply(nullptr);
}

}  // namespace
}  // namespace tavren
