// Figures of the script runner, printed to standard output:
//   - a handler call on a prepared environment;
//   - preparing an environment from the dumped bytecode against compiling the seven
//     library sources each time, side by side, with the ratio;
//   - resident memory per prepared environment;
//   - calls of two different scripts on two threads against the same calls on one.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "script/js_runner.h"
#include "script/js_vm.h"
#include "script/programs.h"

namespace {

using namespace tavren::script;
using Clock = std::chrono::steady_clock;

// Takes four measurements in turn, all from the same loaded bytecode, with the library sources
// loaded as well for the preparation comparison. Preparation and memory are measured on JSvm
// objects made directly, while the handler and thread figures go through one JsRunner. Scripts run
// through it are called a few times before their clock starts, so that preparing their
// environments stays out of the result. A failed load, preparation or call ends the program with
// status 1.
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The second number in statm is the resident size in pages, hence the page size factor. If the
// file can't be read, the result is 0.
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// Exits on failure, so callers can dereference the result without a check.
std::shared_ptr<const Programs> MustLoad(Programs::Form form) {
  auto programs = Programs::Load(form);
  if (!programs) {
    std::fprintf(stderr, "%s\n", programs.error().Text().c_str());
    std::exit(1);
  }
  return *programs;
}

// Mean seconds to prepare one environment (libraries, globals and a small script).
double PrepareSeconds(const Programs& programs, int rounds) {
  auto start = Clock::now();
  for (int i = 0; i < rounds; ++i) {
    // The environment is destroyed at the end of each round, so the mean includes its teardown.
    auto vm = JSvm::New(programs, std::chrono::seconds(5));
    // The two results test in opposite ways: `New` yields a value on success, while `Prepare`
    // yields something true on failure.
    if (!vm || (*vm)->Prepare("function handler(v) { return v; }")) std::exit(1);
  }
  return Seconds(Clock::now() - start) / rounds;
}

// Passes the call's index as the argument, so the input changes from call to call and building it
// is part of the timed work.
void CallScript(JsRunner& runner, const std::string& script, int calls) {
  for (int i = 0; i < calls; ++i) {
    if (!runner.Run(script, {nlohmann::json(i)})) std::exit(1);
  }
}

}  // namespace

int main() {
  auto load_start = Clock::now();
  auto bytecode = MustLoad(Programs::Form::kBytecode);
  std::printf("compile libraries to bytecode (once per process): %.1f ms\n",
              Seconds(Clock::now() - load_start) * 1e3);
  auto source = MustLoad(Programs::Form::kSource);

  constexpr int kRounds = 20;
  PrepareSeconds(*bytecode, 2);  // warm-up
  double from_bytecode = PrepareSeconds(*bytecode, kRounds);
  double from_source = PrepareSeconds(*source, kRounds);
  // The ratio is source time over bytecode time: 20 ms against 5 ms prints 4.00x.
  std::printf("prepare environment: bytecode %.2f ms, source %.2f ms, bytecode is %.2fx faster\n",
              from_bytecode * 1e3, from_source * 1e3, from_source / from_bytecode);

  RunnerOptions options;
  options.sweeper = false;
  JsRunner runner(bytecode, options);
  const std::string scale = "function handler(v) { return v * 10; }";
  // Unlike `scale`, this returns an object and uses the `_` global, so the environment must have
  // its libraries. For v = 3 it gives value 3, at true and tag 'x3'.
  const std::string object = "function handler(v) { return { value: v, at: _.now() > 0, tag: 'x' + v }; }";
  for (const auto& [name, script] : {std::pair{"scale", scale}, std::pair{"object", object}}) {
    constexpr int kCalls = 50000;
    CallScript(runner, script, 100);  // prepares the environment
    auto start = Clock::now();
    CallScript(runner, script, kCalls);
    std::printf("handler call (%s, through Run): %.2f us\n", name, Seconds(Clock::now() - start) / kCalls * 1e6);
  }

  {
    constexpr int kCalls = 50000;
    // Takes the environment for `scale` out of the runner, so the loop below times the handler
    // without the work `Run` adds. The arguments are also built just once here.
    auto vm = runner.GetJsVm(ScriptID(scale), scale);
    if (!vm) return 1;
    const Values args = {nlohmann::json(2.5)};
    auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i) {
      if (!(*vm)->Call(args)) return 1;
    }
    std::printf("handler call (scale, JSvm::Call alone): %.2f us\n", Seconds(Clock::now() - start) / kCalls * 1e6);
  }

  {
    constexpr int kEnvironments = 20;
    // Keeps the environments alive until the second memory reading; if each were freed in its
    // round, the growth would not reflect twenty of them.
    std::vector<std::unique_ptr<JSvm>> kept;
    long before = ResidentBytes();
    for (int i = 0; i < kEnvironments; ++i) {
      auto vm = JSvm::New(*bytecode, std::chrono::seconds(5));
      if (!vm || (*vm)->Prepare("function handler(v) { return v; }")) return 1;
      kept.push_back(std::move(*vm));
    }
    std::printf("resident memory per prepared environment: %.2f MiB\n",
                static_cast<double>(ResidentBytes() - before) / kEnvironments / (1 << 20));
  }

  {
    constexpr int kCalls = 20000;
    // The two scripts differ only in the sign of the sum, so they do equal work yet count as
    // different scripts. For v = 1, `a` returns 19900 and `b` returns -19900.
    const std::string a = "function handler(v) { var s = 0; for (var i = 0; i < 200; i++) s += i * v; return s; }";
    const std::string b = "function handler(v) { var s = 0; for (var i = 0; i < 200; i++) s -= i * v; return s; }";
    CallScript(runner, a, 1);
    CallScript(runner, b, 1);
    auto start = Clock::now();
    CallScript(runner, a, kCalls);
    CallScript(runner, b, kCalls);
    double one_thread = Seconds(Clock::now() - start);
    // Both threads share the runner, and starting and joining them is included in the time. A
    // speed-up near 2 means the scripts ran in parallel, near 1 that they gained nothing.
    start = Clock::now();
    std::thread ta([&] { CallScript(runner, a, kCalls); });
    std::thread tb([&] { CallScript(runner, b, kCalls); });
    ta.join();
    tb.join();
    double two_threads = Seconds(Clock::now() - start);
    std::printf("two scripts x %d calls: one thread %.1f ms, two threads %.1f ms (speed-up %.2fx)\n", kCalls,
                one_thread * 1e3, two_threads * 1e3, one_thread / two_threads);
  }
  return 0;
}
