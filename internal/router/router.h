// Router: the HTTP route table of the service, every route under "/driver".
#pragma once

#include <memory>
#include <string>

#include "internal/api/driver.h"
#include "internal/api/driver_instance.h"
#include "service/app/http_server.h"

namespace tavren::router {

class Router final : public app::IRouter {
 public:
  Router(std::shared_ptr<api::Driver> driver, std::shared_ptr<api::DriverInstance> instances)
      : DriverAPI(std::move(driver)), DriverInstanceAPI(std::move(instances)) {}

  // "/driver"
  std::string Prefixes() const override;
  // Adds every route (35) to `router`.
  errors::Error Register(httpx::Router& router) override;

  const std::shared_ptr<api::Driver> DriverAPI;
  const std::shared_ptr<api::DriverInstance> DriverInstanceAPI;
};

}  // namespace tavren::router
