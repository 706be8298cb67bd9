// SrvIdConfig: which driver instance serves a table of a project.
//
// Read by commands, tag writes and batch commands to find the process that serves a table.
// Written only when a process has accepted a configuration (its push was answered with
// success): the tables routed to it by that configuration point to it from then on, and a
// table that pointed to it but is missing from that configuration loses its route. A table
// is therefore never routed to a process whose last accepted configuration lacks it; a push
// that fails changes nothing.
//
// Thread safety: every member may be called from any thread (one reader-writer lock).
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace tavren::bll {

class SrvIdConfig {
 public:
  // The routing key "<project>_<table>".
  static std::string Key(std::string_view project_id, std::string_view table_id) {
    return fmt::format("{}_{}", project_id, table_id);
  }

  // Instance `service_id` of `project_id` accepted a configuration holding `tables`; the
  // tables of `routed` (a part of `tables`) are routed to it.
  void Accept(const std::string& project_id, const std::string& service_id, const std::vector<std::string>& tables,
              const std::vector<std::string>& routed) {
    const std::set<std::string_view> holds(tables.begin(), tables.end());
    std::unique_lock lock(mu_);
    auto& mine = routed_[{project_id, service_id}];
    for (auto it = mine.begin(); it != mine.end();) {
      if (holds.contains(*it)) {
        ++it;
        continue;
      }
      ids_.erase(Key(project_id, *it));
      it = mine.erase(it);
    }
    for (const auto& table : routed) {
      auto& id = ids_[Key(project_id, table)];
      if (!id.empty() && id != service_id) routed_[{project_id, id}].erase(table);
      id = service_id;
      mine.insert(table);
    }
  }

  std::optional<std::string> Load(const std::string& key) const {
    std::shared_lock lock(mu_);
    auto it = ids_.find(key);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
  }

 private:
  mutable std::shared_mutex mu_;
  std::map<std::string, std::string> ids_;  // guarded by mu_: routing key → instance id
  // Guarded by mu_: (project, instance) → the tables routed to it, the reverse of ids_.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> routed_;
};

}  // namespace tavren::bll
