// GroupReload: the start stream's hooks of the started service. Besides the instance check,
// a driver whose start stream is registered gets its group's configuration, and one whose
// stream ended makes the group's tables be shared out again among the processes left.
//
// Each reload runs with a deadline (`timeout`): no caller waits for it, and a driver that
// never answers its push would otherwise hold the reload's task for ever.
//
// Once Stop has been called (the service is stopping and ends every stream) no reload is
// started any more: the streams that end then would each reload their group for nothing.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "internal/bll/driver.h"
#include "internal/grpc/provider/instance_check.h"

namespace tavren::provider {

class GroupReload : public InstanceCheck {
 public:
  GroupReload(std::shared_ptr<model::DriverInstance> instances, std::shared_ptr<bll::Driver> driver,
              std::chrono::seconds timeout)
      : InstanceCheck(std::move(instances)), driver_(std::move(driver)), timeout_(timeout) {}

  void OnRegistered(const StartSession& session) override;
  void OnEnd(const StartSession& session) override;
  // No reload starts from now on. Thread safe.
  void Stop() { stopping_ = true; }

 private:
  errors::Error ReloadGroup(const StartSession& session) const;

  const std::shared_ptr<bll::Driver> driver_;
  const std::chrono::seconds timeout_;
  std::atomic<bool> stopping_{false};
};

}  // namespace tavren::provider
