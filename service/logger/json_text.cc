#include "service/logger/json_text.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

namespace tavren::logger {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Per byte: 0 when it is written as it is, 1 when it needs an escape; 2 for the markup
// characters, escaped on request.
constexpr auto kEscape = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c <= 0x1F; ++c) t[c] = 1;
  t['"'] = 1;
  t['\\'] = 1;
  t['<'] = 2;
  t['>'] = 2;
  t['&'] = 2;
  return t;
}();

void AppendHTML(std::string& out, char c, bool escape_html) {
  if (escape_html) {
    switch (c) {
      case '<': out += "\\u003c"; return;
      case '>': out += "\\u003e"; return;
      case '&': out += "\\u0026"; return;
      default: break;
    }
  }
  out += c;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// True when some byte of `w` is zero.
constexpr bool HasZeroByte(std::uint64_t w) { return ((w - kOnes) & ~w & kHighs) != 0; }
constexpr bool HasByte(std::uint64_t w, unsigned char c) { return HasZeroByte(w ^ (kOnes * c)); }

// True when some byte of `w` needs an escape (see kEscape).
bool WordNeedsEscape(std::uint64_t w, bool escape_html) {
  bool control = ((w - kOnes * 0x20) & ~w & kHighs) != 0;  // a byte below 0x20
  if (control || HasByte(w, '"') || HasByte(w, '\\')) return true;
  return escape_html && (HasByte(w, '<') || HasByte(w, '>') || HasByte(w, '&'));
}

}  // namespace

bool ValidUTF8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      // Plain ASCII eight bytes at a time.
      std::uint64_t word;
      while (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ULL) == 0)) p += 8;
      continue;
    }
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (static_cast<std::size_t>(end - p) < n) return false;
    if (p[1] < lo || p[1] > hi) return false;
    for (std::size_t i = 2; i < n; ++i) {
      if (p[i] < 0x80 || p[i] > 0xBF) return false;
    }
    p += n;
  }
  return true;
}

void AppendJSONString(std::string& out, std::string_view s, bool escape_html) {
  if (!ValidUTF8(s)) {
    // Rare: the library's replacement of broken sequences, taken as it is.
    std::string text = nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    for (char c : text) AppendHTML(out, c, escape_html);
    return;
  }
  out += '"';
  // Runs of characters that need no escape are copied whole; eight at a time where possible.
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.size() - i >= 8) {
      std::uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      if (!WordNeedsEscape(word, escape_html)) {
        i += 8;
        continue;
      }
    }
    auto c = static_cast<unsigned char>(s[i++]);
    unsigned char kind = kEscape[c];
    if (kind == 0 || (kind == 2 && !escape_html)) continue;
    out.append(s.data() + run, i - 1 - run);
    run = i;
    switch (c) {
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '<': out += "\\u003c"; break;
      case '>': out += "\\u003e"; break;
      case '&': out += "\\u0026"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(s.data() + run, s.size() - run);
  out += '"';
}

}  // namespace tavren::logger
