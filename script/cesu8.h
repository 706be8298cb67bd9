// Text at the interpreter's edge. Duktape keeps strings in CESU-8: a character outside the
// basic multilingual plane is a surrogate pair, each half a 3-byte sequence. The service
// speaks UTF-8, where such a character is one 4-byte sequence. Every string that goes into
// an environment (arguments, global values) is converted one way, every string that comes
// out (results, error texts, console output) the other.
#pragma once

#include <string>
#include <string_view>

namespace tavren::script {

// UTF-8 to CESU-8: each 4-byte sequence becomes its surrogate pair. Everything else,
// malformed bytes included, is kept as it is.
std::string ToCesu8(std::string_view utf8);

// CESU-8 to UTF-8: each surrogate pair becomes its 4-byte sequence. A lone surrogate and
// any byte that starts no well-formed sequence become U+FFFD, so the result is always
// valid UTF-8.
std::string FromCesu8(std::string_view cesu8);

}  // namespace tavren::script
