// Candidate (b): SpiderMonkey 102 (Debian's libmozjs-102-dev), built into the benchmark only
// when that package is present. The language is native: no translation, no polyfills.
//
// A JSContext belongs to the thread that made it, and the GC heap cap (JSGC_MAX_BYTES) is
// per context, so each environment is a context on a thread of its own; a call is handed to
// that thread and waited for. The libraries are compiled once to stencils, encoded, and
// decoded and instantiated in every new context; the self-hosted code is shared the same way.
// The running-time bound is the interrupt callback, requested by a watchdog thread.
#include <jsapi.h>
#include <js/BuildId.h>
#include <js/CompilationAndEvaluation.h>
#include <js/Conversions.h>
#include <js/Initialization.h>
#include <js/Interrupt.h>
#include <js/JSON.h>
#include <js/SourceText.h>
#include <js/experimental/JSStencil.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/script_engine_candidates.h"
#include "script/packages.h"
#include "script/programs.h"

namespace tavren::bench {
namespace {

using Clock = std::chrono::steady_clock;

const JSClass kGlobalClass = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr, nullptr};

bool BuildId(JS::BuildIdCharVector* id) { return id->append("tavren-bench", 12); }

std::string PendingError(JSContext* cx) {
  if (!JS_IsExceptionPending(cx)) return "uncatchable error (out of memory)";
  JS::RootedValue e(cx);
  JS_GetPendingException(cx, &e);
  JS_ClearPendingException(cx);
  JS::RootedString s(cx, JS::ToString(cx, e));
  if (!s) return "exception";
  JS::UniqueChars text = JS_EncodeStringToUTF8(cx, s);
  return text ? text.get() : "exception";
}

bool Append(const char16_t* chars, uint32_t n, void* out) {
  auto* s = static_cast<std::string*>(out);
  for (uint32_t i = 0; i < n; ++i) s->push_back(static_cast<char>(chars[i]));  // ASCII results only
  return true;
}

// The seven libraries as encoded stencils, and the self-hosted code, made once per process.
struct Shared {
  std::vector<std::pair<std::string, JS::TranscodeBuffer>> libraries;
  std::vector<uint8_t> self_hosted;
};

Shared* shared = nullptr;

bool KeepSelfHosted(JSContext*, JS::SelfHostedCache cache) {
  shared->self_hosted.assign(cache.begin(), cache.end());
  return true;
}

// One context on its own thread; Run hands it a job and waits.
class Context {
 public:
  explicit Context(Bounds bounds) : bounds_(bounds), thread_([this] { Loop(); }) {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return started_; });
  }
  ~Context() {
    {
      std::lock_guard lock(mu_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  bool ok() const { return cx_ != nullptr; }

  void Run(const std::function<void(JSContext*)>& job) {
    std::unique_lock lock(mu_);
    job_ = &job;
    cv_.notify_all();
    cv_.wait(lock, [&] { return job_ == nullptr; });
  }

  // Calls the handler under the running-time bound: the watchdog requests the interrupt
  // once the deadline has passed.
  Outcome Call(const nlohmann::json& arg) {
    Outcome out;
    Run([&](JSContext* cx) {
      if (bounds_.timeout.count() > 0) {
        deadline_ = (Clock::now() + bounds_.timeout).time_since_epoch().count();
      }
      std::string text = arg.dump();
      JS::RootedString json(cx, JS_NewStringCopyN(cx, text.data(), text.size()));
      JS::RootedValue value(cx);
      JS::RootedValue rval(cx);
      JS::RootedValue fn(cx, handler_);
      if (!json || !JS_ParseJSON(cx, json, &value) ||
          !JS_CallFunctionValue(cx, nullptr, fn, JS::HandleValueArray(value), &rval)) {
        out.error = interrupted_ ? "interrupted by the time bound" : PendingError(cx);
      } else {
        std::string result;
        if (rval.isUndefined() || !JS_Stringify(cx, &rval, nullptr, JS::NullHandleValue, Append, &result)) {
          out.value = nullptr;
        } else {
          out.value = nlohmann::json::parse(result, nullptr, false);
        }
      }
      deadline_ = 0;
      interrupted_ = false;
    });
    return out;
  }

  // Called by the watchdog: interrupts a call whose deadline has passed.
  void Check(Clock::time_point now) {
    auto deadline = deadline_.load();
    if (deadline != 0 && now.time_since_epoch().count() >= deadline && cx_ != nullptr) {
      deadline_ = 0;
      interrupted_ = true;
      JS_RequestInterruptCallback(cx_);
    }
  }

  // Runs top-level code; false and the error's text on failure.
  static bool Evaluate(JSContext* cx, const std::string& code, const char* file, std::string* error) {
    JS::CompileOptions options(cx);
    options.setFileAndLine(file, 1);
    JS::SourceText<mozilla::Utf8Unit> source;
    JS::RootedValue rval(cx);
    if (!source.init(cx, code.data(), code.size(), JS::SourceOwnership::Borrowed) ||
        !JS::Evaluate(cx, options, source, &rval)) {
      *error = PendingError(cx);
      return false;
    }
    return true;
  }

  std::string Prepare(const std::string& script) {
    std::string error;
    Run([&](JSContext* cx) {
      for (const auto& [file, encoded] : shared->libraries) {
        JS::Stencil* stencil = nullptr;
        JS::TranscodeRange range(encoded.begin(), encoded.length());
        if (JS::DecodeStencil(cx, JS::DecodeOptions(), range, &stencil) != JS::TranscodeResult::Ok) {
          error = file + ": cannot decode";
          return;
        }
        JS::RootedScript loaded(cx, JS::InstantiateGlobalStencil(cx, JS::InstantiateOptions(), stencil));
        JS::StencilRelease(stencil);
        JS::RootedValue rval(cx);
        if (!loaded || !JS_ExecuteScript(cx, loaded, &rval)) {
          error = file + ": " + PendingError(cx);
          return;
        }
      }
      const std::string aliases =
          "var _ = lodash, CryptoJS = cryptoJs, formulajs = formulajsformulajs, iconv = iconvLite;"
          " Buffer = Buffer.Buffer; var _state = {};";
      if (!Evaluate(cx, aliases, "aliases", &error) || !Evaluate(cx, script, "script", &error)) return;
      JS::CompileOptions options(cx);
      JS::SourceText<mozilla::Utf8Unit> source;
      JS::RootedValue fn(cx);
      const char* kHandler = "typeof handler === 'function' ? handler : undefined";
      if (!source.init(cx, kHandler, std::strlen(kHandler), JS::SourceOwnership::Borrowed) ||
          !JS::Evaluate(cx, options, source, &fn) || !fn.isObject()) {
        error = "no handler";
        return;
      }
      handler_.init(cx, fn);
    });
    return error;
  }

 private:
  static bool OnInterrupt(JSContext*) { return false; }  // false: stop the running code, uncatchable

  void Loop() {
    JSContext* cx = JS_NewContext(bounds_.memory_limit != 0 ? bounds_.memory_limit : JS::DefaultHeapMaxBytes);
    JS::RootedObject* global = nullptr;
    JSAutoRealm* realm = nullptr;
    if (cx != nullptr && JS::InitSelfHostedCode(cx, JS::SelfHostedCache(shared->self_hosted))) {
      JS_AddInterruptCallback(cx, OnInterrupt);
      JS::RealmOptions options;
      global = new JS::RootedObject(
          cx, JS_NewGlobalObject(cx, &kGlobalClass, nullptr, JS::FireOnNewGlobalHook, options));
      realm = new JSAutoRealm(cx, *global);
      cx_ = cx;
    }
    std::unique_lock lock(mu_);
    started_ = true;
    cv_.notify_all();
    while (true) {
      cv_.wait(lock, [&] { return stop_ || job_ != nullptr; });
      if (job_ != nullptr) {
        (*job_)(cx);
        job_ = nullptr;
        cv_.notify_all();
        continue;
      }
      break;
    }
    handler_.reset();
    delete realm;
    delete global;
    if (cx != nullptr) JS_DestroyContext(cx);
  }

  const Bounds bounds_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool started_ = false;  // guarded by mu_
  bool stop_ = false;     // guarded by mu_
  const std::function<void(JSContext*)>* job_ = nullptr;  // guarded by mu_
  JSContext* cx_ = nullptr;
  JS::PersistentRootedValue handler_;  // used on the context's thread only
  std::atomic<Clock::rep> deadline_{0};  // of the running call; 0: none
  std::atomic<bool> interrupted_{false};  // the watchdog stopped the running call
  std::thread thread_;  // last: starts after the members above exist
};

// One thread for all contexts: every 5 ms it interrupts the calls past their deadline.
class Watchdog {
 public:
  Watchdog()
      : thread_([this](std::stop_token stop) {
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::lock_guard lock(mu_);
            for (Context* c : contexts_) c->Check(Clock::now());
          }
        }) {}
  void Add(Context* c) {
    std::lock_guard lock(mu_);
    contexts_.push_back(c);
  }
  void Remove(Context* c) {
    std::lock_guard lock(mu_);
    std::erase(contexts_, c);
  }

 private:
  std::mutex mu_;
  std::vector<Context*> contexts_;  // guarded by mu_
  std::jthread thread_;
};

Watchdog* watchdog = nullptr;

class SpiderMonkeyEnvironment final : public Environment {
 public:
  explicit SpiderMonkeyEnvironment(std::unique_ptr<Context> context) : context_(std::move(context)) {
    watchdog->Add(context_.get());
  }
  ~SpiderMonkeyEnvironment() override { watchdog->Remove(context_.get()); }
  Outcome Call(const nlohmann::json& arg) override { return context_->Call(arg); }

 private:
  std::unique_ptr<Context> context_;
};

class SpiderMonkeyEngine final : public Engine {
 public:
  SpiderMonkeyEngine() {
    JS::SetProcessBuildIdOp(BuildId);
    if (!JS_Init()) {
      std::fprintf(stderr, "JS_Init failed\n");
      std::exit(1);
    }
    shared = new Shared;
    // A scratch context on this thread compiles and encodes the libraries once.
    JSContext* cx = JS_NewContext(JS::DefaultHeapMaxBytes);
    if (cx == nullptr || !JS::InitSelfHostedCode(cx, nullptr, KeepSelfHosted)) {
      std::fprintf(stderr, "cannot prepare a SpiderMonkey context\n");
      std::exit(1);
    }
    {
      JS::RealmOptions options;
      JS::RootedObject global(cx, JS_NewGlobalObject(cx, &kGlobalClass, nullptr, JS::FireOnNewGlobalHook, options));
      JSAutoRealm realm(cx, global);
      for (const auto& file : script::Programs::Files()) {
        if (file == "packages/polyfills.js") continue;  // the language has these built in
        std::string_view source;
        for (const auto& p : script::Packages()) {
          if (p.name == file) source = p.source;
        }
        JS::CompileOptions options(cx);
        options.setFileAndLine(file.c_str(), 1);
        JS::SourceText<mozilla::Utf8Unit> text;
        if (!text.init(cx, source.data(), source.size(), JS::SourceOwnership::Borrowed)) std::exit(1);
        RefPtr<JS::Stencil> stencil = JS::CompileGlobalScriptToStencil(cx, options, text);
        JS::TranscodeBuffer encoded;
        if (!stencil || JS::EncodeStencil(cx, stencil, encoded) != JS::TranscodeResult::Ok) {
          std::fprintf(stderr, "%s: cannot compile or encode: %s\n", file.c_str(), PendingError(cx).c_str());
          std::exit(1);
        }
        shared->libraries.emplace_back(file, std::move(encoded));
      }
    }
    JS_DestroyContext(cx);
    watchdog = new Watchdog;
  }
  ~SpiderMonkeyEngine() override {
    delete watchdog;
    watchdog = nullptr;
    delete shared;
    shared = nullptr;
    JS_ShutDown();
  }
  std::string Name() const override { return "(b) SpiderMonkey 102, a context per environment on its own thread"; }
  std::unique_ptr<Environment> New(const std::string& script, Bounds bounds) override {
    auto context = std::make_unique<Context>(bounds);
    if (!context->ok()) {
      std::printf("  cannot create a context\n");
      return nullptr;
    }
    if (auto error = context->Prepare(script); !error.empty()) {
      std::printf("  cannot prepare: %s\n", error.c_str());
      return nullptr;
    }
    return std::make_unique<SpiderMonkeyEnvironment>(std::move(context));
  }
};

}  // namespace

std::unique_ptr<Engine> NewSpiderMonkeyEngine() { return std::make_unique<SpiderMonkeyEngine>(); }

}  // namespace tavren::bench
