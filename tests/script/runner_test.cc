#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "script/js_runner.h"
#include "script/js_vm.h"

namespace tavren::script {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A hand-moved clock for the cache.
struct FakeClock {
  std::atomic<std::chrono::steady_clock::duration> now{std::chrono::hours(1)};
  std::function<std::chrono::steady_clock::time_point()> Fn() {
    return [this] { return std::chrono::steady_clock::time_point(now.load()); };
  }
  void Advance(std::chrono::steady_clock::duration d) { now = now.load() + d; }
};

class RunnerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto loaded = Programs::Load();
    ASSERT_TRUE(loaded) << loaded.error().Text();
    programs_ = *loaded;
  }
  static void TearDownTestSuite() { programs_.reset(); }

  JsRunner MakeRunner(std::chrono::milliseconds timeout = 5s) {
    RunnerOptions options;
    options.timeout = timeout;
    options.clock = clock_.Fn();
    options.sweeper = false;
    return JsRunner(programs_, options);
  }

  static int CodeOf(const errors::Error& e) { return e.Response() ? e.Response()->Code : 0; }

  static std::shared_ptr<const Programs> programs_;
  FakeClock clock_;
};
std::shared_ptr<const Programs> RunnerTest::programs_;

TEST_F(RunnerTest, ScriptIdIsTheMd5OfTheText) {
  EXPECT_EQ(ScriptID("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ScriptID(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(RunnerTest, SyntaxErrorFailsEveryCallAndCachesNothing) {
  JsRunner runner = MakeRunner();
  for (int i = 0; i < 2; ++i) {
    auto r = runner.Run("function handler(v) { return v * ; }", {json(1)});
    ASSERT_FALSE(r);
    EXPECT_EQ(CodeOf(r.error()), kScriptErrorCode);
    EXPECT_EQ(r.error().Response()->StatusCode, 400);
    EXPECT_NE(r.error().Text().find("SyntaxError"), std::string::npos) << r.error().Text();
  }
  auto thrown = runner.Run("throw new Error('top level'); function handler() {}", {});
  ASSERT_FALSE(thrown);
  EXPECT_EQ(CodeOf(thrown.error()), kScriptErrorCode);
  EXPECT_NE(thrown.error().Text().find("top level"), std::string::npos);
  EXPECT_EQ(runner.CachedCount(), 0u);
}

TEST_F(RunnerTest, ScriptWithoutHandlerFunction) {
  JsRunner runner = MakeRunner();
  for (const char* script : {"var x = 1;", "var handler = 5;", "function handle(v) { return v; }"}) {
    SCOPED_TRACE(script);
    auto r = runner.Run(script, {json(1)});
    ASSERT_FALSE(r);
    EXPECT_EQ(CodeOf(r.error()), kHandlerErrorCode);
    EXPECT_EQ(r.error().Response()->Message, "脚本函数handler未找到");
    EXPECT_EQ(r.error().Response()->StatusCode, 400);
  }
  EXPECT_EQ(runner.CachedCount(), 0u);
}

TEST_F(RunnerTest, ConvertsArgumentsAndResults) {
  JsRunner runner = MakeRunner();
  struct Case {
    const char* script;
    json arg;
    json want;
  };
  const Case cases[] = {
      {"function handler(v) { return v * 10; }", 2.5, 25},
      {"function handler(v) { return v + '!'; }", "中文", "中文!"},
      {"function handler(v) { return !v; }", false, true},
      {"function handler(v) { return v === null; }", nullptr, true},
      {"function handler(v) { return { n: v.a.length, first: v.a[0], k: v.k }; }",
       json{{"a", {1, "x"}}, {"k", {{"z", true}}}},
       json{{"n", 2}, {"first", 1}, {"k", {{"z", true}}}}},
      {"function handler(v) { return [v, [v]]; }", 7, json{7, {7}}},
      {"function handler(v) { }", 1, nullptr},
      {"function handler(v) { return null; }", 1, nullptr},
      {"function handler(v) { return { d: new Date(0), f: function () {}, u: undefined }; }", 1,
       json{{"d", "1970-01-01T00:00:00.000Z"}}},
      {"function handler(v) { return 0.1 + 0.2; }", 0, 0.30000000000000004},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto r = runner.Run(c.script, {c.arg});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, c.want);
  }
  auto two = runner.Run("function handler(a, b) { return [a, b, arguments.length, this === undefined || this === (function () { return this; })()]; }",
                        {json(1), json("b")});
  ASSERT_TRUE(two) << two.error().Text();
  EXPECT_EQ(*two, (json{1, "b", 2, true}));
}

TEST_F(RunnerTest, StateCountsAcrossCallsAndStartsAgainAfterExpiry) {
  JsRunner runner = MakeRunner();
  const std::string script =
      "function handler(v) { _state.n = (_state.n || 0) + 1; return _state.n; }";
  for (int want = 1; want <= 3; ++want) {
    auto r = runner.Run(script, {json(0)});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, want);
  }
  // Each use stores the entry again, so it lives as long as it is used within the lifetime.
  clock_.Advance(299s);
  EXPECT_EQ(*runner.Run(script, {json(0)}), 4);
  clock_.Advance(299s);
  EXPECT_EQ(*runner.Run(script, {json(0)}), 5);
  clock_.Advance(300s);
  EXPECT_EQ(*runner.Run(script, {json(0)}), 1);
  EXPECT_EQ(runner.CachedCount(), 1u);

  clock_.Advance(300s);
  runner.Sweep();
  EXPECT_EQ(runner.CachedCount(), 0u);
  EXPECT_EQ(*runner.Run(script, {json(0)}), 1);
}

TEST_F(RunnerTest, ScriptsNeverShareGlobals) {
  JsRunner runner = MakeRunner();
  const char* a = "var mine = 'a'; function handler() { _state.a = true; return [typeof other, mine]; }";
  const char* b = "var other = 'b'; function handler() { return [typeof mine, other, _state.a === undefined]; }";
  EXPECT_EQ(*runner.Run(a, {}), (json{"undefined", "a"}));
  EXPECT_EQ(*runner.Run(b, {}), (json{"undefined", "b", true}));
  // The same text under another id is another environment.
  EXPECT_EQ(*runner.RunByIdAndScript("other-id", a, {}), (json{"undefined", "a"}));
  EXPECT_EQ(runner.CachedCount(), 3u);
}

TEST_F(RunnerTest, ChangedScriptRunsInTheCachedEnvironment) {
  JsRunner runner = MakeRunner();
  auto first = runner.RunByIdAndScript("cmd", "var kept = 1; function handler() { _state.x = 'set'; return 1; }", {});
  ASSERT_TRUE(first) << first.error().Text();
  auto second = runner.RunByIdAndScript("cmd", "function handler() { return [2, _state.x, kept]; }", {});
  ASSERT_TRUE(second) << second.error().Text();
  EXPECT_EQ(*second, (json{2, "set", 1}));

  // A failing replacement keeps the earlier handler.
  auto broken = runner.RunByIdAndScript("cmd", "var handler = 3;", {});
  ASSERT_FALSE(broken);
  EXPECT_EQ(CodeOf(broken.error()), kHandlerErrorCode);
  EXPECT_EQ(*runner.RunByIdAndScript("cmd", "function handler() { return [2, _state.x, kept]; }", {}),
            (json{2, "set", 1}));
}

TEST_F(RunnerTest, EveryLibraryGlobalIsUsable) {
  JsRunner runner = MakeRunner();
  struct Case {
    const char* expr;
    json want;
  };
  const Case cases[] = {
      {"_.sum([1, 2, 3])", 6},
      {"lodash.map([1, 2], function (x) { return x * 2; })", json{2, 4}},
      {"CryptoJS.MD5('abc').toString()", "900150983cd24fb0d6963f7d28e17f72"},
      {"CryptoJS.SHA256('abc').toString(CryptoJS.enc.Base64)", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
      {"CryptoJS.lib.WordArray.random(16).sigBytes", 16},
      {"CryptoJS.lib.WordArray.random(16).toString() !== CryptoJS.lib.WordArray.random(16).toString()", true},
      {"CryptoJS.AES.decrypt(CryptoJS.AES.encrypt('secret', 'pw').toString(), 'pw').toString(CryptoJS.enc.Utf8)",
       "secret"},
      {"Buffer.from('hello').toString('base64')", "aGVsbG8="},
      {"Buffer.isBuffer(Buffer.alloc(2)) && Buffer.from([1, 2]).readUInt16BE(0)", 258},
      {"moment.utc(0).add(1, 'days').format('YYYY-MM-DD HH:mm')", "1970-01-02 00:00"},
      {"xmlJs.js2xml({ a: { _text: 'x' } }, { compact: true })", "<a>x</a>"},
      {"xmlJs.xml2js('<a b=\"1\">t</a>', { compact: true }).a._attributes.b", "1"},
      {"formulajs.SUM(1, 2, 3)", 6},
      {"formulajsformulajs.ROUND(2.345, 2)", 2.35},
      {"iconv.encode('中文', 'gbk').toString('hex')", "d6d0cec4"},
      {"iconvLite.decode(Buffer.from('d6d0cec4', 'hex'), 'gbk')", "中文"},
      {"typeof apilib.SleepMill", "function"},
      {"(apilib.SleepMill(1), 'slept')", "slept"},
      {"require('lodash') === _ && require('buffer').Buffer === Buffer && require('crypto-js') === CryptoJS", true},
      {"(function () { try { require('fs'); } catch (e) { return e.message; } })()", "Cannot find module 'fs'"},
      {"(console.log('from the script', { a: 1 }), console.error(1, null), 'logged')", "logged"},
      {"crypto.getRandomValues(new Uint8Array(8)).length", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expr);
    auto r = runner.Run(std::string("function handler() { return ") + c.expr + "; }", {});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, c.want);
  }
}

TEST_F(RunnerTest, ThrownExceptionIsACallErrorAndTheEnvironmentGoesOn) {
  JsRunner runner = MakeRunner();
  const std::string script =
      "function handler(v) { _state.n = (_state.n || 0) + 1; if (v === 'err') throw new Error('bad value');"
      " if (v === 'str') throw 'plain text'; return _state.n; }";
  struct Case {
    const char* arg;
    std::string text;
  };
  for (const Case& c : {Case{"err", "Error: bad value"}, Case{"str", "plain text"}}) {
    auto r = runner.Run(script, {json(c.arg)});
    ASSERT_FALSE(r);
    EXPECT_EQ(CodeOf(r.error()), kCallErrorCode);
    EXPECT_EQ(r.error().Response()->StatusCode, 400);
    EXPECT_EQ(r.error().Text(), c.text);
    EXPECT_EQ(r.error().Response()->Message, c.text);
  }
  EXPECT_EQ(*runner.Run(script, {json("ok")}), 3);
}

TEST_F(RunnerTest, RunningTimeIsBounded) {
  JsRunner runner = MakeRunner(200ms);
  const std::string script =
      "function handler(v) {"
      "  if (v === 'loop') { while (true) {} }"
      "  if (v === 'catch') { try { while (true) {} } catch (e) { return 'swallowed'; } }"
      "  if (v === 'sleep') { apilib.SleepMill(60000); return 'woke'; }"
      "  return 'ok';"
      "}";
  for (const char* arg : {"loop", "catch", "sleep"}) {
    SCOPED_TRACE(arg);
    auto r = runner.Run(script, {json(arg)});
    ASSERT_FALSE(r);
    EXPECT_EQ(CodeOf(r.error()), kCallErrorCode);
    EXPECT_NE(r.error().Text().find("200毫秒"), std::string::npos) << r.error().Text();
    EXPECT_EQ(*runner.Run(script, {json("next")}), "ok");
  }

  auto top = runner.Run("while (true) {} function handler() {}", {});
  ASSERT_FALSE(top);
  EXPECT_EQ(CodeOf(top.error()), kScriptErrorCode);
}

TEST_F(RunnerTest, BundlesLoadFromSourceAndFromBytecodeAlike) {
  auto source = Programs::Load(Programs::Form::kSource);
  ASSERT_TRUE(source) << source.error().Text();
  const std::string probe =
      "function handler() { return [typeof Buffer, typeof Buffer.from, typeof lodash, typeof cryptoJs,"
      " typeof moment, typeof xmlJs, typeof formulajsformulajs, typeof iconvLite,"
      " typeof window, typeof self, typeof setTimeout]; }";
  const json want = {"function", "function", "function", "object", "function", "object", "object", "object",
                     "undefined", "undefined", "undefined"};
  for (const auto& programs : {programs_, *source}) {
    auto vm = JSvm::New(*programs, 5s);
    ASSERT_TRUE(vm) << vm.error().Text();
    ASSERT_FALSE((*vm)->Prepare(probe));
    auto r = (*vm)->Call({});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, want);
  }
}

TEST_F(RunnerTest, CallsOfOneScriptAreSerialisedAndScriptsRunSideBySide) {
  JsRunner runner = MakeRunner();
  // A read-modify-write across a native call: interleaved calls would lose updates.
  const std::string counter =
      "function handler() { var n = _state.n || 0; apilib.SleepMill(0); _state.n = n + 1; return _state.n; }";
  const std::string other = "function handler(v) { return v + 1; }";
  constexpr int kCalls = 50;
  // Prepared first: two first calls at the same time may each prepare an environment.
  ASSERT_EQ(*runner.Run(counter, {}), 1);
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kCalls; ++i) {
        auto r = t < 2 ? runner.Run(counter, {}) : runner.Run(other, {json(i)});
        if (!r || (t == 2 && *r != i + 1)) ++failures;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(*runner.Run(counter, {}), 2 * kCalls + 2);
}

TEST_F(RunnerTest, DefaultRunnerStopsItsSweeperWhenDestroyed) {
  // The sweeper waits 600 seconds between sweeps; a destructor that waited for it would
  // run into the test's time limit.
  JsRunner runner(programs_);
  EXPECT_EQ(*runner.Run("function handler(v) { return v; }", {json(1)}), 1);
}

TEST_F(RunnerTest, SetObjSetsAGlobal) {
  JsRunner runner = MakeRunner();
  auto vm = runner.GetJsVm("id", "function handler() { return limits.max * 2; }");
  ASSERT_TRUE(vm) << vm.error().Text();
  ASSERT_FALSE((*vm)->SetObj("limits", json{{"max", 21}}));
  EXPECT_EQ(*runner.RunByIdAndScript("id", "function handler() { return limits.max * 2; }", {}), 42);
}

}  // namespace
}  // namespace tavren::script
