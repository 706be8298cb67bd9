// The elastic executor: tasks that wait on other tasks cannot starve it; idle threads retire.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>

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

// Runs in a child process whose user may start no further threads for a while. Returns the
// exit status: 0, or the step that went wrong (see ThreadsRefusedBySystem).
int RunUnderThreadLimit() {
  // Root is not held to RLIMIT_NPROC: run as "nobody".
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
  // The log goes to a file the child reads back.
  std::FILE* log = std::tmpfile();
  if (log == nullptr || dup2(fileno(log), STDERR_FILENO) < 0) return 11;
  rlimit normal{};
  if (getrlimit(RLIMIT_NPROC, &normal) != 0) return 12;
  auto limit_threads = [&](bool on) {
    rlimit r = normal;
    if (on) r.rlim_cur = 1;  // this process alone reaches it
    return setrlimit(RLIMIT_NPROC, &r) == 0;
  };

  // Never destroyed: the child ends with _exit, and a broken count would hang a destructor.
  Executor& ex = *new Executor(Executor::Options{.max_threads = 8, .idle_timeout = 60s});
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> ran{0};
  std::promise<void> all_ran;
  auto task = [&] {
    if (++ran == 3) all_ran.set_value();
  };
  ex.Post([&, released] {
    released.wait();
    task();
  });
  if (!limit_threads(true)) return 13;
  // No new thread: both wait for the busy one instead of ending the process.
  try {
    ex.Post(task);
    ex.Post(task);
  } catch (const std::exception&) {
    return 30;
  }
  if (ex.Threads() != 1) return 20;
  if (ran.load() != 0) return 21;
  release.set_value();
  if (all_ran.get_future().wait_for(30s) != std::future_status::ready) return 22;
  if (!limit_threads(false)) return 14;

  std::fflush(stderr);
  std::ifstream in("/proc/self/fd/" + std::to_string(fileno(log)));
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  std::size_t lines = 0;
  for (auto at = s.find("cannot start a thread"); at != std::string::npos; at = s.find("cannot start a thread", at + 1))
    ++lines;
  return lines == 1 ? 0 : 23;
}

TEST(ExecutorTest, ThreadsRefusedBySystemLeaveTasksQueued) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(RunUnderThreadLimit());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  // 10-14: setting up the limit failed; 20: wrong thread count; 21: a task ran too early;
  // 22: the queued tasks never ran; 23: the failure was not logged exactly once; 30: Post
  // threw.
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tavren
