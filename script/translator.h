// Scripts written in today's JavaScript, as the ECMAScript 5.1 the interpreter runs.
//
// A script the interpreter reads as it is (ES5, as every script was before) runs unchanged.
// Any other goes through Babel (the carried translator.js, ES2015 to ES2022 syntax: arrow
// functions, let/const, classes, template literals, destructuring, default and rest
// parameters, spread, for...of, optional chaining, `??`, class fields and so on) inside a
// Duktape heap of the translator's own. The translation keeps the script a script (nothing
// made strict) and keeps its lines. Generators and async functions are not translated: the
// interpreter then reports them as syntax errors.
//
// Each script text is translated once: results are cached by the script's digest, the least
// recently used dropped first past `capacity` (a translation is a few kilobytes and takes a
// second or more, so it outlives the environments). The translator's heap is prepared on the
// first translation and released by Sweep once it has not been used for `lifetime`.
//
// Errors: 100040003 for a script that is not JavaScript, with the translator's message and
// position ("SyntaxError: Unexpected token (line 2, column 13)"), and for a translation that
// passes its time or memory bound.
//
// Thread safety: all members may be called from any thread. Translations run one at a time
// (`heap_mu_`); the cache has a lock of its own (`mu_`), never held during a translation, and
// checking whether a script needs one waits for neither.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "script/bounds.h"
#include "script/programs.h"
#include "service/errors/errors.h"

namespace tavren::script {

struct TranslatorOptions {
  // Bound on one translation (and on the check whether the interpreter reads a script as it
  // is); zero or less: none.
  std::chrono::milliseconds timeout = std::chrono::seconds(60);
  // Bytes the translator's heap may hold (Babel included); 0: no cap.
  std::size_t memory_limit = std::size_t{512} << 20;
  // How long the translator's heap stays unused before Sweep releases it.
  std::chrono::seconds lifetime = std::chrono::seconds(300);
  // The most translations kept; the least recently used goes first.
  std::size_t capacity = 1024;
  // The clock of the heap's expiry; empty: std::chrono::steady_clock::now.
  std::function<std::chrono::steady_clock::time_point()> clock;
};

class Translator {
 public:
  explicit Translator(TranslatorOptions options = {});
  ~Translator();
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;

  // The text to run for `script`: the script itself when the interpreter reads it as it is,
  // else its ES5 translation. Error 100040003.
  [[nodiscard]] errors::Result<std::shared_ptr<const std::string>> Es5(std::string_view script);

  // Releases the heap when it has been unused for `lifetime`.
  void Sweep();

  // Translations made so far (not counting scripts that ran as they are); for tests.
  std::size_t Translations() const;
  // Whether the translator's heap is prepared; for tests.
  bool HeapReady() const;

 private:
  struct Entry {
    std::shared_ptr<const std::string> code;
    std::uint64_t used;  // use_count_ at the last use
  };
  struct Heap;

  std::chrono::steady_clock::time_point Now() const;
  // The cached text for a digest, or null (under mu_).
  std::shared_ptr<const std::string> Cached(const std::string& digest);
  // Caches `code` under the digest, dropping the least recently used entry when full.
  std::shared_ptr<const std::string> Remember(const std::string& digest, std::shared_ptr<const std::string> code);
  // Whether Duktape's compiler reads the script (in a scratch heap under the bounds).
  errors::Result<bool> ReadsAsIs(std::string_view script) const;
  // Babel's ES5 text of the script (under heap_mu_).
  errors::Result<std::shared_ptr<const std::string>> Translate(std::string_view script);
  // The translator's heap, prepared on first use (under heap_mu_).
  errors::Result<Heap*> ReadyHeap();

  const TranslatorOptions options_;

  mutable std::mutex heap_mu_;
  std::shared_ptr<const Programs> programs_;                 // guarded by heap_mu_; loaded on first use
  std::unique_ptr<Heap> heap_;                               // guarded by heap_mu_
  std::chrono::steady_clock::time_point heap_used_;          // guarded by heap_mu_
  std::size_t translations_ = 0;                             // guarded by heap_mu_

  mutable std::mutex mu_;
  std::map<std::string, Entry, std::less<>> cache_;  // by script digest; guarded by mu_
  std::uint64_t use_count_ = 0;                       // guarded by mu_
};

}  // namespace tavren::script
