// Reloads of one group take turns, and the requests made while one runs share the next; the
// memory trim that follows reloads is rate-limited.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "internal/bll/group_turns.h"
#include "internal/bll/memory_trim.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using bll::GroupKey;
using bll::TurnRequests;

constexpr auto kWait = 20s;

int CodeOf(const errors::Error& e) { return e.Response() ? e.Response()->Code : 0; }

// Polls `pred` until it holds or kWait passes.
bool Eventually(const std::function<bool()>& pred) {
  auto until = std::chrono::steady_clock::now() + kWait;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

// A latch a turn's work waits on until the test opens it.
class Latch {
 public:
  void Open() {
    std::lock_guard lock(mu_);
    open_ = true;
    cv_.notify_all();
  }
  bool Wait() {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, kWait, [&] { return open_; });
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool open_ = false;
};

// Work that records the turns it ran and how many ran at once.
struct Recorder {
  std::mutex mu;
  std::vector<TurnRequests> turns;
  std::atomic<int> running{0}, most{0};

  bll::GroupTurns::Work Work(Latch* latch = nullptr, errors::Error result = {}) {
    return [this, latch, result](const Context&, const TurnRequests& r) {
      const int now = ++running;
      for (int m = most; m < now && !most.compare_exchange_weak(m, now);) {
      }
      if (latch) latch->Wait();
      {
        std::lock_guard lock(mu);
        turns.push_back(r);
      }
      --running;
      return result;
    };
  }
};

// Group "g" of project "p" with a first turn that runs until the test lets it end.
struct HeldGroup : ::testing::Test {
  void SetUp() override {
    first = Join(Context::Background(), "", rec.Work(&hold));
    ASSERT_TRUE(Eventually([&] { return rec.running == 1; }));
  }
  // A request of the group, waiting on a thread of its own.
  std::future<errors::Error> Join(Context ctx, std::string origin, bll::GroupTurns::Work work) {
    return std::async(std::launch::async, [this, ctx, origin, work] { return turns.Join(group, ctx, origin, work); });
  }
  // Lets the first turn end; its result.
  errors::Error Release() {
    hold.Open();
    return first.get();
  }

  bll::GroupTurns turns{60s};
  const GroupKey group{"p", "g"};
  Recorder rec;
  Latch hold;
  std::future<errors::Error> first;
};

using ReloadTurns = HeldGroup;

TEST_F(ReloadTurns, RequestsMadeWhileATurnRunsShareTheNextOne) {
  // Five requests while it runs: one turn after it answers them all with its error.
  std::vector<std::future<errors::Error>> later;
  for (int i = 0; i < 5; ++i)
    later.push_back(Join(Context::Background(), i == 0 ? "grpc" : "",
                         rec.Work(nullptr, errors::New400Response(130010014, "none connected"))));
  ASSERT_TRUE(Eventually([&] { return turns.Waiting(group) == 5; }));
  // Another group does not wait for this one.
  EXPECT_FALSE(turns.Join({"q", "g"}, Context::Background(), "", rec.Work()));
  // Nor does the same group id in another project.
  EXPECT_FALSE(turns.Join({"p2", "g"}, Context::Background(), "", rec.Work()));

  EXPECT_FALSE(Release());
  for (auto& f : later) EXPECT_EQ(CodeOf(f.get()), 130010014);
  ASSERT_EQ(rec.turns.size(), 4u) << "two other groups, then the first turn and the shared one";
  EXPECT_EQ(rec.turns[2].count, 1u);
  EXPECT_EQ(rec.turns[3].count, 5u);
  EXPECT_EQ(rec.turns[3].origins, (std::set<std::string>{"", "grpc"}));
  EXPECT_EQ(turns.Waiting(group), 0u);
}

TEST_F(ReloadTurns, TurnsOfAGroupNeverOverlapAndAloneIsNeverShared) {
  // Queued in this order: a shared turn, a turn alone, and one more shared turn (a request
  // cannot join a turn queued before a turn alone that was asked before it).
  std::vector<std::future<errors::Error>> queued;
  queued.push_back(Join(Context::Background(), "", rec.Work()));
  ASSERT_TRUE(Eventually([&] { return turns.Waiting(group) == 1; }));
  queued.push_back(std::async(std::launch::async, [&] { return turns.Alone(group, Context::Background(), rec.Work()); }));
  ASSERT_TRUE(Eventually([&] { return turns.Waiting(group) == 2; }));
  for (int i = 0; i < 2; ++i) queued.push_back(Join(Context::Background(), "", rec.Work()));
  ASSERT_TRUE(Eventually([&] { return turns.Waiting(group) == 4; }));
  EXPECT_FALSE(Release());
  for (auto& f : queued) EXPECT_FALSE(f.get());
  EXPECT_EQ(rec.most, 1);
  ASSERT_EQ(rec.turns.size(), 4u);
  EXPECT_EQ(rec.turns[1].count, 1u);
  EXPECT_EQ(rec.turns[2].count, 1u);
  EXPECT_EQ(rec.turns[3].count, 2u);
}

TEST_F(ReloadTurns, RequestsThatStopWaitingCancelTheirTurn) {
  // A queued turn whose only request has gone does not run; a later request starts anew.
  auto [gone, leave] = WithCancel(Context::Background());
  auto left = Join(gone, "", rec.Work());
  ASSERT_TRUE(Eventually([&] { return turns.Waiting(group) == 1; }));
  leave();
  EXPECT_EQ(CodeOf(left.get()), 130010028);
  auto stays = Join(Context::Background(), "", rec.Work());
  ASSERT_TRUE(Eventually([&] { return turns.Waiting(group) == 1; }));
  EXPECT_FALSE(Release());
  EXPECT_FALSE(stays.get());
  ASSERT_EQ(rec.turns.size(), 2u);
  EXPECT_EQ(rec.turns[1].count, 1u) << "the abandoned turn took no one and did not run";

  // A running turn ends early when its last request leaves, and has a deadline of its own.
  bll::GroupTurns bounded(1s);
  std::promise<std::optional<std::chrono::steady_clock::duration>> time_left;
  std::promise<std::string> ended_by;
  auto [caller, hang_up] = WithCancel(Context::Background());
  auto running = std::async(std::launch::async, [&, caller = caller] {
    return bounded.Join(group, caller, "", [&](const Context& ctx, const TurnRequests&) {
      const auto deadline = ctx.Deadline();
      time_left.set_value(deadline ? std::optional(*deadline - std::chrono::steady_clock::now()) : std::nullopt);
      ctx.Wait();
      ended_by.set_value(ctx.Err().Text());
      return ctx.Err();
    });
  });
  const auto left_then = time_left.get_future().get();
  ASSERT_TRUE(left_then.has_value()) << "the caller gave no deadline, the turn has one";
  EXPECT_LE(*left_then, 1s);
  hang_up();
  EXPECT_EQ(CodeOf(running.get()), 130010028);
  EXPECT_EQ(ended_by.get_future().get(), "context canceled");
}

TEST(MemoryTrim, FollowsABurstOnceAndRunsAtMostOncePerInterval) {
  std::mutex mu;
  std::condition_variable cv;
  std::vector<std::chrono::steady_clock::time_point> trims;
  bll::MemoryTrim trim(200ms, [&] {
    std::lock_guard lock(mu);
    trims.push_back(std::chrono::steady_clock::now());
    cv.notify_all();
  });
  auto await = [&](std::size_t n) {
    std::unique_lock lock(mu);
    return cv.wait_for(lock, kWait, [&] { return trims.size() >= n; });
  };
  for (int i = 0; i < 50; ++i) trim.Request();
  ASSERT_TRUE(await(1));
  for (int i = 0; i < 50; ++i) trim.Request();
  ASSERT_TRUE(await(2));
  std::lock_guard lock(mu);
  EXPECT_GE(trims[1] - trims[0], 200ms);
}

}  // namespace
}  // namespace tavren
