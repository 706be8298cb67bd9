/*
 * Runs the script tool as a separate process and compares its output and exit status with what is
 * expected. Each test writes its script into a temporary directory, starts the tool with the
 * values as arguments, and reads one output line per value. The script file has a fixed name, so
 * the cases of a table overwrite it one after the other and must run in turn. Where an option has
 * to stand before the script, or the file is missing, the command is built by hand.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/process.h"

namespace tavren::testing {
namespace {

std::string WriteScript(const TempDir& dir, const std::string& text) {
  std::string path = dir / "script.js";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the tool is started.
  std::ofstream(path) << text;
  return path;
}

// Runs the tool on the script file with `args` after it; its exit status.
int RunTool(const std::string& script, const std::vector<std::string>& args, std::string* output) {
  std::vector<std::string> argv = {DRIVER_SCRIPT_PATH, script};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv, output);
}

// An argument that parses as JSON is passed as that value, and other text as a string: 2.5 gives
// the number 25, hello stays a string. Object keys are printed in sorted order, so "calls"
// precedes "got".
TEST(DriverScriptTool, PrintsOneLinePerValue) {
  TempDir dir;
  const std::string script = WriteScript(dir,
      "function handler(v) {\n"
      "  _state.calls = (_state.calls || 0) + 1;\n"
      "  if (v === 'boom') throw new Error('boom');\n"
      "  if (v === 'big') return Buffer.alloc(32 * 1024 * 1024).length;\n"
      "  return typeof v === 'number' ? v * 10 : { got: v, calls: _state.calls };\n"
      "}\n");
  struct Case {
    std::vector<std::string> values;
    int status;
    std::string output;
  };
  // All values of a run share one _state, and a failure does not end the run: boom raises calls to
  // 2 and throws, then "boom2" prints calls 3, and the exit status is 1. After "--" the argument
  // -3 is a value, not an option. With a cap of 16 MiB the 32 MiB buffer is refused, yet the next
  // value still prints 10; without the option it fits.
  const Case cases[] = {
      {{"2.5", "hello", "{\"a\":[1,2]}"}, 0, "25\n{\"calls\":2,\"got\":\"hello\"}\n{\"calls\":3,\"got\":{\"a\":[1,2]}}\n"},
      {{"1", "boom", "\"boom2\""}, 1, "10\nerror 100040005: Error: boom\n{\"calls\":3,\"got\":\"boom2\"}\n"},
      {{"--", "-3"}, 0, "-30\n"},
      {{}, 0, ""},
      {{"--memory", "16", "big", "1"}, 1, "error 100040005: 脚本内存超过16MiB, 已中止\n10\n"},
      {{"big"}, 0, "33554432\n"},
  };
  for (const Case& c : cases) {
    std::string output;
    EXPECT_EQ(RunTool(script, c.values, &output), c.status) << output;
    EXPECT_EQ(output, c.output);
  }
}

TEST(DriverScriptTool, RunsScriptsInTodaysJavaScript) {
  TempDir dir;
  struct Case {
    std::string script;
    std::vector<std::string> values;
    std::string output;
  };
  // The top level runs once per process: the counter gives 1 for the first value and 2 for the
  // second. For null, v?.x is undefined twice, which a Set holds once.
  const Case cases[] = {
      {"const handler = v => v * 10;", {"2.5", "-1"}, "25\n-10\n"},
      {"let handler = ({ a, b = 2 } = {}) => `${a}:${b}`;", {"{\"a\":1}", "{\"a\":1,\"b\":3}"}, "\"1:2\"\n\"1:3\"\n"},
      {"class Counter { #n = 0; next() { return ++this.#n; } }\nconst c = new Counter();\n"
       "const handler = v => [c.next(), v?.x ?? 'none', [...new Set([v?.x, v?.x])].length];",
       {"{\"x\":1}", "null"}, "[1,1,1]\n[2,\"none\",1]\n"},
      {"const handler = (...vs) => Object.entries({ n: vs.length, first: vs[0] }).map(([k, v]) => `${k}=${v}`);",
       {"7"}, "[\"n=1\",\"first=7\"]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string output;
    EXPECT_EQ(RunTool(WriteScript(dir, c.script), c.values, &output), 0) << output;
    EXPECT_EQ(output, c.output);
  }
}

TEST(DriverScriptTool, VerboseShowsConsoleOutputWithTheScriptId) {
  TempDir dir;
  const std::string script =
      WriteScript(dir, "function handler(v) { console.log('seen', v, { a: [1] }, '\\uD83D\\uDE00'); return v; }");
  std::string output;
  ASSERT_EQ(RunCommand({DRIVER_SCRIPT_PATH, "-v", script, "7"}, &output), 0) << output;
  // The log line quotes its message, so the inner quotes carry backslashes. The escaped surrogate
  // pair must come out as one UTF-8 emoji.
  EXPECT_NE(output.find("console.log: seen 7 {\\\"a\\\":[1]} 😀"), std::string::npos) << output;
  EXPECT_NE(output.find("script_id="), std::string::npos) << output;
  EXPECT_NE(output.find("level=debug"), std::string::npos) << output;

  ASSERT_EQ(RunCommand({DRIVER_SCRIPT_PATH, script, "7"}, &output), 0);
  EXPECT_EQ(output, "7\n");
}

TEST(DriverScriptTool, ReportsABrokenScript) {
  TempDir dir;
  struct Case {
    std::string script;
    std::vector<std::string> values;
    std::string prefix;
  };
  // With no values the script is still prepared, so a syntax error is reported and the status is
  // 1.
  const Case cases[] = {
      {"function handler( {", {"1", "2"}, "error 100040003: SyntaxError"},
      {"function handler( {", {}, "error 100040003: SyntaxError"},
      {"var handler = 1;", {"1"}, "error 100040004: 脚本函数handler未找到\n"},
      {"const handler = v => {\n  return v *;\n};", {}, "error 100040003: SyntaxError: Unexpected token (line 2, column 13)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string output;
    EXPECT_EQ(RunTool(WriteScript(dir, c.script), c.values, &output), 1) << output;
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    EXPECT_EQ(output.rfind(c.prefix, 0), 0u) << output;
    // One line per value (or one for the preparation alone).
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), std::max<long>(1, c.values.size())) << output;
  }
  std::string output;
  EXPECT_NE(RunCommand({DRIVER_SCRIPT_PATH, dir / "missing.js"}, &output), 0);
}

}  // namespace
}  // namespace tavren::testing
