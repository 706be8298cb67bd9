// JSON text written without a document: byte for byte what nlohmann::json's dump gives, for
// the log lines and the error answers.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "service/logger/json_text.h"
#include "service/logger/logger.h"
#include "tests/support/process.h"

namespace tavren::logger {
namespace {

std::string Document(const std::string& s, bool escape_html) {
  std::string text = nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!escape_html) return text;
  std::string out;
  for (char c : text) {
    if (c == '<') out += "\\u003c";
    else if (c == '>') out += "\\u003e";
    else if (c == '&') out += "\\u0026";
    else out += c;
  }
  return out;
}

std::string Hex(const std::string& s) {
  std::string out;
  for (unsigned char c : s) out += fmt::format("{:02x} ", c);
  return out;
}

// Starts from a non-empty buffer, so a writer that overwrites the text already there instead of
// appending to it fails the comparison.
std::string Written(const std::string& s, bool escape_html) {
  std::string out = "x";
  AppendJSONString(out, s, escape_html);
  return out.substr(1);
}

TEST(JsonText, StringsMatchTheDocumentForm) {
  // The NUL is added as a std::string of its own, since a literal converted to std::string ends at
  // its first NUL. In the broken sequences the number of replacement characters has to agree as
  // well.
  const std::string cases[] = {
      "",
      "plain ascii text that is longer than sixteen bytes",
      "未找到请求路由",
      "quote \" backslash \\ slash /",
      std::string("controls \b\t\n\f\r \x01\x1f\x7f") + std::string(1, '\0') + "end",
      "<a href='x'>&amp;</a>",
      "emoji \xF0\x9F\x98\x80 and U+10FFFF \xF4\x8F\xBF\xBF",
      "broken \xC3 tail",
      "overlong \xC0\xAF and \xE0\x80\xAF",
      "surrogate \xED\xA0\x80 half",
      "above \xF4\x90\x80\x80 range",
      "truncated \xE6\x9C",
      "lone continuation \x80\xBF",
      "\xFF\xFE",
  };
  for (const auto& s : cases) {
    for (bool html : {false, true}) {
      EXPECT_EQ(Written(s, html), Document(s, html)) << s << " html=" << html;
    }
  }
}

TEST(JsonText, RandomBytesMatchTheDocumentForm) {
  // The fixed seed repeats the same inputs on every run with the same standard library.
  std::mt19937 rng(20261215);
  // Bytes biased towards the interesting ranges: controls, markup, UTF-8 lead and
  // continuation bytes.
  const std::string alphabet = std::string("\x01\x1f\"\\<>&aZ /", 12) + "\xC2\xC3\xDF\xE0\xE6\xED\xEF\xF0\xF4\xF5\xFF" +
                               "\x80\x8F\x90\x9F\xA0\xBF";
  // Both bounds are inclusive, hence size() - 1. The explicit length 12 above takes in the first
  // literal's terminating NUL after its 11 characters, so zero bytes are drawn too.
  std::uniform_int_distribution<std::size_t> len(0, 40), pick(0, alphabet.size() - 1);
  int valid = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string s;
    for (std::size_t n = len(rng); n > 0; --n) s += alphabet[pick(rng)];
    if (ValidUTF8(s)) ++valid;
    bool html = i % 2 == 0;
    // ASSERT stops at the first mismatch, so a single failing input is printed in hex.
    ASSERT_EQ(Written(s, html), Document(s, html)) << Hex(s);
  }
  EXPECT_GT(valid, 100);  // both paths were taken
}

TEST(JsonText, LogLinesMatchTheDocumentForm) {
  testing::TempDir dir;
  config::LogConfig c;
  c.Level = kInfo;
  c.Format = "json";
  c.Output = "file";
  c.OutputFile = dir / "svc.log";
  SetVersion("v1 <beta>");
  auto [cleanup, err] = NewLogger(c);
  ASSERT_FALSE(err);
  Std()
      .WithField("zeta", "last \"one\"")
      .WithField("msg", "replaced by the message")
      .WithField("Alpha", "upper case sorts first")
      .WithField("trace_id", "trace-id-1")
      .WithField("time", "replaced by the time")
      .Errorf("失败 {} \n tab\t", "<x>");
  cleanup();
  SetVersion("");

  std::string line = testing::ReadFile(dir / "svc.log");
  ASSERT_FALSE(line.empty());
  ASSERT_EQ(line.back(), '\n');
  line.pop_back();
  auto parsed = nlohmann::json::parse(line);
  // The time is copied from the line, as it can't be predicted. The library sorts object keys by
  // byte, which puts "Alpha" before "level", and since whole texts are compared, order and
  // escaping count too. The dump leaves "<beta>" unescaped, so log lines must as well.
  nlohmann::json want = {{"zeta", "last \"one\""},
                         {"Alpha", "upper case sorts first"},
                         {"trace_id", "trace-id-1"},
                         {"version", "v1 <beta>"},
                         {"time", parsed["time"]},
                         {"level", "error"},
                         {"msg", "失败 <x> \n tab\t"}};
  EXPECT_EQ(line, want.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace
}  // namespace tavren::logger
