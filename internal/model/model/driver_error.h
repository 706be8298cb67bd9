// DriverError: per service id, the errors to hand to the driver at its next health check.
//
// Thread safety: every operation is safe from any thread; one mutex guards the map and is
// never held together with another lock.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "driver.pb.h"

namespace tavren::model {

class DriverError {
 public:
  // Appends `error` to the list of `service_id`.
  void Set(const std::string& service_id, driver::Error error);
  // Returns the list of `service_id` and leaves it empty, so each recorded error is returned
  // by exactly one Get. An unknown id gives an empty list and stores nothing.
  std::vector<driver::Error> Get(const std::string& service_id);

 private:
  std::mutex Lock;
  std::unordered_map<std::string, std::vector<driver::Error>> Errors;  // guarded by Lock
};

}  // namespace tavren::model
