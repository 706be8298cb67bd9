/*
 * Builds one settings tree from several layers: documents are read, parsed by the extension of
 * their key and merged in order, and environment variables go on top. A later layer overrides an
 * earlier one key by key. MergeInto lower-cases the keys, which the decoder relies on to find
 * fields. Any document that cannot be read or parsed fails the whole load, so callers get no
 * partly filled tree. ENC(...) texts stay as they are in the loaded tree until ReplaceEncoded is
 * run on it.
 */
#include "service/config/loader.h"

#include <openssl/evp.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves this declaration to the program. It must stay at global scope, since inside the
// namespace it would name a different variable.
extern char** environ;

namespace tavren::config {
namespace fs = std::filesystem;

namespace {

Tree FromYaml(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Map: {
      Tree obj = Tree::object();
      for (const auto& kv : node) obj[kv.first.as<std::string>()] = FromYaml(kv.second);
      return obj;
    }
    case YAML::NodeType::Sequence: {
      Tree arr = Tree::array();
      for (const auto& item : node) arr.push_back(FromYaml(item));
      return arr;
    }
    case YAML::NodeType::Scalar: {
      const std::string& text = node.Scalar();
      // Plain (unquoted) null spellings are null; every other scalar stays text and is
      // converted to the field's type when decoded.
      if (node.Tag() == "?" && (text == "~" || text == "null" || text == "Null" || text == "NULL")) return nullptr;
      return text;
    }
    default:
      return nullptr;
  }
}

// Keeps a dot in a directory name from being taken for the start of the extension.
std::string LastSegment(const std::string& key) {
  auto slash = key.find_last_of('/');
  return slash == std::string::npos ? key : key.substr(slash + 1);
}

}  // namespace

errors::Result<Tree> ParseDocument(const Document& doc) {
  std::string name = LastSegment(doc.key);
  auto dot = name.find_last_of('.');
  // A key without an extension is itself one setting: a document at "app/Mode" with content "x"
  // gives {"Mode": "x"}.
  if (dot == std::string::npos) {
    Tree single = Tree::object();
    single[name] = doc.content;
    return single;
  }
  std::string format = name.substr(dot + 1);
  // The extension is matched exactly, so "yml" and "JSON" are refused.
  if (format != "json" && format != "yaml") {
    return errors::Fail(errors::Newf("unsupported key: {} format: {}", doc.key, format));
  }
  Tree t;
  try {
    t = format == "json" ? Tree::parse(doc.content) : FromYaml(YAML::Load(doc.content));
  } catch (const std::exception& e) {
    return errors::Fail(errors::Newf("{}: {}", doc.key, e.what()));
  }
  // An empty YAML document parses to null and counts as no settings. Empty JSON content is a parse
  // error instead, caught above.
  if (t.is_null()) return Tree::object();
  if (!t.is_object()) return errors::Fail(errors::Newf("{}: not a map of settings", doc.key));
  return t;
}

errors::Result<std::vector<Document>> ReadFileDocuments(const std::string& path) {
  std::vector<fs::path> files;
  std::error_code ec;
  // A missing path is not a directory either, so it is tried as a single file and reported when
  // opening fails. An empty directory gives no documents and no error.
  if (fs::is_directory(path, ec)) {
    for (const auto& entry : fs::directory_iterator(path, ec)) {
      if (entry.is_directory() || entry.path().filename().string().starts_with(".")) continue;
      files.push_back(entry.path());
    }
    if (ec) return errors::Fail(errors::Newf("{}: {}", path, ec.message()));
    // Directory order is unspecified, and later files override earlier ones, so sorting makes the
    // result repeatable. The order is by text: "10.yaml" is merged before "2.yaml".
    std::sort(files.begin(), files.end());
  } else {
    files.emplace_back(path);
  }
  std::vector<Document> docs;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return errors::Fail(errors::Newf("open {}: no such file or cannot be read", file.string()));
    std::ostringstream content;
    content << in.rdbuf();
    docs.push_back({file.string(), content.str()});
  }
  return docs;
}

// Turns each variable into a path of nested keys: `JWTAuth.Expired=60` becomes {"JWTAuth":
// {"Expired": "60"}}. Values stay text and are converted when decoded; names keep their case until
// MergeInto folds it.
Tree EnvironmentTree(bool strip_underscore) {
  Tree tree = Tree::object();
  for (char** env = environ; env != nullptr && *env != nullptr; ++env) {
    std::string entry = *env;
    // Split at the first "=", so a value may itself contain "=".
    auto eq = entry.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    std::string name = entry.substr(0, eq);
    std::string value = entry.substr(eq + 1);
    // Removes one underscore only, before the split, so `_redis.Host` addresses the same setting
    // as `redis.Host`.
    if (strip_underscore && name.starts_with("_")) name.erase(0, 1);
    // Split at "."; names with empty segments cannot address a setting.
    std::vector<std::string> parts;
    std::size_t start = 0;
    bool valid = true;
    for (;;) {
      auto dot = name.find('.', start);
      std::string part = name.substr(start, dot - start);
      if (part.empty()) valid = false;
      parts.push_back(part);
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    if (!valid) continue;
    Tree* node = &tree;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      Tree& next = (*node)[parts[i]];
      // A plain value already stored under a parent name gives way to an object: with `A=1`
      // followed by `A.B=2`, only A.B survives.
      if (!next.is_object()) next = Tree::object();
      node = &next;
    }
    (*node)[parts.back()] = value;
  }
  return tree;
}

// Merges recursively. Objects are combined key by key; lists and single values replace what was
// there. `src` is expected to be an object, which ParseDocument and EnvironmentTree both ensure.
void MergeInto(Tree& dst, const Tree& src) {
  if (!dst.is_object()) dst = Tree::object();
  for (const auto& [key, value] : src.items()) {
    std::string lower = Lower(key);
    if (value.is_object()) {
      Tree& slot = dst[lower];
      if (!slot.is_object()) slot = Tree::object();
      MergeInto(slot, value);
    } else if (value.is_array()) {
      // A list replaces the earlier one whole, with no merging by position. Objects in it go
      // through MergeInto on an empty tree just to have their keys lower-cased.
      Tree arr = Tree::array();
      for (const auto& item : value) {
        if (item.is_object()) {
          Tree lowered = Tree::object();
          MergeInto(lowered, item);
          arr.push_back(std::move(lowered));
        } else {
          arr.push_back(item);
        }
      }
      dst[lower] = std::move(arr);
    } else {
      // A null overwrites too: it hides an earlier layer's value, and Decode then leaves the field
      // at what it held before.
      dst[lower] = value;
    }
  }
}

std::string DecodeBase64Lenient(const std::string& text) {
  // Decode whole four-character groups up to the first character that is not Base64;
  // a final group may carry "=" padding.
  auto is_b64 = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  };
  std::size_t valid = 0;
  while (valid < text.size() && is_b64(text[valid])) ++valid;
  std::size_t padded = valid;
  while (padded < text.size() && text[padded] == '=' && padded - valid < 2) ++padded;
  std::string input;
  std::size_t pad = 0;
  // Padding is used as given only when it completes a group of four. Otherwise it is ignored and
  // rebuilt below, so "=" missing or cut short does no harm.
  if (padded % 4 == 0 && padded > valid) {
    input = text.substr(0, padded);
    pad = padded - valid;
  } else {
    // Seven valid characters split into a group of 4 and a rest of 3, which gets one "=": 8
    // characters, 6 decoded bytes, less 1 for padding is 5. A rest of 1 is dropped because it
    // holds no whole byte.
    input = text.substr(0, valid - valid % 4);
    // A trailing partial group of 2 or 3 characters still carries whole bytes.
    std::size_t rest = valid % 4;
    if (rest >= 2) {
      input += text.substr(valid - rest, rest) + std::string(4 - rest, '=');
      pad = 4 - rest;
    }
  }
  if (input.empty()) return {};
  std::string out(input.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  if (n < 0) return {};
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}

// Walks objects and lists in place and replaces values, not keys. A decoded text is not examined
// again.
void ReplaceEncoded(Tree& tree) {
  if (tree.is_object() || tree.is_array()) {
    for (auto& item : tree) ReplaceEncoded(item);
  } else if (tree.is_string()) {
    const auto& text = tree.get_ref<const std::string&>();
    if (text.size() >= 5 && text.starts_with("ENC(") && text.ends_with(")")) {
      // Drops the 4 leading characters and the closing bracket, so "ENC()" becomes an empty text.
      // The decoded string is complete before the assignment destroys the one `text` refers to.
      tree = DecodeBase64Lenient(text.substr(4, text.size() - 5));
    }
  }
}

namespace {

// Stops at the first bad document, leaving the earlier ones in `merged`; both callers then discard
// that tree.
errors::Error AddDocuments(Tree& merged, const std::vector<Document>& docs) {
  for (const auto& doc : docs) {
    auto t = ParseDocument(doc);
    if (!t) return t.error();
    MergeInto(merged, *t);
  }
  return {};
}

}  // namespace

// Files first, then the environment with names taken as they are, leading underscore included.
errors::Result<Tree> Loader::LocalTree(const std::string& path) {
  Tree merged = Tree::object();
  auto docs = ReadFileDocuments(path);
  if (!docs) return errors::Fail(errors::Newf("config local load err, {}", docs.error()));
  if (auto e = AddDocuments(merged, *docs)) return errors::Fail(errors::Newf("config local load err, {}", e));
  MergeInto(merged, EnvironmentTree(false));
  return merged;
}

// Remote documents form the lowest layer, local files override them, and the environment overrides
// both. Unlike LocalTree, a leading underscore is stripped from variable names here.
errors::Result<Tree> Loader::RemoteTree(const std::string& path, const std::vector<Document>& remote) {
  Tree merged = Tree::object();
  if (auto e = AddDocuments(merged, remote)) return errors::Fail(errors::Newf("config load err, {}", e));
  auto docs = ReadFileDocuments(path);
  if (!docs) return errors::Fail(errors::Newf("config load err, {}", docs.error()));
  if (auto e = AddDocuments(merged, *docs)) return errors::Fail(errors::Newf("config load err, {}", e));
  MergeInto(merged, EnvironmentTree(true));
  return merged;
}

}  // namespace tavren::config
