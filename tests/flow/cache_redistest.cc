// The flow caches over a fake platform (the platform is not the point here) and a real
// Redis server: concurrent misses of one key make one platform read.
#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "service/flow/trigger.h"
#include "service/redisdb/redisdb.h"
#include "tests/support/redis_server.h"

namespace tavren::flow {
namespace {

using nlohmann::json;

// Records and tables served from memory; every read waits until the gate opens.
class FakePlatform final : public FlowStore, public PlatformData, public FlowEngine {
 public:
  // Results reach the caller as JSON text through the decoder, whose error becomes the error of
  // the call.
  errors::Error QueryFlows(const Context&, const std::string&, const json&, const Decoder& result) override {
    return result("[]");
  }
  errors::Error UpdateFlow(const Context&, const std::string&, const std::string&, const json&) override { return {}; }
  errors::Error GetRecord(const Context&, const std::string&, const std::string& table, const std::string& id,
                          const Decoder& result) override {
    // Counted before the wait, so the test can see that a read has arrived while the gate is still
    // closed. Counted afterwards, the test's loop would never end, as it opens the gate only once
    // the count has moved.
    ++record_reads;
    opened_.wait();
    return result(json{{"id", id}, {"table", table}}.dump());
  }
  errors::Error QueryRecords(const Context&, const std::string&, const std::string&, const json&,
                             const Decoder& result) override {
    return result("[]");
  }
  errors::Error GetTable(const Context&, const std::string&, const std::string& table, const Decoder& result) override {
    opened_.wait();
    return result(json{{"id", table}}.dump());
  }
  errors::Error Run(const Context&, const std::string&, const std::string&, const std::string&, const json&) override {
    return {};
  }

  // May be called once only, since setting a promise again throws.
  void Open() { open_.set_value(); }
  std::atomic<int> record_reads{0};

 private:
  std::promise<void> open_;
  // A shared future lets many threads wait on one gate. It is made from open_, which must
  // therefore be declared first.
  std::shared_future<void> opened_ = open_.get_future().share();
};

TEST(FlowCacheMisses, ConcurrentMissesOfOneRecordMakeOnePlatformRead) {
  testing::RedisServer server;
  config::RedisConfig c;
  c.Addrs = {server.address()};
  auto [redis, cleanup, err] = redisdb::NewRedisDB(c);
  ASSERT_FALSE(err) << err.Text();
  auto fake = std::make_shared<FakePlatform>();
  // One object plays all three platform roles.
  Trigger trigger(redis, Platform{fake, fake, fake});

  constexpr int kCallers = 8;
  std::promise<void> go;
  std::shared_future<void> ready = go.get_future().share();
  std::vector<std::future<errors::Result<DocPtr>>> reads;
  for (int i = 0; i < kCallers; ++i) {
    reads.push_back(std::async(std::launch::async, [&] {
      // Holds every caller at the same line so that their lookups overlap as far as possible.
      ready.wait();
      return trigger.cache().Record(Context::Background(), "p", "t1", "r1");
    }));
  }
  go.set_value();
  // The first read waits in the platform while the others miss too.
  while (fake->record_reads == 0) std::this_thread::yield();
  // From here the one pending read can finish and its result reach all eight callers.
  fake->Open();
  DocPtr first;
  for (auto& r : reads) {
    auto doc = r.get();
    ASSERT_TRUE(doc) << doc.error().Text();
    EXPECT_EQ((**doc)["id"], "r1");
    if (!first) first = *doc;
    // Compares addresses, not contents, so equal but separately read documents would fail.
    EXPECT_EQ(doc->get(), first.get()) << "every caller got the one value read";
  }
  EXPECT_EQ(fake->record_reads, 1);
  // Asks the server directly, past the trigger's in-process cache. The hash is named project:table
  // and the field is the record id.
  EXPECT_EQ(json::parse(server.Cli({"HGET", "p:t1", "r1"}))["id"], "r1") << "written back once read";
  redis.reset();
  cleanup();
}

}  // namespace
}  // namespace tavren::flow
