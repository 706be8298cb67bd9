// OwnershipHooks: the start stream's hooks with the ownership keys around them. A process
// whose start stream is registered here is claimed before the wrapped hooks run (its group's
// reload); one whose start stream has ended is released first.
#pragma once

#include <memory>

#include "internal/cluster/ownership.h"
#include "internal/grpc/provider/start_hooks.h"

namespace tavren::cluster {

class OwnershipHooks final : public provider::StartHooks {
 public:
  OwnershipHooks(std::shared_ptr<provider::StartHooks> inner, std::shared_ptr<Ownership> ownership)
      : inner_(std::move(inner)), ownership_(std::move(ownership)) {}

  errors::Error OnConnect(const Context& ctx, provider::StartSession& session) override;
  void OnRegistered(const provider::StartSession& session) override;
  void OnEnd(const provider::StartSession& session) override;

 private:
  const std::shared_ptr<provider::StartHooks> inner_;
  const std::shared_ptr<Ownership> ownership_;
};

}  // namespace tavren::cluster
