// Candidate (a): the runner as built, Duktape environments with the library bytecode and the
// polyfills, scripts in later JavaScript translated once by Babel inside Duktape.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>


#include "bench/script_engine_candidates.h"
#include "script/js_vm.h"
#include "script/programs.h"
#include "script/translator.h"

namespace tavren::bench {
namespace {

using Clock = std::chrono::steady_clock;
using script::JSvm;

// Adapts one prepared JSvm to the benchmark's interface. The wrapper owns the VM, so destroying
// the environment frees it, which the resident-memory measurements rely on.
class DuktapeEnvironment final : public Environment {
 public:
  explicit DuktapeEnvironment(std::unique_ptr<JSvm> vm) : vm_(std::move(vm)) {}
  Outcome Call(const nlohmann::json& arg) override {
    auto r = vm_->Call({arg});
    // Callers tell failure by the missing value, not by the error text, so a handler that returns
    // JSON null still counts as a success.
    if (!r) return {std::nullopt, r.error().Text()};
    return {std::move(*r), {}};
  }

 private:
  std::unique_ptr<JSvm> vm_;
};

class DuktapeEngine final : public Engine {
 public:
  // Loads the library programs once for all environments. A failure ends the process, since a
  // constructor has no null to return as New does.
  DuktapeEngine() {
    auto programs = script::Programs::Load();
    if (!programs) {
      std::fprintf(stderr, "%s\n", programs.error().Text().c_str());
      std::exit(1);
    }
    programs_ = *programs;
  }
  std::string Name() const override { return "(a) Duktape 2.7 + Babel translation + core-js polyfills"; }
  // Translates, creates the VM, then prepares it; a failure at any step prints its reason and
  // gives null. The translator lives as long as the engine, so in Measure only the untimed warm-up
  // pays for translating the script, and the timed rounds find it cached.
  std::unique_ptr<Environment> New(const std::string& source, Bounds bounds) override {
    // Cached by digest after the first time, as in the runner.
    auto es5 = translator_.Es5(source);
    if (!es5) return Fail(es5.error().Text());
    auto vm = JSvm::New(*programs_, bounds.timeout, bounds.memory_limit);
    if (!vm) return Fail(vm.error().Text());
    // The test is the reverse of the two above: Prepare's result is true when there is an error.
    // It takes the script as written together with its translation.
    if (auto err = (*vm)->Prepare(source, **es5)) return Fail(err.Text());
    return std::make_unique<DuktapeEnvironment>(std::move(*vm));
  }

 private:
  static std::unique_ptr<Environment> Fail(const std::string& text) {
    std::printf("  cannot prepare: %s\n", text.c_str());
    return nullptr;
  }
  std::shared_ptr<const script::Programs> programs_;
  script::Translator translator_;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of this thread in milliseconds: on a loaded machine it tells the work apart from
// the waiting.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // Seconds and nanoseconds are both brought to milliseconds: 2 s and 500,000,000 ns give 2000 +
  // 500 = 2500.
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

std::unique_ptr<Engine> NewDuktapeEngine() { return std::make_unique<DuktapeEngine>(); }

// Measures translation first, cold, warm and cached, and then environments with and without the
// polyfills. The cold figures need a process that has not translated anything yet, so this has to
// run before any engine is used.
void PrintDuktapeTranslationFigures() {
  std::printf("(a) translation and polyfills\n");
  // A parameter script as users write them: a dozen lines of later syntax.
  const std::string script =
      "const limits = { min: 0, max: 100 };\n"
      "class Scale {\n"
      "  constructor(factor = 1) { this.factor = factor; }\n"
      "  apply(v) { return Math.min(Math.max(v * this.factor, limits.min), limits.max); }\n"
      "}\n"
      "const handler = (value, { factor = 2 } = {}) => {\n"
      "  const scale = new Scale(factor);\n"
      "  const values = Array.isArray(value) ? value : [value];\n"
      "  const out = [];\n"
      "  for (const [i, v] of values.entries()) out.push({ i, v: scale.apply(v ?? 0), tag: `#${i}` });\n"
      "  return out.length === 1 ? out[0]?.v : out;\n"
      "};\n";
  script::TranslatorOptions options;
  script::Translator translator(options);
  // Read before the first Es5 call, so that the difference from `after` is what that call left
  // allocated.
  long before = ResidentBytes();
  auto start = Clock::now();
  double cpu = ThreadCpuMs();
  auto first = translator.Es5(script);
  double first_ms = Ms(Clock::now() - start);
  double first_cpu = ThreadCpuMs() - cpu;
  // Read after both times are taken, because trimming the heap would otherwise be counted as
  // translation.
  long after = ResidentBytes();
  if (!first) {
    std::printf("  translation failed: %s\n", first.error().Text().c_str());
    return;
  }
  // Other texts, so that the cache does not answer: the warm translator alone.
  constexpr int kRounds = 5;
  start = Clock::now();
  cpu = ThreadCpuMs();
  for (int i = 0; i < kRounds; ++i) {
    // A trailing comment such as "// 0" changes the text, and so its digest, while the code to
    // translate stays the same.
    if (!translator.Es5(script + "// " + std::to_string(i) + "\n")) std::exit(1);
  }
  double warm_ms = Ms(Clock::now() - start) / kRounds;
  double warm_cpu = (ThreadCpuMs() - cpu) / kRounds;
  start = Clock::now();
  for (int i = 0; i < 1000; ++i) {
    // This exact text was translated by the first call above, so each round measures only the
    // cache lookup.
    if (!translator.Es5(script)) std::exit(1);
  }
  double cached_us = Ms(Clock::now() - start);  // 1000 calls: ms total = us each
  std::printf("  translation of a 12-line script, once per script version: first in the process %.0f ms "
              "(%.0f ms CPU; compiles Babel to bytecode and prepares its heap), then %.0f ms (%.0f ms CPU); "
              "a cached one %.1f us\n",
              first_ms, first_cpu, warm_ms, warm_cpu, cached_us);
  std::printf("  resident memory of the translator (bytecode and heap, released after 5 idle minutes): "
              "%.1f MiB\n",
              static_cast<double>(after - before) / (1 << 20));
  std::printf("  translated text: %zu bytes from %zu\n", (*first)->size(), script.size());

  // The polyfills' share of an environment: the same environments without them.
  auto with = script::Programs::Load();
  std::vector<std::string> files = script::Programs::Files();
  std::erase(files, "packages/polyfills.js");
  auto without = script::Programs::Load(files, script::Programs::Form::kBytecode);
  if (!with || !without) std::exit(1);
  constexpr int kEnvironments = 10;
  // Already plain enough for Duktape, so Prepare gets it without a translation and the translator
  // stays out of these figures.
  const std::string sha = "function handler(v) { return CryptoJS.SHA256(v).toString(); }";
  const nlohmann::json text(std::string(1024, 'x'));
  for (const auto& [name, programs] : {std::pair{"with", *with}, std::pair{"without", *without}}) {
    // Holds the VMs until the memory is read; they are freed at the end of each pass, before the
    // next variant takes its baseline.
    std::vector<std::unique_ptr<JSvm>> kept;
    long rss = ResidentBytes();
    start = Clock::now();
    for (int i = 0; i < kEnvironments; ++i) {
      auto vm = JSvm::New(*programs, std::chrono::seconds(5));
      if (!vm || (*vm)->Prepare(sha)) std::exit(1);
      kept.push_back(std::move(*vm));
    }
    double prepare_ms = Ms(Clock::now() - start) / kEnvironments;
    // Growth per environment: 31,457,280 bytes over 10 environments is 3,145,728 each, or 3.00
    // MiB.
    double mib = static_cast<double>(ResidentBytes() - rss) / kEnvironments / (1 << 20);
    constexpr int kCalls = 200;
    start = Clock::now();
    for (int i = 0; i < kCalls; ++i) {
      if (!kept[0]->Call({text})) std::exit(1);
    }
    // The clock is read while the arguments are evaluated, before anything is printed. A total of
    // 50 ms over 200 calls prints as 250 us.
    std::printf("  environment %s polyfills: prepared in %.1f ms, %.2f MiB resident; SHA256 of 1 KiB %.0f us\n",
                name, prepare_ms, mib, Ms(Clock::now() - start) * 1000 / kCalls);
  }
}

}  // namespace tavren::bench
