// The three cache levels of flow triggering (in process, the shared Redis hashes, the
// platform) on a single Redis server and on a Redis cluster, with an injected clock.
#include <atomic>
#include <chrono>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/flow/flow_env.h"

namespace tavren::flow::testing {
namespace {

std::string CacheProject(bool cluster) { return cluster ? "cache_cluster" : "cache_single"; }

[[maybe_unused]] const bool kFixture = AddFixturePart([] {
  FixturePart part;
  for (bool cluster : {false, true}) part.flows.push_back(CmdFlow(CacheProject(cluster), "f", OnStart("success")));
  part.flows.push_back(CmdFlow("cache_noredis", "f", OnStart("success")));
  return part;
});

// The system clock moved forward by what the test adds.
class ShiftedClock {
 public:
  timex::Clock clock() {
    return [this] { return timex::Now() + std::chrono::seconds(shift_.load()); };
  }
  void Advance(std::chrono::seconds s) { shift_ += s.count(); }

 private:
  std::atomic<long long> shift_{0};
};

class FlowCache : public ::testing::TestWithParam<bool> {
 protected:
  bool cluster() const { return GetParam(); }
  std::string project() const { return CacheProject(cluster()); }

  // Runs a command event for r1 and returns the departments its flow was started with.
  json Departments(Trigger& trigger) {
    const auto before = Starts(project()).size();
    auto err = trigger.TriggerExecCmdFlow(Context::Background(), project(), "user", "u1", CmdPayload("r1", "success"));
    EXPECT_FALSE(err) << err.Text();
    const json starts = Starts(project());
    EXPECT_EQ(starts.size(), before + 1);
    if (starts.size() != before + 1) return nullptr;
    json depts = json::array();
    for (const auto& [id, ref] : starts.back()["variables"]["f"]["#$department"].items()) depts.push_back(id);
    return depts;
  }
  struct Reads {
    int flows, records, tables;
    bool operator==(const Reads&) const = default;
  };
  Reads PlatformReads() const {
    auto& env = Env::Get();
    return {env.Calls("/flow.FlowService/Query", project()), env.Calls("/core.TableDataService/Get", project()),
            env.Calls("/core.TableSchemaService/Get", project())};
  }
  std::optional<std::string> Cached(const std::string& hash, const std::string& field) {
    auto v = Env::Get().Redis(cluster())->HGet(Context::Background(), hash, field);
    EXPECT_TRUE(v) << v.error().Text();
    return v ? *v : std::nullopt;
  }
  void SetCached(const std::string& hash, const std::string& field, const std::string& value) {
    auto set = Env::Get().Redis(cluster())->HSet(Context::Background(), hash, field, value);
    ASSERT_TRUE(set) << set.error().Text();
  }
  void DropCached(const std::string& hash, const std::string& field) {
    auto del = Env::Get().Redis(cluster())->HDel(Context::Background(), hash, {field});
    ASSERT_TRUE(del) << del.error().Text();
  }
};

TEST_P(FlowCache, ServesFromProcessThenRedisThenThePlatformWithWriteBack) {
  const std::string records = project() + ":t1", tables = project() + ":table";
  DropCached(records, "r1");
  DropCached(tables, "t1");
  ShiftedClock clock;
  auto trigger = Env::Get().NewTrigger(cluster(), clock.clock());

  // Cold: every level misses; the record and the table are written back to Redis.
  EXPECT_EQ(Departments(*trigger), json({"d1", "d2"}));
  EXPECT_EQ(PlatformReads(), (Reads{1, 1, 1}));
  auto record = Cached(records, "r1");
  ASSERT_TRUE(record);
  EXPECT_EQ(json::parse(*record)["dept"], json({"d1", "d2"}));
  auto table = Cached(tables, "t1");
  ASSERT_TRUE(table);
  EXPECT_EQ(json::parse(*table)["id"], "t1");

  // In process: what Redis holds now is not read.
  SetCached(records, "r1", json{{"id", "r1"}, {"dept", {"d9"}}}.dump());
  EXPECT_EQ(Departments(*trigger), json({"d1", "d2"}));
  EXPECT_EQ(PlatformReads(), (Reads{1, 1, 1}));

  // The in-process entries expire after 60 s: Redis serves the record and the table, the
  // flows (which have no Redis level) are read again.
  clock.Advance(std::chrono::seconds(59));
  EXPECT_EQ(Departments(*trigger), json({"d1", "d2"}));
  clock.Advance(std::chrono::seconds(2));
  EXPECT_EQ(Departments(*trigger), json({"d9"}));
  EXPECT_EQ(PlatformReads(), (Reads{2, 1, 1}));

  // Gone from Redis: the platform again, written back.
  DropCached(records, "r1");
  clock.Advance(std::chrono::seconds(61));
  EXPECT_EQ(Departments(*trigger), json({"d1", "d2"}));
  EXPECT_EQ(PlatformReads(), (Reads{3, 2, 1}));
  ASSERT_TRUE(Cached(records, "r1"));

  // A Redis value that is not a JSON object is read through and replaced.
  SetCached(records, "r1", "{not json");
  clock.Advance(std::chrono::seconds(61));
  EXPECT_EQ(Departments(*trigger), json({"d1", "d2"}));
  EXPECT_EQ(PlatformReads(), (Reads{4, 3, 1}));
  record = Cached(records, "r1");
  ASSERT_TRUE(record);
  EXPECT_TRUE(json::parse(*record).is_object());
}

INSTANTIATE_TEST_SUITE_P(Redis, FlowCache, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Cluster" : "Single"; });

TEST(FlowCacheWithoutRedis, ReadsThroughToThePlatform) {
  support::RedisServer redis;
  config::RedisConfig c;
  c.Addrs = {redis.address()};
  auto [client, cleanup, err] = redisdb::NewRedisDB(c);
  ASSERT_FALSE(err) << err.Text();
  redis.Stop();
  Trigger trigger(client, Env::Get().flow_platform());
  const std::string project = "cache_noredis";
  ASSERT_FALSE(trigger.TriggerExecCmdFlow(Context::Background(), project, "user", "u1", CmdPayload("r1", "success")));
  EXPECT_EQ(StartedFlows(project), std::vector<std::string>{"f"});
  cleanup();
}

}  // namespace
}  // namespace tavren::flow::testing
