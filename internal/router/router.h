// Router: the HTTP route table of the service, every route under "/driver".
#pragma once

#include <memory>
#include <string>

#include "internal/api/driver.h"
#include "internal/api/driver_event.h"
#include "internal/api/driver_instance.h"
#include "internal/api/driver_instruct.h"
#include "internal/api/driver_instruct_log.h"
#include "service/app/http_server.h"

namespace tavren::router {

class Router final : public app::IRouter {
 public:
  Router(std::shared_ptr<api::Driver> driver, std::shared_ptr<api::DriverInstance> instances,
         std::shared_ptr<api::DriverInstruct> instructs, std::shared_ptr<api::DriverInstructLog> instruct_logs,
         std::shared_ptr<api::DriverEvent> events)
      : DriverAPI(std::move(driver)),
        DriverInstanceAPI(std::move(instances)),
        DriverInstructAPI(std::move(instructs)),
        DriverInstructLogAPI(std::move(instruct_logs)),
        DriveEventAPI(std::move(events)) {}

  // "/driver"
  std::string Prefixes() const override;
  // Adds every route (the 35 of the API and the driver status route) to `router`.
  errors::Error Register(httpx::Router& router) override;

  const std::shared_ptr<api::Driver> DriverAPI;
  const std::shared_ptr<api::DriverInstance> DriverInstanceAPI;
  const std::shared_ptr<api::DriverInstruct> DriverInstructAPI;
  const std::shared_ptr<api::DriverInstructLog> DriverInstructLogAPI;
  const std::shared_ptr<api::DriverEvent> DriveEventAPI;
};

}  // namespace tavren::router
