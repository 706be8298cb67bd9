/*
 * Runs scripts in cached environments, one per id. A call looks its environment up, prepares a new
 * one or the cached one when the script is not already in it, stores it with a new expiry time and
 * then calls the handler. The cache lock is held only for the lookup and the store, and an
 * optional background thread drops expired entries at intervals.
 */
#include "script/js_runner.h"

#include <vector>

#include "service/metrics/metrics.h"

namespace tavren::script {
namespace {

// Environments cached by every runner of the process.
metrics::Gauge& Cached() {
  // One gauge serves the whole process, so each runner must take off what it added: swept entries
  // one by one, the rest in the destructor.
  static auto& g = metrics::Default()
                       .GaugeFamily("script_environments_cached", "Parameter-script environments kept in the cache.")
                       .With({});
  return g;
}

TranslatorOptions TranslationOf(const RunnerOptions& options) {
  TranslatorOptions translation = options.translation;
  translation.lifetime = options.lifetime;
  translation.clock = options.clock;
  return translation;
}

}  // namespace

RunnerOptions RunnerOptions::FromSettings(int timeout_seconds, int memory_mib) {
  RunnerOptions options;
  options.timeout = std::chrono::seconds(timeout_seconds);
  // 64 MiB becomes 67108864 bytes. A negative setting must not reach the cast, where it would turn
  // into a huge cap.
  options.memory_limit = memory_mib > 0 ? static_cast<std::size_t>(memory_mib) << 20 : 0;
  return options;
}

JsRunner::JsRunner(std::shared_ptr<const Programs> programs, RunnerOptions options)
    : programs_(std::move(programs)), options_(std::move(options)), translator_(TranslationOf(options_)) {
  // Started in the body, when all the members the thread uses exist.
  if (options_.sweeper) sweeper_ = std::jthread([this](std::stop_token stop) { SweepLoop(std::move(stop)); });
}

JsRunner::~JsRunner() {
  sweeper_ = {};  // stopped and joined before the cache goes
  Cached().Dec(static_cast<double>(cache_.size()));
}

std::chrono::steady_clock::time_point JsRunner::Now() const {
  return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

void JsRunner::SweepLoop(std::stop_token stop) {
  std::mutex wait_mu;
  std::unique_lock lock(wait_mu);
  while (true) {
    // The predicate is never true, so the wait ends at the interval or on a stop request. The
    // mutex is local because nothing is shared through it.
    sweep_wake_.wait_for(lock, stop, options_.sweep_interval, [] { return false; });
    if (stop.stop_requested()) return;
    Sweep();
  }
}

void JsRunner::Sweep() {
  std::vector<std::shared_ptr<JSvm>> expired;  // destroyed after the lock is released
  {
    std::lock_guard lock(mu_);
    auto now = Now();
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (it->second.expires <= now) {
        expired.push_back(std::move(it->second.vm));
        it = cache_.erase(it);
        Cached().Dec();
      } else {
        ++it;
      }
    }
  }
  translator_.Sweep();
}

std::size_t JsRunner::CachedCount() const {
  std::lock_guard lock(mu_);
  return cache_.size();
}

errors::Result<std::unique_ptr<JSvm>> JsRunner::GetVm() const {
  return JSvm::New(*programs_, options_.timeout, options_.memory_limit);
}

errors::Result<std::shared_ptr<JSvm>> JsRunner::GetJsVm(std::string_view id, std::string_view script) {
  std::shared_ptr<JSvm> vm;
  {
    std::lock_guard lock(mu_);
    auto it = cache_.find(id);
    // An expired entry is passed over even when the sweep has not reached it yet.
    if (it != cache_.end() && it->second.expires > Now()) vm = it->second.vm;
  }
  if (!vm || !vm->HasScript(script)) {
    // Translated before any lock is taken: a translation may take a while.
    auto es5 = translator_.Es5(script);
    if (!es5) return errors::Fail(es5.error());
    // The heap is kept, so `_state` and other globals left by the earlier script are still there.
    if (vm) {
      // The environment's lock (taken by Prepare) keeps this away from running calls.
      if (auto err = vm->Prepare(script, **es5)) return errors::Fail(err);
    } else {
      auto fresh = GetVm();
      if (!fresh) return errors::Fail(fresh.error());
      (*fresh)->SetScriptId(std::string(id));
      if (auto err = (*fresh)->Prepare(script, **es5)) return errors::Fail(err);
      vm = std::move(*fresh);
    }
  }
  std::shared_ptr<JSvm> replaced;  // an expired environment, destroyed after the lock is released
  {
    std::lock_guard lock(mu_);
    Entry& entry = cache_[std::string(id)];
    // A null pointer means that the map has just made the entry, so a replaced environment is not
    // counted twice.
    if (!entry.vm) Cached().Inc();
    if (entry.vm != vm) replaced = std::exchange(entry.vm, vm);
    entry.expires = Now() + options_.lifetime;
  }
  return vm;
}

errors::Result<nlohmann::json> JsRunner::Run(std::string_view script, const Values& args) {
  return RunByIdAndScript(ScriptID(script), script, args);
}

errors::Result<nlohmann::json> JsRunner::RunByIdAndScript(std::string_view id, std::string_view script,
                                                          const Values& args) {
  auto vm = GetJsVm(id, script);
  if (!vm) return errors::Fail(vm.error());
  return (*vm)->Call(args);
}

}  // namespace tavren::script
