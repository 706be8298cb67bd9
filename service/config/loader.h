// Loading settings from files, the environment and etcd documents into a record.
//
// A Loader holds the settings store (a tree with lower-case keys) that both passes merge
// into; each pass then decodes the whole store into the destination record.
// Not thread safe: loading runs once, on the main thread, before anything reads the record.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/config/codec.h"
#include "service/errors/errors.h"

namespace tavren::config {

using Tree = nlohmann::json;

// One settings document: its key (a file name or an etcd key) and its bytes.
struct Document {
  std::string key;
  std::string content;
};

// Parses a document by the format after the last "." of its key's last path segment:
// "json" and "yaml" are read; other formats fail with "unsupported key: %s format: %s".
// A key without "." yields a single entry named by the key whose value is the content.
errors::Result<Tree> ParseDocument(const Document& doc);
// The documents at `path`: the file itself, or every entry of a directory that is not a
// directory and whose name does not start with ".".
errors::Result<std::vector<Document>> ReadFileDocuments(const std::string& path);
// Every environment variable as an entry; "." in a name separates nested keys. With
// `strip_underscore`, a single leading "_" is removed from each name first.
Tree EnvironmentTree(bool strip_underscore);
// Merges `src` into `dst`: sections key by key, a later value replaces an earlier one.
// Keys are lower-cased on the way, so the later source also wins over a key spelled
// with other letter case.
void MergeInto(Tree& dst, const Tree& src);
// Replaces every text "ENC(<base64>)" at any depth by its decoding.
void ReplaceEncoded(Tree& tree);
// The lenient Base64 decoding used for ENC values: whatever part decodes.
std::string DecodeBase64Lenient(const std::string& text);

class Loader {
 public:
  // The local pass: the file at `path`, then the environment.
  template <class T>
  errors::Error ScanFile(const std::string& path, T& dest) {
    auto tree = LocalTree(path);
    if (!tree) return tree.error();
    return Commit(*tree, dest, "config local");
  }

  // The remote pass: the etcd documents, then the file at `path` again, then the
  // environment with a leading "_" removed from each name.
  template <class T>
  errors::Error Scan(const std::string& path, const std::vector<Document>& remote, T& dest) {
    auto tree = RemoteTree(path, remote);
    if (!tree) return tree.error();
    return Commit(*tree, dest, "config");
  }

 private:
  errors::Result<Tree> LocalTree(const std::string& path);
  errors::Result<Tree> RemoteTree(const std::string& path, const std::vector<Document>& remote);

  template <class T>
  errors::Error Commit(Tree& tree, T& dest, const char* pass) {
    ReplaceEncoded(tree);
    MergeInto(store_, tree);
    if (auto e = Decode(store_, "", dest)) return errors::Newf("{} decode err, {}", pass, e);
    return {};
  }

  Tree store_ = Tree::object();
};

}  // namespace tavren::config
