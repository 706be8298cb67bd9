// SingleFlight: concurrent calls of one key share one run; each waiter is bounded by its own
// context; a leader that gave up for its own context's sake does not fail the others.
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "service/flow/single_flight.h"

namespace tavren::flow {
namespace {

using namespace std::chrono_literals;
using Flight = SingleFlight<int>;

// Blocks every run until opened; counts the runs.
class Gate {
 public:
  Flight::Result Run(int value) {
    ++runs;
    opened_.wait();
    return value;
  }
  void Open() { open_.set_value(); }
  std::atomic<int> runs{0};

 private:
  std::promise<void> open_;
  std::shared_future<void> opened_ = open_.get_future().share();
};

// Waits (bounded) until `n` callers wait for the run of `key`.
bool AwaitWaiters(Flight& flight, const std::string& key, std::size_t n) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (flight.Waiters(key) < n) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST(SingleFlight, ConcurrentCallersOfOneKeyShareOneRun) {
  Flight flight;
  Gate gate;
  constexpr int kCallers = 8;
  std::vector<std::future<Flight::Result>> results;
  results.push_back(std::async(std::launch::async, [&] {
    return flight.Do(Context::Background(), "k", [&] { return gate.Run(42); });
  }));
  while (gate.runs == 0) std::this_thread::yield();
  for (int i = 1; i < kCallers; ++i) {
    results.push_back(std::async(std::launch::async, [&] {
      return flight.Do(Context::Background(), "k", [&] { return gate.Run(-1); });
    }));
  }
  ASSERT_TRUE(AwaitWaiters(flight, "k", kCallers - 1));
  // Another key is not held back by the first.
  EXPECT_EQ(flight.Do(Context::Background(), "other", [] { return Flight::Result(7); }), 7);

  gate.Open();
  for (auto& r : results) {
    auto v = r.get();
    ASSERT_TRUE(v) << v.error().Text();
    EXPECT_EQ(*v, 42);
  }
  EXPECT_EQ(gate.runs, 1);
  EXPECT_EQ(flight.Waiters("k"), 0u);
  // The flight is over: the next call runs again.
  EXPECT_EQ(flight.Do(Context::Background(), "k", [] { return Flight::Result(43); }), 43);
}

TEST(SingleFlight, EachCallerIsBoundedByItsOwnContext) {
  Flight flight;
  Gate gate;
  auto [leader_ctx, cancel_leader] = WithCancel(Context::Background());
  auto leader = std::async(std::launch::async, [&, ctx = leader_ctx] {
    return flight.Do(ctx, "k", [&]() -> Flight::Result {
      (void)gate.Run(0);
      return errors::Fail(ctx.Err());  // a read that ended with its caller's context
    });
  });
  while (gate.runs == 0) std::this_thread::yield();

  // A waiter whose context ends leaves with that context's error; the run goes on.
  auto [short_ctx, cancel_short] = WithTimeout(Context::Background(), 50ms);
  auto gone = flight.Do(short_ctx, "k", [] { return Flight::Result(1); });
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().Text(), "context deadline exceeded");

  // The leader's own context ends: a waiter that goes on runs the call itself.
  auto waiter = std::async(std::launch::async, [&] {
    return flight.Do(Context::Background(), "k", [] { return Flight::Result(5); });
  });
  ASSERT_TRUE(AwaitWaiters(flight, "k", 1));
  cancel_leader();
  gate.Open();
  EXPECT_EQ(leader.get().error().Text(), "context canceled");
  auto v = waiter.get();
  ASSERT_TRUE(v) << v.error().Text();
  EXPECT_EQ(*v, 5);
  cancel_short();
}

TEST(SingleFlight, ALeadersFailureIsSharedAndAThrowIsAnError) {
  Flight flight;
  Gate gate;
  auto leader = std::async(std::launch::async, [&] {
    return flight.Do(Context::Background(), "k", [&]() -> Flight::Result {
      (void)gate.Run(0);
      return errors::Fail(errors::Error::New("platform down"));
    });
  });
  while (gate.runs == 0) std::this_thread::yield();
  auto waiter = std::async(std::launch::async, [&] {
    return flight.Do(Context::Background(), "k", [] { return Flight::Result(5); });
  });
  ASSERT_TRUE(AwaitWaiters(flight, "k", 1));
  gate.Open();
  EXPECT_EQ(leader.get().error().Text(), "platform down");
  EXPECT_EQ(waiter.get().error().Text(), "platform down");

  auto thrown = flight.Do(Context::Background(), "k", []() -> Flight::Result { throw std::runtime_error("boom"); });
  ASSERT_FALSE(thrown);
  EXPECT_EQ(thrown.error().Text(), "boom");
}

}  // namespace
}  // namespace tavren::flow
