// The driver instance service: the rules of creating, changing, listing and deleting the
// configured driver instances of a project, the run states of their deployed services, and
// the look-ups by instance group that reload and debugging use.
//
// The deployed driver services are run by the platform's operation service: a deleted
// instance's service is removed there, and a list may ask for the services' run states.
//
// Thread safety: shared by every handler; all operations may run concurrently and block.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apiclient/operation.h"
#include "internal/model/entity/schemas.h"
#include "internal/model/model/driver_instance.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/sqlstore/query.h"

namespace tavren::bll {

class Driver;

class DriverInstanceBase {
 public:
  DriverInstanceBase(std::shared_ptr<model::DriverInstance> model, std::shared_ptr<apiclient::OperationClient> ops)
      : DriverInstanceModel(std::move(model)), ops_(std::move(ops)) {}

  // Validates and stores a new instance created by `user_id`; fills `s.ID` (and `s.GroupId`
  // when empty: a new instance starts a group of its own).
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project, const std::string& user_id,
                                     entity::DriverInstanceSchema& s);
  // Writes the set fields of `s` into instance `id` (`disable` and `isDriverTemplate` only
  // when `s` gives them: DisableSet, IsDriverTemplateSet); a non-empty name must be free.
  [[nodiscard]] errors::Error Update(const Context& ctx, const std::string& project, const std::string& id,
                                     entity::DriverInstanceSchema& s);
  // Writes every column of instance `id` from `s`; stores it when there is none.
  [[nodiscard]] errors::Error Replace(const Context& ctx, const std::string& project, const std::string& id,
                                      entity::DriverInstanceSchema& s);
  // The instance with its `user` fetched from the platform; 100030002 when not stored.
  [[nodiscard]] errors::Result<entity::DriverInstanceSchema> Get(const Context& ctx, const std::string& project,
                                                                 const std::string& id);
  // The instances chosen by `q`. A projection key `state` with the number 1 adds the run
  // state of each instance's deployed service ("none" when not deployed).
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstanceSchema>>> Query(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);
  // Query a page at a time (model::ListPages); the operation service is asked once.
  [[nodiscard]] errors::Result<model::ListPages<entity::DriverInstanceSchema>> QueryPages(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);
  // Deletes the instance, then its deployed service. 100030002 when not stored.
  [[nodiscard]] errors::Error Delete(const Context& ctx, const std::string& project, const std::string& id);

  // Every instance of the group (for configuration and reload); 130030027 when none.
  [[nodiscard]] errors::Result<std::vector<entity::DriverInstanceSchema>> QueryInstance(const Context& ctx,
                                                                                        const std::string& project,
                                                                                        const std::string& group);
  // The group's instances whose run mode is not "node" (for debugging); 130030027 when none.
  [[nodiscard]] errors::Result<std::vector<entity::DriverInstanceSchema>> QueryOneOrClusterInstance(
      const Context& ctx, const std::string& project, const std::string& group);

  const std::shared_ptr<model::DriverInstance> DriverInstanceModel;

 private:
  errors::Error updateOrReplace(const Context& ctx, const std::string& project, const std::string& id,
                                entity::DriverInstanceSchema& s, bool replace);
  // The operation service's list of services, once per list, as the setter of `state`
  // for each page of instances.
  using StateFiller = std::function<errors::Error(std::vector<entity::DriverInstanceSchema>&)>;
  errors::Result<StateFiller> fillStates(const Context& ctx, const std::string& project);

  const std::shared_ptr<apiclient::OperationClient> ops_;
};

// The instance service as the instance routes see it: its operations are those of the
// shared DriverInstanceBase, beside the driver operations.
struct DriverInstance {
  std::shared_ptr<DriverInstanceBase> Base;
  std::shared_ptr<Driver> DriverBll;
};

// 130030027 "未查到对应的驱动实例".
errors::Error ErrNoGroupInstance();

}  // namespace tavren::bll
