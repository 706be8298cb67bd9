// Signals of a running service: SIGHUP is only logged; SIGINT, SIGTERM and SIGQUIT clean up,
// log "服务退出" and end the process with status 0.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "tests/support/process.h"

namespace tavren {
namespace {
using namespace std::chrono_literals;
using ::testing::HasSubstr;

// Rereads the whole file up to 500 times with 10 ms pauses, so it gives up after roughly five
// seconds and returns false.
bool WaitForText(const std::string& path, const std::string& text) {
  for (int i = 0; i < 500; ++i) {
    if (testing::ReadFile(path).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

TEST(RunSignalsTest, StopSignalsCleanUpAndExitZero) {
  struct Case {
    int sig;
    const char* name;
  } cases[] = {{SIGTERM, "terminated"}, {SIGINT, "interrupt"}, {SIGQUIT, "quit"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    testing::ChildProcess p({RUN_PROBE}, dir / "out.log");
    // The probe flushes this text from its start function, so app::Run is already under way when
    // the first signal is sent.
    ASSERT_TRUE(WaitForText(dir / "out.log", "started"));
    p.Signal(SIGHUP);
    ASSERT_TRUE(WaitForText(dir / "out.log", "接收到信号[hangup]"));
    // The default action of SIGHUP ends a process, so being alive after the log line shows that
    // the signal was handled.
    EXPECT_TRUE(p.Running());
    p.Signal(c.sig);
    // The probe's main can only return 1, so a status of 0 means the process ended inside
    // app::Run.
    EXPECT_EQ(p.Wait(10s), 0);
    std::string out = testing::ReadFile(dir / "out.log");
    EXPECT_THAT(out, HasSubstr(std::string("接收到信号[") + c.name + "]"));
    auto cleanup_at = out.find("cleanup");
    auto exit_at = out.find("服务退出");
    ASSERT_NE(cleanup_at, std::string::npos);
    ASSERT_NE(exit_at, std::string::npos);
    EXPECT_LT(cleanup_at, exit_at);
    EXPECT_EQ(out.find("run returned"), std::string::npos);
  }
}

TEST(RunSignalsTest, FailedStartReturnsItsErrorAtOnce) {
  testing::TempDir dir;
  testing::ChildProcess p({RUN_PROBE, "fail"}, dir / "out.log");
  // Here app::Run does return, so the status is the 1 from the probe's main, and no signal is
  // needed.
  EXPECT_EQ(p.Wait(10s), 1);
  EXPECT_THAT(testing::ReadFile(dir / "out.log"), HasSubstr("run returned: start failed"));
}

}  // namespace
}  // namespace tavren
