// The rotating log file: period names, the link, size rotation, removal by count and age.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "service/logger/rotating_file.h"
#include "service/timex/timex.h"
#include "tests/support/process.h"

namespace tavren::logger {
namespace {
namespace fs = std::filesystem;
using std::chrono::minutes;

// Local time in a fixed zone so period names are predictable.
class RotatingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TZ", "Asia/Shanghai", 1);
    ::tzset();
  }
  void TearDown() override {
    ::unsetenv("TZ");
    ::tzset();
  }
  static std::chrono::system_clock::time_point At(int year, int mon, int day, int hour, int min) {
    return timex::LocalTime(year, mon, day, hour, min);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempDir dir_;
  std::chrono::system_clock::time_point now_;
};

TEST_F(RotatingFileTest, NamesFilesByPeriodStartAndLinksTheCurrentOne) {
  now_ = At(2026, 3, 9, 14, 47);
  RotatingFile::Options o;
  o.base = dir_ / "svc.log";
  o.rotation_time = minutes(30);
  o.clock = [this] { return now_; };
  auto f = RotatingFile::Open(o);
  ASSERT_TRUE(f) << f.error().Text();
  ASSERT_FALSE((*f)->Write("a\n"));
  EXPECT_EQ((*f)->CurrentPath(), dir_ / "svc.log.202603091430");
  now_ = At(2026, 3, 9, 15, 2);
  ASSERT_FALSE((*f)->Write("b\n"));
  (*f)->Flush();
  EXPECT_EQ((*f)->CurrentPath(), dir_ / "svc.log.202603091500");
  EXPECT_EQ(fs::read_symlink(dir_ / "svc.log"), "svc.log.202603091500");
  EXPECT_EQ(testing::ReadFile(dir_ / "svc.log"), "b\n");
  EXPECT_EQ(testing::ReadFile(dir_ / "svc.log.202603091430"), "a\n");
}

// Lines reach the file when Write returns (no flush needed); lines written by many threads
// at once, some of them handed to the thread writing at the time, all arrive, each whole.
TEST_F(RotatingFileTest, LinesArriveAtOnceAndWholeFromManyThreads) {
  RotatingFile::Options o;
  o.base = dir_ / "svc.log";
  auto f = RotatingFile::Open(o);
  ASSERT_TRUE(f);
  ASSERT_FALSE((*f)->WriteLine("first"));
  EXPECT_EQ(testing::ReadFile(dir_ / "svc.log"), "first\n");

  constexpr int kThreads = 8, kLines = 3000;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([&, t] {
      for (int i = 0; i < kLines; ++i) (void)(*f)->WriteLine(fmt::format("{}-{}-{}", t, i, std::string(40, 'x')));
    });
  }
  for (auto& w : writers) w.join();
  std::istringstream in(testing::ReadFile(dir_ / "svc.log"));
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "first");
  std::vector<int> next(kThreads, 0);  // each thread's lines arrive in its order
  int lines = 0;
  while (std::getline(in, line)) {
    int t = -1, i = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d-%d-", &t, &i), 2) << line;
    ASSERT_TRUE(t >= 0 && t < kThreads) << line;
    ASSERT_EQ(i, next[t]) << line;
    ASSERT_EQ(line, fmt::format("{}-{}-{}", t, i, std::string(40, 'x')));
    ++next[t];
    ++lines;
  }
  EXPECT_EQ(lines, kThreads * kLines);
}

TEST_F(RotatingFileTest, DailyPeriodsStartAtLocalMidnight) {
  now_ = At(2026, 3, 9, 7, 30);  // 23:30 UTC of the day before
  RotatingFile::Options o;
  o.base = dir_ / "svc.log";
  o.clock = [this] { return now_; };
  auto f = RotatingFile::Open(o);
  ASSERT_TRUE(f);
  EXPECT_EQ((*f)->CurrentPath(), dir_ / "svc.log.202603090000");
}

TEST_F(RotatingFileTest, SizeRotationAndRemovalByCount) {
  now_ = At(2026, 3, 9, 10, 0);
  RotatingFile::Options o;
  o.base = dir_ / "svc.log";
  o.rotation_time = minutes(60);
  o.rotation_size = 10;
  o.rotation_count = 2;
  o.clock = [this] { return now_; };
  auto f = RotatingFile::Open(o);
  ASSERT_TRUE(f);
  for (int i = 0; i < 4; ++i) ASSERT_FALSE((*f)->Write("12345678\n"));
  (*f)->Flush();
  // Four writes of 9 bytes with a 10-byte limit make four files; two are kept.
  EXPECT_THAT(Files(), ::testing::ElementsAre("svc.log", "svc.log.202603091000.2", "svc.log.202603091000.3"));
}

TEST_F(RotatingFileTest, RemovalByAge) {
  now_ = At(2026, 3, 9, 10, 0);
  std::ofstream(dir_ / "svc.log.202603010000") << "old";
  fs::last_write_time(dir_ / "svc.log.202603010000", fs::file_time_type::clock::now() - std::chrono::hours(24 * 8));
  std::ofstream(dir_ / "svc.log.202603080000") << "recent";
  std::ofstream(dir_ / "other.log.202603010000") << "not ours";
  RotatingFile::Options o;
  o.base = dir_ / "svc.log";
  // Neither age nor count set: seven days.
  auto f = RotatingFile::Open(o);
  ASSERT_TRUE(f);
  auto names = Files();
  EXPECT_THAT(names, ::testing::Not(::testing::Contains("svc.log.202603010000")));
  EXPECT_THAT(names, ::testing::Contains("svc.log.202603080000"));
  EXPECT_THAT(names, ::testing::Contains("other.log.202603010000"));
}

}  // namespace
}  // namespace tavren::logger
