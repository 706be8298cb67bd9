/*
 * Set and Get share one mutex, so an error recorded while a Get runs goes either into that answer
 * or into the next one.
 */
#include "internal/model/model/driver_error.h"

#include <iterator>
#include <utility>

namespace tavren::model {

void DriverError::Set(const std::string& service_id, driver::Error error) {
  std::lock_guard lock(Lock);
  auto& list = Errors[service_id];
  list.push_back(std::move(error));
  // Each call adds one element, so dropping one restores the bound: with keep_ at 10, the eleventh
  // error pushes out the first.
  if (list.size() > keep_) list.pop_front();
}

std::vector<driver::Error> DriverError::Get(const std::string& service_id) {
  std::lock_guard lock(Lock);
  auto it = Errors.find(service_id);
  if (it == Errors.end()) return {};
  std::vector<driver::Error> out(std::make_move_iterator(it->second.begin()), std::make_move_iterator(it->second.end()));
  Errors.erase(it);
  return out;
}

}  // namespace tavren::model
