// Slot hashing, address and redirect parsing, command routing keys.
#include <gtest/gtest.h>

#include "service/redisdb/commands.h"

namespace tavren::redisdb::detail {
namespace {

TEST(RedisKeySlotTest, HashesKeyOrHashTag) {
  struct Case {
    std::string key;
    int slot;
  };
  // 0x31C3 is 12739, below the 16384 slots of a cluster, so taking the remainder leaves the check
  // value as it is. The empty key hashes to 0.
  const Case cases[] = {
      {"123456789", 0x31C3},  // the CRC-16/XMODEM check value
      {"", 0},
      {"foo", 12182},
      {"bar", 5061},
      // hash tags: the text between the first "{" and the next "}", when not empty
      {"{user1000}.following", KeySlot("user1000")},
      {"{user1000}.followers", KeySlot("user1000")},
      {"foo{}{bar}", KeySlot("foo{}{bar}")},  // empty tag: the whole key
      {"foo{{bar}}zap", KeySlot("{bar")},
      {"foo{bar}{zap}", KeySlot("bar")},
      {"no{close", KeySlot("no{close")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(KeySlot(c.key), c.slot);
  }
  // The table row for this key compares it with itself; this line is what shows that the search
  // stops at the empty tag instead of moving on to {bar}.
  EXPECT_NE(KeySlot("foo{}{bar}"), KeySlot("bar"));
}

TEST(RedisAddressTest, Forms) {
  struct Case {
    std::string text;
    bool ok;
    std::string host;
    int port;
  };
  // A missing port becomes 6379, and brackets are taken off the host. An empty host, port 0, a
  // port above 65535, trailing letters and an unclosed bracket are refused.
  const Case cases[] = {
      {"127.0.0.1:6380", true, "127.0.0.1", 6380},
      {"redis.local", true, "redis.local", 6379},
      {"[::1]:7000", true, "::1", 7000},
      {"[::1]", true, "::1", 6379},
      {":6379", false, "", 0},
      {"host:0", false, "", 0},
      {"host:70000", false, "", 0},
      {"host:12x", false, "", 0},
      {"[::1:7000", false, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto a = ParseAddress(c.text);
    // Must be an ASSERT: the fields below are read through a, which may hold no address.
    ASSERT_EQ(a.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(a->host, c.host);
      EXPECT_EQ(a->port, c.port);
    }
  }
  // Text puts the brackets back around a host with colons, so its result can be parsed again.
  EXPECT_EQ(ParseAddress("[::1]:7000")->Text(), "[::1]:7000");
}

TEST(RedisRedirectTest, MovedAndAsk) {
  auto err = [](std::string text) {
    Reply r;
    r.kind = Reply::Kind::kError;
    r.str = std::move(text);
    return r;
  };
  auto moved = ParseRedirect(err("MOVED 3999 127.0.0.1:6381"));
  ASSERT_TRUE(moved);
  EXPECT_FALSE(moved->ask);
  EXPECT_EQ(moved->slot, 3999);
  EXPECT_EQ(moved->addr, "127.0.0.1:6381");

  // The server sends IPv6 without brackets. "::1:7000" is read as host ::1 and port 7000, and
  // comes back in the bracketed form that ParseAddress accepts.
  auto ask = ParseRedirect(err("ASK 12 ::1:7000"));
  ASSERT_TRUE(ask);
  EXPECT_TRUE(ask->ask);
  EXPECT_EQ(ask->addr, "[::1]:7000");

  // In order: another error, a slot that is no number, a slot above 16383, no address, and an
  // empty address.
  for (const char* text : {"ERR wrong", "MOVED x 1.2.3.4:5", "MOVED 99999 a:1", "ASK 1", "MOVED 1 "}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseRedirect(err(text)));
  }
  // The same words in a status reply are plain data; a redirect must have the error kind.
  Reply status;
  status.kind = Reply::Kind::kStatus;
  status.str = "MOVED 1 a:1";
  EXPECT_FALSE(ParseRedirect(status));
}

// Command names match in any case. For EVAL the word after the script counts the keys: with "0"
// there is no key to route by, with "1" the next word is the key.
TEST(RedisCommandKeyTest, RoutingKey) {
  EXPECT_EQ(CommandKey({"GET", "k"}), "k");
  EXPECT_EQ(CommandKey({"hset", "h", "f", "v"}), "h");
  EXPECT_EQ(CommandKey({"PING"}), std::nullopt);
  EXPECT_EQ(CommandKey({"ping", "hello"}), std::nullopt);
  EXPECT_EQ(CommandKey({"CLUSTER", "SLOTS"}), std::nullopt);
  EXPECT_EQ(CommandKey({"EVAL", "return 1", "0"}), std::nullopt);
  EXPECT_EQ(CommandKey({"EVAL", "return 1", "1", "k1"}), "k1");
}

TEST(RedisReplyTest, TypedReads) {
  // A fresh Reply is nil. String succeeds with an empty optional, so "no value" stays apart from
  // an error; Integer has no such form and fails; Bool reads nil as false.
  Reply nil;
  EXPECT_EQ(nil.String().value(), std::nullopt);
  EXPECT_FALSE(nil.Integer().has_value());
  EXPECT_EQ(nil.Bool().value(), false);

  Reply empty;
  // An empty string is a value and must not be mistaken for nil.
  empty.kind = Reply::Kind::kString;
  EXPECT_EQ(empty.String().value(), std::optional<std::string>(""));

  Reply error;
  error.kind = Reply::Kind::kError;
  error.str = "WRONGTYPE Operation against a key holding the wrong kind of value";
  EXPECT_EQ(error.String().error().Text(), error.str);
  EXPECT_EQ(error.Err().Text(), error.str);

  Reply odd;
  odd.kind = Reply::Kind::kArray;
  // Three elements cannot be split into field and value pairs, so the map read fails.
  odd.elements.resize(3);
  EXPECT_FALSE(odd.StringMap().has_value());
}

}  // namespace
}  // namespace tavren::redisdb::detail
