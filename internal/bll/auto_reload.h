// Scheduled auto reload: an instance group whose "one" or "cluster" instance carries
// {"autoReload": {"enable": true, "cronExpression": ...}} has a job on the shared scheduler
// that reads the group's driver settings and tables again at each firing and pushes the
// configuration again only when something the drivers use has changed since the last push.
//
// Every reload of a group replaces its job (AutoReloadRunning::autoReload). The job keeps
// two baselines, the group's settings and its table list, replaced after each successful
// push, so a failed push is retried at the next firing.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "internal/bll/group_table.h"
#include "internal/model/entity/documents.h"
#include "internal/model/entity/schemas.h"
#include "service/cron/cron.h"
#include "service/errors/errors.h"

namespace tavren::bll {

class Driver;

// Whether the drivers would see a difference: `settings`, and the tags (by "id") and
// commands (by "name") with their keys and values. `driver`, `groupId` and `events` are not
// compared.
bool diffDevice(const entity::DeviceSchema& old_device, const entity::DeviceSchema& new_device);
// Whether two table lists differ for the drivers, in any order: tables by id with their
// settings, their records by id with name and settings. Tables of the same text are equal;
// others are decoded one pair at a time and compared.
bool diff(const std::vector<GroupTable>& old_tables, const std::vector<GroupTable>& new_tables);

// The scheduled reload of one instance group.
class AutoReloadRunning {
 public:
  // Replaces the group's job: removes the current one, then schedules a new one when the
  // group's "one"/"cluster" instance is enabled and asks for it. Errors: an "autoReload"
  // object or a "device" object that does not decode, an expression the scheduler refuses.
  // A failure leaves the group without a job.
  [[nodiscard]] errors::Error autoReload(Driver& driver, const std::string& project_id, const std::string& group_id,
                                         const std::vector<entity::DriverInstanceSchema>& instances,
                                         const std::vector<GroupTable>& tables);

 private:
  std::mutex lock;            // held while the job is replaced
  cron::EntryID EntryID = 0;  // guarded by lock; 0 before the first job
};

// Group id → its AutoReloadRunning. Entries are created on first use and never removed.
// Thread safety: FindOrCreate may be called from any thread.
class AutoReloadConfigMap {
 public:
  std::shared_ptr<AutoReloadRunning> FindOrCreate(const std::string& group_id);

 private:
  std::mutex mu_;
  std::unordered_map<std::string, std::shared_ptr<AutoReloadRunning>> runs_;  // guarded by mu_
};

}  // namespace tavren::bll
