// The elastic executor: tasks that wait on other tasks cannot starve it; idle threads retire.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

#include "service/executor/executor.h"

namespace tavren {
namespace {
using namespace std::chrono_literals;

TEST(ExecutorTest, TasksWaitingOnLaterTasksDoNotStarve) {
  Executor ex(Executor::Options{.max_threads = 1000, .idle_timeout = 1s});
  // Each task waits for the one posted after it; the last releases the chain. A fixed pool
  // smaller than the chain would deadlock here.
  constexpr int kChain = 200;
  std::vector<std::promise<void>> released(kChain);
  std::vector<std::future<void>> waits;
  for (auto& p : released) waits.push_back(p.get_future());
  std::atomic<int> done{0};
  for (int i = 0; i < kChain; ++i) {
    ex.Post([&, i] {
      if (i + 1 < kChain) waits[i + 1].wait();
      released[i].set_value();
      ++done;
    });
  }
  ex.Post([&] {});
  ASSERT_EQ(waits[0].wait_for(30s), std::future_status::ready);
  // Release order: the last task first.
  while (done.load() < kChain) std::this_thread::yield();
  EXPECT_GE(ex.Threads(), 1u);
}

TEST(ExecutorTest, IdleThreadsRetire) {
  Executor ex(Executor::Options{.max_threads = 64, .idle_timeout = 50ms});
  std::atomic<int> ran{0};
  for (int i = 0; i < 16; ++i) ex.Post([&] {
    std::this_thread::sleep_for(10ms);
    ++ran;
  });
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while ((ran.load() < 16 || ex.Threads() > 0) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(ran.load(), 16);
  EXPECT_EQ(ex.Threads(), 0u);
}

TEST(ExecutorTest, ThreadCapQueuesTheRest) {
  Executor ex(Executor::Options{.max_threads = 2, .idle_timeout = 1s});
  std::mutex mu;
  std::condition_variable cv;
  int running = 0, max_running = 0, finished = 0;
  for (int i = 0; i < 10; ++i) {
    ex.Post([&] {
      std::unique_lock lock(mu);
      max_running = std::max(max_running, ++running);
      lock.unlock();
      std::this_thread::sleep_for(5ms);
      lock.lock();
      --running;
      ++finished;
      cv.notify_all();
    });
  }
  std::unique_lock lock(mu);
  ASSERT_TRUE(cv.wait_for(lock, 10s, [&] { return finished == 10; }));
  EXPECT_LE(max_running, 2);
}

}  // namespace
}  // namespace tavren
