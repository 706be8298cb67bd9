// One script environment (`JSvm`): a Duktape heap with its own global scope, prepared with
// the library programs (the seven libraries, then the polyfills of later built-ins) and the
// runner's globals, and the script's `handler`.
//
// Globals of every environment: `_state` (an empty object that survives between calls),
// `require` (returns the bundled libraries by package name), `console` (output to the
// service log at debug level with the script id), `crypto.getRandomValues` (OpenSSL's
// generator), `apilib.SleepMill`, the library globals `Buffer`, `lodash`, `cryptoJs`,
// `moment`, `xmlJs`, `formulajsformulajs`, `iconvLite`, and the aliases `_`, `CryptoJS`,
// `formulajs`, `iconv` (`Buffer` is the buffer module's own `Buffer` class).
//
// Running time: when a timeout is set, the script's top-level code and each handler call
// are stopped once they run longer; the environment stays usable.
//
// Memory: when a cap is set, the heap never holds more; an allocation past it fails the
// running code (after a garbage collection) and the environment stays usable.
//
// Text: strings cross into the interpreter as CESU-8 and come back as UTF-8 (cesu8.h), so
// characters outside the basic multilingual plane survive both ways.
//
// Thread safety: every member function may be called from any thread; `lock_` serialises
// all use of the heap, so calls of one environment run one at a time.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "duktape.h"
#include "script/programs.h"
#include "script/runner.h"
#include "service/errors/errors.h"

namespace tavren::script {

// The MD5 digest of a script text as 32 lowercase hexadecimal characters.
std::string ScriptID(std::string_view script);

class JSvm {
 public:
  // A fresh interpreter with the libraries and globals (no script yet). `timeout` bounds
  // every later Prepare and Call; zero or less means no bound. `memory_limit` caps the
  // bytes the heap holds, libraries included; 0 means no cap. Errors 100040001, 100040002.
  [[nodiscard]] static errors::Result<std::unique_ptr<JSvm>> New(const Programs& programs,
                                                                 std::chrono::milliseconds timeout,
                                                                 std::size_t memory_limit = 0);
  ~JSvm();
  JSvm(const JSvm&) = delete;
  JSvm& operator=(const JSvm&) = delete;

  // The id that `console` output carries.
  void SetScriptId(std::string id);

  // Sets the global `name` to the JSON value. Error 100040001.
  [[nodiscard]] errors::Error SetObj(std::string_view name, const nlohmann::json& value);

  // Runs the script's top-level code in this environment (earlier globals stay unless the
  // script replaces them) and takes its global function `handler`. On success the script
  // becomes the environment's script. Errors 100040003, 100040004; on failure the earlier
  // script and handler stay. `code` is what runs: the script as the interpreter reads it
  // (ECMAScript 5.1), its translation when it is written in later JavaScript (Translator).
  [[nodiscard]] errors::Error Prepare(std::string_view script, std::string_view code);
  // The same for a script the interpreter reads as it is.
  [[nodiscard]] errors::Error Prepare(std::string_view script);

  // Calls the handler with `this` undefined and the arguments converted to JavaScript
  // values; returns its value as JSON (undefined and null become null). Error 100040005.
  [[nodiscard]] errors::Result<nlohmann::json> Call(const Values& args);

  // The text of the environment's script (empty before Prepare).
  std::string Script() const;
  // True when the environment was prepared with exactly this text.
  bool HasScript(std::string_view script) const;

 public:
  struct Host;  // the heap's user data (defined in js_vm.cc)

 private:
  explicit JSvm(std::unique_ptr<Host> host);

  // Runs `fn` in a protected call under the running-time bound. Returns the error's text,
  // or nothing on success; the call's result value is popped either way.
  std::optional<std::string> Protected(duk_safe_call_function fn, void* udata);

  mutable std::mutex lock_;
  std::unique_ptr<Host> host_;  // the heap's user data; outlives the heap
  duk_context* vm_ = nullptr;   // guarded by lock_
  std::string script_;          // guarded by lock_
  bool prepared_ = false;       // guarded by lock_: a Prepare has succeeded
};

}  // namespace tavren::script
