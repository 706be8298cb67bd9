// Translation of numbered messages.
//
// A bundle is loaded from a folder holding one YAML file per language, named by a language
// tag ("zh.yaml", "en.yaml", "en-US.yaml"). Each file maps message ids (error codes
// written in decimal) to texts; a value may also be a map whose "other" entry is the text.
// Texts may hold placeholders "{{.Name}}" filled from the `data` object. Chinese ("zh")
// is the default language.
//
// Thread safety: a loaded Bundle is immutable and may be shared by every thread.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"

namespace tavren::i18n {

inline constexpr std::string_view kDefaultLanguage = "zh";

// True when `name` is a well-formed language tag ("zh", "en-US", "zh-Hans-CN", "en_GB").
bool IsLanguageTag(std::string_view name);
// The canonical form of a tag: '_' becomes '-', the language lower case, a two-letter region
// upper case, a four-letter script title case ("en_us" -> "en-US").
std::string CanonicalTag(std::string_view tag);

class Bundle {
 public:
  // An empty bundle: no language, every Translate answers nullopt.
  Bundle() = default;

  // Loads every regular file of `dir`; the file name without a ".yaml" ending is the language
  // tag. Fails for an unreadable folder or file, a malformed YAML file, or a file name that
  // is not a language tag (naming the file).
  [[nodiscard]] static errors::Result<Bundle> Load(const std::string& dir);

  // The languages loaded, canonical tags in sorted order.
  std::vector<std::string> Languages() const;
  bool Empty() const { return !sets_ || sets_->empty(); }
  // True when a translation set exists for `lang` (canonical comparison, no fallback).
  bool Has(std::string_view lang) const;

  // The text of message `code` in `lang`, its placeholders filled from `data`. Looks in the
  // set of `lang`, then in the set of its base language ("en" for "en-US"); nullopt when
  // neither has the message.
  std::optional<std::string> Translate(std::string_view lang, int code, const nlohmann::json& data = nullptr) const;
  // As Translate, then falls back to the default language.
  std::optional<std::string> Localize(std::string_view lang, int code, const nlohmann::json& data = nullptr) const;

  // The best available language for an Accept-Language header value ("en-US,en;q=0.9"),
  // by quality then order; a tag matches an available language with the same canonical tag
  // or the same base language. Empty when nothing matches.
  std::string MatchAcceptLanguage(std::string_view header) const;
  // The best available language for one tag (exact, then base language); empty when none.
  std::string MatchTag(std::string_view tag) const;

 private:
  using Messages = std::map<std::string, std::string, std::less<>>;
  std::shared_ptr<const std::map<std::string, Messages, std::less<>>> sets_;
};

// Fills "{{.Name}}" / "{{ .Name }}" placeholders of `text` from the members of `data`.
// Unknown names become "<no value>"; strings are inserted as they are, other values as JSON.
std::string Fill(std::string_view text, const nlohmann::json& data);

}  // namespace tavren::i18n
