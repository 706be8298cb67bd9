// NewRedisDB: client kind by `Type`, passwords, unreachable servers, clean-up.
#include "tests/redisdb/fixture.h"

namespace tavren::redisdb::testing {
namespace {

// Start of the error text in the failed starts below. Tests match it with starts_with and then
// search the rest for the cause, so the server's or the socket's own wording can follow it.
constexpr std::string_view kPingPrefix = "Redis客户端Ping错误: ";

// Case does not matter in the type name, but the whole word must match: "clusters", "single" and
// the empty string give the single client.
TEST(NewRedisDBTest, TypeSelectsTheClient) {
  struct Case {
    std::string type;
    bool cluster;
  };
  const Case cases[] = {
      {"cluster", true}, {"Cluster", true}, {"CLUSTER", true}, {"", false}, {"single", false}, {"clusters", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Settings first picks a server of the fitting kind; Type is then overwritten with the
    // spelling under test, so a wrong choice of client shows up in the casts or as a failed start.
    config::RedisConfig settings = Settings(c.cluster ? Mode::kCluster : Mode::kSingle);
    settings.Type = c.type;
    Built b(settings);
    ASSERT_FALSE(b.err) << b.err.Text();
    // The two casts are checked against opposite values, so a null client or one of a third class
    // fails in one of them.
    EXPECT_EQ(dynamic_cast<detail::ClusterClient*>(b.client.get()) != nullptr, c.cluster);
    EXPECT_EQ(dynamic_cast<detail::SingleClient*>(b.client.get()) != nullptr, !c.cluster);
    // SetNX reports true just when the key was absent. The type text in the key, such as
    // "type:Cluster" beside "type:cluster", keeps cases that share a server from colliding.
    EXPECT_TRUE(Must(b.client->SetNX(Context::Background(), "type:" + c.type, "x")));
  }

  // A cluster client against a server that is not in cluster mode fails its start.
  config::RedisConfig settings = Settings(Mode::kSingle);
  settings.Type = "Cluster";
  Built b(settings);
  ASSERT_TRUE(b.err);
  EXPECT_TRUE(b.err.Text().starts_with(kPingPrefix)) << b.err.Text();
  EXPECT_NE(b.err.Text().find("cluster support disabled"), std::string::npos) << b.err.Text();
}

TEST(NewRedisDBTest, Passwords) {
  tavren::testing::RedisServer server("s3cret");
  struct Case {
    std::string password;
    std::string error;  // expected in the error text; empty: success
  };
  // NOAUTH is the answer to a command sent without authentication, so an empty password must not
  // be sent as a password; a wrong one is refused with WRONGPASS.
  const Case cases[] = {
      {"s3cret", ""},
      {"wrong", "WRONGPASS"},
      {"", "NOAUTH"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password);
    config::RedisConfig settings;
    settings.Addrs = {server.address()};
    settings.Password = c.password;
    Built b(settings);
    if (c.error.empty()) {
      ASSERT_FALSE(b.err) << b.err.Text();
      Must(b.client->Set(Context::Background(), "k", "v"));
      // Reading back through the server's own command line, not the client, shows that the write
      // reached this server.
      EXPECT_EQ(server.Cli({"GET", "k"}), "v");
    } else {
      ASSERT_TRUE(b.err);
      EXPECT_EQ(b.client, nullptr);
      EXPECT_TRUE(b.err.Text().starts_with(kPingPrefix)) << b.err.Text();
      EXPECT_NE(b.err.Text().find(c.error), std::string::npos) << b.err.Text();
    }
  }
}

TEST(NewRedisDBTest, ClusterWithPassword) {
  tavren::testing::RedisCluster cluster("cl-pass");
  config::RedisConfig settings;
  settings.Type = "cluster";
  settings.Addrs = {cluster.addresses().front()};  // the other masters come from the slot map
  settings.Password = "cl-pass";
  {
    Built b(settings);
    ASSERT_FALSE(b.err) << b.err.Text();
    const Context ctx = Context::Background();
    auto keys = Keys("pw", 20);
    for (const auto& k : keys) Must(b.client->Set(ctx, k, k));
    for (const auto& k : keys) EXPECT_EQ(Must(b.client->Get(ctx, k)), k);
    // Del gets all twenty keys in one call; a result of 20 means that none was lost, whichever
    // master holds its slot.
    EXPECT_EQ(Must(b.client->Del(ctx, keys)), 20);
  }
  settings.Password = "nope";
  Built wrong(settings);
  ASSERT_TRUE(wrong.err);
  EXPECT_TRUE(wrong.err.Text().starts_with(kPingPrefix)) << wrong.err.Text();
  EXPECT_NE(wrong.err.Text().find("WRONGPASS"), std::string::npos) << wrong.err.Text();
}

TEST(NewRedisDBTest, UnreachableOrMissingAddress) {
  // Nothing listens on a free port, so the connection is refused at once instead of timing out.
  const std::string nobody = "127.0.0.1:" + std::to_string(tavren::testing::FreePort());
  for (std::string type : {"", "cluster"}) {
    SCOPED_TRACE(type);
    config::RedisConfig settings;
    settings.Type = type;
    settings.Addrs = {nobody};
    Built b(settings);
    ASSERT_TRUE(b.err);
    EXPECT_EQ(b.client, nullptr);
    EXPECT_TRUE(b.err.Text().starts_with(kPingPrefix)) << b.err.Text();
    EXPECT_NE(b.err.Text().find(nobody), std::string::npos) << b.err.Text();
    EXPECT_NE(b.err.Text().find("refused"), std::string::npos) << b.err.Text();
    // The clean-up must be callable even when the start failed and client is null, so a caller can
    // run it without checking err.
    ASSERT_TRUE(b.cleanup);  // runs in ~Built without failing
  }

  config::RedisConfig none;
  Built b(none);
  // With no address there is nothing to ping, so the whole text is compared and the ping prefix is
  // absent.
  ASSERT_TRUE(b.err);
  EXPECT_EQ(b.err.Text(), "redis: no address in Redis.Addrs");

  none.Addrs = {"127.0.0.1:notaport"};
  Built bad(none);
  ASSERT_TRUE(bad.err);
  EXPECT_NE(bad.err.Text().find("127.0.0.1:notaport"), std::string::npos) << bad.err.Text();
}

TEST(NewRedisDBTest, CleanupClosesTheClient) {
  for (Mode mode : {Mode::kSingle, Mode::kCluster}) {
    SCOPED_TRACE(mode == Mode::kSingle ? "single" : "cluster");
    // Unpacked by hand instead of held in Built, because this test decides when the clean-up runs
    // and uses the client afterwards.
    auto [client, cleanup, err] = NewRedisDB(Settings(mode));
    ASSERT_FALSE(err) << err.Text();
    Must(client->Set(Context::Background(), "cleanup", "x"));
    cleanup();
    auto after = client->Get(Context::Background(), "cleanup");
    ASSERT_FALSE(after.has_value());
    EXPECT_EQ(after.error().Text(), "redis: client is closed");
    // A second close reports the closed client (the clean-up logs it and goes on).
    EXPECT_EQ(client->Close().Text(), "redis: client is closed");
    cleanup();
  }
}

}  // namespace
}  // namespace tavren::redisdb::testing
