// DriverInstance: the handlers of /driver/driverInstance. They call the shared instance
// service (DriverInstanceBase); creating an instance also needs the caller's user id, read
// from the request's token.
#pragma once

#include <memory>

#include "internal/api/record_handlers.h"
#include "service/auth/auth.h"
#include "internal/bll/driver_instance.h"
#include "internal/model/entity/schemas.h"

namespace tavren::api {

// 130030006: a `query` parameter that does not decode.
class DriverInstance : public RecordHandlers<bll::DriverInstanceBase, entity::DriverInstanceSchema, 130030006> {
 public:
  DriverInstance(std::shared_ptr<auth::Auther> auth, std::shared_ptr<bll::DriverInstance> instances)
      : RecordHandlers(instances->Base), Auth(std::move(auth)), DriverInstanceBll(std::move(instances)) {}

  // POST: the body, then the token's user (401 without a valid token), then the service.
  void Create(httpx::Request& r) const;

  const std::shared_ptr<auth::Auther> Auth;
  const std::shared_ptr<bll::DriverInstance> DriverInstanceBll;
};

}  // namespace tavren::api
