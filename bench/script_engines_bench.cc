// The script-engine candidates side by side, printed to standard output. For each: preparing
// an environment (the seven libraries and a script), one handler call, resident memory per
// environment, a call that runs one of the libraries, and whether the bounds hold (a memory
// cap of 64 MiB against a 256 MiB buffer, a running-time bound of 1 s against an endless loop
// and against a long built-in function). Candidate (a) also prints its translation figures
// and what its polyfills cost.
//
// Candidate (b) is built in only when SpiderMonkey's development package is present
// (apt-get install libmozjs-102-dev, then configure the build again).
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>


#include "bench/script_engine_candidates.h"

namespace {

using namespace tavren::bench;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

const Bounds kServiceBounds{std::chrono::seconds(5), std::size_t{64} << 20};

// Mean time of `rounds` calls, in microseconds; -1 when a call fails.
double CallMicros(Environment& env, const json& arg, int rounds) {
  auto start = Clock::now();
  for (int i = 0; i < rounds; ++i) {
    Outcome out = env.Call(arg);
    if (!out.value) {
      std::printf("  call failed: %s\n", out.error.c_str());
      return -1;
    }
  }
  return Ms(Clock::now() - start) * 1000 / rounds;
}

// A probe of a bound: what happened, and how long it took.
void Probe(Engine& engine, const char* what, const std::string& script, Bounds bounds) {
  auto env = engine.New(script, bounds);
  if (!env) return;
  auto start = Clock::now();
  Outcome out = env->Call(json(0));
  double ms = Ms(Clock::now() - start);
  if (out.value) {
    std::printf("  %s: NOT STOPPED, returned %s after %.0f ms\n", what, out.value->dump().c_str(), ms);
  } else {
    std::printf("  %s: stopped after %.0f ms (%s)\n", what, ms, out.error.c_str());
  }
}

void Measure(Engine& engine) {
  std::printf("%s\n", engine.Name().c_str());
  const std::string scale = "const handler = v => v * 10;";

  // Warm-up, then the mean of several environments.
  if (!engine.New(scale, kServiceBounds)) return;
  constexpr int kPrepared = 10;
  auto start = Clock::now();
  for (int i = 0; i < kPrepared; ++i) {
    if (!engine.New(scale, kServiceBounds)) return;
  }
  std::printf("  prepare an environment (seven libraries and the script): %.1f ms\n",
              Ms(Clock::now() - start) / kPrepared);

  auto env = engine.New(scale, kServiceBounds);
  if (!env) return;
  CallMicros(*env, json(2.5), 1000);
  std::printf("  handler call (v => v * 10): %.2f us\n", CallMicros(*env, json(2.5), 20000));

  auto hashing = engine.New("const handler = v => CryptoJS.SHA256(v).toString();", kServiceBounds);
  auto dates = engine.New("const handler = v => moment.utc(v).add(1, 'days').format('YYYY-MM-DD HH:mm');",
                          kServiceBounds);
  if (!hashing || !dates) return;
  const json text(std::string(1024, 'x'));
  CallMicros(*hashing, text, 20);
  std::printf("  library call (CryptoJS.SHA256 of 1 KiB): %.1f us; (moment format): %.1f us\n",
              CallMicros(*hashing, text, 500), CallMicros(*dates, json(86400000), 2000));

  {
    constexpr int kKept = 20;
    std::vector<std::unique_ptr<Environment>> kept;
    long before = ResidentBytes();
    for (int i = 0; i < kKept; ++i) {
      auto e = engine.New(scale, kServiceBounds);
      if (!e || !e->Call(json(1)).value) return;
      kept.push_back(std::move(e));
    }
    std::printf("  resident memory per prepared environment: %.2f MiB\n",
                static_cast<double>(ResidentBytes() - before) / kKept / (1 << 20));
  }

  // The memory probes run with a long time bound, so that only the cap can stop them.
  const Bounds capped{std::chrono::seconds(30), std::size_t{64} << 20};
  Probe(engine, "memory cap 64 MiB, one 256 MiB buffer",
        "const handler = () => new Uint8Array(256 * 1024 * 1024).length;", capped);
  Probe(engine, "memory cap 64 MiB, 64 arrays of a million numbers (512 MiB)",
        "const handler = () => { const all = []; for (let i = 0; i < 64; i++) all.push(new Array(1e6).fill(i));"
        " return all.length; };",
        capped);
  const Bounds tight{std::chrono::seconds(1), std::size_t{64} << 20};
  Probe(engine, "time bound 1 s, an endless loop", "const handler = () => { for (;;) {} };", tight);
  Probe(engine, "time bound 1 s, a long built-in (join of 5e7)",
        "const handler = () => new Array(5e7).join('ab').length;", tight);
}

}  // namespace

int main() {
  {
    // First, while the process is fresh, so that its resident memory shows the translator's.
    PrintDuktapeTranslationFigures();
    auto duktape = NewDuktapeEngine();
    Measure(*duktape);
  }
#ifdef TAVREN_BENCH_SPIDERMONKEY
  {
    auto spidermonkey = NewSpiderMonkeyEngine();
    Measure(*spidermonkey);
  }
#else
  std::printf("(b) SpiderMonkey 102: not built (apt-get install libmozjs-102-dev, then configure again)\n");
#endif
  return 0;
}
