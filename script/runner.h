// The parameter-script runner as business code sees it.
//
// A parameter script is JavaScript whose top level defines a global function `handler`.
// The runner keeps one prepared environment per script and calls `handler` with the given
// arguments, returning its value as a plain JSON value (undefined and null become null).
//
// Errors are numbered records with HTTP status 400:
//   100040001  a global (`_state`, or one set through SetObj) cannot be set
//   100040002  a library fails while an environment is prepared
//   100040003  the script's top-level code fails (syntax error, exception, running-time bound),
//              or the script cannot be translated to the interpreter's ECMAScript 5.1
//   100040004  "脚本函数handler未找到": the script defines no global function `handler`
//   100040005  the handler throws, exceeds the running-time bound, or returns a value that
//              has no JSON form
//
// Thread safety: implementations may be called from any thread at the same time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"

namespace tavren::script {

inline constexpr int kSetObjErrorCode = 100040001;
inline constexpr int kLibraryErrorCode = 100040002;
inline constexpr int kScriptErrorCode = 100040003;
inline constexpr int kHandlerErrorCode = 100040004;
inline constexpr int kCallErrorCode = 100040005;

// 100040004 "脚本函数handler未找到".
extern const errors::Error& HandlerError;

// The runner's error `code` (one of the above) with status 400, whose message and text are
// `text`.
errors::Error NumberedError(int code, const std::string& text);

using Values = std::vector<nlohmann::json>;

class Runner {
 public:
  virtual ~Runner() = default;

  // Runs `handler` of `script` in the environment whose id is the MD5 digest of the script
  // text (32 lowercase hexadecimal characters).
  [[nodiscard]] virtual errors::Result<nlohmann::json> Run(std::string_view script, const Values& args) = 0;

  // Runs `handler` in the environment cached under `id`, preparing it with `script` when
  // it is absent, or re-running `script` in it when its text changed.
  [[nodiscard]] virtual errors::Result<nlohmann::json> RunByIdAndScript(std::string_view id, std::string_view script,
                                                                        const Values& args) = 0;
};

}  // namespace tavren::script
