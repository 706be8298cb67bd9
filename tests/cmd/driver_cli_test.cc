// The driver command line as a process: version, help, failed starts and their exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/process.h"

namespace tavren {
namespace {
using ::testing::HasSubstr;
using ::testing::Not;

struct Outcome {
  int status;
  std::string output;
};

// A non-empty cwd is applied through "env -C", so only the child changes directory and the test
// process keeps its own. An empty cwd runs the binary directly, in the directory of the test.
Outcome Driver(std::vector<std::string> args, const std::string& cwd = "") {
  std::vector<std::string> argv;
  if (!cwd.empty()) argv = {"env", "-C", cwd};
  argv.push_back(DRIVER_BINARY);
  argv.insert(argv.end(), args.begin(), args.end());
  Outcome o;
  o.status = testing::RunCommand(argv, &o.output);
  return o;
}

TEST(DriverCliTest, VersionAndHelp) {
  auto version = Driver({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.output, HasSubstr("v4.0.7"));
  auto help = Driver({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, HasSubstr("Tavren平台驱动管理服务"));
  EXPECT_THAT(help.output, HasSubstr("--conf"));
  EXPECT_THAT(help.output, HasSubstr("配置文件(.json,.yaml,.toml)"));
}

// Output of the driver with only standard error (or only standard output) kept.
Outcome DriverStream(const std::string& args, bool stderr_only) {
  // The shell applies redirections from left to right. "2>&1 >/dev/null" first points standard
  // error at the captured output and then discards standard output; in the reverse order both
  // would be discarded.
  std::string redirect = stderr_only ? " 2>&1 >/dev/null" : " 2>/dev/null";
  Outcome o;
  // The binary's path is in single quotes, so it may hold spaces but no single quote. The
  // arguments are left unquoted for the shell to split into words.
  o.status = testing::RunCommand({"sh", "-c", std::string("'") + DRIVER_BINARY + "' " + args + redirect}, &o.output);
  return o;
}

TEST(DriverCliTest, UsageErrorsEndWithStatusOneAndTheErrorOnStderr) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"--no-such-flag", "--no-such-flag"},
      {"extra-argument", "extra-argument"},
      {"--conf", "--conf"},  // the flag without its value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    // One run keeps a single stream, so each case starts the driver twice: here for the message
    // and status, below to see that standard output stays empty.
    auto err = DriverStream(c.args, true);
    EXPECT_EQ(err.status, 1);
    EXPECT_THAT(err.output, HasSubstr(c.message));
    EXPECT_EQ(DriverStream(c.args, false).output, "") << "nothing on stdout";
  }
}

TEST(DriverCliTest, FailedStartsEndWithStatusOne) {
  testing::TempDir dir;
  // This is well-formed TOML, so the refusal expected below is about the format and not about a
  // syntax error.
  std::ofstream(dir / "bad.toml") << "a = 1\n";
  // The flow sequence is never closed, which makes the YAML itself unreadable.
  std::ofstream(dir / "broken.yaml") << "app: [\n";
  // No directory can be created under /proc, so opening this log file fails even for root.
  std::ofstream(dir / "badlog.yaml") << "app:\n  serverName: d\n  log:\n    output: file\n    outputFile: "
                                      << "/proc/none/x.log\n";
  std::ofstream(dir / "negative.yaml") << "app:\n  serverName: d\nservice:\n  timeout: -1\n";
  struct Case {
    std::vector<std::string> args;
    std::string cwd;
    std::string message;
  } cases[] = {
      // Without the flag the service reads ./configs/config.yaml of the working directory.
      {{}, dir.path(), "config local load err, open ./configs/config.yaml"},
      {{"-c", dir / "bad.toml"}, "", "unsupported key: " + (dir / "bad.toml") + " format: toml"},
      {{"--conf", dir / "broken.yaml"}, "", "config local load err, "},
      {{"-c", dir / "badlog.yaml"}, "", "open /proc/none/x.log"},
      // A negative reload and batch deadline would fail every one of them at once.
      {{"-c", dir / "negative.yaml"}, "", "Service.Timeout must not be negative: -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The first case relies on the shared directory having no "configs" subdirectory; adding one
    // with a config.yaml would break it.
    auto o = Driver(c.args, c.cwd);
    EXPECT_EQ(o.status, 1);
    EXPECT_THAT(o.output, HasSubstr(c.message));
  }
}

TEST(DriverCliTest, PrintConfigWritesMaskedJsonBeforeTheFirstLogLine) {
  testing::TempDir dir;
  std::ofstream(dir / "config.yaml") << "app:\n  serverName: d\n  printConfig: true\n"
                                     << "  redis:\n    password: ENC(c2VjcmV0LXZhbHVl)\n"
                                     << "  log:\n    output: stdout\n    level: 4\n";
  auto o = Driver({"-c", dir / "config.yaml"});
  EXPECT_EQ(o.status, 1);  // no Redis to reach
  EXPECT_THAT(o.output, Not(HasSubstr("secret-value")));
  auto json_at = o.output.find("\"ServerName\": \"d\"");
  auto log_at = o.output.find("服务启动，运行模式：");
  // Both positions must be found before they are compared: npos is the largest size_t, so a
  // missing log line would otherwise satisfy the EXPECT_LT.
  ASSERT_NE(json_at, std::string::npos) << o.output;
  ASSERT_NE(log_at, std::string::npos) << o.output;
  EXPECT_LT(json_at, log_at);
}

}  // namespace
}  // namespace tavren
