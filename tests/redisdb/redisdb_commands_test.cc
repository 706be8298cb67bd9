// Every command, pipelines, transactions, contexts and concurrent use, against a real
// single server and a real three-master cluster.
#include <atomic>
#include <set>
#include <thread>

#include "tests/redisdb/fixture.h"

namespace tavren::redisdb::testing {
namespace {

using std::chrono::milliseconds;

// Runs each test body once against the single server and once against the cluster, through the
// same Client interface, so both modes must give the same results. SetUp builds a new client for
// each test, while the servers live as long as the process; the test's name in prefix_ therefore
// keeps the keys of different tests apart. SpreadKeys and ServerOf are the places that look behind
// the interface, asking the cluster client's slot map which node serves a key. Must turns an
// unexpected error into an exception that fails the test, so expected failures are checked on the
// raw result or through ErrOf.
class RedisCommandsTest : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    built_ = std::make_unique<Built>(Settings(GetParam()));
    ASSERT_FALSE(built_->err) << built_->err.Text();
    client_ = built_->client;
    prefix_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  // Keys spread over every master of the cluster.
  std::vector<std::string> SpreadKeys(const std::string& name) {
    // Gives prefix:name:0 to prefix:name:23. The names are fixed, so a key falls in the same slot
    // on every run; a renamed test gets other slots, and the check below tells whether they still
    // reach all the masters.
    auto keys = Keys(prefix_ + ":" + name, 24);
    if (GetParam() == Mode::kCluster) {
      auto* cluster = dynamic_cast<detail::ClusterClient*>(client_.get());
      std::set<std::string> nodes;
      for (const auto& k : keys) nodes.insert(cluster->NodeForSlot(detail::KeySlot(k)));
      EXPECT_EQ(nodes.size(), 3u) << "the keys should reach every master";
    }
    return keys;
  }

  // The server that holds `key`.
  tavren::testing::RedisServer& ServerOf(const std::string& key) {
    if (GetParam() == Mode::kSingle) return SingleServer();
    auto* cluster = dynamic_cast<detail::ClusterClient*>(client_.get());
    std::string addr = cluster->NodeForSlot(detail::KeySlot(key));
    for (std::size_t i = 0; i < Cluster().size(); ++i) {
      if (Cluster().node(i).address() == addr) return Cluster().node(i);
    }
    // The method returns a reference, so with no matching node it has nothing to return; the
    // exception fails the test instead.
    throw std::runtime_error("no node serves " + key);
  }

  Context ctx_ = Context::Background();
  // Declared before client_, so destroyed after it: the fixture's own reference to the client is
  // gone by the time Built runs the clean-up.
  std::unique_ptr<Built> built_;
  std::shared_ptr<Client> client_;
  std::string prefix_;
};

TEST_P(RedisCommandsTest, StringsNilAndExpiry) {
  auto keys = SpreadKeys("s");
  for (std::size_t i = 0; i < keys.size(); ++i) Must(client_->Set(ctx_, keys[i], "v" + std::to_string(i)));
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Must(client_->Get(ctx_, keys[i])), "v" + std::to_string(i));

  // nil differs from an empty value; values are binary safe
  const std::string empty_key = prefix_ + ":empty";
  const std::string binary_key = prefix_ + ":binary";
  // The length is given because a plain literal would end at the NUL: a, NUL, b, CR, LF and c make
  // 6 bytes. CR LF also ends lines in the Redis protocol, so a reply parser that searched for it
  // would cut this value short.
  const std::string binary("a\0b\r\nc", 6);
  Must(client_->Set(ctx_, empty_key, ""));
  Must(client_->Set(ctx_, binary_key, binary));
  EXPECT_EQ(Must(client_->Get(ctx_, empty_key)), std::optional<std::string>(""));
  EXPECT_EQ(Must(client_->Get(ctx_, prefix_ + ":missing")), std::nullopt);
  EXPECT_EQ(Must(client_->Get(ctx_, binary_key)), binary);

  // Set with an expiry sets a TTL; without one it clears it
  const std::string ttl_key = prefix_ + ":ttl";
  Must(client_->Set(ctx_, ttl_key, "x", std::chrono::seconds(100)));
  long long pttl = Must(client_->Do(ctx_, {"PTTL", ttl_key})).integer;
  // 100 s is 100,000 ms; the lower bound leaves 10 s for a slow machine.
  EXPECT_GT(pttl, 90'000);
  EXPECT_LE(pttl, 100'000);
  Must(client_->Set(ctx_, ttl_key, "y"));
  // Redis answers -1 for a key that exists without an expiry, and -2 for a missing key, so this
  // also proves that the key is still there.
  EXPECT_EQ(Must(client_->Do(ctx_, {"PTTL", ttl_key})).integer, -1);

  // SetNX only sets a missing key, with or without an expiry
  const std::string nx_key = prefix_ + ":nx";
  EXPECT_TRUE(Must(client_->SetNX(ctx_, nx_key, "first")));
  EXPECT_FALSE(Must(client_->SetNX(ctx_, nx_key, "second")));
  EXPECT_FALSE(Must(client_->SetNX(ctx_, nx_key, "third", std::chrono::seconds(5))));
  EXPECT_EQ(Must(client_->Get(ctx_, nx_key)), "first");
  const std::string nx_ttl = prefix_ + ":nxttl";
  EXPECT_TRUE(Must(client_->SetNX(ctx_, nx_ttl, "v", std::chrono::seconds(50))));
  EXPECT_GT(Must(client_->Do(ctx_, {"PTTL", nx_ttl})).integer, 40'000);

  // Exists and Del over keys of every slot; a key named twice counts twice
  std::vector<std::string> with_missing = keys;
  with_missing.push_back(prefix_ + ":missing");
  with_missing.push_back(keys.front());
  // 26 names are passed: 24 keys that exist, one missing, and the first key again. Exists counts
  // 24 + 0 + 1 = 25, but Del counts 24, because the repeated key is already gone when its second
  // mention is reached.
  EXPECT_EQ(Must(client_->Exists(ctx_, with_missing)), static_cast<long long>(keys.size()) + 1);
  EXPECT_EQ(Must(client_->Del(ctx_, with_missing)), static_cast<long long>(keys.size()));
  EXPECT_EQ(Must(client_->Exists(ctx_, keys)), 0);
  // Redis itself refuses DEL and EXISTS without a key, so the client has to give 0 for an empty
  // list rather than pass on that error.
  EXPECT_EQ(Must(client_->Del(ctx_, {})), 0);
  EXPECT_EQ(Must(client_->Exists(ctx_, {})), 0);
}

TEST_P(RedisCommandsTest, Hashes) {
  const std::string h = prefix_ + ":h";
  EXPECT_EQ(Must(client_->HSet(ctx_, h, FieldValues{{"a", "1"}, {"b", ""}})), 2);
  EXPECT_EQ(Must(client_->HSet(ctx_, h, "a", "one")), 0);  // existing field: not new
  Must(client_->HMSet(ctx_, h, FieldValues{{"c", "3"}, {"d", "4"}}));

  EXPECT_EQ(Must(client_->HGet(ctx_, h, "a")), "one");
  EXPECT_EQ(Must(client_->HGet(ctx_, h, "b")), std::optional<std::string>(""));
  EXPECT_EQ(Must(client_->HGet(ctx_, h, "zz")), std::nullopt);
  EXPECT_EQ(Must(client_->HGet(ctx_, prefix_ + ":nohash", "a")), std::nullopt);

  using Opt = std::optional<std::string>;
  // Values come back in the order the fields were asked for, with a nullopt holding the place of a
  // missing field, so a caller can match them by position.
  EXPECT_EQ(Must(client_->HMGet(ctx_, h, {"c", "zz", "b", "a"})),
            (std::vector<Opt>{Opt("3"), std::nullopt, Opt(""), Opt("one")}));
  EXPECT_TRUE(Must(client_->HMGet(ctx_, h, {})).empty());

  EXPECT_TRUE(Must(client_->HSetNX(ctx_, h, "e", "5")));
  EXPECT_FALSE(Must(client_->HSetNX(ctx_, h, "e", "other")));

  EXPECT_EQ(Must(client_->HGetAll(ctx_, h)),
            (std::map<std::string, std::string>{{"a", "one"}, {"b", ""}, {"c", "3"}, {"d", "4"}, {"e", "5"}}));
  EXPECT_TRUE(Must(client_->HGetAll(ctx_, prefix_ + ":nohash")).empty());

  // Only fields that existed are counted: a and b, not zz. That leaves c, d and e for the size
  // check below.
  EXPECT_EQ(Must(client_->HDel(ctx_, h, {"a", "b", "zz"})), 2);
  EXPECT_EQ(Must(client_->HDel(ctx_, h, {})), 0);
  EXPECT_EQ(Must(client_->HGetAll(ctx_, h)).size(), 3u);
}

TEST_P(RedisCommandsTest, ServerErrorsCarryTheServersText) {
  const std::string s = prefix_ + ":str";
  Must(client_->Set(ctx_, s, "x"));
  struct Case {
    const char* name;
    std::function<errors::Error()> call;
  };
  const Case cases[] = {
      {"HGet on a string", [&] { return ErrOf(client_->HGet(ctx_, s, "f")); }},
      {"HSet on a string", [&] { return ErrOf(client_->HSet(ctx_, s, "f", "v")); }},
      {"HGetAll on a string", [&] { return ErrOf(client_->HGetAll(ctx_, s)); }},
      {"unknown command", [&] { return ErrOf(client_->Do(ctx_, {"NOSUCHCOMMAND", s})); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    errors::Error e = c.call();
    ASSERT_TRUE(e);
    // Matching the start of the text shows that the client puts nothing of its own before the
    // server's message.
    EXPECT_TRUE(e.Text().starts_with("WRONGTYPE") || e.Text().starts_with("ERR unknown command")) << e.Text();
  }
  // the connection stays usable after error replies
  EXPECT_EQ(Must(client_->Get(ctx_, s)), "x");
}

TEST_P(RedisCommandsTest, PipelineKeepsOrderAndPerCommandErrors) {
  auto keys = SpreadKeys("p");
  Pipeliner p = client_->Pipeline();
  // Each queuing call returns the index its reply will have, so the checks below look replies up
  // by index even though the commands went to different nodes.
  std::vector<std::size_t> sets, gets;
  for (std::size_t i = 0; i < keys.size(); ++i) sets.push_back(p.Set(keys[i], "v" + std::to_string(i)));
  for (std::size_t i = 0; i < keys.size(); ++i) gets.push_back(p.Get(keys[i]));
  std::size_t hset = p.HSet(keys[0], FieldValues{{"f", "v"}});  // WRONGTYPE: keys[0] is a string
  std::size_t missing = p.Get(prefix_ + ":missing");
  std::size_t exists = p.Exists({keys[1]});
  std::size_t ping = p.Do({"PING"});
  // 24 sets, 24 gets and 4 single commands make 52.
  EXPECT_EQ(p.Len(), keys.size() * 2 + 4);

  // Must passes although the HSet fails: a command's error stays in its own reply and does not
  // fail Exec.
  auto replies = Must(p.Exec(ctx_));
  ASSERT_EQ(replies.size(), keys.size() * 2 + 4);
  EXPECT_EQ(p.Len(), 0u);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(replies[sets[i]].str, "OK");
    EXPECT_EQ(Must(replies[gets[i]].String()), "v" + std::to_string(i));
  }
  EXPECT_TRUE(replies[hset].IsError());
  EXPECT_TRUE(replies[hset].str.starts_with("WRONGTYPE")) << replies[hset].str;
  EXPECT_TRUE(replies[missing].IsNil());
  EXPECT_EQ(Must(replies[exists].Integer()), 1);
  EXPECT_EQ(replies[ping].str, "PONG");

  // an empty pipeline sends nothing
  EXPECT_TRUE(Must(p.Exec(ctx_)).empty());
}

TEST_P(RedisCommandsTest, TransactionAppliesAllOrNothing) {
  // One hash tag: one slot, as a cluster transaction needs.
  const std::string a = "{" + prefix_ + "}:a";
  const std::string b = "{" + prefix_ + "}:b";
  Pipeliner tx = client_->TxPipeline();
  tx.Set(a, "1");
  tx.HSet(b, FieldValues{{"f", "v"}});
  std::size_t get = tx.Get(a);
  std::size_t all = tx.HGetAll(b);
  auto replies = Must(tx.Exec(ctx_));
  // One reply for each queued command; the answers to MULTI and to the queuing itself are not
  // among them.
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(Must(replies[get].String()), "1");
  EXPECT_EQ(Must(replies[all].StringMap()), (std::map<std::string, std::string>{{"f", "v"}}));

  // A command the server refuses to queue aborts the whole transaction.
  tx.Set(a, "2");
  tx.Do({"SET", b});  // wrong number of arguments
  auto aborted = tx.Exec(ctx_);
  // Unlike a runtime error, an abort fails Exec as a whole, and there are no replies to look at.
  // The key keeps the "1" of the first transaction.
  ASSERT_FALSE(aborted.has_value());
  EXPECT_TRUE(aborted.error().Text().starts_with("EXECABORT")) << aborted.error().Text();
  EXPECT_EQ(Must(client_->Get(ctx_, a)), "1");

  // A runtime error of one command does not undo the others (Redis semantics).
  tx.HSet(a, FieldValues{{"f", "v"}});  // WRONGTYPE at EXEC
  tx.Set(a, "3");
  // The reply indexes start at 0 again, which shows that the aborted Exec also emptied the queue;
  // leftover commands would have aborted this one too.
  replies = Must(tx.Exec(ctx_));
  EXPECT_TRUE(replies[0].IsError());
  EXPECT_EQ(replies[1].str, "OK");
}

TEST_P(RedisCommandsTest, EndedContextSendsNothingAndCancelsWaits) {
  const std::string k = prefix_ + ":k";
  auto [ended, cancel] = WithCancel(ctx_);
  cancel();
  auto set = client_->Set(ended, k, "v");
  ASSERT_FALSE(set.has_value());
  EXPECT_EQ(set.error().Text(), "context canceled");
  Pipeliner p = client_->Pipeline();
  p.Set(k, "v");
  EXPECT_FALSE(p.Exec(ended).has_value());
  // Read with the live context: neither the single Set nor the pipeline may have reached the
  // server.
  EXPECT_EQ(Must(client_->Get(ctx_, k)), std::nullopt);

  // A deadline that passes while the server holds the reply (BLPOP on an empty list)
  // ends the wait; the abandoned connection is replaced.
  auto [short_ctx, stop] = WithTimeout(ctx_, milliseconds(200));
  auto started = std::chrono::steady_clock::now();
  // The server would hold this for 10 s and the context ends after 200 ms, so finishing within 5 s
  // shows that the context ended the wait.
  auto blocked = client_->Do(short_ctx, {"BLPOP", prefix_ + ":list", "10"});
  stop();
  ASSERT_FALSE(blocked.has_value());
  EXPECT_EQ(blocked.error().Text(), "context deadline exceeded");
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  // If the abandoned connection were used again, the late BLPOP reply could be taken for the
  // answer to this command.
  Must(client_->Set(ctx_, k, "after"));
  EXPECT_EQ(Must(client_->Get(ctx_, k)), "after");
}

TEST_P(RedisCommandsTest, WaitingForAConnectionHonoursTheContext) {
  config::RedisConfig settings = Settings(GetParam());
  settings.PoolSize = 1;
  Built one(settings);
  ASSERT_FALSE(one.err) << one.err.Text();
  const std::string tag = "{" + prefix_ + "}";
  // The only connection (of the key's node) is held by a blocking pop until it is cancelled.
  auto [hold_ctx, release] = WithCancel(ctx_);
  // The init-capture gives the thread its own copy of the context; the rest is used by reference
  // and outlives the thread, which is joined below.
  std::thread holder([&, hold_ctx = hold_ctx] { (void)one.client->Do(hold_ctx, {"BLPOP", tag + ":list", "20"}); });
  // Wait until the server holds the pop (the blocked client shows up in its list).
  tavren::testing::RedisServer& node = ServerOf(tag);
  std::string blocked;
  // Polls up to 500 times at 10 ms, about 5 s. Without this wait the Get below could take the
  // connection before the pop does, and succeed.
  for (int i = 0; i < 500 && blocked.find("cmd=blpop") == std::string::npos; ++i) {
    std::this_thread::sleep_for(milliseconds(10));
    blocked = node.Cli({"CLIENT", "LIST"});
  }
  ASSERT_NE(blocked.find("cmd=blpop"), std::string::npos);

  auto [waiter, stop] = WithTimeout(ctx_, milliseconds(150));
  auto got = one.client->Get(waiter, tag + ":k");
  stop();
  ASSERT_FALSE(got.has_value());
  EXPECT_EQ(got.error().Text(), "context deadline exceeded");

  // Must come before the join, which would otherwise last until the pop's own 20 s timeout.
  release();
  holder.join();
  // The key was never set, so nil is the right answer; what counts is that the pool of one can
  // serve a command again.
  EXPECT_EQ(Must(one.client->Get(ctx_, tag + ":k")), std::nullopt);
}

TEST_P(RedisCommandsTest, KilledConnectionsAreReplaced) {
  const std::string k = prefix_ + ":k";
  Must(client_->Set(ctx_, k, "v"));
  // The servers drop every client connection; the idle ones in the pool are dead now.
  if (GetParam() == Mode::kSingle) {
    SingleServer().Cli({"CLIENT", "KILL", "TYPE", "normal"});
  } else {
    for (std::size_t i = 0; i < Cluster().size(); ++i) Cluster().node(i).Cli({"CLIENT", "KILL", "TYPE", "normal"});
  }
  // This may pick up a dead connection, and the caller must still see the value and no error.
  EXPECT_EQ(Must(client_->Get(ctx_, k)), "v");
  // In cluster mode these keys reach every master, so the pool of each node is tried after the
  // kill.
  auto keys = SpreadKeys("after-kill");
  for (const auto& key : keys) Must(client_->Set(ctx_, key, key));
  for (const auto& key : keys) EXPECT_EQ(Must(client_->Get(ctx_, key)), key);
}

TEST_P(RedisCommandsTest, ConcurrentUseFromManyThreads) {
  // A small pool, so that callers wait for each other's connections.
  config::RedisConfig settings = Settings(GetParam());
  settings.PoolSize = 3;
  Built small(settings);
  ASSERT_FALSE(small.err) << small.err.Text();
  constexpr int kThreads = 16;
  constexpr int kOps = 100;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kOps; ++i) {
        std::string key = prefix_ + ":" + std::to_string(t) + ":" + std::to_string(i);
        // Distinct for every thread and step as long as kOps stays within 1000: thread 2 at step 7
        // writes 2007. A reply handed to the wrong caller would therefore show up as a mismatch.
        std::string value = std::to_string(t * 1000 + i);
        bool ok = small.client->Set(ctx_, key, value).has_value();
        auto got = small.client->Get(ctx_, key);
        auto n = small.client->HSet(ctx_, prefix_ + ":h:" + std::to_string(t), std::to_string(i), value);
        // *got is an optional, so a nil reply also counts as a failure. HSet must return 1, since
        // each step adds a new field to the thread's own hash.
        if (!ok || !got || *got != value || !n || *n != 1) failures++;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(Must(small.client->HGetAll(ctx_, prefix_ + ":h:" + std::to_string(t))).size(),
              static_cast<std::size_t>(kOps));
  }
  if (GetParam() == Mode::kSingle) {
    // The pool never opened more than its size (plus the fixture's own client).
    std::string list = SingleServer().Cli({"CLIENT", "LIST", "TYPE", "normal"});
    // Counts lines as newlines plus one. Three connections belong to the pool; the other two allow
    // for the fixture's client and the connection that runs CLIENT LIST, which lists itself.
    EXPECT_LE(std::count(list.begin(), list.end(), '\n') + 1, 3 + 2) << list;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RedisCommandsTest, ::testing::Values(Mode::kSingle, Mode::kCluster), ModeName);

}  // namespace
}  // namespace tavren::redisdb::testing
