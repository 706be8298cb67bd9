// Writing JSON text without building a document: strings escaped exactly as nlohmann::json's
// dump(-1, ' ', false, error_handler_t::replace) escapes them, so that lines and answers
// written here are byte for byte what the document form would give.
//
// Thread safety: plain functions without state.
#pragma once

#include <string>
#include <string_view>

namespace tavren::logger {

// True when `s` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool ValidUTF8(std::string_view s);

// Appends `s` as a quoted JSON string. With `escape_html`, '<', '>' and '&' become \u003c,
// \u003e and \u0026. Invalid UTF-8 is replaced by U+FFFD as nlohmann::json does.
void AppendJSONString(std::string& out, std::string_view s, bool escape_html = false);

}  // namespace tavren::logger
