// The library programs run in every new script environment.
//
// Loaded once per process: each carried bundle is read and, in bytecode form, compiled once
// and dumped, so that preparing an environment only loads and runs the bytecode instead of
// parsing about 1.5 MB of JavaScript again. The source form keeps the texts and compiles
// them in every environment (for comparison in benchmarks).
//
// Thread safety: immutable after Load; share freely.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duktape.h"
#include "service/errors/errors.h"

namespace tavren::script {

// The fatal-error handler of every Duktape heap the runner creates: logs the message and
// aborts (the interpreter cannot continue after a fatal error).
void FatalHandler(void* udata, const char* msg);

class Programs {
 public:
  enum class Form { kBytecode, kSource };

  // The carried files every script environment runs, in load order: the seven libraries,
  // then the polyfills of the built-ins later JavaScript expects.
  static const std::vector<std::string>& Files();
  // The carried files of the translator's environment (Translator), in load order.
  static const std::vector<std::string>& TranslatorFiles();

  // Reads every file of Files() and compiles it in bytecode form. Fails with
  // "read <file> err,<cause>" or "compile <file> err,<cause>".
  [[nodiscard]] static errors::Result<std::shared_ptr<const Programs>> Load(Form form = Form::kBytecode);
  // The same for the given carried files.
  [[nodiscard]] static errors::Result<std::shared_ptr<const Programs>> Load(const std::vector<std::string>& files,
                                                                            Form form);

  // The process's programs in bytecode form, loaded on the first call. A failure is logged
  // and ends the process with status 1: no script can run without its libraries.
  static std::shared_ptr<const Programs> MustDefault();

  Form form() const { return form_; }

  // Runs every program in order at the top level of `ctx`. Fails with "<file>: <error>"
  // at the first program that throws.
  [[nodiscard]] errors::Error RunAll(duk_context* ctx) const;

 private:
  struct Program {
    std::string file;
    std::string code;  // dumped bytecode, or the source text
  };
  struct RunJob {
    Form form;
    const Program* program;
  };
  static duk_ret_t RunOne(duk_context* ctx, void* udata);
  Form form_ = Form::kBytecode;
  std::vector<Program> programs_;
};

}  // namespace tavren::script
