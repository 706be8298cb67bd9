// RemoteReplicas: the dispatcher's way to the driver processes of other replicas. Looks the
// process up in the ownership keys and calls the owner's internal service (Replica) with
// the caller's remaining time and the replica authentication.
//
// Owners are remembered once read (per project and service id), so a forward is one gRPC
// hop; a remembered owner is forgotten when it answers that it does not hold the process
// (130010012: the request reached no driver, so it is sent once more to the owner etcd names
// now) or cannot be reached.
//
// Failures of the call itself: the caller's time running out (or its cancellation) answers
// 130010028 "发送grpc请求响应超时" as a local wait does; an owner that cannot be reached or
// refuses the call answers 130010027 with the reason, so nothing counts as done that did not
// reach a driver. etcd unreachable: the request is answered as a local miss (logged).
//
// Thread safety: all operations may run concurrently; channels are made once per address.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "cluster/cluster.grpc.pb.h"
#include "internal/bll/remote_dispatch.h"
#include "internal/cluster/ownership.h"

namespace tavren::cluster {

class RemoteReplicas final : public bll::RemoteDispatch {
 public:
  RemoteReplicas(std::shared_ptr<Ownership> ownership, std::string secret)
      : ownership_(std::move(ownership)), secret_(std::move(secret)) {}

  std::optional<errors::Result<nlohmann::json>> Dispatch(const Context& ctx, model::StreamKind kind,
                                                         const std::string& project, const std::string& service_id,
                                                         const std::string& request) override;
  std::optional<errors::Result<std::string>> Schema(const Context& ctx, const std::string& project,
                                                    const std::string& driver_id) override;
  std::map<std::string, std::string> Processes(const Context& ctx, const std::string& project) override;
  std::vector<bll::ReplicaDrivers> Drivers(const Context& ctx, const std::string& project) override;
  void TellStartError(const std::string& project, const std::string& driver_id, const std::string& message) override;
  std::string Self() const override { return ownership_->Self(); }

 private:
  driver::cluster::Replica::Stub& StubFor(const std::string& address);
  // The owner of the process: remembered, or read from etcd (and remembered) when `fresh`
  // or not known. nullopt when nobody else owns it (or etcd cannot be read).
  std::optional<std::string> OwnerOf(const Context& ctx, const std::string& project, const std::string& service_id,
                                     bool fresh);
  void Forget(const std::string& project, const std::string& service_id, const std::string& replica);

  const std::shared_ptr<Ownership> ownership_;
  const std::string secret_;
  std::mutex mu_;  // guards stubs_ and owners_
  std::map<std::string, std::unique_ptr<driver::cluster::Replica::Stub>> stubs_;
  std::map<std::pair<std::string, std::string>, std::string> owners_;  // (project, service id) -> replica
};

}  // namespace tavren::cluster
