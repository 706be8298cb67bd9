/*
 * Runs a script's `handler` function in a Duktape heap of its own, with JSON values going in and a
 * JSON value coming out. Creation installs the host functions, loads the libraries and then sets
 * the aliases; after that a script is prepared, which runs its top-level code and keeps its
 * handler, and only then can it be called. The allocator, the timeout check and the host functions
 * all reach one Host record through the heap's user pointer. Script work runs in protected calls
 * whose failures come back as numbered errors, and a lock per environment serialises its use.
 */
#include "script/js_vm.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "script/bounds.h"
#include "script/cesu8.h"
#include "service/logger/logger.h"

namespace tavren::script {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Nested arguments deeper than this are refused rather than risking the native stack.
constexpr int kMaxArgumentDepth = 512;
// The most bytes one getRandomValues call fills, as in the Web Crypto API.
constexpr duk_size_t kMaxRandomBytes = 65536;
// Globals the runner sets from the library globals, and the names `require` knows.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"_", "lodash"}, {"CryptoJS", "cryptoJs"}, {"formulajs", "formulajsformulajs"}, {"iconv", "iconvLite"}};
// Each pair is the name given to `require` and the global that answers it; two names may share one
// global, as the two for formulajs do.
constexpr std::pair<const char*, const char*> kModules[] = {
    {"lodash", "lodash"},     {"crypto-js", "cryptoJs"},  {"moment", "moment"},
    {"xml-js", "xmlJs"},      {"@formulajs/formulajs", "formulajsformulajs"},
    {"formulajs", "formulajsformulajs"},                   {"iconv-lite", "iconvLite"}};
// A name's position is the magic number of its function, by which the shared Console finds the
// name again.
constexpr const char* kConsoleMethods[] = {"log", "info", "warn", "error", "debug", "trace"};

// Leaves exactly one new value on the stack. It can throw a Duktape error, so it must run inside a
// protected call.
void PushJson(duk_context* ctx, const nlohmann::json& j, int depth = 0) {
  if (depth > kMaxArgumentDepth) {
    (void)duk_range_error(ctx, "argument nested deeper than %d levels", kMaxArgumentDepth);
  }
  // Every nesting level keeps its container on the value stack while its children are pushed, so
  // each level reserves its own room.
  duk_require_stack(ctx, 4);
  using T = nlohmann::json::value_t;
  switch (j.type()) {
    case T::null:
    case T::discarded:
      duk_push_null(ctx);
      break;
    case T::boolean:
      duk_push_boolean(ctx, j.get<bool>());
      break;
    case T::number_integer:
      // Script numbers are doubles: integers beyond 2^53 are rounded, so 9007199254740993 arrives
      // as 9007199254740992.
      duk_push_number(ctx, static_cast<double>(j.get<std::int64_t>()));
      break;
    case T::number_unsigned:
      duk_push_number(ctx, static_cast<double>(j.get<std::uint64_t>()));
      break;
    case T::number_float:
      duk_push_number(ctx, j.get<double>());
      break;
    case T::string: {
      std::string s = ToCesu8(j.get_ref<const std::string&>());
      duk_push_lstring(ctx, s.data(), s.size());
      break;
    }
    case T::array: {
      duk_idx_t array = duk_push_array(ctx);
      duk_uarridx_t i = 0;
      for (const auto& e : j) {
        PushJson(ctx, e, depth + 1);
        // Storing the element also pops it, which leaves the array on top again for the next
        // round.
        duk_put_prop_index(ctx, array, i++);
      }
      break;
    }
    case T::object: {
      duk_idx_t object = duk_push_object(ctx);
      for (auto it = j.begin(); it != j.end(); ++it) {
        PushJson(ctx, it.value(), depth + 1);
        std::string key = ToCesu8(it.key());
        duk_put_prop_lstring(ctx, object, key.data(), key.size());
      }
      break;
    }
    case T::binary: {
      const auto& bytes = j.get_binary();
      void* data = duk_push_fixed_buffer(ctx, bytes.size());
      if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
      duk_push_buffer_object(ctx, -1, 0, bytes.size(), DUK_BUFOBJ_UINT8ARRAY);
      // The Uint8Array keeps the plain buffer alive, so the buffer's own stack slot can go and one
      // value remains.
      duk_remove(ctx, -2);
      break;
    }
  }
}

// The value on top of the stack as a plain JSON value, by the rules of JSON.stringify
// (toJSON is honoured, functions are left out); undefined and null become null.
nlohmann::json TopToJson(duk_context* ctx) {
  if (duk_is_null_or_undefined(ctx, -1)) return nullptr;
  // A function has no JSON text: the encoder leaves undefined and returns a null pointer, and the
  // result is null. Cyclic objects throw instead.
  if (duk_json_encode(ctx, -1) == nullptr) return nullptr;
  duk_size_t n = 0;
  const char* text = duk_get_lstring(ctx, -1, &n);
  // Parsing is told not to throw a C++ exception; bad text gives a discarded value, which becomes
  // a script error below.
  auto j = nlohmann::json::parse(FromCesu8(std::string_view(text, n)), nullptr, false);
  if (j.is_discarded()) (void)duk_type_error(ctx, "the value has no JSON form");
  return j;
}

// --- host functions --------------------------------------------------------------------

duk_ret_t JsonEncodeTop(duk_context* ctx, void*) {
  duk_json_encode(ctx, -1);
  return 1;
}

// One console argument as UTF-8 text: strings as they are, objects as JSON where they have
// a JSON form, anything else by ToString.
std::string ConsoleText(duk_context* ctx, duk_idx_t i) {
  if (duk_is_object(ctx, i) && !duk_is_function(ctx, i)) {
    duk_dup(ctx, i);
    // The protected call consumes the copy and leaves one value, the JSON text or the error. A
    // cyclic object therefore does not end the console call but falls through to its ToString
    // form.
    if (duk_safe_call(ctx, JsonEncodeTop, nullptr, 1, 1) == DUK_EXEC_SUCCESS && duk_is_string(ctx, -1)) {
      std::string text = SafeText(ctx, -1);
      duk_pop(ctx);
      return text;
    }
    duk_pop(ctx);
  }
  return SafeText(ctx, i);
}

}  // namespace

// Deriving from Bounds lets one pointer serve the allocator, the timeout check and the host
// functions.
struct JSvm::Host : Bounds {
  std::string script_id;  // written under the environment's lock, read by console during calls
};

namespace {

// The downcast holds only for heaps made by JSvm::New, which passes a Host as the bounds.
JSvm::Host* HostOf(duk_context* ctx) { return static_cast<JSvm::Host*>(BoundsOf(ctx)); }

duk_ret_t Console(duk_context* ctx) {
  // Tested before any formatting, which may be costly and may run the script's own toJSON or
  // toString.
  if (logger::CurrentLevel() < logger::kDebug) return 0;
  std::string line;
  duk_idx_t n = duk_get_top(ctx);
  for (duk_idx_t i = 0; i < n; ++i) {
    if (i > 0) line += ' ';
    line += ConsoleText(ctx, i);
  }
  logger::Std()
      .WithField("script_id", HostOf(ctx)->script_id)
      .Debugf("console.{}: {}", kConsoleMethods[duk_get_current_magic(ctx)], line);
  return 0;
}

duk_ret_t Require(duk_context* ctx) {
  const char* name = duk_require_string(ctx, 0);
  duk_push_global_stash(ctx);
  // The table is in the global stash, out of reach of script code. InstallAliases stores it after
  // the libraries have loaded, so a `require` during their loading ends in this error too.
  if (!duk_get_prop_string(ctx, -1, "modules") || !duk_get_prop_string(ctx, -1, name)) {
    return duk_error(ctx, DUK_ERR_ERROR, "Cannot find module '%s'", name);
  }
  return 1;
}

duk_ret_t GetRandomValues(duk_context* ctx) {
  if (!duk_is_buffer_data(ctx, 0)) {
    return duk_type_error(ctx, "getRandomValues: the argument must be a typed array");
  }
  duk_size_t size = 0;
  void* data = duk_get_buffer_data(ctx, 0, &size);
  // 65536 bytes pass and 65537 are refused; the cap also makes the cast to int below lossless.
  if (size > kMaxRandomBytes) {
    return duk_range_error(ctx, "getRandomValues: at most %d bytes at a time", static_cast<int>(kMaxRandomBytes));
  }
  if (size > 0 && RAND_bytes(static_cast<unsigned char*>(data), static_cast<int>(size)) != 1) {
    return duk_error(ctx, DUK_ERR_ERROR, "getRandomValues: the random generator failed");
  }
  // The bytes were written in place, and the caller gets its own array back.
  duk_dup(ctx, 0);
  return 1;
}

duk_ret_t SleepMill(duk_context* ctx) {
  double ms = duk_to_number(ctx, 0);
  // Written as a negation so that NaN, from an argument such as "abc", returns at once like zero
  // and negative numbers.
  if (!(ms > 0)) return 0;
  JSvm::Host* host = HostOf(ctx);
  // A day at most, so that the wake-up time cannot overflow.
  auto wake = SteadyClock::now() +
              std::chrono::duration_cast<SteadyClock::duration>(
                  std::chrono::duration<double, std::milli>(std::min(ms, 86'400'000.0)));
  // The interpreter cannot check the time while the thread sleeps, so the sleep is cut at the
  // deadline. With 5 seconds left, a sleep of 60000 ms ends after 5 seconds and throws; without a
  // bound the deadline is the largest time point and the full sleep runs.
  std::this_thread::sleep_until(std::min(wake, host->deadline));
  if (SteadyClock::now() >= host->deadline) {
    // Makes FailureText report the time bound instead of the error thrown here.
    host->fired = true;
    return duk_range_error(ctx, "execution timeout");
  }
  return 0;
}

void PutFunction(duk_context* ctx, duk_idx_t object, const char* name, duk_c_function fn, duk_idx_t nargs,
                 duk_int_t magic = 0) {
  duk_push_c_function(ctx, fn, nargs);
  duk_set_magic(ctx, -1, magic);
  // The pushed function has moved the object down by one, so a relative index of -1 has become -2.
  // Absolute indexes stay valid.
  duk_put_prop_string(ctx, object < 0 ? object - 1 : object, name);
}

// Step 1 of preparing an environment: `require`, `console` and the random source that
// crypto-js looks for when it loads.
duk_ret_t InstallHost(duk_context* ctx, void*) {
  duk_push_global_object(ctx);
  PutFunction(ctx, -1, "require", Require, 1);
  duk_push_object(ctx);
  for (duk_int_t i = 0; i < static_cast<duk_int_t>(std::size(kConsoleMethods)); ++i) {
    PutFunction(ctx, -1, kConsoleMethods[i], Console, DUK_VARARGS, i);
  }
  duk_put_prop_string(ctx, -2, "console");
  duk_push_object(ctx);
  PutFunction(ctx, -1, "getRandomValues", GetRandomValues, 1);
  duk_put_prop_string(ctx, -2, "crypto");
  duk_pop(ctx);
  return 0;
}

duk_ret_t InstallState(duk_context* ctx, void*) {
  // Made once per environment and not reset by Prepare or Call, so what a script stores here lasts
  // from call to call.
  duk_push_object(ctx);
  duk_put_global_string(ctx, "_state");
  return 0;
}

// Step 4: the aliases, `Buffer` as the class, `apilib`, and the module table of `require`.
duk_ret_t InstallAliases(duk_context* ctx, void*) {
  duk_push_global_stash(ctx);
  duk_push_object(ctx);
  for (const auto& [module, global] : kModules) {
    if (!duk_get_global_string(ctx, global)) return duk_error(ctx, DUK_ERR_ERROR, "library global %s is missing", global);
    duk_put_prop_string(ctx, -2, module);
  }
  if (!duk_get_global_string(ctx, "Buffer")) return duk_error(ctx, DUK_ERR_ERROR, "library global Buffer is missing");
  // `require("buffer")` must give the whole module, while the global `Buffer` is about to be
  // overwritten with the class inside it, so the module is put in the table first.
  duk_dup(ctx, -1);
  duk_put_prop_string(ctx, -3, "buffer");
  if (!duk_get_prop_string(ctx, -1, "Buffer")) return duk_error(ctx, DUK_ERR_ERROR, "the buffer module has no Buffer");
  duk_put_global_string(ctx, "Buffer");
  duk_pop(ctx);
  duk_put_prop_string(ctx, -2, "modules");
  duk_pop(ctx);

  for (const auto& [alias, global] : kAliases) {
    // Each global used here is also in kModules, so the loop above has already failed if it is
    // missing. An alias for any other global would need its own check, or it would silently be
    // undefined.
    duk_get_global_string(ctx, global);
    duk_put_global_string(ctx, alias);
  }
  duk_push_object(ctx);
  PutFunction(ctx, -1, "SleepMill", SleepMill, 1);
  duk_put_global_string(ctx, "apilib");
  return 0;
}

// Carries the arguments through the untyped pointer of a protected call; it only borrows them, so
// they must outlive the call.
struct SetJob {
  std::string_view name;
  const nlohmann::json* value;
};

duk_ret_t SetGlobal(duk_context* ctx, void* udata) {
  auto* job = static_cast<SetJob*>(udata);
  PushJson(ctx, *job->value);
  duk_push_global_object(ctx);
  // Puts the global object below the value, since storing a property takes the value from the top.
  duk_swap_top(ctx, -2);
  std::string name = ToCesu8(job->name);
  duk_put_prop_lstring(ctx, -2, name.data(), name.size());
  return 0;
}

struct PrepareJob {
  std::string_view code;
  bool has_handler = false;
};

duk_ret_t RunScript(duk_context* ctx, void* udata) {
  auto* job = static_cast<PrepareJob*>(udata);
  duk_push_string(ctx, "script");
  // The compiler reads UTF-8 source itself (a 4-byte character becomes a surrogate pair).
  duk_compile_lstring_filename(ctx, 0, job->code.data(), job->code.size());
  duk_call(ctx, 0);
  duk_pop(ctx);
  // The handler is found as a global after the top-level code has run; the value of that code
  // itself is dropped.
  duk_get_global_string(ctx, "handler");
  job->has_handler = duk_is_function(ctx, -1);
  if (job->has_handler) {
    // Kept in the stash so that a later assignment to the global `handler` does not change what
    // Call runs.
    duk_push_global_stash(ctx);
    duk_swap_top(ctx, -2);
    duk_put_prop_string(ctx, -2, "handler");
  }
  return 0;
}

struct CallJob {
  const Values* args;
  nlohmann::json result;
};

duk_ret_t CallHandler(duk_context* ctx, void* udata) {
  auto* job = static_cast<CallJob*>(udata);
  duk_push_global_stash(ctx);
  duk_get_prop_string(ctx, -1, "handler");
  duk_push_undefined(ctx);
  // The number of arguments is up to the caller, so room for them is reserved before they are
  // pushed.
  duk_require_stack(ctx, static_cast<duk_idx_t>(job->args->size()) + 1);
  for (const auto& arg : *job->args) PushJson(ctx, arg);
  // Expects the function, its `this` value (undefined) and then the arguments, and replaces them
  // all with the result.
  duk_call_method(ctx, static_cast<duk_idx_t>(job->args->size()));
  // Converted inside the protected call because toJSON may run script code, which can throw or run
  // long.
  job->result = TopToJson(ctx);
  return 0;
}

}  // namespace

const errors::Error& HandlerError =
    errors::Forever(errors::New400Response(kHandlerErrorCode, "脚本函数handler未找到"));

errors::Error NumberedError(int code, const std::string& text) {
  return errors::WrapResponseWithField(errors::Error::New(text), 400, "", code, nlohmann::json::object(), text);
}

std::string ScriptID(std::string_view script) {
  // Fetched once: the implicit fetch of EVP_md5() looks the algorithm up, under a lock, on every use.
  static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(script.data(), script.size(), digest, &size, md5, nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  // Two digits per byte, high half first: 0xA7 becomes "a7", and the 16 bytes of an MD5 digest
  // give 32 characters.
  std::string hex(size * 2, '0');
  for (unsigned int i = 0; i < size; ++i) {
    hex[2 * i] = kHex[digest[i] >> 4];
    hex[2 * i + 1] = kHex[digest[i] & 0xf];
  }
  return hex;
}

JSvm::JSvm(std::unique_ptr<Host> host) : host_(std::move(host)) {}

JSvm::~JSvm() {
  // Freeing the heap's blocks updates the counts in the Host, so the heap must go here, while
  // host_ still exists. The pointer is null when the heap could not be created.
  if (vm_ != nullptr) duk_destroy_heap(vm_);
}

errors::Result<std::unique_ptr<JSvm>> JSvm::New(const Programs& programs, std::chrono::milliseconds timeout,
                                                std::size_t memory_limit) {
  auto host = std::make_unique<Host>();
  host->timeout = timeout;
  host->memory_limit = memory_limit;
  Host* h = host.get();
  // The object owns the Host before the heap exists, so each early return below releases both in
  // the right order.
  std::unique_ptr<JSvm> vm(new JSvm(std::move(host)));
  vm->vm_ = NewBoundedHeap(h);
  if (vm->vm_ == nullptr) return errors::Fail(NumberedError(kLibraryErrorCode, "cannot create a javascript heap"));
  duk_context* ctx = vm->vm_;

  auto step = [ctx, h](duk_safe_call_function fn) -> std::optional<std::string> {
    std::optional<std::string> failure;
    if (duk_safe_call(ctx, fn, nullptr, 0, 1) != DUK_EXEC_SUCCESS) failure = h->FailureText(SafeText(ctx, -1));
    // One value is there in both cases: the error, or undefined, as the steps return nothing.
    duk_pop(ctx);
    return failure;
  };
  // The library code is the service's own: it runs without the running-time bound (the
  // memory cap holds for the whole heap, libraries included).
  if (auto failure = step(InstallHost)) return errors::Fail(NumberedError(kLibraryErrorCode, *failure));
  if (auto failure = step(InstallState)) return errors::Fail(NumberedError(kSetObjErrorCode, *failure));
  // Runs between the two host steps: the libraries look for the random source while loading, and
  // InstallAliases reads the globals they define.
  if (auto failure = programs.RunAll(ctx)) {
    return errors::Fail(NumberedError(kLibraryErrorCode, h->FailureText(FromCesu8(failure.Text()))));
  }
  if (auto failure = step(InstallAliases)) return errors::Fail(NumberedError(kLibraryErrorCode, *failure));
  return vm;
}

void JSvm::SetScriptId(std::string id) {
  std::lock_guard lock(lock_);
  host_->script_id = std::move(id);
}

// The caller must hold lock_, as SetObj, Prepare and Call do.
std::optional<std::string> JSvm::Protected(duk_safe_call_function fn, void* udata) {
  return BoundedCall(vm_, *host_, fn, udata);
}

errors::Error JSvm::SetObj(std::string_view name, const nlohmann::json& value) {
  std::lock_guard lock(lock_);
  SetJob job{name, &value};
  if (auto failure = Protected(SetGlobal, &job)) return NumberedError(kSetObjErrorCode, *failure);
  return {};
}

errors::Error JSvm::Prepare(std::string_view script) { return Prepare(script, script); }

// `code` is what runs, while `script` is only remembered, so that HasScript can compare with the
// text before translation.
errors::Error JSvm::Prepare(std::string_view script, std::string_view code) {
  std::lock_guard lock(lock_);
  PrepareJob job{code};
  if (auto failure = Protected(RunScript, &job)) return NumberedError(kScriptErrorCode, *failure);
  if (!job.has_handler) return HandlerError;
  // Reached only on success: after a failure script_ and the stashed handler both still belong to
  // the earlier script.
  script_ = std::string(script);
  prepared_ = true;
  return {};
}

errors::Result<nlohmann::json> JSvm::Call(const Values& args) {
  std::lock_guard lock(lock_);
  CallJob job{&args, nullptr};
  // Before a successful Prepare there is no stashed handler, so the call throws a TypeError,
  // reported under this code.
  if (auto failure = Protected(CallHandler, &job)) return errors::Fail(NumberedError(kCallErrorCode, *failure));
  return std::move(job.result);
}

std::string JSvm::Script() const {
  std::lock_guard lock(lock_);
  return script_;
}

bool JSvm::HasScript(std::string_view script) const {
  std::lock_guard lock(lock_);
  // Without prepared_, an environment that has run no script could match an empty text.
  return prepared_ && script_ == script;
}

}  // namespace tavren::script
