// EtcdGroupGuard: GroupGuard on etcd, under this replica's session lease.
//
// Lock: etcd's lock service on "<prefix>reloadLock/<project>/<group>"; the hold ends with the
// lease, so a replica that dies releases its groups one lease period later at the latest.
// Leads: the key "<prefix>autoReloadLeader/<project>/<group>" holds the leading replica's id
// under its lease; a replica claims it with a transaction that creates the key only when it
// does not exist, and gives it up (Resign) with one that deletes it only while it is its own.
// When the leader dies its key goes with its lease, and the next firing of another replica's
// job claims the group.
#pragma once

#include <memory>
#include <string>

#include "internal/bll/group_guard.h"
#include "service/etcd/session.h"

namespace tavren::internal {

class EtcdGroupGuard final : public bll::GroupGuard {
 public:
  // `prefix`: the service's key prefix ("/<ServerName>/"); `replica_id`: this replica's own.
  EtcdGroupGuard(std::shared_ptr<etcd::Session> session, std::string prefix, std::string replica_id);

  errors::Result<std::unique_ptr<Hold>> Lock(const Context& ctx, const bll::GroupKey& group) override;
  bool Leads(const Context& ctx, const bll::GroupKey& group) override;
  void Resign(const bll::GroupKey& group) override;

 private:
  std::string key(const char* kind, const bll::GroupKey& group) const;

  const std::shared_ptr<etcd::Session> session_;
  const std::string prefix_;
  const std::string replica_id_;
};

}  // namespace tavren::internal
