// SharedRoutes: the routing map (which driver instance serves which table) every replica
// routes by, one Redis hash per project.
//
// The hash "<prefix><project>" ("<ServerName>:srvIdConfig:<project>") has a field per table,
// "<version>:<instance id>" ("<version>:" once the table has lost its route), and the field
// "_version", the project's counter. Each reload takes the next version (NextVersion) before
// it pushes; every acceptance of a configuration in that reload writes its routes with that
// version (Accept), in one Lua script that applies SrvIdConfig's rule (routed tables point to
// the instance, tables that pointed to it but are missing from its configuration lose their
// route) to each table whose stored version is not newer. So a reload that runs late (two
// reloads of a group interleaved while etcd's lock could not be had) never overwrites the
// routes of a newer one, and every replica reads the same map.
//
// Thread safety: every member may be called from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "internal/bll/srv_id_config.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/redisdb/redisdb.h"

namespace tavren::bll {

class SharedRoutes {
 public:
  SharedRoutes(std::shared_ptr<redisdb::Client> redis, std::string prefix);

  // The Redis key of a project's map.
  std::string Key(const std::string& project_id) const;
  // The next version of the project's map, above `floor` (the highest this replica has
  // used or seen, so that versions it made up while Redis was unreachable stay older).
  [[nodiscard]] errors::Result<std::int64_t> NextVersion(const Context& ctx, const std::string& project_id,
                                                         std::int64_t floor);
  // Instance `service_id` accepted a configuration holding `tables` in the reload of
  // `version`; the tables of `routed` are routed to it (see SrvIdConfig::Accept).
  [[nodiscard]] errors::Error Accept(const Context& ctx, const std::string& project_id,
                                     const std::string& service_id, const std::vector<std::string>& tables,
                                     const std::vector<std::string>& routed, std::int64_t version);
  // The table's route as stored (nullopt: never routed); Redis's error when it cannot be read.
  [[nodiscard]] errors::Result<std::optional<SrvIdConfig::Route>> Load(const Context& ctx,
                                                                       const std::string& project_id,
                                                                       const std::string& table_id);

 private:
  const std::shared_ptr<redisdb::Client> redis_;
  const std::string prefix_;
};

}  // namespace tavren::bll
