// The process-wide logger: level filter, JSON and text entries, context fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "service/logger/json_text.h"
#include "service/logger/lazy.h"
#include "service/logger/logger.h"
#include "tests/support/process.h"

namespace tavren::logger {
namespace {

using ::testing::HasSubstr;

// A final line feed adds no empty line: "a\nb\n" gives two lines and empty text gives none, so the
// size is the number of entries as long as each takes one line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

config::LogConfig FileLog(const std::string& path, int level, std::string format) {
  config::LogConfig c;
  c.Level = level;
  c.Format = std::move(format);
  c.Output = "file";
  c.OutputFile = path;
  return c;
}

TEST(LoggerTest, JsonEntriesCarryVersionAndContextFields) {
  testing::TempDir dir;
  SetVersion("v4.0.7");
  auto [cleanup, err] = NewLogger(FileLog(dir / "svc.log", kInfo, "json"));
  ASSERT_FALSE(err);
  // Only these two values are set, so the entry must have no "user_id" key at all, rather than an
  // empty one.
  Context ctx = Context::Background().WithValue("trace_id", "t-1").WithValue("tag", "__main__");
  WithContext(ctx).Infof("服务启动，运行模式：{}", "debug");
  // Less severe than the configured level, which is why two lines and not three are expected
  // below.
  WithContext(ctx).Debugf("dropped at info level");
  Std().WithError(errors::Error::WithStack(errors::Error::New("boom"))).Errorf("failed: {}", 42);
  cleanup();

  auto lines = Lines(testing::ReadFile(dir / "svc.log"));
  ASSERT_EQ(lines.size(), 2u);
  auto first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first["msg"], "服务启动，运行模式：debug");
  EXPECT_EQ(first["level"], "info");
  EXPECT_EQ(first["version"], "v4.0.7");
  EXPECT_EQ(first["trace_id"], "t-1");
  EXPECT_EQ(first["tag"], "__main__");
  EXPECT_FALSE(first.contains("user_id"));
  EXPECT_TRUE(first.contains("time"));
  auto second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(second["level"], "error");
  // The stack text holds the message followed by frames, and a frame must name this source file,
  // so renaming the file breaks the next check.
  EXPECT_THAT(second["stack"].get<std::string>(), HasSubstr("boom\n"));
  EXPECT_THAT(second["stack"].get<std::string>(), HasSubstr("logger_test.cc:"));
}

TEST(LoggerTest, LevelsFilterLessSevereEntries) {
  struct Case {
    int level;
    // Each step up in level lets one more kind through: 2 keeps errors only, 4 keeps error,
    // warning and info, and 6 keeps all five. Level 0 silences even errors.
    std::size_t kept;  // of error, warning, info, debug, trace
  } cases[] = {{0, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    testing::TempDir dir;
    auto [cleanup, err] = NewLogger(FileLog(dir / "svc.log", c.level, "text"));
    ASSERT_FALSE(err);
    Errorf("e");
    Warnf("w");
    Infof("i");
    Debugf("d");
    Std().Tracef("t");
    cleanup();
    EXPECT_EQ(Lines(testing::ReadFile(dir / "svc.log")).size(), c.kept);
  }
}

TEST(LoggerTest, LazyArgumentsAreMadeOnlyForWrittenEntries) {
  testing::TempDir dir;
  auto [cleanup, err] = NewLogger(FileLog(dir / "svc.log", kInfo, "text"));
  ASSERT_FALSE(err);
  int made = 0;
  // Counts its own calls, so the test sees when the argument is built and not just what is
  // written.
  auto dump = [&] {
    ++made;
    return std::string("the-document");
  };
  Debugf("dropped: {}", Lazy(dump));
  Std().Tracef("dropped: {}", Lazy(dump));
  EXPECT_EQ(made, 0);
  // A single written entry must build the argument exactly once, not once to measure it and again
  // to format it.
  Infof("kept: {}", Lazy(dump));
  EXPECT_EQ(made, 1);
  cleanup();
  EXPECT_THAT(testing::ReadFile(dir / "svc.log"), HasSubstr("kept: the-document"));
}

TEST(LoggerTest, TextEntriesQuoteValuesThatNeedIt) {
  testing::TempDir dir;
  auto [cleanup, err] = NewLogger(FileLog(dir / "svc.log", kInfo, "text"));
  ASSERT_FALSE(err);
  // The space forces quotes around the message, while a plain value such as u1 stays bare.
  Std().WithField("user_id", "u1").Infof("two words");
  // Text that is not UTF-8 (a client's bytes in an error) is written with U+FFFD.
  Std().Infof("bad \xff byte");
  cleanup();
  auto text = testing::ReadFile(dir / "svc.log");
  EXPECT_THAT(text, HasSubstr("level=info msg=\"two words\""));
  EXPECT_THAT(text, HasSubstr("user_id=u1"));
  EXPECT_THAT(text, HasSubstr("msg=\"bad \xef\xbf\xbd byte\""));
}

TEST(LoggerTest, InvalidUTF8IsReplacedInEveryFormat) {
  // Broken sequences in the message and in field values: a lone continuation byte, a cut
  // two-byte sequence, an encoded surrogate, and a byte that never occurs in UTF-8.
  const std::string broken[] = {"\xff", "name \xff", "\xc3", "a\xed\xa0\x80b", "\x80\x80"};
  // The list holds C strings. Copying each into a std::string makes the comparison with "json"
  // below compare text and not addresses.
  for (const std::string format : {"text", "json"}) {
    SCOPED_TRACE(format);
    testing::TempDir dir;
    // Debug level, because the entries below are written with Debugf and would otherwise be
    // filtered out.
    auto [cleanup, err] = NewLogger(FileLog(dir / "svc.log", kDebug, format));
    ASSERT_FALSE(err);
    for (const auto& b : broken) {
      // The JSON library's default dump throws on invalid UTF-8, so a logger relying on it would
      // pass the exception on to its caller.
      EXPECT_NO_THROW(Std().WithField("name", b).Debugf("stream {}", b));
    }
    cleanup();
    auto lines = Lines(testing::ReadFile(dir / "svc.log"));
    // Each broken value must still produce its line; dropping the entry is no answer to bad bytes.
    ASSERT_EQ(lines.size(), std::size(broken));
    for (const auto& line : lines) {
      EXPECT_TRUE(ValidUTF8(line)) << line;
      EXPECT_THAT(line, HasSubstr("\xef\xbf\xbd"));  // U+FFFD
    }
    if (format == "json") {
      // Entry 1 was logged with "name \xff": the valid start survives and just the bad byte is
      // replaced.
      EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "name \xef\xbf\xbd");
    } else {
      EXPECT_THAT(lines[1], HasSubstr("name=\"name \xef\xbf\xbd\""));
      EXPECT_THAT(lines[0], HasSubstr("name=\"\xef\xbf\xbd\""));  // quoted so that it is replaced
    }
  }
}

TEST(LoggerTest, FileOutputWithoutPathFallsBackToStandardError) {
  config::LogConfig c;
  c.Output = "file";
  c.Level = kInfo;
  ::testing::internal::CaptureStderr();
  // The capture has to be running before the logger is made and must be ended by
  // GetCapturedStderr. An ASSERT returning in between would leave it on for later tests, so the
  // error is checked afterwards. Falling back counts as success, and with no format set the entry
  // is in text form.
  auto [cleanup, err] = NewLogger(c);
  Infof("to standard error");
  cleanup();
  const std::string captured = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(err);
  EXPECT_THAT(captured, HasSubstr("msg=\"to standard error\""));
}

TEST(LoggerTest, UnopenableFileAndConflictingRemovalOptionsFail) {
  // No directory can be created under /proc, not even by root, so opening fails whichever user
  // runs the tests.
  auto [c1, e1] = NewLogger(FileLog("/proc/no/such/dir/svc.log", kInfo, ""));
  EXPECT_TRUE(e1);
  testing::TempDir dir;
  auto conflicting = FileLog(dir / "svc.log", kInfo, "");
  // The path is usable here, so the refusal comes from setting both removal options, and the exact
  // message is checked.
  conflicting.MaxAge = 10;
  conflicting.RotationCount = 3;
  auto [c2, e2] = NewLogger(conflicting);
  ASSERT_TRUE(e2);
  EXPECT_EQ(e2.Text(), "options MaxAge and RotationCount cannot be both set");
}

}  // namespace
}  // namespace tavren::logger
