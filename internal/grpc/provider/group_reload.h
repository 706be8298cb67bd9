// GroupReload: the start stream's hooks of the started service. Besides the instance check,
// a driver whose start stream is registered gets its group's configuration, and one whose
// stream ended makes the group's tables be shared out again among the processes left.
//
// No caller waits for these reloads. Each is bounded by the reload's own deadline
// (bll::DriverDeps::ReloadTimeout, from `Service.Timeout`), counted from the start of the
// reload that serves it: a driver that never answers its push cannot hold it for ever.
#pragma once

#include <memory>

#include "internal/bll/driver.h"
#include "internal/grpc/provider/instance_check.h"

namespace tavren::provider {

class GroupReload : public InstanceCheck {
 public:
  GroupReload(std::shared_ptr<model::DriverInstance> instances, std::shared_ptr<bll::Driver> driver)
      : InstanceCheck(std::move(instances)), driver_(std::move(driver)) {}

  void OnRegistered(const StartSession& session) override;
  void OnEnd(const StartSession& session) override;

 private:
  errors::Error ReloadGroup(const StartSession& session) const;

  const std::shared_ptr<bll::Driver> driver_;
};

}  // namespace tavren::provider
