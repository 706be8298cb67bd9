// The platform client's pieces that need no server: the node filter, registry records and
// the access-token source.
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apiclient/client.h"
#include "apiclient/discovery.h"
#include "apiclient/metadata.h"
#include "apiclient/token.h"

namespace tavren::apiclient {
namespace {

using Map = std::map<std::string, std::string>;

// The rows fix a one-sided rule: a key carried by the instance must be in the filter with the same
// value, while a filter key the instance lacks does no harm. An instance without metadata is a
// case apart, refused as soon as the filter holds a key.
TEST(NodeFilter, Cases) {
  struct Case {
    const char* name;
    Map filter;
    Map instance;
    bool pass;
  };
  const Case cases[] = {
      {"empty filter passes anything", {}, {{"zone", "b"}}, true},
      {"empty filter passes no metadata", {}, {}, true},
      {"same key and value", {{"zone", "a"}}, {{"zone", "a"}}, true},
      {"instance keys a subset of the filter", {{"zone", "a"}, {"rack", "1"}}, {{"zone", "a"}}, true},
      {"other value", {{"zone", "a"}}, {{"zone", "b"}}, false},
      {"extra key", {{"zone", "a"}}, {{"zone", "a"}, {"rack", "1"}}, false},
      {"no metadata", {{"zone", "a"}}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NodeFilter(c.filter).Pass(c.instance), c.pass);
  }
}

TEST(NodeFilter, ServiceEntryReplacesSharedMetadata) {
  config::APIConfig settings;
  settings.Metadata = {{"zone", "a"}};
  settings.Services["core"].Metadata = {{"zone", "b"}};
  settings.Services["flow"];  // an entry without metadata keeps the shared filter
  EXPECT_EQ(NodeFilter::For(settings, "core").Metadata(), (Map{{"zone", "b"}}));
  EXPECT_EQ(NodeFilter::For(settings, "flow").Metadata(), (Map{{"zone", "a"}}));
  EXPECT_EQ(NodeFilter::For(settings, "spm").Metadata(), (Map{{"zone", "a"}}));
}

TEST(Registry, InstanceRecordRoundTrip) {
  ServiceInstance in{"id-1", "core", "", {{"zone", "a"}}, {"http://10.0.0.1:80", "grpc://10.0.0.1:9000"}};
  std::string json = EncodeInstance(in);
  // Compared as text rather than as parsed JSON, so the key order and the empty version being
  // written out are part of what is checked.
  EXPECT_EQ(json,
            R"({"id":"id-1","name":"core","version":"","metadata":{"zone":"a"},)"
            R"("endpoints":["http://10.0.0.1:80","grpc://10.0.0.1:9000"]})");
  auto out = DecodeInstance(json);
  ASSERT_TRUE(out) << out.error().Text();
  EXPECT_EQ(out->metadata, in.metadata);
  EXPECT_EQ(out->GrpcAddress(), "10.0.0.1:9000");

  // A null metadata field reads as an empty map instead of failing the record, and a record with
  // only an http endpoint decodes but has no gRPC address.
  auto null_metadata = DecodeInstance(R"({"id":"x","name":"core","metadata":null,"endpoints":["http://h:1"]})");
  ASSERT_TRUE(null_metadata);
  EXPECT_TRUE(null_metadata->metadata.empty());
  EXPECT_FALSE(null_metadata->GrpcAddress());
  EXPECT_FALSE(DecodeInstance("not json"));
  EXPECT_EQ(InstanceKey("core", "id-1"), "/microservices/core/id-1");
}

// Both lambdas hold this, so the object has to stay where it was built, and source is declared
// last so that the counter, clock and lifetime exist before it. The token text carries the fetch
// number, which lets a test tell a cached token (t1 again) from a refreshed one (t2).
struct FakeTokens {
  std::atomic<int> fetches{0};
  std::atomic<std::int64_t> now{1000};
  std::int64_t lifetime = 60;
  TokenSource source{[this](const Context&) -> errors::Result<std::string> {
                       int n = ++fetches;
                       return nlohmann::json{{"tokenType", "Bearer"},
                                             {"expiresAt", now.load() + lifetime},
                                             {"accessToken", "t" + std::to_string(n)}}
                           .dump();
                     },
                     [this] { return now.load(); }};
};

// With the clock at 1000 and a lifetime of 60 the first token expires at 1060. It is still served
// at 1059 and replaced at 1060, so expiresAt itself already counts as expired.
TEST(TokenSource, FetchedOnceAndRefreshedAtExpiry) {
  FakeTokens f;
  EXPECT_EQ(f.source.Get(Context::Background()).value(), "t1");
  f.now = 1059;  // one second before expiresAt
  EXPECT_EQ(f.source.Get(Context::Background()).value(), "t1");
  EXPECT_EQ(f.fetches, 1);
  f.now = 1060;  // at expiresAt
  EXPECT_EQ(f.source.Get(Context::Background()).value(), "t2");
  EXPECT_EQ(f.fetches, 2);
}

TEST(TokenSource, ConcurrentCallersWaitForOneRefresh) {
  FakeTokens f;
  std::vector<std::thread> threads;
  std::atomic<int> ok{0};
  for (int i = 0; i < 16; ++i)
    threads.emplace_back([&] {
      // A failed Get becomes an empty string and so is not counted, rather than throwing inside a
      // thread, which would end the process.
      if (f.source.Get(Context::Background()).value_or("") == "t1") ++ok;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(ok, 16);
  EXPECT_EQ(f.fetches, 1);
}

// An error from the fetch keeps its own text, while a body that can't be read as a token gets the
// parse prefix. The last row is a JSON object whose expiresAt is text instead of a number.
TEST(TokenSource, FailuresAndMalformedResults) {
  struct Case {
    const char* name;
    errors::Result<std::string> fetched;
    const char* text_prefix;
  };
  const Case cases[] = {
      {"request error kept", errors::Fail(errors::Error::New("请求错误, down")), "请求错误, down"},
      {"not JSON", std::string("garbage"), "解析 token 请求结果错误, "},
      {"not an object", std::string("[1]"), "解析 token 请求结果错误, "},
      {"wrong kind", std::string(R"({"expiresAt":"soon","accessToken":"x"})"), "解析 token 请求结果错误, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TokenSource source([&](const Context&) { return c.fetched; }, [] { return 0; });
    auto got = source.Get(Context::Background());
    ASSERT_FALSE(got);
    EXPECT_THAT(got.error().Text(), ::testing::StartsWith(c.text_prefix));
  }
}

TEST(TokenSource, CallersAreHeldNoLongerThanTheirContexts) {
  // Each refresh lasts until the context it runs in ends.
  std::atomic<int> fetches{0};
  std::promise<void> refreshing;
  TokenSource source(
      [&](const Context& ctx) -> errors::Result<std::string> {
        // Setting a promise twice throws, so only the first fetch does it; a second one would show
        // up in the counter instead.
        if (++fetches == 1) refreshing.set_value();
        ctx.Wait();
        return errors::Fail(errors::Newf("请求错误, {}", ctx.Err().Text()));
      },
      [] { return 0; });
  auto [slow, cancel_slow] = WithCancel(Context::Background());
  errors::Result<std::string> first;
  std::thread refresher([&, slow = slow] { first = source.Get(slow); });
  // Without this wait the quick caller could arrive first and become the refresher itself.
  refreshing.get_future().wait();

  // Waits for the refresh under way, but only as long as its own context lasts.
  auto [quick, cancel_quick] = WithTimeout(Context::Background(), std::chrono::milliseconds(50));
  auto waited = source.Get(quick);
  ASSERT_FALSE(waited);
  EXPECT_EQ(waited.error().Text(), "请求错误, context deadline exceeded");
  // A fetch run under the quick context would end with the same error text, so it is the count
  // that shows the caller merely waited.
  EXPECT_EQ(fetches, 1);

  // The refresh ends only when its context does, so cancelling has to come before the join, which
  // would otherwise block; first is read once the thread is done.
  cancel_slow();
  refresher.join();
  ASSERT_FALSE(first);
  EXPECT_EQ(first.error().Text(), "请求错误, context canceled");
  cancel_quick();
}

TEST(Decoder, WrongShapesAreErrors) {
  std::vector<int> numbers;
  // The callable from Into returns an error, so a false result means the body was decoded.
  EXPECT_FALSE(Into(numbers)("[1,2,3]"));
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Into(numbers)(R"({"a":1})"));
  EXPECT_TRUE(Into(numbers)("not json"));
  EXPECT_TRUE(Into(numbers)(""));
}

TEST(MetaData, NeedsACall) {
  auto got = GetMetaData(nullptr);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Text(), "无法获取元数据");
  EXPECT_EQ(nlohmann::json(MetaData{"p1", "t"}), nlohmann::json::parse(R"({"projectId":"p1","token":"t"})"));
}

}  // namespace
}  // namespace tavren::apiclient
