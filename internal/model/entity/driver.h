// Driver: a connected driver process as listed to users.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tavren::entity {

struct Driver {
  std::string ID;    // the driver type id
  std::string Name;  // the driver's display name
  // The advertised address of the replica holding the process; empty (and not written) when
  // the service runs without replicas.
  std::string Replica;
  friend bool operator==(const Driver&, const Driver&) = default;
};

inline void to_json(nlohmann::json& j, const Driver& d) {
  j = nlohmann::json{{"id", d.ID}, {"name", d.Name}};
  if (!d.Replica.empty()) j["replica"] = d.Replica;
}
inline void from_json(const nlohmann::json& j, Driver& d) {
  d.ID = j.value("id", std::string());
  d.Name = j.value("name", std::string());
  d.Replica = j.value("replica", std::string());
}

}  // namespace tavren::entity
