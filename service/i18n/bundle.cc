/*
 * Loads a folder of YAML files into one map from canonical language tag to message id to text, and
 * answers lookups from it. Tags are brought to canonical form before they are compared, so
 * spelling variants such as "en_us" and "en-US" meet in the same set. Lookups go from the exact
 * tag to its base language, and Localize goes on to the default language. The text found passes
 * through Fill, which puts in the caller's data. After loading the map is only read, and copies of
 * a bundle share it.
 */
#include "service/i18n/bundle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <yaml-cpp/yaml.h>

namespace tavren::i18n {
namespace {

// False for an empty string, which lets IsLanguageTag reject empty subtags. The unsigned char
// parameter matters, as std::isalpha is undefined for negative values.
bool IsAlpha(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}
bool IsAlnum(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); });
}

// Always returns at least one part, and keeps empty ones: "en--US" gives "en", "" and "US".
std::vector<std::string_view> Subtags(std::string_view tag) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= tag.size(); ++i) {
    if (i == tag.size() || tag[i] == '-' || tag[i] == '_') {
      parts.push_back(tag.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Expects a canonical tag, since it looks for '-' only. "zh-Hans-CN" gives "zh"; a tag without '-'
// comes back whole.
std::string Base(std::string_view canonical) {
  auto dash = canonical.find('-');
  return std::string(canonical.substr(0, dash));
}

}  // namespace

bool IsLanguageTag(std::string_view name) {
  if (name.empty()) return false;
  auto parts = Subtags(name);
  // Primary language: 2-3 letters (ISO 639), or private use "x-...".
  const auto& lang = parts[0];
  if (!IsAlpha(lang) || lang.size() < 2 || lang.size() > 3) {
    // "x-abc" passes, while "x" alone does not.
    if (Lower(lang) != "x" || parts.size() < 2) return false;
  }
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (!IsAlnum(parts[i]) || parts[i].size() > 8) return false;
  }
  return true;
}

// Does not validate. Case follows from the length of a part, so "zh_hans_cn" becomes "zh-Hans-CN",
// and the digits in "es-419" stay as they are.
std::string CanonicalTag(std::string_view tag) {
  auto parts = Subtags(tag);
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string part = Lower(parts[i]);
    // The first part is left out of the case rules, or the language "zh" would be taken for a
    // region and become "ZH".
    if (i > 0) {
      out += '-';
      if (part.size() == 2 && IsAlpha(part)) {
        for (auto& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      } else if (part.size() == 4 && IsAlpha(part)) {
        part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
      }
    }
    out += part;
  }
  return out;
}

// One bad file fails the whole load, so a caller never gets a partly filled bundle.
errors::Result<Bundle> Bundle::Load(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto it = fs::directory_iterator(dir, ec);
  if (ec) return errors::Fail(errors::Newf("read locale folder {}: {}", dir, ec.message()));
  auto sets = std::make_shared<std::map<std::string, Messages, std::less<>>>();
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return errors::Fail(errors::Newf("read locale folder {}: {}", dir, ec.message()));
    if (it->is_directory(ec)) continue;
    std::string name = it->path().filename().string();
    std::string tag = name;
    // Other endings stay in the name and fail the check below, as '.' is not allowed in a tag.
    if (tag.ends_with(".yaml")) tag.resize(tag.size() - 5);
    if (!IsLanguageTag(tag)) {
      return errors::Fail(errors::Newf("language: tag is not well-formed: {:?} (locale file {})", tag,
                                       it->path().string()));
    }
    // Files whose tags have the same canonical form share one set.
    Messages& set = (*sets)[CanonicalTag(tag)];
    // yaml-cpp reports syntax and conversion errors by throwing; they become error results that
    // name the file.
    try {
      YAML::Node root = YAML::LoadFile(it->path().string());
      if (root.IsMap()) {
        for (const auto& kv : root) {
          std::string id = kv.first.as<std::string>();
          const YAML::Node& v = kv.second;
          // A map entry prefers "other" over "translation". An entry of any other shape is skipped
          // without an error.
          if (v.IsScalar()) {
            set[id] = v.as<std::string>();
          } else if (v.IsMap() && v["other"] && v["other"].IsScalar()) {
            set[id] = v["other"].as<std::string>();
          } else if (v.IsMap() && v["translation"] && v["translation"].IsScalar()) {
            set[id] = v["translation"].as<std::string>();
          }
        }
      } else if (!root.IsNull()) {
        return errors::Fail(errors::Newf("locale file {}: not a map of message ids to texts", it->path().string()));
      }
    } catch (const std::exception& ex) {
      return errors::Fail(errors::Newf("locale file {}: {}", it->path().string(), ex.what()));
    }
  }
  Bundle b;
  // From here on the map is reachable only as const, which is what makes sharing it between
  // threads possible.
  b.sets_ = std::move(sets);
  return b;
}

std::vector<std::string> Bundle::Languages() const {
  std::vector<std::string> out;
  if (sets_) {
    for (const auto& [tag, _] : *sets_) out.push_back(tag);
  }
  return out;
}

bool Bundle::Has(std::string_view lang) const {
  return sets_ && !lang.empty() && sets_->contains(CanonicalTag(lang));
}

// Tries the exact tag, then the base language, then a relative with the same base.
std::string Bundle::MatchTag(std::string_view tag) const {
  if (!sets_ || tag.empty() || !IsLanguageTag(tag)) return {};
  std::string canonical = CanonicalTag(tag);
  if (sets_->contains(canonical)) return canonical;
  std::string base = Base(canonical);
  if (sets_->contains(base)) return base;
  // The map is sorted, so the first relative in tag order wins: "en-AU" gets "en-GB" when "en-GB"
  // and "en-US" are loaded.
  for (const auto& [have, _] : *sets_) {
    if (Base(have) == base) return have;
  }
  return {};
}

std::optional<std::string> Bundle::Translate(std::string_view lang, int code, const nlohmann::json& data) const {
  if (!sets_ || lang.empty() || !IsLanguageTag(lang)) return std::nullopt;
  // Ids are compared as text, so a key in the file must be plain decimal without leading zeros.
  std::string id = std::to_string(code);
  std::string canonical = CanonicalTag(lang);
  // A missing set and a missing message both lead on to the base language, so "en-US" may hold
  // only the texts that differ from "en". Unlike MatchTag, this does not look at other regions.
  for (const std::string& tag : {canonical, Base(canonical)}) {
    auto set = sets_->find(tag);
    if (set == sets_->end()) continue;
    auto msg = set->second.find(id);
    if (msg != set->second.end()) return Fill(msg->second, data);
  }
  return std::nullopt;
}

std::optional<std::string> Bundle::Localize(std::string_view lang, int code, const nlohmann::json& data) const {
  if (auto t = Translate(lang, code, data)) return t;
  if (auto t = Translate(kDefaultLanguage, code, data)) return t;
  // A default set named with a region ("zh-CN").
  std::string fallback = MatchTag(kDefaultLanguage);
  if (!fallback.empty()) return Translate(fallback, code, data);
  return std::nullopt;
}

// For "en;q=0.8, zh-CN" the missing quality counts as 1, so zh-CN is tried before en.
std::string Bundle::MatchAcceptLanguage(std::string_view header) const {
  struct Choice {
    double q;
    std::size_t order;
    std::string tag;
  };
  std::vector<Choice> choices;
  std::size_t order = 0;
  std::size_t start = 0;
  while (start <= header.size()) {
    auto comma = header.find(',', start);
    if (comma == std::string_view::npos) comma = header.size();
    std::string_view item = header.substr(start, comma - start);
    start = comma + 1;
    auto semi = item.find(';');
    std::string_view tag = item.substr(0, semi);
    while (!tag.empty() && std::isspace(static_cast<unsigned char>(tag.front()))) tag.remove_prefix(1);
    while (!tag.empty() && std::isspace(static_cast<unsigned char>(tag.back()))) tag.remove_suffix(1);
    double q = 1.0;
    if (semi != std::string_view::npos) {
      std::string params(item.substr(semi + 1));
      auto qpos = params.find("q=");
      if (qpos != std::string::npos) {
        try {
          q = std::stod(params.substr(qpos + 2));
        } catch (const std::exception&) {
          // An unreadable quality counts as 0, which drops the entry below.
          q = 0;
        }
      }
    }
    // Quality 0 means "not acceptable" in HTTP, so such a tag is never tried.
    if (!tag.empty() && q > 0) choices.push_back({q, order++, std::string(tag)});
    if (comma == header.size()) break;
  }
  // The sort must be stable: entries of equal quality keep their order in the header.
  std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.q > b.q; });
  for (const auto& c : choices) {
    // The wildcard names no language, so it selects nothing here.
    if (c.tag == "*") continue;
    std::string m = MatchTag(c.tag);
    if (!m.empty()) return m;
  }
  return {};
}

std::string Fill(std::string_view text, const nlohmann::json& data) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    auto open = text.find("{{", pos);
    if (open == std::string_view::npos) break;
    auto close = text.find("}}", open + 2);
    // A "{{" that is never closed is no placeholder; the final append copies it as it stands.
    if (close == std::string_view::npos) break;
    std::string_view inner = text.substr(open + 2, close - open - 2);
    while (!inner.empty() && std::isspace(static_cast<unsigned char>(inner.front()))) inner.remove_prefix(1);
    while (!inner.empty() && std::isspace(static_cast<unsigned char>(inner.back()))) inner.remove_suffix(1);
    out.append(text.substr(pos, open - pos));
    // Only names with a leading dot are placeholders; other text in braces is copied with its
    // braces.
    if (inner.starts_with('.')) {
      std::string key(inner.substr(1));
      // The rest is one member name, so ".a.b" looks for a member "a.b" and not for a nested one.
      // With the default null data each placeholder gives "<no value>".
      if (data.is_object() && data.contains(key)) {
        const auto& v = data[key];
        // The replace handler puts a substitute character in place of invalid UTF-8, where dump
        // would otherwise throw.
        out += v.is_string() ? v.get<std::string>() : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      } else {
        out += "<no value>";
      }
    } else {
      out.append(text.substr(open, close + 2 - open));
    }
    // Continues after the placeholder in `text`, so braces inside an inserted value are not
    // expanded again. In "Hi {{.Name}}!" open is 3, close is 10 and the scan goes on at 12.
    pos = close + 2;
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace tavren::i18n
