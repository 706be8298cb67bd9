// GroupGuard: what keeps the replicas of the service from working on one instance group at
// once. Reloads of a group hold its lock across the replicas (within a process they already
// take turns, see GroupTurns); a group's scheduled reload job fires on one replica only, its
// leader.
//
// Thread safety: every member may be called from any thread.
#pragma once

#include <memory>

#include "internal/bll/group_key.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::bll {

class GroupGuard {
 public:
  // A hold of a group's lock; destroying it releases the lock.
  class Hold {
   public:
    virtual ~Hold() = default;
  };

  virtual ~GroupGuard() = default;

  // Waits until this replica holds the group's lock. 130010028 when `ctx` ends first. When the
  // lock cannot be had for another reason (the coordinator is unreachable) the reload goes
  // on without it: the answer is then an empty hold, and a warning is logged.
  [[nodiscard]] virtual errors::Result<std::unique_ptr<Hold>> Lock(const Context& ctx, const GroupKey& group) = 0;
  // Whether this replica runs the group's scheduled reload now: it leads the group, claiming
  // it when no replica does. False, with a warning logged, when the coordinator cannot say.
  virtual bool Leads(const Context& ctx, const GroupKey& group) = 0;
  // This replica no longer has a job for the group: another replica's job may lead it.
  virtual void Resign(const GroupKey& group) = 0;
};

}  // namespace tavren::bll
