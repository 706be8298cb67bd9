// Scheduled auto reload: an instance group whose "one" or "cluster" instance carries
// {"autoReload": {"enable": true, "cronExpression": ...}} has a job on the shared scheduler
// that reads the group's driver settings and tables again at each firing and pushes the
// configuration again only when something the drivers use has changed since the last push.
//
// Every reload of a group replaces its job (Driver::autoReload). The job keeps two
// baselines, the group's settings and its table list, replaced after each successful push,
// so a failed push is retried at the next firing. A run takes the group's turn (reloads of
// the group wait for it, and it for them). A job that finds its group deleted (no instance
// left) removes itself.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "internal/bll/group_guard.h"
#include "internal/bll/group_key.h"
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

struct AutoReloadJob;

// The scheduled reload of one instance group: its job on the scheduler.
struct AutoReloadRunning {
  cron::EntryID EntryID = 0;
  const AutoReloadJob* job = nullptr;  // identifies the job, which the scheduler owns
};

// The scheduled reload jobs of the instance groups, by project and group; a group without a
// job has no entry. This is the one place where jobs are scheduled and removed. Where
// replicas share the groups (a GroupGuard), each fires only on the group's leading replica,
// and a replica whose group loses its job gives the lead up.
//
// Thread safety: every member may be called from any thread. One mutex guards the map; it
// is held while a job is removed from and added to the scheduler, never while a job runs.
class AutoReloadConfigMap {
 public:
  explicit AutoReloadConfigMap(std::shared_ptr<cron::CustomCron> cron, std::shared_ptr<GroupGuard> guard = nullptr)
      : cron_(std::move(cron)), guard_(std::move(guard)) {}

  // Removes the group's job, then schedules `job` (when given) under `expression`. An
  // expression the scheduler refuses is returned and leaves the group without a job.
  [[nodiscard]] errors::Error Replace(const GroupKey& key, const std::string& expression,
                                      std::shared_ptr<AutoReloadJob> job);
  // Removes the group's job if it still is `job`; true when it did.
  bool Remove(const GroupKey& key, const AutoReloadJob* job);

 private:
  const std::shared_ptr<cron::CustomCron> cron_;
  const std::shared_ptr<GroupGuard> guard_;
  std::mutex mu_;
  std::map<GroupKey, AutoReloadRunning> runs_;  // guarded by mu_
};

}  // namespace tavren::bll
