// The script runner with its environment cache (`localCache`).
//
// One environment per script id. A script the interpreter does not read as it is (later
// JavaScript) is translated first (Translator), once per script text. An entry expires
// `lifetime` after it was last stored and every use stores it again; an expired entry counts
// as absent (the next call prepares a fresh environment with an empty `_state`) and its
// memory is released by the sweep that runs every `sweep_interval`. A failed preparation
// caches nothing.
//
// Thread safety: all members may be called from any thread. `mu_` guards the cache map
// only; preparing environments and calling handlers happen outside it, under each
// environment's own lock, so different scripts run in parallel.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "script/js_vm.h"
#include "script/programs.h"
#include "script/runner.h"
#include "script/translator.h"

namespace tavren::script {

struct RunnerOptions {
  // Bound on the running time of a script's top-level code and of each handler call;
  // zero or less means no bound.
  std::chrono::milliseconds timeout = std::chrono::seconds(5);
  // Bytes one environment's heap may hold (libraries, the script and its values); 0 means
  // no cap.
  std::size_t memory_limit = std::size_t{64} << 20;
  // How long an unused environment stays cached.
  std::chrono::seconds lifetime = std::chrono::seconds(300);
  // How often expired environments are released.
  std::chrono::seconds sweep_interval = std::chrono::seconds(600);
  // The cache's clock; empty: std::chrono::steady_clock::now.
  std::function<std::chrono::steady_clock::time_point()> clock;
  // Runs the periodic sweep on a thread of its own (tests may sweep by hand instead).
  bool sweeper = true;
  // The translation of scripts written in later JavaScript; its heap's lifetime and clock
  // are those above.
  TranslatorOptions translation;

  // The options of the settings `Service.ScriptTimeout` (seconds; zero or less: no bound)
  // and `Service.ScriptMemoryLimit` (MiB; zero or less: no cap), as loaded.
  static RunnerOptions FromSettings(int timeout_seconds, int memory_mib);
};

class JsRunner final : public Runner {
 public:
  explicit JsRunner(std::shared_ptr<const Programs> programs, RunnerOptions options = {});
  ~JsRunner() override;
  JsRunner(const JsRunner&) = delete;
  JsRunner& operator=(const JsRunner&) = delete;

  [[nodiscard]] errors::Result<nlohmann::json> Run(std::string_view script, const Values& args) override;
  [[nodiscard]] errors::Result<nlohmann::json> RunByIdAndScript(std::string_view id, std::string_view script,
                                                                const Values& args) override;

  // The environment cached under `id`, prepared with `script`: a cached one whose script
  // differs runs the new script first; an absent one is created. Stored again on success.
  [[nodiscard]] errors::Result<std::shared_ptr<JSvm>> GetJsVm(std::string_view id, std::string_view script);

  // A fresh environment with the libraries and globals, not cached.
  [[nodiscard]] errors::Result<std::unique_ptr<JSvm>> GetVm() const;

  // Releases the expired environments (and the translator's heap when it is unused).
  void Sweep();
  const Translator& translator() const { return translator_; }
  // Cached entries, expired ones not yet swept included.
  std::size_t CachedCount() const;

 private:
  struct Entry {
    std::shared_ptr<JSvm> vm;
    std::chrono::steady_clock::time_point expires;
  };
  std::chrono::steady_clock::time_point Now() const;
  void SweepLoop(std::stop_token stop);

  const std::shared_ptr<const Programs> programs_;
  const RunnerOptions options_;
  Translator translator_;
  mutable std::mutex mu_;
  std::map<std::string, Entry, std::less<>> cache_;  // guarded by mu_
  std::condition_variable_any sweep_wake_;
  std::jthread sweeper_;  // last: stopped and joined before the members above go
};

}  // namespace tavren::script
