// Stored driver instances for tests that seed a database.
#pragma once

#include <string>

#include "internal/model/entity/records.h"

namespace tavren::testing {

// An instance with the fields most tests need; set the others on the result.
inline entity::DriverInstance Instance(std::string id, std::string name, std::string driver_type = "modbus",
                                       std::string run_mode = "one", std::string group = "") {
  entity::DriverInstance r;
  r.ID = std::move(id);
  r.Name = std::move(name);
  r.DriverType = std::move(driver_type);
  r.RunMode = std::move(run_mode);
  r.GroupId = std::move(group);
  return r;
}

}  // namespace tavren::testing
