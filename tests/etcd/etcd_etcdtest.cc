// The etcd client against a real etcd server.
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

#include <gtest/gtest.h>

#include "service/etcd/etcd.h"
#include "service/etcd/session.h"
#include "tests/support/etcd_server.h"

namespace tavren::etcd {
namespace {

using namespace std::chrono_literals;
using testing::EtcdServer;

// Leaving out user and password keeps both empty, which is how the tests obtain a client that does
// not log in.
config::EtcdConfig Settings(const EtcdServer& server, std::string user = {}, std::string password = {}) {
  config::EtcdConfig c;
  c.Endpoints = {server.endpoint()};
  c.DialTimeout = 5;
  c.Username = std::move(user);
  c.Password = std::move(password);
  return c;
}

// Throws on a failed connect because gtest's ASSERT macros cannot be used in a function that
// returns a value. The exception fails the test here, before anything touches a null client.
std::shared_ptr<Client> Connect(const config::EtcdConfig& c) {
  auto [client, err] = NewConn(c);
  if (err) throw std::runtime_error("etcd connect: " + err.Text());
  return client;
}

// Collects watch events and lets the test wait for a number of them.
class EventLog {
 public:
  // Runs inside the watch callback while the test thread may be blocked in WaitFor, so both take
  // mu_. Events are appended in the order they arrive, which is what lets the tests check them by
  // index.
  void Add(const std::vector<Event>& events) {
    std::lock_guard lock(mu_);
    events_.insert(events_.end(), events.begin(), events.end());
    cv_.notify_all();
  }
  // Returns a copy of everything collected so far. That can be more than n events, or fewer if ten
  // seconds pass first, so callers check the size before they index.
  std::vector<Event> WaitFor(std::size_t n) {
    std::unique_lock lock(mu_);
    // The count is tested before sleeping, so events that arrived before this call are not missed.
    cv_.wait_for(lock, 10s, [&] { return events_.size() >= n; });
    return events_;
  }
  // Does not wait, so it suits a check that nothing more has arrived.
  std::size_t Size() {
    std::lock_guard lock(mu_);
    return events_.size();
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<Event> events_;
};

TEST(EtcdClient, ConnectErrors) {
  struct Case {
    const char* name;
    std::vector<std::string> endpoints;
    const char* text;
  } cases[] = {
      {"no endpoints", {}, "etcdclient: no available endpoints"},
      {"nothing listening", {"127.0.0.1:" + std::to_string(testing::FreePort())}, "context deadline exceeded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    config::EtcdConfig s;
    s.Endpoints = c.endpoints;
    s.DialTimeout = 1;
    auto started = std::chrono::steady_clock::now();
    auto [client, cleanup, err] = New(s);
    ASSERT_TRUE(err);
    EXPECT_EQ(client, nullptr);
    // Matching a substring leaves the client free to put other text around the expected message.
    EXPECT_NE(err.Text().find(c.text), std::string::npos) << err.Text();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 4s) << "connect is bounded by DialTimeout";
  }
}

TEST(EtcdClient, KeyValueAndPrefixes) {
  EtcdServer server;
  auto [client, cleanup, err] = New(Settings(server));
  ASSERT_FALSE(err) << err.Text();
  auto ctx = Context::Background();

  // Put returns an error object that is false on success, so ASSERT_FALSE here means the write
  // worked.
  ASSERT_FALSE(client->Put(ctx, "/a/1", "one"));
  ASSERT_FALSE(client->Put(ctx, "/a/2", "two"));
  // Shares the text "/a" with the keys above but not the prefix "/a/". It tells a read under "/a/"
  // from one that drops the slash.
  ASSERT_FALSE(client->Put(ctx, "/ab", "outside"));
  ASSERT_FALSE(client->Put(ctx, "/b", "other"));

  auto one = client->Get(ctx, "/a/1");
  ASSERT_TRUE(one.has_value()) << one.error().Text();
  ASSERT_EQ(one->kvs.size(), 1u);
  EXPECT_EQ(one->kvs[0].value, "one");
  // The revision is the store's counter of changes. The watch tests use the one from a read as
  // their starting point.
  EXPECT_GT(one->revision, 0);

  // The third argument turns the key into a prefix. Results come back in key order, so the indexes
  // below are fixed.
  auto under = client->Get(ctx, "/a/", true);
  ASSERT_TRUE(under.has_value());
  ASSERT_EQ(under->kvs.size(), 2u);
  EXPECT_EQ(under->kvs[0].key, "/a/1");
  EXPECT_EQ(under->kvs[1].key, "/a/2");

  // A key that does not exist is a successful read with no entries, not an error.
  auto missing = client->Get(ctx, "/nothing");
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->kvs.empty());

  auto deleted = client->Delete(ctx, "/a/", true);
  ASSERT_TRUE(deleted.has_value());
  EXPECT_EQ(*deleted, 2);
  EXPECT_EQ(client->Get(ctx, "/a", true)->kvs.size(), 1u) << "only /ab remains under /a";

  // A context that has ended refuses the call.
  auto [done, cancel] = WithCancel(ctx);
  cancel();
  EXPECT_FALSE(client->Get(done, "/b").has_value());

  // The second call must be harmless. The test still holds the client pointer, so the read below
  // reaches a closed client rather than a destroyed one.
  cleanup();
  cleanup();
  EXPECT_FALSE(client->Get(ctx, "/b").has_value()) << "a closed client refuses calls";
}

TEST(EtcdClient, PrefixRangeEnd) {
  // The end of a prefix range is the first key past it, made by raising the last byte: '/' is
  // 0x2f, so it becomes '0', 0x30, and the range runs from "/a/" up to but not including "/a0".
  EXPECT_EQ(PrefixRangeEnd("/a/"), "/a0");
  // 0xff cannot be raised, so it is dropped and the byte before it goes up instead: 'a' becomes
  // 'b'.
  EXPECT_EQ(PrefixRangeEnd("a\xff"), "b");
  // With nothing left to raise there is no upper bound, which etcd writes as a single zero byte.
  // The string is built by count because the literal "\0" would convert to an empty string.
  EXPECT_EQ(PrefixRangeEnd("\xff\xff"), std::string(1, '\0'));
}

TEST(EtcdClient, LeasesKeepAliveAndLoss) {
  EtcdServer server;
  auto client = Connect(Settings(server));
  auto ctx = Context::Background();

  // Two seconds is short enough for the five-second wait below to outlast it, so without renewals
  // the key would be gone by then.
  auto lease = client->Grant(ctx, 2);
  ASSERT_TRUE(lease.has_value()) << lease.error().Text();
  EXPECT_EQ(lease->ttl, 2);
  // The last argument ties the key to the lease, so that the key disappears when the lease ends.
  ASSERT_FALSE(client->Put(ctx, "/leased", "v", lease->id));
  EXPECT_EQ(client->Get(ctx, "/leased")->kvs.at(0).lease, lease->id);

  // A promise can be set only once, so a second loss report would throw inside the callback. It is
  // declared before the keeper and therefore outlives it.
  std::promise<errors::Error> lost;
  auto keep = client->KeepAliveLease(*lease, [&](const errors::Error& e) { lost.set_value(e); });
  auto lost_future = lost.get_future();
  // Kept alive well past its TTL.
  EXPECT_EQ(lost_future.wait_for(5s), std::future_status::timeout);
  EXPECT_EQ(client->Get(ctx, "/leased")->kvs.size(), 1u);

  // Revoked elsewhere: the keeper reports the loss and the key is gone.
  std::string out;
  // etcdctl takes lease ids in hexadecimal, hence the {:x}.
  ASSERT_EQ(server.Ctl({"lease", "revoke", fmt::format("{:x}", lease->id)}, &out), 0) << out;
  ASSERT_EQ(lost_future.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(lost_future.get());
  EXPECT_TRUE(client->Get(ctx, "/leased")->kvs.empty());
  // Stop must work on a keeper whose lease is already lost, and again on one already stopped.
  keep->Stop();
  keep->Stop();

  // Revoke through the client.
  auto second = client->Grant(ctx, 30);
  ASSERT_TRUE(second.has_value());
  ASSERT_FALSE(client->Put(ctx, "/leased2", "v", second->id));
  // The lease was granted for 30 seconds, so the key's absence right after this comes from the
  // revoke and not from expiry.
  ASSERT_FALSE(client->Revoke(ctx, second->id));
  EXPECT_TRUE(client->Get(ctx, "/leased2")->kvs.empty());
}

// A key claimed only while it does not exist, and deleted only while it holds one's own value:
// what leader keys and ownership keys are made of.
TEST(EtcdClient, TransactionsCompareThenWrite) {
  EtcdServer server;
  auto client = Connect(Settings(server));
  auto ctx = Context::Background();
  using C = Compare;
  // A create revision of 0 means the key does not exist. The put then runs; otherwise the get runs
  // and reports the current holder in the same atomic step, with no second call in which the
  // holder could change.
  auto claim = [&](const std::string& who) {
    return client->Txn(ctx, {C::CreateRevision("/lead", C::Result::kEqual, 0)}, {Op::Put("/lead", who)},
                       {Op::Get("/lead")});
  };
  auto first = claim("a");
  ASSERT_TRUE(first) << first.error().Text();
  EXPECT_TRUE(first->succeeded);
  // There is one result for each operation of the branch that ran.
  ASSERT_EQ(first->results.size(), 1u);
  EXPECT_TRUE(first->results[0].kvs.empty()) << "a put reads nothing";
  auto second = claim("b");
  ASSERT_TRUE(second) << second.error().Text();
  EXPECT_FALSE(second->succeeded);
  ASSERT_EQ(second->results.at(0).kvs.size(), 1u);
  EXPECT_EQ(second->results[0].kvs[0].value, "a");
  EXPECT_GT(second->revision, 0);

  // Comparing and deleting in one transaction keeps a former holder from removing a key that
  // someone else claimed between its read and its delete.
  auto resign = [&](const std::string& who) {
    return client->Txn(ctx, {C::Value("/lead", C::Result::kEqual, who)}, {Op::Delete("/lead")});
  };
  EXPECT_FALSE(resign("b")->succeeded) << "not b's";
  EXPECT_EQ(client->Get(ctx, "/lead")->kvs.size(), 1u);
  EXPECT_TRUE(resign("a")->succeeded);
  EXPECT_TRUE(client->Get(ctx, "/lead")->kvs.empty());
  // After the delete the key's create revision is 0 again, so b's claim now goes through.
  EXPECT_TRUE(claim("b")->succeeded);
}

// etcd's lock service: the second lease waits until the first lets go or its own call ends;
// a hold ends with its lease.
TEST(EtcdClient, LocksWaitForTheHolder) {
  EtcdServer server;
  auto client = Connect(Settings(server));
  auto ctx = Context::Background();
  // Nothing renews these leases. Thirty seconds must cover the whole test, or a lock would be
  // freed by expiry.
  auto a = client->Grant(ctx, 30), b = client->Grant(ctx, 30);
  ASSERT_TRUE(a && b);
  auto held = client->Lock(ctx, "/locks/g", a->id);
  ASSERT_TRUE(held) << held.error().Text();
  // Lock returns a key of its own, the name followed by the lease id in hexadecimal. Unlock takes
  // this key, not the name.
  EXPECT_EQ(*held, fmt::format("/locks/g/{:x}", a->id));

  {
    auto [short_ctx, cancel] = WithTimeout(ctx, 300ms);
    auto timed_out = client->Lock(short_ctx, "/locks/g", b->id);
    cancel();
    EXPECT_FALSE(timed_out) << "held by a";
  }
  // Lock blocks, so it runs on a thread of its own. The captured references stay valid even if an
  // assertion returns early, because the destructor of a future from std::async waits for the call
  // to finish.
  auto waiting = std::async(std::launch::async, [&] { return client->Lock(ctx, "/locks/g", b->id); });
  EXPECT_EQ(waiting.wait_for(300ms), std::future_status::timeout);
  ASSERT_FALSE(client->Unlock(ctx, *held));
  auto got = waiting.get();
  ASSERT_TRUE(got) << got.error().Text();

  // b's lease ends: a gets the lock again.
  ASSERT_FALSE(client->Revoke(ctx, b->id));
  auto again = client->Lock(ctx, "/locks/g", a->id);
  EXPECT_TRUE(again) << again.error().Text();
}

// One lease per session, granted on first use and again once lost; revoked on request. While
// etcd is down, Lease fails without waiting for it each time.
TEST(EtcdSession, GrantsKeepsAndRegrantsItsLease) {
  EtcdServer server;
  auto client = Connect(Settings(server));
  auto ctx = Context::Background();
  Session session(client, 2s);
  auto first = session.Lease(ctx);
  ASSERT_TRUE(first) << first.error().Text();
  ASSERT_FALSE(client->Put(ctx, "/session-key", "v", *first));
  // The background context never ends, so this is a plain sleep, one second longer than the
  // session's TTL.
  Context::Background().WaitFor(3s);
  // An error becomes 0, which differs from the first lease's id, so a failed call shows up as a
  // mismatch.
  EXPECT_EQ(session.Lease(ctx).value_or(0), *first) << "kept alive past its TTL";
  EXPECT_EQ(client->Get(ctx, "/session-key")->kvs.size(), 1u);

  session.Revoke();
  EXPECT_TRUE(client->Get(ctx, "/session-key")->kvs.empty()) << "went with the lease";
  auto second = session.Lease(ctx);
  ASSERT_TRUE(second) << second.error().Text();
  EXPECT_NE(*second, *first);

  // Revoked elsewhere: lost, then granted anew.
  std::string out;
  ASSERT_EQ(server.Ctl({"lease", "revoke", fmt::format("{:x}", *second)}, &out), 0) << out;
  // The session learns of the loss some time after the revoke and may return the old id until
  // then, hence the polling with a deadline.
  const auto give_up = std::chrono::steady_clock::now() + 10s;
  auto third = session.Lease(ctx);
  // Ends on an error, on a new id or at the deadline. The two checks after the loop tell these
  // apart.
  while (third && *third == *second && std::chrono::steady_clock::now() < give_up) {
    Context::Background().WaitFor(50ms);
    third = session.Lease(ctx);
  }
  ASSERT_TRUE(third) << third.error().Text();
  EXPECT_NE(*third, *second);

  server.Stop();
  // The server is already down, yet the session must still let go of its lease, or the next call
  // would return the remembered id instead of failing.
  session.Revoke();
  EXPECT_FALSE(session.Lease(ctx)) << "etcd is down";
  const auto asked = std::chrono::steady_clock::now();
  // Only this second failure is timed, since the first may spend time on trying to get a grant.
  EXPECT_FALSE(session.Lease(ctx));
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s) << "failed at once after a failed grant, not after the dial timeout";
}

TEST(EtcdClient, WatchPrefixAcrossRestart) {
  EtcdServer server;
  auto client = Connect(Settings(server));
  auto ctx = Context::Background();
  ASSERT_FALSE(client->Put(ctx, "/w/before", "0"));
  auto start = client->Get(ctx, "/w/", true);
  ASSERT_TRUE(start.has_value());

  // Declared before the watcher and so destroyed after it, because the callback refers to the log.
  EventLog log;
  // Starting one past the revision just read leaves no gap and no overlap: /w/before is not
  // delivered, and a change made before the stream is registered still is.
  auto watcher = client->Watch("/w/", start->revision + 1, [&](const std::vector<Event>& ev) { log.Add(ev); });
  ASSERT_FALSE(client->Put(ctx, "/w/x", "1"));
  // Written between the two watched changes, so if it were delivered it would take index 1, where
  // the delete is expected.
  ASSERT_FALSE(client->Put(ctx, "/other", "ignored"));
  ASSERT_TRUE(client->Delete(ctx, "/w/x").has_value());
  auto events = log.WaitFor(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Event::Type::kPut);
  EXPECT_EQ(events[0].kv.key, "/w/x");
  EXPECT_EQ(events[0].kv.value, "1");
  EXPECT_EQ(events[1].type, Event::Type::kDelete);

  // The server restarts: the watch comes back by itself and misses nothing.
  server.Restart();
  // A fresh client makes this write independent of how the first one reconnects, and Connect
  // throws if the server is not back.
  auto after = Connect(Settings(server));
  ASSERT_FALSE(after->Put(ctx, "/w/y", "2"));
  events = log.WaitFor(3);
  // An exact count also catches old events being delivered again after the reconnect.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].kv.key, "/w/y");

  watcher->Stop();
  ASSERT_FALSE(after->Put(ctx, "/w/z", "3"));
  // Reading the key back shows that the write took place before the log is checked for silence.
  ASSERT_FALSE(after->Get(ctx, "/w/z")->kvs.empty());
  EXPECT_EQ(log.Size(), 3u) << "no event after Stop";
}

TEST(EtcdClient, AuthenticationAndTokenRenewal) {
  EtcdServer server(EtcdServer::Options{.root_password = "s3cret"});
  auto ctx = Context::Background();

  // Credentials are checked while connecting, so a wrong password fails here and not on the first
  // call.
  auto [bad, bad_err] = NewConn(Settings(server, "root", "wrong"));
  ASSERT_TRUE(bad_err);
  EXPECT_NE(bad_err.Text().find("authentication failed"), std::string::npos) << bad_err.Text();

  // Without credentials the connect itself succeeds, and the refusal comes with the first read.
  auto anonymous = Connect(Settings(server));
  EXPECT_FALSE(anonymous->Get(ctx, "/k").has_value()) << "auth is enabled: anonymous reads are refused";

  auto client = Connect(Settings(server, "root", "s3cret"));
  ASSERT_FALSE(client->Put(ctx, "/k", "v"));
  EXPECT_EQ(client->Get(ctx, "/k")->kvs.at(0).value, "v");

  // A restarted server no longer knows the token: the client authenticates again.
  server.Restart();
  // This single call has to succeed, so the renewal must happen inside it and not be left to the
  // caller.
  auto again = client->Get(ctx, "/k");
  ASSERT_TRUE(again.has_value()) << again.error().Text();
  EXPECT_EQ(again->kvs.at(0).value, "v");

  // Streams carry the token too. The watch starts after the revision just read, so the
  // change below reaches it however late the stream is registered.
  EventLog log;
  auto watcher = client->Watch("/k", again->revision + 1, [&](const std::vector<Event>& ev) { log.Add(ev); });
  ASSERT_FALSE(client->Put(ctx, "/k", "w"));
  EXPECT_FALSE(log.WaitFor(1).empty());
}

TEST(EtcdClient, FailsOverToTheNextEndpoint) {
  EtcdServer server;
  auto dead = "127.0.0.1:" + std::to_string(testing::FreePort());
  config::EtcdConfig s;
  s.Endpoints = {server.endpoint(), dead};
  s.DialTimeout = 5;
  auto client = Connect(s);
  auto ctx = Context::Background();
  ASSERT_FALSE(client->Put(ctx, "/f", "1"));

  // Order reversed: the dead endpoint first; calls still succeed through the live one.
  s.Endpoints = {dead, server.endpoint()};
  // Connecting must get past the dead endpoint as well, not only the calls made afterwards.
  auto reversed = Connect(s);
  auto got = reversed->Get(ctx, "/f");
  ASSERT_TRUE(got.has_value()) << got.error().Text();
  EXPECT_EQ(got->kvs.at(0).value, "1");
}

TEST(EtcdClient, ReadDocuments) {
  EtcdServer server;
  auto client = Connect(Settings(server));
  auto ctx = Context::Background();
  ASSERT_FALSE(client->Put(ctx, "/conf/driver/app.yaml", "app:\n  runMode: release\n"));
  ASSERT_FALSE(client->Put(ctx, "/conf/other.json", "{}"));
  // Takes settings rather than a client, so it does not depend on the connection opened above.
  auto docs = ReadDocuments(Settings(server), "/conf/driver/");
  ASSERT_TRUE(docs.has_value()) << docs.error().Text();
  ASSERT_EQ(docs->size(), 1u);
  // The key comes back in full, with the prefix still on it.
  EXPECT_EQ(docs->at(0).key, "/conf/driver/app.yaml");
  EXPECT_EQ(docs->at(0).content, "app:\n  runMode: release\n");
}

}  // namespace
}  // namespace tavren::etcd
