// The unary gRPC interceptors of the application host: recovery and the error translator.
//
// Both are app::UnaryMiddleware values and may run on many calls at once.
#pragma once

#include <memory>
#include <string>

#include <google/protobuf/message.h>

#include "service/app/unary.h"
#include "service/errors/errors.h"
#include "service/i18n/bundle.h"

namespace tavren::middleware {

// Catches an exception escaping the rest of the chain: logs "[panic]: <what>" at error level
// with the field `stack`, and ends the call with INTERNAL and the internal-server error.
app::UnaryMiddleware UnaryRecovery();

// The error translator. Loads the translation files of `locale_dir` once (an unreadable
// folder or file, or a file name that is not a language tag, is an error). Per call: without
// error the reply passes unchanged; with an error the reply becomes a Response message
// (`status` false, `code`, `info` the message translated into the call's "lang" metadata,
// "zh" when absent, `detail` the error's text, empty `result`) and the call ends OK. When no
// translation set exists for the language, `code` is 400 and `info` the untranslated message.
[[nodiscard]] errors::Result<app::UnaryMiddleware> UnaryError(const std::string& locale_dir);
app::UnaryMiddleware UnaryErrorWith(std::shared_ptr<const i18n::Bundle> bundle);

// Sets the fields `status` (false), `code`, `info`, `detail` and `result` (cleared) of any
// reply message that has them, by name (driver.Response and api.Response alike). Fields the
// message lacks are skipped.
void FillErrorReply(google::protobuf::Message& reply, int code, const std::string& info, const std::string& detail);

}  // namespace tavren::middleware
