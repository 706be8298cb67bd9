/*
 * Converts text between UTF-8 and CESU-8. Both directions first look for input that needs no
 * change and return a plain copy of it. Otherwise they walk the bytes with one strict decoder,
 * which tells how long the sequence at a position is, and rebuild only the parts that differ.
 * Surrogate pairs are split and joined by arithmetic on code points, and the halves go through the
 * same encoder as other characters.
 */
#include "script/cesu8.h"

#include <algorithm>
#include <cstdint>

namespace tavren::script {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// One well-formed sequence at `s[i]`, surrogates (3-byte CESU-8 halves) accepted; its
// length, or 0 when the bytes start no such sequence.
std::size_t Decode(std::string_view s, std::size_t i, char32_t& cp) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const std::size_t left = s.size() - i;
  const unsigned char lead = b(0);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  // C0 and C1 could only begin overlong forms of ASCII. The length test comes before b(1), which
  // keeps the read inside the text.
  if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && Continuation(b(1))) {
    cp = (char32_t(lead & 0x1F) << 6) | (b(1) & 0x3F);
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && Continuation(b(1)) && Continuation(b(2))) {
    cp = (char32_t(lead & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return cp >= 0x800 ? 3 : 0;  // shorter forms are overlong
  }
  if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && Continuation(b(1)) && Continuation(b(2)) &&
      Continuation(b(3))) {
    cp = (char32_t(lead & 0x07) << 18) | (char32_t(b(1) & 0x3F) << 12) | (char32_t(b(2) & 0x3F) << 6) |
         (b(3) & 0x3F);
    // Rejects overlong forms after F0 and values past the last code point after F4.
    return cp >= 0x10000 && cp <= 0x10FFFF ? 4 : 0;
  }
  return 0;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool HighSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool LowSurrogate(char32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

}  // namespace

std::string ToCesu8(std::string_view utf8) {
  // Most texts hold no 4-byte sequence at all.
  if (std::none_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xF0; }))
    return std::string(utf8);
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 2);
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    std::size_t n = Decode(utf8, i, cp);
    if (n == 4) {
      // U+1F600 gives v = 0xF600: the upper ten bits are 0x3D and the lower ten 0x200, so the pair
      // is D83D DE00.
      char32_t v = cp - 0x10000;
      Append(out, 0xD800 + (v >> 10));
      Append(out, 0xDC00 + (v & 0x3FF));
      i += 4;
    } else {
      // A byte that starts no sequence gives n = 0; copying one byte keeps it and moves the loop
      // on.
      std::size_t keep = std::max<std::size_t>(n, 1);
      out.append(utf8, i, keep);
      i += keep;
    }
  }
  return out;
}

std::string FromCesu8(std::string_view cesu8) {
  if (std::all_of(cesu8.begin(), cesu8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(cesu8);
  std::string out;
  out.reserve(cesu8.size());
  for (std::size_t i = 0; i < cesu8.size();) {
    char32_t cp = 0;
    std::size_t n = Decode(cesu8, i, cp);
    if (n == 0) {
      Append(out, kReplacement);
      i += 1;
      continue;
    }
    if (HighSurrogate(cp)) {
      char32_t low = 0;
      // Decode reads its first byte unconditionally, so the end of the text is tested first.
      if (i + n < cesu8.size() && Decode(cesu8, i + n, low) == 3 && LowSurrogate(low)) {
        Append(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
        i += n + 3;
        continue;
      }
    }
    // Only the lone half's three bytes are used up, so a high surrogate right after it can still
    // begin a pair.
    if (HighSurrogate(cp) || LowSurrogate(cp)) {
      Append(out, kReplacement);
    } else {
      out.append(cesu8, i, n);
    }
    i += n;
  }
  return out;
}

}  // namespace tavren::script
