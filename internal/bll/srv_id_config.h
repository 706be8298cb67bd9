// SrvIdConfig: which driver instance serves a table of a project.
//
// Written by the configuration reload for every table it assigns, read by commands, tag
// writes and batch commands to find the process that serves a table. Entries are
// overwritten by later reloads and never removed.
//
// Thread safety: every member may be called from any thread (one reader-writer lock).
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace tavren::bll {

class SrvIdConfig {
 public:
  // The routing key "<project>_<table>".
  static std::string Key(std::string_view project_id, std::string_view table_id) {
    return fmt::format("{}_{}", project_id, table_id);
  }

  void Store(const std::string& key, std::string service_id) {
    std::unique_lock lock(mu_);
    ids_[key] = std::move(service_id);
  }

  std::optional<std::string> Load(const std::string& key) const {
    std::shared_lock lock(mu_);
    auto it = ids_.find(key);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
  }

 private:
  mutable std::shared_mutex mu_;
  std::map<std::string, std::string> ids_;  // guarded by mu_
};

}  // namespace tavren::bll
