// GroupReload: the start stream's hooks of the started service. Besides the instance check,
// a driver whose start stream is registered gets its group's configuration, and one whose
// stream ended makes the group's tables be shared out again among the processes left.
//
// No caller waits for these reloads. Each is bounded by the reload's own deadline
// (bll::DriverDeps::ReloadTimeout, from `Service.Timeout`), counted from the start of the
// reload that serves it: a driver that never answers its push cannot hold it for ever.
//
// Once Stop has been called (the service is stopping and ends every stream) no reload is
// started any more: the streams that end then would each reload their group for nothing.
// The reloads these hooks asked for run on a context that Stop ends, so one still waiting
// for its group's turn does not start, and one running is cut short without an error log.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "internal/bll/driver.h"
#include "internal/grpc/provider/instance_check.h"
#include "service/context/context.h"

namespace tavren::provider {

class GroupReload : public InstanceCheck {
 public:
  GroupReload(std::shared_ptr<model::DriverInstance> instances, std::shared_ptr<bll::Driver> driver)
      : InstanceCheck(std::move(instances)), driver_(std::move(driver)), life_(WithCancel(Context::Background())) {}

  void OnRegistered(const StartSession& session) override;
  void OnEnd(const StartSession& session) override;
  // No reload starts from now on. Thread safe.
  void Stop() {
    stopping_ = true;
    life_.second();
  }

 private:
  errors::Error ReloadGroup(const StartSession& session) const;

  const std::shared_ptr<bll::Driver> driver_;
  const std::pair<Context, CancelFunc> life_;  // the reloads' context; Stop ends it
  std::atomic<bool> stopping_{false};
};

}  // namespace tavren::provider
