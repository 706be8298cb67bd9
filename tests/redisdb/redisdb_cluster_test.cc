// Cluster routing: slots as the server computes them, MOVED after a slot moves, ASK
// while it moves, transactions bound to one slot.
#include "tests/redisdb/fixture.h"

namespace tavren::redisdb::testing {
namespace {

class RedisClusterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    built_ = std::make_unique<Built>(Settings(Mode::kCluster));
    ASSERT_FALSE(built_->err) << built_->err.Text();
    client_ = std::dynamic_pointer_cast<detail::ClusterClient>(built_->client);
    ASSERT_NE(client_, nullptr);
    prefix_ = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  // The node index serving `key`, as this client sees it.
  std::size_t NodeOf(const std::string& key) {
    std::string addr = client_->NodeForSlot(detail::KeySlot(key));
    auto addrs = Cluster().addresses();
    return std::find(addrs.begin(), addrs.end(), addr) - addrs.begin();
  }

  Context ctx_ = Context::Background();
  std::unique_ptr<Built> built_;
  std::shared_ptr<detail::ClusterClient> client_;
  std::string prefix_;
};

TEST_F(RedisClusterTest, SlotsMatchTheServer) {
  for (std::string key :
       std::vector<std::string>{"foo", "bar", "{user1000}.following", "foo{}{bar}", "foo{{bar}}zap", "a{b}c{d}",
                                "ключ", "123456789", "{}", "{a"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(std::to_string(detail::KeySlot(key)), Cluster().node(0).Cli({"CLUSTER", "KEYSLOT", key}));
  }
  // Every slot has its owner in the client's map, and the map agrees with the cluster.
  for (int slot : {0, 5460, 5461, 10922, 10923, 16383}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(client_->NodeForSlot(slot), Cluster().node(Cluster().OwnerOf(slot)).address());
  }
}

TEST_F(RedisClusterTest, MovedAfterTheSlotMoves) {
  const std::string key = prefix_ + ":moving";
  const int slot = detail::KeySlot(key);
  Must(client_->Set(ctx_, key, "before"));
  Must(client_->HSet(ctx_, "{" + key + "}:h", "f", "v"));
  const std::size_t from = NodeOf(key);
  const std::size_t to = (from + 1) % Cluster().size();

  Cluster().MoveSlot(slot, to);
  EXPECT_EQ(NodeOf(key), from) << "the client has not seen the move yet";

  // The old owner answers MOVED; the client re-reads the map and follows.
  EXPECT_EQ(Must(client_->Get(ctx_, key)), "before");
  EXPECT_EQ(NodeOf(key), to);
  Must(client_->Set(ctx_, key, "after"));
  EXPECT_EQ(Cluster().node(to).Cli({"GET", key}), "after");

  // Pipelines and transactions follow the move too.
  Cluster().MoveSlot(slot, from);
  Pipeliner p = client_->Pipeline();
  p.Get(key);
  p.HGet("{" + key + "}:h", "f");
  auto replies = Must(p.Exec(ctx_));
  EXPECT_EQ(Must(replies[0].String()), "after");
  EXPECT_EQ(Must(replies[1].String()), "v");

  Cluster().MoveSlot(slot, to);
  Pipeliner tx = client_->TxPipeline();
  tx.Set(key, "in-tx");
  tx.HGet("{" + key + "}:h", "f");
  replies = Must(tx.Exec(ctx_));
  EXPECT_EQ(Must(replies[1].String()), "v");
  EXPECT_EQ(Cluster().node(to).Cli({"GET", key}), "in-tx");
}

TEST_F(RedisClusterTest, AskWhileTheSlotMoves) {
  const std::string tag = "{" + prefix_ + "}";
  const std::string moved = tag + ":moved";
  const std::string stays = tag + ":stays";
  const int slot = detail::KeySlot(moved);
  Must(client_->Set(ctx_, moved, "m"));
  Must(client_->Set(ctx_, stays, "s"));
  const std::size_t from = NodeOf(moved);
  const std::size_t to = (from + 2) % Cluster().size();

  Cluster().BeginMigration(slot, to);
  Cluster().MigrateKey(slot, to, moved);
  // The source answers ASK for the migrated key; the client asks the target once.
  EXPECT_EQ(Must(client_->Get(ctx_, moved)), "m");
  EXPECT_EQ(Must(client_->Get(ctx_, stays)), "s");
  EXPECT_EQ(NodeOf(moved), from) << "ASK must not change the map";
  Pipeliner p = client_->Pipeline();
  p.Get(moved);
  p.Get(stays);
  auto replies = Must(p.Exec(ctx_));
  EXPECT_EQ(Must(replies[0].String()), "m");
  EXPECT_EQ(Must(replies[1].String()), "s");

  Cluster().MoveSlot(slot, to);
  EXPECT_EQ(Must(client_->Get(ctx_, stays)), "s");
  EXPECT_EQ(NodeOf(moved), to);
}

TEST_F(RedisClusterTest, TransactionsStayInOneSlot) {
  // Keys without a common tag that land in different slots.
  const std::string a = prefix_ + ":a";
  std::string b;
  for (int i = 0; b.empty() || detail::KeySlot(b) == detail::KeySlot(a); ++i) b = prefix_ + ":b" + std::to_string(i);
  Pipeliner tx = client_->TxPipeline();
  tx.Set(a, "1");
  tx.Set(b, "2");
  auto refused = tx.Exec(ctx_);
  ASSERT_FALSE(refused.has_value());
  EXPECT_NE(refused.error().Text().find("one hash slot"), std::string::npos) << refused.error().Text();
  EXPECT_EQ(Must(client_->Exists(ctx_, {a, b})), 0) << "nothing of a refused transaction is sent";

  // A plain pipeline over the same keys is fine: one batch per node.
  Pipeliner p = client_->Pipeline();
  p.Set(a, "1");
  p.Set(b, "2");
  p.Del({a});
  auto replies = Must(p.Exec(ctx_));
  EXPECT_EQ(Must(replies[2].Integer()), 1);
  EXPECT_EQ(Must(client_->Get(ctx_, b)), "2");
}

}  // namespace
}  // namespace tavren::redisdb::testing
