// Parameter scripts in today's JavaScript through the started `driver` program: a command
// whose definition carries a `paramsScript` reaches the SDK driver with the parameters the
// script's handler returned, or fails with the script's numbered error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/commands/command_fixture.h"

namespace tavren {
namespace {

using nlohmann::json;
using testing::CommandProgram;
using ::testing::HasSubstr;

// Command definitions of kTable, each with a parameter script.
const std::pair<const char*, const char*> kScripts[] = {
    {"arrow", "const handler = v => v * 10;"},
    {"object",
     "const handler = ({ a, ...rest } = {}) => ({ ...rest, a: a ?? 0, tag: `t${rest.b ?? ''}` });"},
    {"class",
     "class Unit {\n"
     "  static #names = new Map([['c', 'celsius'], ['f', 'fahrenheit']]);\n"
     "  static of(code) { return Unit.#names.get(code) ?? 'unknown'; }\n"
     "}\n"
     "let handler = (codes) => {\n"
     "  const out = [];\n"
     "  for (const [i, code] of codes.entries()) out.push(`${i}:${Unit.of(code)}`);\n"
     "  return out;\n"
     "};"},
    {"library", "const handler = v => ({ md5: CryptoJS.MD5(`${v}`).toString(), sum: _.sum([...v.split('').map(Number)]) });"},
    {"counter", "const handler = v => (_state.n = (_state.n ?? 0) + 1);"},
    {"spin", "const handler = v => { for (;;) {} };"},
    {"grow", "const handler = v => [16, 128].map(mib => new Uint8Array(mib * 1024 * 1024).length);"},
    {"typo", "const handler = (v) => {\n  return v *;\n};"},
};

// Takes the shared platform fixture and appends the scripts as commands to the kTable device only;
// other tables stay as they were. The broken `typo` script goes in with the rest, so its syntax
// error is expected when the command is sent, not when the program starts.
json Platform() {
  json platform = testing::CommandPlatformFixture();
  for (auto& table : platform["tables"]) {
    if (table["id"] != testing::kTable) continue;
    for (const auto& [name, script] : kScripts) {
      table["device"]["commands"].push_back({{"name", name}, {"paramsScript", script}});
    }
  }
  return platform;
}

// Builds the request body. The value travels under the single parameter `v`, and the handler gets
// that value itself, not the object around it.
json Command(const std::string& name, json value) {
  return {{"table", testing::kTable}, {"tableData", testing::kRecord}, {"name", name}, {"params", {{"v", value}}}};
}

// Both tests share one running program, so script state outlives a test; SetUp clears only the
// record of what the driver received.
class ModernScriptCommand : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A short running-time bound keeps the endless script's case quick.
    program_ = new CommandProgram("sqlite3", {{"service", {{"scriptTimeout", 1}}}}, Platform());
    program_->ConnectDriver();
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
  }
  void SetUp() override { program_->Forget(); }

  static CommandProgram* program_;
};
CommandProgram* ModernScriptCommand::program_ = nullptr;

TEST_F(ModernScriptCommand, TheDriverReceivesWhatTheHandlerReturned) {
  struct Case {
    const char* command;
    json value;
    json sent;
  };
  // Order matters for the two `counter` rows: the first call sets `_state.n` to 1, the second
  // raises it to 2. In the first `object` row, `a` is taken out, `rest` is {b: 1}, and the tag
  // becomes `t` plus 1.
  const Case cases[] = {
      {"arrow", 2.5, 25},
      {"object", json{{"a", 5}, {"b", 1}}, json{{"a", 5}, {"b", 1}, {"tag", "t1"}}},
      {"object", json::object(), json{{"a", 0}, {"tag", "t"}}},
      {"class", json{"c", "k", "f"}, json{"0:celsius", "1:unknown", "2:fahrenheit"}},
      {"library", "123", json{{"md5", "202cb962ac59075b964b07152d234b70"}, {"sum", 6}}},
      {"counter", 0, 1},
      {"counter", 0, 2},  // one environment per script: its `_state` carries over
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.value.dump());
    // SetUp runs once per test, not per row, so without this the second row would find two
    // messages.
    program_->Forget();
    auto answer = program_->Post("/driver/driver/command", Command(c.command, c.value));
    ASSERT_EQ(answer.status, 200) << answer.body << program_->program().Log();
    auto received = program_->Received();
    ASSERT_EQ(received.size(), 1u);
    // JSON numbers compare by value, so 2.5 * 10 matches the integer 25 even if it arrives as a
    // floating-point number.
    EXPECT_EQ(json::parse(received[0].payload)["params"], json({{"v", c.sent}}));
  }
}

TEST_F(ModernScriptCommand, ScriptFailuresEndTheCommandWithTheirText) {
  // Columns count from 1: in `  return v *;` the semicolon is the 13th character. The 1000 ms is
  // the suite's scriptTimeout of 1 second. `grow` asks for 16 MiB, which fits in 64, then 128 MiB,
  // which cannot.
  const std::pair<const char*, const char*> cases[] = {
      {"typo", "SyntaxError: Unexpected token (line 2, column 13)"},
      {"spin", "脚本运行超过1000毫秒, 已中止"},
      {"grow", "脚本内存超过64MiB, 已中止"},
  };
  for (const auto& [command, text] : cases) {
    SCOPED_TRACE(command);
    auto answer = program_->Post("/driver/driver/command", Command(command, 1));
    EXPECT_EQ(answer.status, 400) << answer.body;
    auto body = json::parse(answer.body, nullptr, false);
    EXPECT_EQ(body["code"], 130010035) << answer.body;
    EXPECT_THAT(answer.body, HasSubstr(text));
  }
  // Nothing is forgotten inside the loop, so this covers all three failures: none reached the
  // driver.
  EXPECT_TRUE(program_->Received().empty());
}

}  // namespace
}  // namespace tavren
