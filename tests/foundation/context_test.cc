// Context: cancellation from parent to children, deadlines, wake-ups, values.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <tuple>

#include "service/context/context.h"

namespace tavren {
namespace {
using namespace std::chrono_literals;

// Destroyed after every other static object of the program (constructed first): when asked,
// it holds exit's teardown open, so that the deadline timer ends a context while the
// process's static objects are already gone.
std::atomic<bool> hold_teardown{false};
struct TeardownHold {
  ~TeardownHold() {
    if (hold_teardown) std::this_thread::sleep_for(2s);
  }
} teardown_hold __attribute__((init_priority(101)));

TEST(ContextTest, CancelReachesChildrenNotParents) {
  auto [parent, cancel_parent] = WithCancel(Context::Background());
  auto [child, cancel_child] = WithCancel(parent);
  auto [grandchild, cancel_grandchild] = WithTimeout(child, 1h);
  cancel_child();
  EXPECT_TRUE(child.Done());
  EXPECT_TRUE(grandchild.Done());
  EXPECT_TRUE(grandchild.Err().Is(Canceled));
  EXPECT_FALSE(parent.Done());
  cancel_parent();
  EXPECT_EQ(parent.Err().Text(), "context canceled");
}

TEST(ContextTest, CancelReachesAChildWhoseParentContextWasDropped) {
  // Only the child and the parent's cancel function are kept, as a server keeps a request's
  // context with a deadline and the cancel function for the client leaving.
  CancelFunc cancel_parent;
  Context child = Context::Background();
  CancelFunc cancel_child;
  {
    auto [parent, cancel] = WithCancel(Context::Background());
    cancel_parent = cancel;
    std::tie(child, cancel_child) = WithTimeout(parent, 1h);
  }
  cancel_parent();
  EXPECT_TRUE(child.Done());
  EXPECT_TRUE(child.Err().Is(Canceled));
  cancel_child();
}

TEST(ContextTest, DeadlineEndsTheContextAndWakesWaiters) {
  auto [ctx, cancel] = WithTimeout(Context::Background(), 50ms);
  std::promise<void> called;
  auto reg = ctx.OnDone([&] { called.set_value(); });
  EXPECT_TRUE(ctx.WaitFor(5s));
  EXPECT_TRUE(ctx.Err().Is(DeadlineExceeded));
  EXPECT_EQ(ctx.Err().Text(), "context deadline exceeded");
  // Waiters wake as the context ends; its callbacks run right after, on the timer thread.
  EXPECT_EQ(called.get_future().wait_for(5s), std::future_status::ready);
  cancel();  // after the end: no effect
  EXPECT_TRUE(ctx.Err().Is(DeadlineExceeded));
}

TEST(ContextTest, ChildDeadlineNeverLaterThanParent) {
  auto [parent, c1] = WithTimeout(Context::Background(), 1s);
  auto [child, c2] = WithTimeout(parent, 1h);
  ASSERT_TRUE(child.Deadline());
  EXPECT_EQ(*child.Deadline(), *parent.Deadline());
  auto [past, c3] = WithDeadline(Context::Background(), Context::Clock::now() - 1s);
  EXPECT_TRUE(past.Done());
}

TEST(ContextTest, OnDoneRunsAtOnceWhenEndedAndNotAfterRelease) {
  auto [ctx, cancel] = WithCancel(Context::Background());
  int runs = 0;
  {
    auto reg = ctx.OnDone([&] { ++runs; });
  }  // released before the end
  cancel();
  EXPECT_EQ(runs, 0);
  auto reg = ctx.OnDone([&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

TEST(ContextTest, ReleaseWaitsForACallbackRunningOnAnotherThread) {
  auto [ctx, cancel] = WithCancel(Context::Background());
  std::atomic<bool> entered{false}, finished{false};
  auto reg = ctx.OnDone([&] {
    entered = true;
    std::this_thread::sleep_for(50ms);
    finished = true;
  });
  std::thread ender([cancel = cancel] { cancel(); });
  while (!entered) std::this_thread::yield();
  reg.Release();
  EXPECT_TRUE(finished);  // what the callback uses may be destroyed now
  ender.join();
}

TEST(ContextTest, CancelFromAnotherThreadWakesWait) {
  auto [ctx, cancel] = WithCancel(Context::Background());
  std::thread t([cancel = cancel] {
    std::this_thread::sleep_for(20ms);
    cancel();
  });
  ctx.Wait();
  EXPECT_TRUE(ctx.Done());
  t.join();
}

TEST(ContextTest, ValuesAreInheritedAndShadowed) {
  Context a = Context::Background().WithValue("trace_id", "t1").WithValue("tag", "x");
  auto [b, cancel] = WithCancel(a);
  Context c = b.WithValue("tag", "y");
  EXPECT_EQ(c.Value(kTraceID), "t1");
  EXPECT_EQ(c.Value(kTag), "y");
  EXPECT_EQ(a.Value(kTag), "x");
  EXPECT_EQ(a.Value(kUserID), "");
  cancel();
  EXPECT_TRUE(c.Done());  // values-only children share the parent's end

  // Detached from the end, not from the values: a detached child lives on with its own
  // deadline.
  Context detached = WithoutCancel(c);
  EXPECT_FALSE(detached.Done());
  EXPECT_FALSE(detached.Deadline());
  EXPECT_EQ(detached.Value(kTag), "y");
  auto [bounded, cancel_bounded] = WithTimeout(detached, 1h);
  EXPECT_FALSE(bounded.Done());
  EXPECT_TRUE(bounded.Deadline());
  cancel_bounded();
}

TEST(ContextTest, ManyShortLivedChildrenOfALongLivedParent) {
  auto [parent, cancel] = WithCancel(Context::Background());
  for (int i = 0; i < 10000; ++i) {
    auto [child, c] = WithTimeout(parent, 1h);
    c();
  }
  cancel();
  SUCCEED();
}

// A context whose deadline passes while the process exits is ended by the timer thread after
// static objects were destroyed: the error it records must still be there (under the
// sanitizer build a freed one aborts the child).
TEST(ContextDeathTest, DeadlinePassingDuringExitEndsTheContextCleanly) {
  EXPECT_EXIT(
      {
        hold_teardown = true;
        static auto* pending = new auto(WithTimeout(Context::Background(), 100ms));
        (void)pending;
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tavren
