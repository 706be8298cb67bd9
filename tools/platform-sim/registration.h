// Registration of the simulated services in the etcd registry: one instance record per
// service name under "/microservices/<name>/<id>", all on one 15-second lease that is kept
// alive, and stored again under a new lease when keeping it alive fails.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/etcd/etcd.h"

namespace tavren::sim {

class Registration : public std::enable_shared_from_this<Registration> {
 public:
  // Held by a shared_ptr: re-registration tasks keep only a weak reference.
  Registration(std::shared_ptr<etcd::Client> etcd, std::vector<std::string> names, std::string endpoint,
               std::map<std::string, std::string> metadata);
  ~Registration();

  // Stores every instance (deadline 10 seconds) and starts keeping the lease alive.
  errors::Error Register();
  // Stops the keep-alive and revokes the lease, which deletes every key. Safe twice.
  void Deregister();

 private:
  errors::Error StoreLocked();
  void OnLost(const errors::Error& e);

  std::shared_ptr<etcd::Client> etcd_;
  std::vector<std::string> names_;
  std::vector<std::string> ids_;
  std::string endpoint_;
  std::map<std::string, std::string> metadata_;
  std::mutex mu_;
  etcd::LeaseID lease_ = 0;                    // guarded by mu_
  std::unique_ptr<etcd::KeepAlive> keepalive_;  // guarded by mu_
  bool stopped_ = false;                        // guarded by mu_
};

}  // namespace tavren::sim
