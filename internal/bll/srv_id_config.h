// SrvIdConfig: which driver instance serves a table of a project, as this process knows it.
//
// Read by commands, tag writes and batch commands to find the process that serves a table.
// Written when a process has accepted a configuration (its push was answered with success):
// the tables routed to it by that configuration point to it from then on, and a table that
// pointed to it but is missing from that configuration loses its route. A table is therefore
// never routed to a process whose last accepted configuration lacks it; a push that fails
// changes nothing.
//
// Every route carries the version of the reload that wrote it (see SharedRoutes, the map the
// replicas share); a write never replaces a route of a newer version, and a lost route stays
// as a version without an instance, so that a late older write cannot bring it back. Routes
// read from the shared map are remembered here, so that this process can route by them while
// the shared map cannot be read.
//
// Thread safety: every member may be called from any thread (one reader-writer lock).
#pragma once

#include <algorithm>
#include <cstdint>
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
  struct Route {
    std::int64_t version = 0;
    std::string instance;  // empty: the table has lost its route

    bool operator==(const Route&) const = default;
  };

  // The routing key "<project>_<table>".
  static std::string Key(std::string_view project_id, std::string_view table_id) {
    return fmt::format("{}_{}", project_id, table_id);
  }

  // Instance `service_id` of `project_id` accepted a configuration holding `tables` in the
  // reload of `version`; the tables of `routed` (a part of `tables`) are routed to it.
  void Accept(const std::string& project_id, const std::string& service_id, const std::vector<std::string>& tables,
              const std::vector<std::string>& routed, std::int64_t version = 0) {
    const std::set<std::string_view> holds(tables.begin(), tables.end());
    std::unique_lock lock(mu_);
    seen(project_id, version);
    auto mine = routed_[{project_id, service_id}];  // a copy: set() edits the original
    for (const auto& table : mine) {
      if (!holds.contains(table)) set(project_id, table, Route{version, {}});
    }
    for (const auto& table : routed) set(project_id, table, Route{version, service_id});
  }

  // Takes `route` of the table (read from the shared map) unless this copy has a newer one.
  void Remember(const std::string& project_id, const std::string& table_id, const Route& route) {
    std::unique_lock lock(mu_);
    seen(project_id, route.version);
    set(project_id, table_id, route);
  }

  // The table's route, lost ones included; nullopt when it never had one.
  std::optional<Route> Find(const std::string& project_id, const std::string& table_id) const {
    std::shared_lock lock(mu_);
    auto it = ids_.find(Key(project_id, table_id));
    if (it == ids_.end()) return std::nullopt;
    return it->second;
  }

  // The serving instance under the routing key; nullopt when none.
  std::optional<std::string> Load(const std::string& key) const {
    std::shared_lock lock(mu_);
    auto it = ids_.find(key);
    if (it == ids_.end() || it->second.instance.empty()) return std::nullopt;
    return it->second.instance;
  }

  // The highest version of the project this process has written or read.
  std::int64_t Version(const std::string& project_id) const {
    std::shared_lock lock(mu_);
    auto it = versions_.find(project_id);
    return it == versions_.end() ? 0 : it->second;
  }

 private:
  void seen(const std::string& project_id, std::int64_t version) {
    auto& v = versions_[project_id];
    v = std::max(v, version);
  }
  // Sets the table's route unless the one held is newer.
  void set(const std::string& project_id, const std::string& table, const Route& route) {
    auto& held = ids_[Key(project_id, table)];
    if (held.version > route.version) return;
    if (!held.instance.empty()) routed_[{project_id, held.instance}].erase(table);
    held = route;
    if (!route.instance.empty()) routed_[{project_id, route.instance}].insert(table);
  }

  mutable std::shared_mutex mu_;
  std::map<std::string, Route> ids_;  // guarded by mu_: routing key → route
  // Guarded by mu_: (project, instance) → the tables routed to it, the reverse of ids_.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> routed_;
  std::map<std::string, std::int64_t> versions_;  // guarded by mu_: project → highest version
};

}  // namespace tavren::bll
