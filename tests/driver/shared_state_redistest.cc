// What the replicas share through Redis, against a real redis-server: the batch log mirror
// (its key, expiry, and a Redis that goes away under a running batch) and the versioned
// routing map (an older reload never overwrites a newer one's routes).
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "internal/bll/batch_log_mirror.h"
#include "internal/bll/shared_routes.h"
#include "internal/bll/srv_id_config.h"
#include "service/redisdb/redisdb.h"
#include "tests/support/redis_server.h"

namespace tavren::bll {
namespace {

using namespace std::chrono_literals;
using Outcomes = std::map<std::string, std::string>;
using Route = SrvIdConfig::Route;

// A failed connection is thrown, not asserted: ASSERT_* works only in functions that return void,
// and this one returns the client. gtest reports the exception as a failure of the running test.
std::shared_ptr<redisdb::Client> Connect(const testing::RedisServer& server) {
  config::RedisConfig c;
  c.Addrs = {server.address()};
  auto [client, cleanup, err] = redisdb::NewRedisDB(c);
  if (err) throw std::runtime_error("redis: " + err.Text());
  return client;
}

// Reads the batch until it equals `want`; the last read.
Outcomes AwaitBatch(const BatchLogMirror& log, const std::string& project, const std::string& id,
                    const Outcomes& want) {
  // The deadline is checked only after a read, so the batch is read at least once. On a timeout
  // the caller's EXPECT_EQ gets the last read and prints how it differs; a failed read counts as
  // an empty batch.
  const auto give_up = std::chrono::steady_clock::now() + 10s;
  for (;;) {
    auto got = log.Read(Context::Background(), project, id);
    if ((got && *got == want) || std::chrono::steady_clock::now() > give_up) return got.value_or(Outcomes{});
    Context::Background().WaitFor(10ms);
  }
}

TEST(BatchLogMirror, SharesOutcomesUnderTheProjectWithTheirExpiry) {
  testing::RedisServer server;
  auto redis = Connect(server);
  auto log = std::make_shared<BatchLogMirror>(redis, "svc:batchRunLog:", 60s);
  log->Record("p", "b1", "r1", "failed");
  // Same project, batch and record as the line above: the later outcome replaces "failed", so r1
  // ends with one entry.
  log->Record("p", "b1", "r1", "指令执行成功！");
  log->Record("p", "b1", "r2", "busy");
  log->Record("q", "b1", "r9", "x");
  EXPECT_EQ(AwaitBatch(*log, "p", "b1", {{"r1", "指令执行成功！"}, {"r2", "busy"}}),
            (Outcomes{{"r1", "指令执行成功！"}, {"r2", "busy"}}));
  EXPECT_EQ(AwaitBatch(*log, "q", "b1", {{"r9", "x"}}), (Outcomes{{"r9", "x"}})) << "another project's batch";
  // The fallback differs from an empty map on purpose: a failed read would yield {"?", "?"} and
  // fail here, so an unknown batch must read successfully as empty.
  EXPECT_EQ(log->Read(Context::Background(), "p", "unknown").value_or(Outcomes{{"?", "?"}}), Outcomes{});
  // The key is the prefix, then project and batch joined by a colon. PTTL answers in milliseconds,
  // and with a negative number when the key is missing or has no expiry, which the lower bound
  // catches. The 10 s between the bounds leave room for the polling above.
  const long long ttl = std::stoll(server.Cli({"PTTL", "svc:batchRunLog:p:b1"}));
  EXPECT_GT(ttl, 50'000);
  EXPECT_LE(ttl, 60'000);
}

// Redis gone: recording returns at once (the batch goes on), the read fails (the caller
// answers its own copy).
TEST(BatchLogMirror, AnUnreachableRedisHoldsNothingUp) {
  testing::RedisServer server;
  auto redis = Connect(server);
  auto log = std::make_shared<BatchLogMirror>(redis, "svc:batchRunLog:", 60s);
  // Stopped only after Connect, so the mirror holds a client whose server has gone.
  server.Stop();
  const auto start = std::chrono::steady_clock::now();
  // A wait of just 10 ms per outcome would already use up the whole second allowed below.
  for (int i = 0; i < 100; ++i) log->Record("p", "b2", "r" + std::to_string(i), "x");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "no outcome waits for Redis";
  EXPECT_FALSE(log->Read(Context::Background(), "p", "b2"));
}

TEST(SrvIdConfig, AWriteNeverReplacesANewerRoute) {
  SrvIdConfig routes;
  // The two lists are the tables the process holds and those routed to it; the last argument is
  // the version of the reload.
  routes.Accept("p", "a", {"t1", "t2"}, {"t1", "t2"}, 5);
  routes.Accept("p", "b", {"t1"}, {"t1"}, 4);  // a late older reload
  EXPECT_EQ(routes.Load(SrvIdConfig::Key("p", "t1")), "a");
  routes.Accept("p", "a", {"t2"}, {"t2"}, 6);  // t1 leaves a's configuration
  // Load hides a lost route, while Find still shows it as an empty instance at version 6. That
  // version is what turns down the reload at version 5 below.
  EXPECT_EQ(routes.Load(SrvIdConfig::Key("p", "t1")), std::nullopt);
  EXPECT_EQ(routes.Find("p", "t1"), (Route{6, ""})) << "a lost route keeps its version";
  routes.Accept("p", "b", {"t1"}, {"t1"}, 5);
  EXPECT_EQ(routes.Load(SrvIdConfig::Key("p", "t1")), std::nullopt) << "an older reload does not bring it back";
  routes.Remember("p", "t1", Route{7, "c"});
  EXPECT_EQ(routes.Load(SrvIdConfig::Key("p", "t1")), "c");
  // t2 was routed at version 6, so a remembered version 3 loses to it.
  routes.Remember("p", "t2", Route{3, "c"});
  EXPECT_EQ(routes.Load(SrvIdConfig::Key("p", "t2")), "a") << "the newer route held stays";
  // The highest version held in the project: t1 is at 7, t2 at 6. A project without routes answers
  // 0.
  EXPECT_EQ(routes.Version("p"), 7);
  EXPECT_EQ(routes.Version("q"), 0);
}

TEST(SharedRoutes, VersionedRoutesEveryReplicaReads) {
  testing::RedisServer server;
  auto redis = Connect(server);
  SharedRoutes routes(redis, "svc:srvIdConfig:");
  const auto ctx = Context::Background();
  auto load = [&](const std::string& table) {
    auto got = routes.Load(ctx, "p", table);
    EXPECT_TRUE(got) << got.error().Text();
    return got ? got->value_or(Route{-1, "none"}) : Route{-1, "error"};
  };

  auto v1 = routes.NextVersion(ctx, "p", 0);
  ASSERT_TRUE(v1) << v1.error().Text();
  EXPECT_EQ(*v1, 1);
  EXPECT_EQ(*routes.NextVersion(ctx, "p", 0), 2);
  // The counter stands at 2 and the floor is 10, so the next version is 11, one above the larger
  // of the two.
  EXPECT_EQ(*routes.NextVersion(ctx, "p", 10), 11) << "above the floor";
  EXPECT_EQ(*routes.NextVersion(ctx, "q", 0), 1) << "each project counts its own";

  // Accept returns an error, so false means that it succeeded.
  ASSERT_FALSE(routes.Accept(ctx, "p", "a", {"t1", "t2"}, {"t1", "t2"}, 11));
  EXPECT_EQ(load("t1"), (Route{11, "a"}));
  EXPECT_EQ(load("t3"), (Route{-1, "none"}));
  ASSERT_FALSE(routes.Accept(ctx, "p", "b", {"t1"}, {"t1"}, 10));
  EXPECT_EQ(load("t1"), (Route{11, "a"})) << "an older reload does not overwrite";
  ASSERT_FALSE(routes.Accept(ctx, "p", "b", {"t1", "t3"}, {"t1", "t3"}, 12));
  EXPECT_EQ(load("t1"), (Route{12, "b"}));
  ASSERT_FALSE(routes.Accept(ctx, "p", "a", {"t2"}, {}, 12));
  EXPECT_EQ(load("t2"), (Route{11, "a"})) << "held, though not routed by this one: kept as it was";
  // b held t1 and t3 at version 12. This configuration has t3 only, so t1 becomes an empty
  // instance at version 13.
  ASSERT_FALSE(routes.Accept(ctx, "p", "b", {"t3"}, {"t3"}, 13));
  EXPECT_EQ(load("t1"), (Route{13, ""})) << "left b's configuration: lost, with its version";
  ASSERT_FALSE(routes.Accept(ctx, "p", "a", {"t1"}, {"t1"}, 12));
  EXPECT_EQ(load("t1"), (Route{13, ""})) << "not brought back by an older reload";
  // Pins the stored form: one hash per project, a field per table, and "version:instance" as its
  // value.
  EXPECT_EQ(server.Cli({"HGET", "svc:srvIdConfig:p", "t3"}), "13:b");

  server.Stop();
  // With the server gone both calls must fail, not answer a version or "no route".
  EXPECT_FALSE(routes.NextVersion(ctx, "p", 0));
  EXPECT_FALSE(routes.Load(ctx, "p", "t1"));
}

}  // namespace

// gtest finds this by argument-dependent lookup, which does not search the unnamed namespace, so
// it stands outside it. Route{11, "a"} is printed as 11:a.
void PrintTo(const SrvIdConfig::Route& r, std::ostream* os) { *os << r.version << ":" << r.instance; }

}  // namespace tavren::bll
