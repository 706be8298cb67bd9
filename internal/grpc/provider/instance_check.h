// InstanceCheck: the start stream's hooks that admit only drivers whose service id names a
// stored instance of their project. The instance's group is kept in the session for the
// group reloads that follow registration and the stream's end.
#pragma once

#include <memory>

#include "internal/grpc/provider/start_hooks.h"
#include "internal/model/model/driver_instance.h"

namespace tavren::provider {

class InstanceCheck : public StartHooks {
 public:
  explicit InstanceCheck(std::shared_ptr<model::DriverInstance> instances) : instances_(std::move(instances)) {}

  // Reads instance ServiceId of project ProjectId; refuses the stream with "查询实例错误,<text>"
  // when it is not stored or the store fails. On success session.State holds the instance's
  // group id (a std::string).
  errors::Error OnConnect(const Context& ctx, StartSession& session) override;

 private:
  const std::shared_ptr<model::DriverInstance> instances_;
};

}  // namespace tavren::provider
