// The scheduler driven by a fake clock: firing, skip-while-running, removal, stop.
#include "service/cron/cron.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <stdexcept>

#include <gtest/gtest.h>

namespace tavren::cron {
namespace {

using std::chrono::seconds;

constexpr auto kAwait = std::chrono::seconds(10);

// Counts runs; a test can await a count and hold runs at a gate.
class Probe {
 public:
  CustomCron::Job Job() {
    return [this] {
      std::unique_lock g(mu_);
      ++started_;
      cv_.notify_all();
      cv_.wait(g, [&] { return open_; });
      ++finished_;
      cv_.notify_all();
    };
  }
  void Close() { Set(false); }
  void Open() { Set(true); }
  int Started() {
    std::lock_guard g(mu_);
    return started_;
  }
  int Finished() {
    std::lock_guard g(mu_);
    return finished_;
  }
  // True once `n` runs have started.
  bool AwaitStarted(int n) {
    std::unique_lock g(mu_);
    return cv_.wait_for(g, kAwait, [&] { return started_ >= n; });
  }

 private:
  void Set(bool open) {
    std::lock_guard g(mu_);
    open_ = open;
    cv_.notify_all();
  }
  std::mutex mu_;
  std::condition_variable cv_;
  bool open_ = true;
  int started_ = 0;
  int finished_ = 0;
};

class CronTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
  }

  static TimePoint At(int y, int mo, int d, int h, int mi, int s) { return *FromLocal({y, mo, d, h, mi, s}); }

  void Advance(seconds d) {
    clock_.Advance(d);
    clock_.AwaitSleepers();
  }
  void AwaitDrained(CustomCron& cron) { ASSERT_TRUE(cron.Drained().WaitFor(kAwait)) << "runs did not finish"; }

  FakeClock clock_{At(2024, 5, 1, 12, 0, 5)};
  Probe probe_;
  Executor executor_;  // destroyed first: waits for the runs that use the probe
};

TEST_F(CronTest, FiresEveryTenSecondsAndCoalescesMissedFirings) {
  CustomCron cron({&clock_, &executor_});
  cron.Start();
  auto id = cron.AddFuncExt("*/10 * * * * *", probe_.Job());
  ASSERT_TRUE(id.has_value()) << id.error().Text();
  EXPECT_EQ(*id, 1);
  EXPECT_EQ(cron.NextRun(*id), At(2024, 5, 1, 12, 0, 10));

  Advance(seconds(4));
  AwaitDrained(cron);
  EXPECT_EQ(probe_.Started(), 0);

  Advance(seconds(1));
  ASSERT_TRUE(probe_.AwaitStarted(1));
  AwaitDrained(cron);
  EXPECT_EQ(cron.NextRun(*id), At(2024, 5, 1, 12, 0, 20));

  // Three firings missed at once run once; the next firing counts from now.
  Advance(seconds(25));
  AwaitDrained(cron);
  EXPECT_EQ(probe_.Started(), 2);
  EXPECT_EQ(cron.NextRun(*id), At(2024, 5, 1, 12, 0, 40));
}

TEST_F(CronTest, SkipsFiringWhileThePreviousRunIsGoing) {
  CustomCron cron({&clock_, &executor_});
  cron.Start();
  probe_.Close();
  ASSERT_TRUE(cron.AddFuncExt("*/10 * * * * *", probe_.Job()).has_value());

  Advance(seconds(5));
  ASSERT_TRUE(probe_.AwaitStarted(1));
  Advance(seconds(10));  // fires while the first run is held
  Advance(seconds(10));
  EXPECT_EQ(probe_.Started(), 1);

  probe_.Open();
  AwaitDrained(cron);
  Advance(seconds(10));
  ASSERT_TRUE(probe_.AwaitStarted(2));
  AwaitDrained(cron);
  EXPECT_EQ(probe_.Finished(), 2);
}

TEST_F(CronTest, RemovedEntriesStopFiringAndARunningOneFinishes) {
  Probe other;
  CustomCron cron({&clock_, &executor_});
  cron.Start();
  auto kept = cron.AddFuncExt("*/10 * * * * *", other.Job());
  auto removed = cron.AddFuncExt("*/10 * * * * *", probe_.Job());
  ASSERT_TRUE(kept && removed);
  cron.Remove(0);
  cron.Remove(999);
  EXPECT_EQ(cron.Size(), 2u);

  probe_.Close();
  Advance(seconds(5));
  ASSERT_TRUE(probe_.AwaitStarted(1));
  cron.Remove(*removed);
  EXPECT_EQ(cron.Size(), 1u);
  EXPECT_EQ(cron.NextRun(*removed), std::nullopt);

  probe_.Open();
  AwaitDrained(cron);
  EXPECT_EQ(probe_.Finished(), 1);

  Advance(seconds(10));
  AwaitDrained(cron);
  EXPECT_EQ(probe_.Started(), 1);
  EXPECT_EQ(other.Started(), 2);
}

TEST_F(CronTest, LastDayOfMonthFiresOnlyThere) {
  clock_.Set(At(2024, 2, 27, 3, 0, 0));
  CustomCron cron({&clock_, &executor_});
  cron.Start();
  auto id = cron.AddFuncExt("0 0 2 L * ?", probe_.Job());
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(cron.NextRun(*id), At(2024, 2, 29, 2, 0, 0));  // leap year

  Advance(std::chrono::hours(23));  // 2024-02-28 02:00: not the last day
  AwaitDrained(cron);
  EXPECT_EQ(probe_.Started(), 0);
  Advance(std::chrono::hours(24));
  ASSERT_TRUE(probe_.AwaitStarted(1));
  EXPECT_EQ(cron.NextRun(*id), At(2024, 3, 31, 2, 0, 0));
}

TEST_F(CronTest, RefusedExpressionReturnsTheParseErrorAndAddsNothing) {
  CustomCron cron({&clock_, &executor_});
  auto id = cron.AddFuncExt("0 2 * * *", probe_.Job());
  ASSERT_FALSE(id.has_value());
  EXPECT_NE(id.error().Text().find("expected exactly 6 fields"), std::string::npos) << id.error().Text();
  EXPECT_EQ(cron.Size(), 0u);
}

TEST_F(CronTest, AJobThatThrowsFiresAgain) {
  int runs = 0;
  CustomCron cron({&clock_, &executor_});
  cron.Start();
  ASSERT_TRUE(cron.AddFuncExt("*/10 * * * * *", [&] {
    ++runs;
    throw std::runtime_error("boom");
  }));
  Advance(seconds(5));
  AwaitDrained(cron);
  Advance(seconds(10));
  AwaitDrained(cron);
  EXPECT_EQ(runs, 2);
}

TEST_F(CronTest, InitCronStartsAtOnceAndTheCleanUpDoesNotWaitForRuns) {
  auto [cron, cleanup] = InitCron({&clock_, &executor_});
  ASSERT_TRUE(cron->AddFuncExt("*/10 * * * * *", probe_.Job()));
  probe_.Close();
  Advance(seconds(5));
  ASSERT_TRUE(probe_.AwaitStarted(1));

  cleanup();  // returns while the run is held
  EXPECT_EQ(probe_.Finished(), 0);
  Context drained = cron->Drained();
  EXPECT_FALSE(drained.Done());

  // Stopped: the clock moves on, nothing fires.
  clock_.Advance(seconds(60));
  probe_.Open();
  ASSERT_TRUE(drained.WaitFor(kAwait));
  EXPECT_EQ(probe_.Started(), 1);

  // Start resumes from the current time.
  cron->Start();
  Advance(seconds(10));
  ASSERT_TRUE(probe_.AwaitStarted(2));
}

}  // namespace
}  // namespace tavren::cron
