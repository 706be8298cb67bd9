/*
 * Checks how scripts are prepared, called, cached and stopped by the runner, and how text crosses
 * between UTF-8 and JavaScript. A runner takes a script and JSON arguments and gives back JSON or
 * an error, whose code tells whether the text, the handler, the call or the libraries failed.
 * Environments are cached with their globals and _state, so the order of calls inside a test
 * matters. The fixture loads the library programs once and hands its runners a clock moved by
 * hand, with the background sweeper off, so entries expire when a test says so.
 */
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "script/cesu8.h"
#include "script/js_runner.h"
#include "script/js_vm.h"

namespace tavren::script {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A hand-moved clock for the cache.
struct FakeClock {
  // Atomic because the clock function may be called from several threads at once when a test runs
  // scripts side by side.
  std::atomic<std::chrono::steady_clock::duration> now{std::chrono::hours(1)};
  std::function<std::chrono::steady_clock::time_point()> Fn() {
    // The function keeps a pointer to this clock, so the clock must outlive the runner. As a
    // fixture member it outlives the runners local to a test body.
    return [this] { return std::chrono::steady_clock::time_point(now.load()); };
  }
  // Loading and storing are two steps, so one thread at a time may advance the clock; the tests do
  // it from their own thread.
  void Advance(std::chrono::steady_clock::duration d) { now = now.load() + d; }
};

class RunnerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Loaded once for the whole suite and shared by its runners, so that each test does not pay
    // for loading the libraries again.
    auto loaded = Programs::Load();
    ASSERT_TRUE(loaded) << loaded.error().Text();
    programs_ = *loaded;
  }
  // Dropped here, while the suite is being torn down, instead of during the destruction of static
  // objects.
  static void TearDownTestSuite() { programs_.reset(); }

  JsRunner MakeRunner(std::chrono::milliseconds timeout = 5s) {
    RunnerOptions options;
    options.timeout = timeout;
    return MakeRunner(options);
  }
  JsRunner MakeRunner(RunnerOptions options) {
    // Clock and sweeper are set over whatever the caller passed. With no sweeper, expired entries
    // go when a test calls Sweep or runs the script again.
    options.clock = clock_.Fn();
    options.sweeper = false;
    return JsRunner(programs_, options);
  }

  // An error without a response gives 0, so a comparison with an expected code fails instead of
  // reading through null.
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
  // The second round shows that a failed preparation is tried again and gives the same error, not
  // a half-made environment.
  for (int i = 0; i < 2; ++i) {
    auto r = runner.Run("function handler(v) { return v * ; }", {json(1)});
    ASSERT_FALSE(r);
    EXPECT_EQ(CodeOf(r.error()), kScriptErrorCode);
    EXPECT_EQ(r.error().Response()->StatusCode, 400);
    EXPECT_NE(r.error().Text().find("SyntaxError"), std::string::npos) << r.error().Text();
  }
  // The function declaration is hoisted, so handler already exists when the throw runs. The
  // failure still counts as a script error, because it happens before the handler is called.
  auto thrown = runner.Run("throw new Error('top level'); function handler() {}", {});
  ASSERT_FALSE(thrown);
  EXPECT_EQ(CodeOf(thrown.error()), kScriptErrorCode);
  EXPECT_NE(thrown.error().Text().find("top level"), std::string::npos);
  EXPECT_EQ(runner.CachedCount(), 0u);
}

TEST_F(RunnerTest, ScriptWithoutHandlerFunction) {
  JsRunner runner = MakeRunner();
  // No handler at all, a handler that is not a function, and a near miss in the name give the same
  // error.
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

// Results follow the rules of JSON.stringify where JSON has no such value: a Date becomes its ISO
// string, and members that are functions or undefined are dropped. A handler that returns nothing
// gives null.
TEST_F(RunnerTest, HandlersConvertArgumentsAndResults) {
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
      // Today's JavaScript, translated once and run like any other script.
      {"const handler = v => v * 10;", 2.5, 25},
      {"let handler = (v) => `value: ${v.a}, ${v.a + 1}`;", json{{"a", 1}}, "value: 1, 2"},
      // let and const are block-scoped: each closure keeps its own binding.
      {"const handler = () => { const fs = []; for (let i = 0; i < 3; i++) { const j = i * 2; fs.push(() => [i, j]); }"
       " return fs.map(f => f()); };",
       nullptr, json{{0, 0}, {1, 2}, {2, 4}}},
      {"function handler({ a, b = 2 }, [x, ...rest] = [9, 8, 7]) { return [a, b, x, rest]; }", json{{"a", 1}},
       json{1, 2, 9, {8, 7}}},
      {"function handler(v, scale = 3, ...more) { return v * scale + more.length; }", 2, 6},
      {"const handler = v => [Math.max(...v, 0), [...'ab', ...v].length, [...new Set([...v, ...v])].length];",
       json{1, 5, 3}, json{5, 5, 3}},
      {"class Scale { constructor(f) { this.f = f; } apply(v) { return v * this.f; } }\n"
       "class Offset extends Scale { apply(v) { return super.apply(v) + 1; } static of(f) { return new Offset(f); }"
       " get name() { return `x${this.f}`; } }\n"
       "const handler = v => [Offset.of(2).apply(v), Offset.of(3).name, Offset.of(1) instanceof Scale];",
       5, json{11, "x3", true}},
      {"const handler = v => { const m = new Map(Object.entries(v)); const out = [];"
       " for (const [k, x] of m) out.push(k + x); for (const c of 'xy') out.push(c);"
       " for (const n of new Set([1, 1, 2])) out.push(n); return out; };",
       json{{"a", 1}, {"b", 2}}, json{"a1", "b2", "x", "y", 1, 2}},
      {"const handler = v => [v?.a?.b ?? 'none', v.f?.() ?? 0, v.list?.[1], v.zero ?? 7, v.zero || 7];",
       json{{"a", nullptr}, {"list", {1, 2}}, {"zero", 0}}, json{"none", 0, 2, 0, 7}},
      {"const handler = v => [[1, 2, 3].includes(2), [NaN].includes(NaN), Object.entries(v), Object.values(v),"
       " Object.fromEntries([['k', 1]]), 'ab'.padStart(4, '-'), Array.from({ length: 2 }, (_, i) => i),"
       " [1, [2, [3]]].flat(2), [3, 4].find(x => x > 3)];",
       json{{"z", 1}},
       json{true, true, json::array({json::array({"z", 1})}), {1}, {{"k", 1}}, "--ab", {0, 1}, {1, 2, 3}, 4}},
      {"const handler = ({ a, ...rest }) => ({ ...rest, sum: a + rest.b, [`k${a}`]: true });",
       json{{"a", 1}, {"b", 2}}, json{{"b", 2}, {"sum", 3}, {"k1", true}}},
      {"class C { n = 2; static k = 3; #p = 4; get p() { return this.#p; } }\n"
       "const handler = v => { let x = null; x ?\?= v ** C.k; const { n, p } = new C(); return [n, x, p, 1_000]; };",
       2, json{2, 8, 4, 1000}},
      {"const handler = v => { try { JSON.parse(v); } catch { return 'caught'; } };", "{", "caught"},
  };
  // All cases share one runner, but each has its own text and so its own environment; names such
  // as handler or C do not meet.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto r = runner.Run(c.script, {c.arg});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, c.want);
  }
  // The inner function returns its own `this`, which is the global object in sloppy code. The
  // check therefore accepts a handler called with undefined or with the global object, but no
  // other receiver.
  auto two = runner.Run("function handler(a, b) { return [a, b, arguments.length, this === undefined || this === (function () { return this; })()]; }",
                        {json(1), json("b")});
  ASSERT_TRUE(two) << two.error().Text();
  EXPECT_EQ(*two, (json{1, "b", 2, true}));
}

// A top-level `function`, `const`, `let`, `var` or `class` named handler is the handler;
// anything that is not a function is not.
TEST_F(RunnerTest, HandlerBindingsOfEveryKind) {
  JsRunner runner = MakeRunner();
  // The last entry must stay at index 4: it is run again after the loop, and its _state.n then
  // goes from 1 to 2.
  const std::pair<const char*, json> found[] = {
      {"function handler(v) { return v + 1; }", 2},
      {"const handler = function (v) { return v + 1; };", 2},
      {"let handler = v => v + 1;", 2},
      {"var handler = v => v + 1;", 2},
      {"const handler = v => { _state.n = (_state.n ?? 0) + v; return _state.n; };", 1},
  };
  for (const auto& [script, want] : found) {
    SCOPED_TRACE(script);
    auto r = runner.Run(script, {json(1)});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, want);
  }
  // `_state` carries over in modern scripts too.
  EXPECT_EQ(*runner.Run(found[4].first, {json(1)}), 2);

  // A class is a function, but calling it without `new` throws as JavaScript does.
  auto cls = runner.Run("class handler { }", {json(1)});
  // The class was found as the handler, so this is a call error and not the missing-handler error.
  ASSERT_FALSE(cls);
  EXPECT_EQ(CodeOf(cls.error()), kCallErrorCode);
  EXPECT_EQ(cls.error().Text(), "TypeError: Cannot call a class as a function");

  // A `let` without a value leaves handler undefined, which counts as not found, like a number or
  // another name.
  for (const char* script : {"const handler = 5;", "let handler;", "const handle = v => v;"}) {
    SCOPED_TRACE(script);
    auto r = runner.Run(script, {json(1)});
    ASSERT_FALSE(r);
    EXPECT_EQ(CodeOf(r.error()), kHandlerErrorCode);
  }
}

// Syntax errors are reported by the translator with its message and position, on every
// call; nothing is cached.
TEST_F(RunnerTest, SyntaxErrorsCarryTheirLine) {
  JsRunner runner = MakeRunner();
  // Lines and columns count from 1. In "  return v *;" the semicolon is the 13th character. In the
  // unterminated template the second backtick, at column 16, opens a nested template, so the error
  // lies at column 17.
  const std::pair<const char*, const char*> cases[] = {
      {"const handler = (v) => {\n  return v *;\n};", "SyntaxError: Unexpected token (line 2, column 13)"},
      {"function handler(v) {\n  return v *;\n}", "SyntaxError: Unexpected token (line 2, column 13)"},
      {"const a = 1;\nconst a = 2;\nfunction handler() {}",
       "SyntaxError: Identifier 'a' has already been declared. (line 2, column 7)"},
      {"let handler = v => {\n\n  if (v) {\n    return `${v`;\n  }\n};", "SyntaxError: Unterminated template. (line 4, column 17)"},
  };
  for (const auto& [script, text] : cases) {
    SCOPED_TRACE(script);
    // The repeat shows that the position and message are the same when the broken text comes in
    // again.
    for (int i = 0; i < 2; ++i) {
      auto r = runner.Run(script, {json(1)});
      ASSERT_FALSE(r);
      EXPECT_EQ(CodeOf(r.error()), kScriptErrorCode);
      EXPECT_EQ(r.error().Response()->StatusCode, 400);
      EXPECT_EQ(r.error().Text(), text);
    }
  }
  // Reassigning a constant fails when it runs, at its line.
  auto reassigned = runner.Run("const k = 1;\nconst handler = v => { k = v; };", {json(2)});
  ASSERT_FALSE(reassigned);
  EXPECT_EQ(CodeOf(reassigned.error()), kCallErrorCode);
  EXPECT_EQ(reassigned.error().Text(), "TypeError: \"k\" is read-only");
  // The one entry is the script that reassigns k: it prepared well and failed in its call. The
  // broken texts left nothing.
  EXPECT_EQ(runner.CachedCount(), 1u);
}

// Each script text is translated once, whatever id it runs under and however often its
// environment expires; scripts the interpreter reads as they are never reach the translator,
// whose heap is released when unused.
TEST_F(RunnerTest, TranslationsAreCachedByDigestAndReleasedWhenUnused) {
  JsRunner runner = MakeRunner();
  // Map and includes are library features, not syntax, so this text can use them and still run
  // untranslated.
  const std::string es5 = "function handler(v) { return [v, typeof Map, [1].includes(1)]; }";
  EXPECT_EQ(*runner.Run(es5, {json(1)}), (json{1, "function", true}));
  EXPECT_EQ(runner.translator().Translations(), 0u);
  EXPECT_FALSE(runner.translator().HeapReady());

  const std::string modern = "const handler = v => [v, `${v}`];";
  // Three ids make three environments from one text, and the count of 1 below shows that they
  // share the translation.
  for (const char* id : {"a", "b", "c"}) {
    auto r = runner.RunByIdAndScript(id, modern, {json(1)});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, (json{1, "1"}));
  }
  EXPECT_EQ(runner.translator().Translations(), 1u);
  EXPECT_TRUE(runner.translator().HeapReady());

  // One second past the 300 second lifetime. The sweep drops the environments and the translator's
  // heap, but keeps the finished translations.
  clock_.Advance(301s);
  runner.Sweep();
  EXPECT_FALSE(runner.translator().HeapReady());
  EXPECT_EQ(runner.CachedCount(), 0u);
  // A new environment is prepared from the stored translation, so the count stays at 1 and the
  // heap stays released.
  EXPECT_EQ(*runner.Run(modern, {json(2)}), (json{2, "2"}));
  EXPECT_EQ(runner.translator().Translations(), 1u);
  EXPECT_FALSE(runner.translator().HeapReady());

  // A new text prepares the heap again.
  EXPECT_EQ(*runner.Run(modern + " ", {json(3)}), (json{3, "3"}));
  // The added space changes the text, and with it the digest, although the meaning is the same.
  EXPECT_EQ(runner.translator().Translations(), 2u);
  EXPECT_TRUE(runner.translator().HeapReady());
}

TEST_F(RunnerTest, StateCountsAcrossCallsAndStartsAgainAfterExpiry) {
  JsRunner runner = MakeRunner();
  const std::string script =
      "function handler(v) { _state.n = (_state.n || 0) + 1; return _state.n; }";
  // The same text finds the same environment, so the counter goes 1, 2, 3.
  for (int want = 1; want <= 3; ++want) {
    auto r = runner.Run(script, {json(0)});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, want);
  }
  // Each use stores the entry again, so it lives as long as it is used within the lifetime.
  clock_.Advance(299s);
  EXPECT_EQ(*runner.Run(script, {json(0)}), 4);
  clock_.Advance(299s);
  // By now 598 seconds have passed since the loop, well over the lifetime; the call at 299 seconds
  // started it afresh.
  EXPECT_EQ(*runner.Run(script, {json(0)}), 5);
  clock_.Advance(300s);
  // An age of exactly 300 seconds already counts as expired, so the counter begins again.
  EXPECT_EQ(*runner.Run(script, {json(0)}), 1);
  // The fresh environment took the place of the expired one instead of standing beside it.
  EXPECT_EQ(runner.CachedCount(), 1u);

  clock_.Advance(300s);
  // The sweep uses the same limit as the lookup: an entry aged exactly 300 seconds is removed.
  runner.Sweep();
  EXPECT_EQ(runner.CachedCount(), 0u);
  EXPECT_EQ(*runner.Run(script, {json(0)}), 1);
}

TEST_F(RunnerTest, ScriptsNeverShareGlobals) {
  JsRunner runner = MakeRunner();
  // This script runs first and leaves a global and a _state member behind, so a leak would show in
  // the next one as a defined `mine` or `_state.a`.
  const char* a = "var mine = 'a'; function handler() { _state.a = true; return [typeof other, mine]; }";
  const char* b = "var other = 'b'; function handler() { return [typeof mine, other, _state.a === undefined]; }";
  EXPECT_EQ(*runner.Run(a, {}), (json{"undefined", "a"}));
  EXPECT_EQ(*runner.Run(b, {}), (json{"undefined", "b", true}));
  // The same text under another id is another environment.
  EXPECT_EQ(*runner.RunByIdAndScript("other-id", a, {}), (json{"undefined", "a"}));
  // Two entries come from the two texts run without an id, the third from "other-id".
  EXPECT_EQ(runner.CachedCount(), 3u);
}

TEST_F(RunnerTest, ChangedScriptRunsInTheCachedEnvironment) {
  JsRunner runner = MakeRunner();
  // Leaves a global variable and a _state member under the id "cmd" for the later texts to look
  // for.
  auto first = runner.RunByIdAndScript("cmd", "var kept = 1; function handler() { _state.x = 'set'; return 1; }", {});
  ASSERT_TRUE(first) << first.error().Text();
  // Another text under the same id replaces the handler, but not the environment: x and kept still
  // hold what the first text set.
  auto second = runner.RunByIdAndScript("cmd", "function handler() { return [2, _state.x, kept]; }", {});
  ASSERT_TRUE(second) << second.error().Text();
  EXPECT_EQ(*second, (json{2, "set", 1}));

  // A failing replacement keeps the earlier handler.
  auto broken = runner.RunByIdAndScript("cmd", "var handler = 3;", {});
  // The text sets the global handler to a number, yet the call after this one must find a working
  // function and the old state.
  ASSERT_FALSE(broken);
  EXPECT_EQ(CodeOf(broken.error()), kHandlerErrorCode);
  EXPECT_EQ(*runner.RunByIdAndScript("cmd", "function handler() { return [2, _state.x, kept]; }", {}),
            (json{2, "set", 1}));

  // Translated replacements declare their constants again without a clash.
  for (int version : {3, 4}) {
    auto modern = runner.RunByIdAndScript(
        "cmd", "const version = " + std::to_string(version) + ";\nconst handler = () => [version, _state.x];", {});
    ASSERT_TRUE(modern) << modern.error().Text();
    // The state set by the first text is still there after several replacements, the failed one
    // included.
    EXPECT_EQ(*modern, (json{version, "set"}));
  }
}

TEST_F(RunnerTest, EveryLibraryGlobalIsUsable) {
  JsRunner runner = MakeRunner();
  struct Case {
    const char* expr;
    json want;
  };
  // Several libraries answer to more than one name, such as _ and lodash, and require must hand
  // out the same objects, not second copies. Bytes 1 and 2 read big-endian give 1 * 256 + 2 = 258.
  // The two random arrays are compared with each other because no fixed value can be expected. A
  // module that is not bundled throws an error that the script can catch.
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
    // Each expression becomes a script of its own and gets a fresh environment, so no case depends
    // on an earlier one. In the bracketed comma expressions the first part runs for its effect and
    // the last is returned.
    auto r = runner.Run(std::string("function handler() { return ") + c.expr + "; }", {});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, c.want);
  }
}

TEST_F(RunnerTest, ThrownExceptionIsACallErrorAndTheEnvironmentGoesOn) {
  JsRunner runner = MakeRunner();
  // The counter is raised before either throw, so failed calls are counted as well.
  const std::string script =
      "function handler(v) { _state.n = (_state.n || 0) + 1; if (v === 'err') throw new Error('bad value');"
      " if (v === 'str') throw 'plain text'; return _state.n; }";
  struct Case {
    const char* arg;
    std::string text;
  };
  // An Error is reported with its type name in front; a thrown string is reported as it is.
  for (const Case& c : {Case{"err", "Error: bad value"}, Case{"str", "plain text"}}) {
    auto r = runner.Run(script, {json(c.arg)});
    ASSERT_FALSE(r);
    EXPECT_EQ(CodeOf(r.error()), kCallErrorCode);
    EXPECT_EQ(r.error().Response()->StatusCode, 400);
    EXPECT_EQ(r.error().Text(), c.text);
    EXPECT_EQ(r.error().Response()->Message, c.text);
  }
  // Two failed calls and this one make 3: neither throw cost the environment its state.
  EXPECT_EQ(*runner.Run(script, {json("ok")}), 3);
}

TEST_F(RunnerTest, RunningTimeIsBounded) {
  // A short bound keeps the test quick; each endless script uses it up in full.
  JsRunner runner = MakeRunner(200ms);
  // Three ways to outstay the bound: a plain loop, a loop whose catch block tries to swallow the
  // abort, and a native sleep of 60 seconds, which has to be woken. Neither 'swallowed' nor 'woke'
  // may come back.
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
    // The abort ends one call, not the environment: the next call of the same script gets a full
    // time allowance and succeeds.
    EXPECT_EQ(*runner.Run(script, {json("next")}), "ok");
  }

  // At the top level the bound acts during preparation, so the code is the script error, for a
  // plain script and a translated one alike.
  for (const char* spin : {"while (true) {} function handler() {}",
                           "const spin = () => { for (;;) {} };\nspin();\nconst handler = v => v;"}) {
    SCOPED_TRACE(spin);
    auto top = runner.Run(spin, {});
    ASSERT_FALSE(top);
    EXPECT_EQ(CodeOf(top.error()), kScriptErrorCode);
    EXPECT_EQ(top.error().Text(), "脚本运行超过200毫秒, 已中止");
  }
}

TEST_F(RunnerTest, LibrariesFromModernCode) {
  JsRunner runner = MakeRunner();
  // Library objects are used here from arrow functions, spreads and templates, which go through
  // the translator.
  const std::string script =
      "const handler = ({ text, list = [] }) => ({\n"
      "  sum: _.sum([...list, 4]),\n"
      "  md5: CryptoJS.MD5(text).toString(),\n"
      "  base64: Buffer.from(`${text}!`).toString('base64'),\n"
      "  day: moment.utc(0).add(1, 'days').format('YYYY-MM-DD'),\n"
      "  xml: xmlJs.js2xml({ a: { _text: text } }, { compact: true }),\n"
      "  formula: formulajs.SUM(...list),\n"
      "  gbk: iconv.encode('中', 'gbk').toString('hex'),\n"
      "  required: [require('lodash'), require('crypto-js')].every(Boolean) && require('lodash') === _,\n"
      "  entries: Object.entries(_.groupBy(list, n => (n % 2 ? 'odd' : 'even'))),\n"
      "});";
  auto r = runner.Run(script, {json{{"text", "abc"}, {"list", {1, 2, 3}}}});
  ASSERT_TRUE(r) << r.error().Text();
  // The sum is 1 + 2 + 3 + 4 = 10, while the formula adds the list alone and gives 6. The base64
  // text is that of "abc!". The entries are arrays of pairs with "odd" first, because 1 is the
  // first element grouped; json::array keeps nlohmann from reading the pairs as an object.
  EXPECT_EQ(*r, (json{{"sum", 10},
                      {"md5", "900150983cd24fb0d6963f7d28e17f72"},
                      {"base64", "YWJjIQ=="},
                      {"day", "1970-01-02"},
                      {"xml", "<a>abc</a>"},
                      {"formula", 6},
                      {"gbk", "d6d0"},
                      {"required", true},
                      {"entries", json::array({json::array({"odd", {1, 3}}), json::array({"even", {2}})})}}));
}

// Characters of one to four UTF-8 bytes, the last two outside the basic multilingual plane
// (an emoji and a rare CJK character), which JavaScript holds as surrogate pairs.
TEST_F(RunnerTest, CharactersOfEveryLengthCrossBothWays) {
  JsRunner runner = MakeRunner();
  struct Case {
    const char* text;
    int js_length;  // UTF-16 code units
    const char* escaped;  // the text as JavaScript escapes
    const char* utf8_hex;
  };
  // The doubled backslashes leave escapes for JavaScript to decode. The expected string is thus
  // made inside the interpreter from plain ASCII and does not rely on the conversion being tested.
  const Case cases[] = {
      {"a", 1, "\\u0061", "61"},
      {"é", 1, "\\u00e9", "c3a9"},
      {"中", 1, "\\u4e2d", "e4b8ad"},
      {"😀", 2, "\\uD83D\\uDE00", "f09f9880"},
      {"𠮷", 2, "\\uD842\\uDFB7", "f0a0aeb7"},
  };
  // In: the argument (also as an object key) arrives as the same JavaScript string.
  const std::string inspect =
      "function handler(v, o) { return [v.length, v === ESCAPED, Buffer.from(v, 'utf8').toString('hex'),"
      " Object.keys(o)[0] === v, v]; }";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string script = inspect;
    // The 7 is the length of the word ESCAPED, which is swapped for a quoted literal.
    script.replace(script.find("ESCAPED"), 7, std::string("'") + c.escaped + "'");
    // The text goes in twice, as a plain argument and as an object key, since keys need the same
    // conversion as values.
    auto r = runner.Run(script, {json(c.text), json{{c.text, 1}}});
    ASSERT_TRUE(r) << r.error().Text();
    EXPECT_EQ(*r, (json{c.js_length, true, c.utf8_hex, true, c.text}));
  }
  // Out: strings made inside the script come back as UTF-8, in values, keys and errors.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string escaped = std::string("'") + c.escaped + "'";
    // The same string is made in three ways: from escapes, from UTF-8 bytes through Buffer, and as
    // raw text in the script source. The first also serves as the key.
    auto made = runner.Run("function handler() { var k = " + escaped + "; var o = {}; o[k] = [k, Buffer.from('" +
                               c.utf8_hex + "', 'hex').toString('utf8'), '" + c.text + "']; return o; }",
                           {});
    ASSERT_TRUE(made) << made.error().Text();
    EXPECT_EQ(*made, (json{{c.text, {c.text, c.text, c.text}}}));
    auto thrown = runner.Run("function handler() { throw new Error('bad ' + " + escaped + "); }", {});
    ASSERT_FALSE(thrown);
    // Error messages take their own way out of the interpreter and need the conversion too.
    EXPECT_EQ(thrown.error().Text(), std::string("Error: bad ") + c.text);
  }
  // Half a pair has no UTF-8 form: it comes back as U+FFFD.
  EXPECT_EQ(*runner.Run("function handler() { return ['\\uD83D', 'x\\uDE00']; }", {}), (json{"\uFFFD", "x\uFFFD"}));
}

TEST(Cesu8Test, ConvertsFourByteSequencesAndReplacesWhatHasNoUtf8Form) {
  struct Case {
    std::string utf8;
    std::string cesu8;
  };
  // CESU-8 writes each half of a surrogate pair in three bytes. For U+1F600, subtracting 0x10000
  // leaves 0xF600; its upper bits give 0xD83D and its lower ten bits 0xDE00, so four bytes become
  // six. Text of up to three bytes per character stays as it is. The literal is split before the b
  // because a hex escape would otherwise take that letter as another digit.
  const Case cases[] = {
      {"", ""},
      {"plain ascii", "plain ascii"},
      {"é中", "é中"},
      {"😀", "\xed\xa0\xbd\xed\xb8\x80"},
      {"a😀b😀", "a\xed\xa0\xbd\xed\xb8\x80" "b\xed\xa0\xbd\xed\xb8\x80"},
      {"\U0010FFFF", "\xed\xaf\xbf\xed\xbf\xbf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToCesu8(c.utf8), c.cesu8);
    EXPECT_EQ(FromCesu8(c.cesu8), c.utf8);
  }
  // Malformed input: kept on the way in, replaced on the way out.
  EXPECT_EQ(ToCesu8("\xff\xf0\x9f"), "\xff\xf0\x9f");
  // A lone surrogate is well formed as three bytes and becomes one U+FFFD, while malformed bytes
  // are replaced one by one, so the overlong and the cut-short sequence give two each. The ASCII
  // letters around a bad byte survive.
  const std::pair<std::string, std::string> out[] = {
      {"\xed\xa0\xbd", "\uFFFD"},                  // a high surrogate alone
      {"\xed\xb8\x80\xed\xa0\xbd", "\uFFFD\uFFFD"},  // a pair in the wrong order
      {"a\xff" "b", "a\uFFFD" "b"},
      {"\xc0\xaf", "\uFFFD\uFFFD"},  // overlong
      {"\xe4\xb8", "\uFFFD\uFFFD"},  // cut short
  };
  for (const auto& [in, want] : out) EXPECT_EQ(FromCesu8(in), want);
}

// Every environment's heap is capped (64 MiB unless set), and the running-time bound also
// reaches built-in functions that run long while they allocate. After either the
// environment goes on with its state. The same holds for translated scripts.
TEST_F(RunnerTest, MemoryAndTimeBoundsStopBuiltInFunctions) {
  // The counter is raised before the costly work, so a stopped call leaves a trace in _state. In
  // the doubling case every string is kept in an array, so garbage collection cannot free them and
  // the heap must reach its cap.
  const std::string es5 =
      "function handler(v) {"
      "  _state.calls = (_state.calls || 0) + 1;"
      "  if (v === 'join') return new Array(5e7).join('ab').length;"
      "  if (v === 'buffer') return Buffer.alloc(100 * 1024 * 1024).length;"
      "  if (v === 'doubling') { var t = 'x', all = []; for (;;) { t += t; all.push(t); } }"
      "  if (v === 'caught') { try { Buffer.alloc(1e8); } catch (e) { return 'recovered'; } }"
      "  return _state.calls;"
      "}";
  // The same requests in modern syntax. In the buffer case the 16 MiB array fits below the cap and
  // the 100 MiB one does not.
  const std::string modern =
      "const handler = (v) => {\n"
      "  _state.calls = (_state.calls ?? 0) + 1;\n"
      "  if (v === 'join') return new Array(5e7).join(`ab`).length;\n"
      "  if (v === 'buffer') return [16, 100].map(mib => new Uint8Array(mib * 1024 * 1024).length);\n"
      "  if (v === 'doubling') { let t = 'x'; const all = []; for (;;) { t = `${t}${t}`; all.push(t); } }\n"
      "  if (v === 'caught') { try { Buffer.alloc(1e8); } catch { return 'recovered'; } }\n"
      "  return _state.calls;\n"
      "};";
  struct Case {
    int timeout_seconds;
    const char* arg;
    const char* message;
  };
  // The time limits decide which bound is met first: one second stops the join, while 60 seconds
  // leave the memory cases ample time to reach the 64 MiB cap.
  const Case cases[] = {
      {1, "join", "脚本运行超过1000毫秒, 已中止"},
      {60, "buffer", "脚本内存超过64MiB, 已中止"},
      {60, "doubling", "脚本内存超过64MiB, 已中止"},
  };
  for (const std::string& script : {es5, modern}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.arg) + " in " + script);
      // A new runner for each case starts the counter from nothing, which the check for 2 below
      // relies on.
      JsRunner runner = MakeRunner(RunnerOptions::FromSettings(c.timeout_seconds, 64));
      auto r = runner.Run(script, {json(c.arg)});
      ASSERT_FALSE(r);
      EXPECT_EQ(CodeOf(r.error()), kCallErrorCode);
      EXPECT_EQ(r.error().Text(), c.message);
      // The stopped call counted 1 and this one counts 2, so the environment and its state
      // outlived the abort.
      EXPECT_EQ(*runner.Run(script, {json("next")}), 2);
      // A script that handles a refusal itself goes on.
      EXPECT_EQ(*runner.Run(script, {json("caught")}), "recovered");
    }
  }

  // A cap too small for the libraries fails the preparation clearly.
  RunnerOptions tiny;
  // 1 << 20 bytes is 1 MiB, the figure in the message. The library error code shows that the
  // script itself was not at fault.
  tiny.memory_limit = 1 << 20;
  auto small = MakeRunner(tiny).Run("function handler() { return 1; }", {});
  ASSERT_FALSE(small);
  EXPECT_EQ(CodeOf(small.error()), kLibraryErrorCode);
  EXPECT_EQ(small.error().Text(), "脚本内存超过1MiB, 已中止");
}

TEST_F(RunnerTest, BundlesLoadFromSourceAndFromBytecodeAlike) {
  auto source = Programs::Load(Programs::Form::kSource);
  ASSERT_TRUE(source) << source.error().Text();
  // Asks for the type of each library global, and also checks that browser names and setTimeout
  // are absent, since a bundle may choose its behaviour by looking for them.
  const std::string probe =
      "function handler() { return [typeof Buffer, typeof Buffer.from, typeof lodash, typeof cryptoJs,"
      " typeof moment, typeof xmlJs, typeof formulajsformulajs, typeof iconvLite,"
      " typeof window, typeof self, typeof setTimeout]; }";
  const json want = {"function", "function", "function", "object", "function", "object", "object", "object",
                     "undefined", "undefined", "undefined"};
  // The same probe runs on the programs the fixture loaded by default and on those loaded from
  // source; both must give the same list.
  for (const auto& programs : {programs_, *source}) {
    // Works on the environment directly, without a runner, so no cache or earlier script can
    // affect the result.
    auto vm = JSvm::New(*programs, 5s);
    ASSERT_TRUE(vm) << vm.error().Text();
    // Prepare returns an error that is false on success, and it has to come before Call, which
    // runs the handler it found.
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
        // Threads 0 and 1 share the counter script; thread 2 runs the other one and checks each
        // result, i + 1, for itself.
        auto r = t < 2 ? runner.Run(counter, {}) : runner.Run(other, {json(i)});
        // A failed call is counted before its value is looked at, as there is none to read. The
        // total is kept in an atomic and checked once the threads have joined.
        if (!r || (t == 2 && *r != i + 1)) ++failures;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures, 0);
  // One call prepared the script, two threads made 50 each, and this call adds one: 1 + 100 + 1 =
  // 102. A lost update would make it smaller.
  EXPECT_EQ(*runner.Run(counter, {}), 2 * kCalls + 2);
}

// The runner is built directly, because MakeRunner turns the sweeper off.
TEST_F(RunnerTest, DefaultRunnerStopsItsSweeperWhenDestroyed) {
  // The sweeper waits 600 seconds between sweeps; a destructor that waited for it would
  // run into the test's time limit.
  JsRunner runner(programs_);
  EXPECT_EQ(*runner.Run("function handler(v) { return v; }", {json(1)}), 1);
}

TEST_F(RunnerTest, SetObjSetsAGlobal) {
  JsRunner runner = MakeRunner();
  // The environment is prepared and cached without calling the handler. That works although
  // `limits` does not exist yet, as the name is looked up when the handler runs.
  auto vm = runner.GetJsVm("id", "function handler() { return limits.max * 2; }");
  ASSERT_TRUE(vm) << vm.error().Text();
  ASSERT_FALSE((*vm)->SetObj("limits", json{{"max", 21}}));
  // The same id leads to the environment that received the global, so the handler sees 21 and
  // returns 42.
  EXPECT_EQ(*runner.RunByIdAndScript("id", "function handler() { return limits.max * 2; }", {}), 42);
}

}  // namespace
}  // namespace tavren::script
