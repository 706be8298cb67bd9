// The candidate engines of the script-engine benchmark behind one small interface, so that
// every candidate is measured by the same code (script_engines_bench.cc).
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

namespace tavren::bench {

// The process's resident bytes, after the C library has handed its free memory back, so
// that a difference shows what stays allocated rather than what was reused.
inline long ResidentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// What one call gave: the handler's value as JSON, or the error's text.
struct Outcome {
  std::optional<nlohmann::json> value;
  std::string error;
};

// One prepared environment: the seven libraries (and whatever the engine needs besides),
// the runner's aliases and the script, whose `handler` Call invokes.
class Environment {
 public:
  virtual ~Environment() = default;
  virtual Outcome Call(const nlohmann::json& arg) = 0;
};

struct Bounds {
  std::chrono::milliseconds timeout{0};  // each call; 0: none
  std::size_t memory_limit = 0;          // bytes; 0: none
};

class Engine {
 public:
  virtual ~Engine() = default;
  virtual std::string Name() const = 0;
  // Null when the environment cannot be prepared (the reason is printed).
  virtual std::unique_ptr<Environment> New(const std::string& script, Bounds bounds) = 0;
};

// Candidate (a): Duktape with the runner's translation of later JavaScript.
std::unique_ptr<Engine> NewDuktapeEngine();
// Figures only candidate (a) has (translation), printed by itself.
void PrintDuktapeTranslationFigures();

#ifdef TAVREN_BENCH_SPIDERMONKEY
// Candidate (b): SpiderMonkey 102, one context per environment on a thread of its own.
std::unique_ptr<Engine> NewSpiderMonkeyEngine();
#endif

}  // namespace tavren::bench
