/*
 * Turns the carried JavaScript bundles into a form that can be run again and again in fresh
 * interpreter heaps. Load looks up each name, compiles it in a throwaway heap and keeps the dumped
 * bytes, or keeps just the text in source form; RunAll later replays the list in a given heap.
 * Compiling and running go through duk_safe_call with a small job struct, because a JavaScript
 * error unwinds to the nearest protected call and would otherwise end in FatalHandler.
 */
#include "script/programs.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "script/packages.h"
#include "service/logger/logger.h"

namespace tavren::script {
namespace {

errors::Result<std::string_view> ReadPackage(std::string_view file) {
  for (const Package& p : Packages()) {
    if (p.name == file) return p.source;
  }
  return errors::Fail(errors::Error::New("file does not exist"));
}

// Carries input and output across the C callback; `file` and `source` are borrowed and must
// outlive the duk_safe_call.
struct CompileJob {
  const std::string* file;
  std::string_view source;
  std::string bytecode;
};

// Compiles the source as a program and dumps it. Runs inside duk_safe_call.
duk_ret_t CompileAndDump(duk_context* ctx, void* udata) {
  auto* job = static_cast<CompileJob*>(udata);
  duk_push_lstring(ctx, job->file->data(), job->file->size());
  // Takes the filename pushed above off the stack and leaves the compiled function, which the dump
  // then replaces with a buffer.
  duk_compile_lstring_filename(ctx, 0, job->source.data(), job->source.size());
  duk_dump_function(ctx);
  duk_size_t size = 0;
  const void* data = duk_get_buffer(ctx, -1, &size);
  // Copied out, since the buffer belongs to a heap that Load destroys.
  job->bytecode.assign(static_cast<const char*>(data), size);
  return 0;
}

}  // namespace

void FatalHandler(void*, const char* msg) {
  logger::Errorf("javascript interpreter fatal error: {}", msg ? msg : "");
  std::abort();
}

const std::vector<std::string>& Programs::Files() {
  static const std::vector<std::string> kFiles = {
      "packages/buffer.js", "packages/lodash.js",    "packages/crypto-js.js",  "packages/moment.js",
      "packages/xml-js.js", "packages/formulajs.js", "packages/iconv-lite.js", "packages/polyfills.js",
  };
  return kFiles;
}

const std::vector<std::string>& Programs::TranslatorFiles() {
  static const std::vector<std::string> kFiles = {"packages/polyfills.js", "packages/translator.js"};
  return kFiles;
}

errors::Result<std::shared_ptr<const Programs>> Programs::Load(Form form) { return Load(Files(), form); }

errors::Result<std::shared_ptr<const Programs>> Programs::Load(const std::vector<std::string>& files, Form form) {
  auto programs = std::make_shared<Programs>();
  programs->form_ = form;
  duk_context* ctx = nullptr;
  if (form == Form::kBytecode) {
    ctx = duk_create_heap(nullptr, nullptr, nullptr, nullptr, FatalHandler);
    if (ctx == nullptr) return errors::Fail(errors::Error::New("cannot create a javascript heap"));
  }
  errors::Error failure;
  for (const std::string& file : files) {
    auto source = ReadPackage(file);
    if (!source) {
      failure = errors::Newf("read {} err,{}", file, source.error().Text());
      // Leaves the loop instead of returning, so that the heap is still destroyed below.
      break;
    }
    if (form == Form::kSource) {
      programs->programs_.push_back({file, std::string(*source)});
      continue;
    }
    CompileJob job{&file, *source, {}};
    if (duk_safe_call(ctx, CompileAndDump, &job, 0, 1) != DUK_EXEC_SUCCESS) {
      // The error text lives in the heap, so it is formatted into `failure` before the heap goes.
      failure = errors::Newf("compile {} err,{}", file, duk_safe_to_string(ctx, -1));
      break;
    }
    duk_pop(ctx);
    programs->programs_.push_back({file, std::move(job.bytecode)});
  }
  if (ctx != nullptr) duk_destroy_heap(ctx);
  if (failure) return errors::Fail(failure);
  return programs;
}

std::shared_ptr<const Programs> Programs::MustDefault() {
  static std::once_flag once;
  static std::shared_ptr<const Programs> programs;
  std::call_once(once, [] {
    auto loaded = Load(Form::kBytecode);
    if (!loaded) {
      logger::Errorf("{}", loaded.error().Text());
      std::exit(1);
    }
    programs = std::move(*loaded);
  });
  return programs;
}

duk_ret_t Programs::RunOne(duk_context* ctx, void* udata) {
  const auto* job = static_cast<const RunJob*>(udata);
  const Program& p = *job->program;
  if (job->form == Form::kBytecode) {
    // duk_load_function expects the bytecode in a buffer on the stack and replaces it with the
    // function; it does not validate the bytes, so they must come from the same Duktape build.
    void* buf = duk_push_fixed_buffer(ctx, p.code.size());
    std::memcpy(buf, p.code.data(), p.code.size());
    duk_load_function(ctx);
  } else {
    duk_push_lstring(ctx, p.file.data(), p.file.size());
    duk_compile_lstring_filename(ctx, 0, p.code.data(), p.code.size());
  }
  // Called without a `this` value: the program's top level sees the global object.
  duk_call(ctx, 0);
  return 0;
}

// Each pass leaves the value stack as it found it. A failure stops the sequence but undoes
// nothing: globals set by earlier programs remain in the heap.
errors::Error Programs::RunAll(duk_context* ctx) const {
  for (const Program& p : programs_) {
    RunJob job{form_, &p};
    if (duk_safe_call(ctx, RunOne, &job, 0, 1) != DUK_EXEC_SUCCESS) {
      auto failure = errors::Newf("{}: {}", p.file, duk_safe_to_string(ctx, -1));
      duk_pop(ctx);
      return failure;
    }
    duk_pop(ctx);
  }
  return {};
}

}  // namespace tavren::script
