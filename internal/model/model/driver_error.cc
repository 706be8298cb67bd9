#include "internal/model/model/driver_error.h"

namespace tavren::model {

void DriverError::Set(const std::string& service_id, driver::Error error) {
  std::lock_guard lock(Lock);
  Errors[service_id].push_back(std::move(error));
}

std::vector<driver::Error> DriverError::Get(const std::string& service_id) {
  std::lock_guard lock(Lock);
  auto it = Errors.find(service_id);
  if (it == Errors.end()) return {};
  std::vector<driver::Error> out;
  out.swap(it->second);
  return out;
}

}  // namespace tavren::model
