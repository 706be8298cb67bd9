// The batch log: outcomes by batch within their project, removal by the deadline thread, and
// a batch that records an outcome after its removal is removed again later instead of
// staying for good.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "internal/bll/batch_log.h"

namespace tavren::bll {
namespace {
using namespace std::chrono_literals;
using Outcomes = std::map<std::string, std::string>;

// Waits until batch `id` reads empty; false after `timeout`.
bool AwaitRemoval(const BatchRunLog& log, const std::string& id, std::chrono::seconds timeout = 10s) {
  const auto give_up = std::chrono::steady_clock::now() + timeout;
  while (!log.Get("p", id).empty()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    Context::Background().WaitFor(5ms);
  }
  return true;
}

TEST(BatchRunLogTest, KeepsOutcomesUntilTheirTimeThenRemovesThemAgainAfterALateOutcome) {
  BatchRunLog log(200ms);
  auto batch = log.Open("p", "b1");
  EXPECT_EQ(log.Get("p", "b1"), Outcomes{}) << "no entry before the first outcome";
  log.Record(batch, "a", "failed");
  log.Record(batch, "a", "指令执行成功！");
  log.Record(batch, "b", "failed");
  EXPECT_EQ(log.Get("p", "b1"), (Outcomes{{"a", "指令执行成功！"}, {"b", "failed"}}));
  EXPECT_EQ(log.Get("p", "unknown"), Outcomes{});
  EXPECT_EQ(log.Get("other", "b1"), Outcomes{}) << "another project's batch reads as unknown";
  // The same id in another project is another batch.
  auto namesake = log.Open("other", "b1");
  log.Record(namesake, "z", "x");
  EXPECT_EQ(log.Get("other", "b1"), (Outcomes{{"z", "x"}}));
  EXPECT_EQ(log.Get("p", "b1").size(), 2u);

  const auto armed = std::chrono::steady_clock::now();
  log.Expire(batch);
  ASSERT_TRUE(AwaitRemoval(log, "b1"));
  EXPECT_GE(std::chrono::steady_clock::now() - armed, 200ms);

  // A task still running records after the removal: the map is back, whole, and goes again.
  log.Record(batch, "b", "指令执行成功！");
  EXPECT_EQ(log.Get("p", "b1"), (Outcomes{{"a", "指令执行成功！"}, {"b", "指令执行成功！"}}));
  ASSERT_TRUE(AwaitRemoval(log, "b1"));
}

TEST(BatchRunLogTest, DestroyedWithRemovalsPending) {
  auto log = std::make_unique<BatchRunLog>(1h);
  for (int i = 0; i < 100; ++i) {
    auto b = log->Open("p", "b" + std::to_string(i));
    log->Record(b, "r", "x");
    log->Expire(b);
  }
  auto now = std::make_unique<BatchRunLog>(0s);  // removals due at once
  auto b = now->Open("p", "b");
  now->Record(b, "r", "x");
  now->Expire(b);
  ASSERT_TRUE(AwaitRemoval(*now, "b"));
  log.reset();
  now.reset();
}

}  // namespace
}  // namespace tavren::bll
