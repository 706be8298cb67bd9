// Replicas: what makes this replica one of several acting as one service, built from the
// `cluster:` settings. Without a secret nothing is built (Enabled is false): the replica
// neither forwards nor accepts forwarded calls, as a single process.
#pragma once

#include <memory>
#include <string>

#include "internal/cluster/advertised_address.h"
#include "internal/cluster/ownership.h"
#include "internal/cluster/ownership_hooks.h"
#include "internal/cluster/remote_replicas.h"
#include "internal/cluster/replica_service.h"

namespace tavren::cluster {

struct Replicas {
  std::shared_ptr<AdvertisedAddress> Address;
  std::shared_ptr<Ownership> Owners;
  std::shared_ptr<RemoteReplicas> Remote;

  // Everything but the internal service (which needs the Driver the remote side is given
  // to). `server_name`: App.ServerName, the etcd key prefix.
  static std::shared_ptr<Replicas> New(std::shared_ptr<etcd::Client> etcd, const std::string& server_name,
                                       const std::string& secret, const std::string& advertise);
};

}  // namespace tavren::cluster
