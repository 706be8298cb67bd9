/*
 * Finds the text to run for a script, trying the cheapest way first. Es5 looks in the cache, then
 * lets a scratch heap compile the script, and only when that meets a syntax error takes `heap_mu_`
 * and has the long-lived Babel heap translate it. Both kinds of text are remembered under the
 * digest; errors are not, so a rejected script goes through the same steps again on its next call.
 * Where both locks are held, `heap_mu_` is taken before `mu_`, since Cached and Remember run under
 * the heap lock.
 */
#include "script/translator.h"

#include <optional>

#include <fmt/format.h>

#include "script/cesu8.h"
#include "script/js_vm.h"
#include "script/runner.h"

namespace tavren::script {
namespace {

struct CheckJob {
  std::string_view script;
  bool syntax_error = false;
};

// Compiles the script without running it; a syntax error is noted rather than thrown.
duk_ret_t CompileOnly(duk_context* ctx, void* udata) {
  auto* job = static_cast<CheckJob*>(udata);
  duk_push_string(ctx, "script");
  // The protected variant leaves the error on the stack instead of throwing. Only a syntax error
  // means that translation may help; another one, such as running out of memory, is thrown on to
  // the caller's protected call so that it is not mistaken for newer syntax.
  if (duk_pcompile_lstring_filename(ctx, 0, job->script.data(), job->script.size()) != 0) {
    if (duk_get_error_code(ctx, -1) != DUK_ERR_SYNTAX_ERROR) (void)duk_throw(ctx);
    job->syntax_error = true;
  }
  return 0;
}

struct TranslateJob {
  std::string_view script;
  std::string code;
  std::string syntax_error;  // set instead of code for a script that is not JavaScript
};

// Calls tavrenTranslator.translate(script): {code} or {message, line, column}.
duk_ret_t CallTranslator(duk_context* ctx, void* udata) {
  auto* job = static_cast<TranslateJob*>(udata);
  duk_get_global_string(ctx, "tavrenTranslator");
  duk_get_prop_string(ctx, -1, "translate");
  std::string source = ToCesu8(job->script);
  duk_push_lstring(ctx, source.data(), source.size());
  duk_call(ctx, 1);
  if (duk_get_prop_string(ctx, -1, "code")) {
    duk_size_t n = 0;
    const char* code = duk_require_lstring(ctx, -1, &n);
    job->code = FromCesu8(std::string_view(code, n));
    return 0;
  }
  duk_pop(ctx);
  duk_get_prop_string(ctx, -1, "message");
  // Each push moves the result object one place down, so its index goes from -1 to -2 to -3;
  // afterwards message, line and column sit at -3, -2 and -1.
  duk_get_prop_string(ctx, -2, "line");
  duk_get_prop_string(ctx, -3, "column");
  job->syntax_error = fmt::format("SyntaxError: {} (line {}, column {})", SafeText(ctx, -3), duk_to_int(ctx, -2),
                                  duk_to_int(ctx, -1));
  return 0;
}

duk_ret_t Ignore(duk_context*) { return 0; }

// Babel's code writes warnings through `console`; the translator has nowhere to show them.
duk_ret_t InstallConsole(duk_context* ctx, void*) {
  duk_push_object(ctx);
  for (const char* name : {"log", "info", "warn", "error", "debug", "trace"}) {
    duk_push_c_function(ctx, Ignore, DUK_VARARGS);
    duk_put_prop_string(ctx, -2, name);
  }
  duk_put_global_string(ctx, "console");
  return 0;
}

}  // namespace

// A Duktape heap with its bounds, destroyed with it.
struct Translator::Heap {
  // NewBoundedHeap is given the address of `bounds`, so this object must stay where it is, which
  // the deleted copies ensure. `ctx` is null when the heap cannot be created; callers check it
  // before use.
  explicit Heap(const TranslatorOptions& options) {
    bounds.timeout = options.timeout;
    bounds.memory_limit = options.memory_limit;
    ctx = NewBoundedHeap(&bounds);
  }
  ~Heap() {
    if (ctx != nullptr) duk_destroy_heap(ctx);
  }
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;

  std::optional<std::string> Protected(duk_safe_call_function fn, void* udata) {
    return BoundedCall(ctx, bounds, fn, udata);
  }

  Bounds bounds;
  duk_context* ctx = nullptr;
};


Translator::Translator(TranslatorOptions options) : options_(std::move(options)) {}

Translator::~Translator() = default;

std::chrono::steady_clock::time_point Translator::Now() const {
  return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

errors::Result<std::shared_ptr<const std::string>> Translator::Es5(std::string_view script) {
  const std::string digest = ScriptID(script);
  if (auto code = Cached(digest)) return code;
  // Scripts the interpreter reads as they are need no translator: checked without waiting
  // for a translation that may be running.
  auto as_is = ReadsAsIs(script);
  if (!as_is) return errors::Fail(as_is.error());
  if (*as_is) return Remember(digest, std::make_shared<const std::string>(script));

  std::lock_guard heap_lock(heap_mu_);
  if (auto code = Cached(digest)) return code;  // made while this call waited for the heap
  auto code = Translate(script);
  if (!code) return code;
  return Remember(digest, *code);
}

std::shared_ptr<const std::string> Translator::Cached(const std::string& digest) {
  std::lock_guard lock(mu_);
  auto it = cache_.find(digest);
  if (it == cache_.end()) return nullptr;
  it->second.used = ++use_count_;
  return it->second.code;
}

std::shared_ptr<const std::string> Translator::Remember(const std::string& digest,
                                                        std::shared_ptr<const std::string> code) {
  std::lock_guard lock(mu_);
  // An entry that is merely replaced does not grow the map and evicts nothing. With a capacity of
  // 1024 and 1024 entries, a new digest drops the one with the smallest `used` and the size stays
  // 1024.
  if (cache_.size() >= options_.capacity && !cache_.contains(digest)) {
    auto oldest = cache_.begin();
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
      if (it->second.used < oldest->second.used) oldest = it;
    }
    cache_.erase(oldest);
  }
  cache_[digest] = Entry{code, ++use_count_};
  return code;
}

// False means a syntax error; a failed heap or a passed bound is an error of its own. The scratch
// heap is local to the call, which is why no lock is needed.
errors::Result<bool> Translator::ReadsAsIs(std::string_view script) const {
  Heap check(options_);
  if (check.ctx == nullptr) return errors::Fail(NumberedError(kScriptErrorCode, "cannot create a javascript heap"));
  CheckJob job{script};
  if (auto failure = check.Protected(CompileOnly, &job)) return errors::Fail(NumberedError(kScriptErrorCode, *failure));
  return !job.syntax_error;
}

errors::Result<std::shared_ptr<const std::string>> Translator::Translate(std::string_view script) {
  auto heap = ReadyHeap();
  if (!heap) return errors::Fail(heap.error());
  // Taken before the work, so idle time counts from the start of the last translation.
  heap_used_ = Now();
  TranslateJob job{script, {}, {}};
  auto failure = (*heap)->Protected(CallTranslator, &job);
  if (failure) {
    // A translation stopped half-way may leave Babel's caches inconsistent: start afresh.
    heap_.reset();
    return errors::Fail(NumberedError(kScriptErrorCode, *failure));
  }
  // The script was at fault, not the heap, which therefore stays for the next translation.
  if (!job.syntax_error.empty()) return errors::Fail(NumberedError(kScriptErrorCode, job.syntax_error));
  ++translations_;
  return std::make_shared<const std::string>(std::move(job.code));
}

errors::Result<Translator::Heap*> Translator::ReadyHeap() {
  if (heap_) return heap_.get();
  // `programs_` outlives a swept heap, so a later heap only loads bytecode and does not compile
  // Babel again.
  if (!programs_) {
    auto loaded = Programs::Load(Programs::TranslatorFiles(), Programs::Form::kBytecode);
    if (!loaded) return errors::Fail(NumberedError(kLibraryErrorCode, loaded.error().Text()));
    programs_ = std::move(*loaded);
  }
  auto heap = std::make_unique<Heap>(options_);
  if (heap->ctx == nullptr) return errors::Fail(NumberedError(kLibraryErrorCode, "cannot create a javascript heap"));
  // Babel is the service's own code: it loads without the running-time bound.
  heap->bounds.timeout = std::chrono::milliseconds(0);
  if (auto failure = heap->Protected(InstallConsole, nullptr)) {
    return errors::Fail(NumberedError(kLibraryErrorCode, *failure));
  }
  if (auto failure = programs_->RunAll(heap->ctx)) {
    return errors::Fail(NumberedError(kLibraryErrorCode, heap->bounds.FailureText(FromCesu8(failure.Text()))));
  }
  // The bound comes back before the heap is published. On the failures above the local heap is
  // destroyed and `heap_` stays empty, so the next call tries afresh.
  heap->bounds.timeout = options_.timeout;
  heap_ = std::move(heap);
  return heap_.get();
}

void Translator::Sweep() {
  // A heap busy translating is in use.
  std::unique_lock heap_lock(heap_mu_, std::try_to_lock);
  // With a lifetime of 300 s, a heap last used at second 1000 goes at the first Sweep from second
  // 1300 on.
  if (heap_lock && heap_ && heap_used_ + options_.lifetime <= Now()) heap_.reset();
}

// Waits for a translation in progress, because it needs the heap lock.
std::size_t Translator::Translations() const {
  std::lock_guard lock(heap_mu_);
  return translations_;
}

bool Translator::HeapReady() const {
  std::lock_guard lock(heap_mu_);
  return heap_ != nullptr;
}

}  // namespace tavren::script
