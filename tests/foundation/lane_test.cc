// The bounded lane: never more workers than its limit, every unit runs once, jobs take turns,
// a key never holds more than its share, sequential jobs run one unit at a time, and a key
// with its queue full is refused.
// The bounded queue over it: a bounded wait, what is beyond it refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "service/executor/bounded_queue.h"
#include "service/executor/lane.h"

namespace tavren {
namespace {
using namespace std::chrono_literals;

// Counts down to zero; Wait returns once it is there.
class Latch {
 public:
  explicit Latch(int n) : n_(n) {}
  void CountDown() {
    std::lock_guard lock(mu_);
    if (--n_ == 0) cv_.notify_all();
  }
  bool Wait(std::chrono::seconds timeout) {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, timeout, [&] { return n_ == 0; });
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  int n_;
};

TEST(LaneTest, RunsEveryUnitOnceWithinItsLimit) {
  Executor ex(Executor::Options{.max_threads = 1000, .idle_timeout = 1s});
  Lane lane(ex, 4);
  constexpr int kUnits = 2000;
  std::vector<std::atomic<int>> runs(kUnits);
  std::atomic<int> running{0}, peak{0};
  Latch done(kUnits + 3);
  auto unit = [&](std::size_t i) {
    const int now = ++running;
    int p = peak.load();
    while (now > p && !peak.compare_exchange_weak(p, now)) {
    }
    ++runs[i];
    --running;
    done.CountDown();
  };
  ASSERT_TRUE(lane.Submit({.key = "a", .count = kUnits, .unit = unit}));
  // A second job, of another key, shares the same limit (units 0..2 run twice).
  ASSERT_TRUE(lane.Submit({.key = "b", .count = 3, .unit = unit}));
  ASSERT_TRUE(done.Wait(30s));
  EXPECT_LE(peak.load(), 4);
  for (int i = 0; i < kUnits; ++i) EXPECT_EQ(runs[i].load(), i < 3 ? 2 : 1) << i;
  EXPECT_EQ(lane.Pending(), 0u);
  EXPECT_LE(ex.Threads(), 4u) << "the lane started no more threads than its limit";
}

TEST(LaneTest, JobsTakeTurns) {
  Executor ex(Executor::Options{.max_threads = 8, .idle_timeout = 1s});
  Lane lane(ex, 1);
  std::mutex mu;
  std::vector<int> order;  // job of each unit, in the order they ran
  Latch started(1), gate(1), done(6);
  // The first unit holds the only worker until both jobs are queued.
  ASSERT_TRUE(lane.Submit({.key = "k", .count = 4, .unit = [&](std::size_t i) {
    if (i == 0) {
      started.CountDown();
      gate.Wait(10s);
    }
    std::lock_guard lock(mu);
    order.push_back(1);
    done.CountDown();
  }}));
  ASSERT_TRUE(started.Wait(10s));
  ASSERT_TRUE(lane.Submit({.key = "k", .count = 2, .unit = [&](std::size_t) {
    std::lock_guard lock(mu);
    order.push_back(2);
    done.CountDown();
  }}));
  gate.CountDown();
  ASSERT_TRUE(done.Wait(10s));
  EXPECT_EQ(order, (std::vector<int>{1, 1, 2, 1, 2, 1}));
}

// A key whose units never return holds its share only: the other keys keep the rest of the
// lane, and the blocked key's next jobs wait (then are refused) instead of taking more.
TEST(LaneTest, AKeyHoldsItsShareAndItsQueueIsBounded) {
  Executor ex(Executor::Options{.max_threads = 64, .idle_timeout = 1s});
  Lane lane(ex, Lane::Options{.max_workers = 4, .max_per_key = 2, .max_queued_per_key = 2});
  Latch silent_started(2), release(1), silent_done(10 + 1);
  std::atomic<int> silent_running{0}, silent_peak{0};
  auto silent = [&](std::size_t) {
    const int now = ++silent_running;
    int p = silent_peak.load();
    while (now > p && !silent_peak.compare_exchange_weak(p, now)) {
    }
    silent_started.CountDown();
    release.Wait(30s);
    --silent_running;
    silent_done.CountDown();
  };
  ASSERT_TRUE(lane.Submit({.key = "silent", .count = 10, .unit = silent}));
  ASSERT_TRUE(silent_started.Wait(10s));

  // Another key runs all of its units meanwhile, two at a time.
  Latch other_done(20);
  ASSERT_TRUE(lane.Submit({.key = "other", .count = 20, .unit = [&](std::size_t) { other_done.CountDown(); }}));
  EXPECT_TRUE(other_done.Wait(10s)) << "the other key waited for the silent one";

  // The silent key queues one more job (its first still has units to start), then is full.
  ASSERT_TRUE(lane.Submit({.key = "silent", .count = 1, .unit = silent}));
  EXPECT_FALSE(lane.Submit({.key = "silent", .count = 1, .unit = silent}));
  EXPECT_TRUE(lane.Submit({.key = "third", .count = 1, .unit = [](std::size_t) {}})) << "other keys are not refused";

  release.CountDown();
  ASSERT_TRUE(silent_done.Wait(10s));
  EXPECT_EQ(silent_peak.load(), 2);
  EXPECT_TRUE(lane.Submit({.key = "silent", .count = 1, .unit = [](std::size_t) {}})) << "room again";
}

TEST(LaneTest, ASequentialJobRunsOneUnitAtATimeInOrder) {
  Executor ex(Executor::Options{.max_threads = 16, .idle_timeout = 1s});
  Lane lane(ex, 8);
  std::mutex mu;
  std::vector<std::size_t> order;
  std::atomic<int> running{0}, peak{0};
  Latch done(50);
  ASSERT_TRUE(lane.Submit({.key = "k", .count = 50, .unit = [&](std::size_t i) {
                             const int now = ++running;
                             int p = peak.load();
                             while (now > p && !peak.compare_exchange_weak(p, now)) {
                             }
                             {
                               std::lock_guard lock(mu);
                               order.push_back(i);
                             }
                             --running;
                             done.CountDown();
                           },
                           .sequential = true}));
  ASSERT_TRUE(done.Wait(10s));
  EXPECT_EQ(peak.load(), 1);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
}

TEST(BoundedQueueTest, RefusesTasksBeyondItsWaitAndRunsTheRest) {
  Executor ex(Executor::Options{.max_threads = 16, .idle_timeout = 1s});
  BoundedQueue queue(ex, 2, 3);
  std::atomic<int> running{0}, peak{0}, ran{0};
  Latch started(2), gate(1), done(5);
  auto task = [&](bool hold) {
    return [&, hold] {
      const int now = ++running;
      int p = peak.load();
      while (now > p && !peak.compare_exchange_weak(p, now)) {
      }
      if (hold) {
        started.CountDown();
        gate.Wait(10s);
      }
      ++ran;
      --running;
      done.CountDown();
    };
  };
  // Two tasks hold both workers; three may wait; the sixth is refused.
  ASSERT_TRUE(queue.TryPost(task(true)));
  ASSERT_TRUE(queue.TryPost(task(true)));
  ASSERT_TRUE(started.Wait(10s));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(queue.TryPost(task(false))) << i;
  EXPECT_FALSE(queue.TryPost(task(false)));
  EXPECT_EQ(queue.Waiting(), 3u);

  gate.CountDown();
  ASSERT_TRUE(done.Wait(10s));
  EXPECT_EQ(ran.load(), 5) << "the refused task never ran";
  EXPECT_LE(peak.load(), 2);
  EXPECT_EQ(queue.Waiting(), 0u);
  // Places free up as tasks start.
  Latch again(1);
  ASSERT_TRUE(queue.TryPost([&] { again.CountDown(); }));
  EXPECT_TRUE(again.Wait(10s));
}

}  // namespace
}  // namespace tavren
