// DriverError: per service id, the errors to hand to the driver at its next health check.
//
// Only the last `keep` errors of each service id are kept: a driver that does not check its
// health while its pushes keep failing costs a bounded list, and the latest errors are the
// ones that describe its state.
//
// Thread safety: every operation is safe from any thread; one mutex guards the map and is
// never held together with another lock.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "driver.pb.h"

namespace tavren::model {

class DriverError {
 public:
  static constexpr std::size_t kKeep = 10;

  explicit DriverError(std::size_t keep = kKeep) : keep_(keep == 0 ? 1 : keep) {}

  // Appends `error` to the list of `service_id`, dropping the oldest beyond the last `keep`.
  void Set(const std::string& service_id, driver::Error error);
  // Returns the list of `service_id`, oldest first, and empties it, so each recorded error
  // is returned by at most one Get. An unknown id gives an empty list.
  std::vector<driver::Error> Get(const std::string& service_id);

 private:
  const std::size_t keep_;
  std::mutex Lock;
  std::unordered_map<std::string, std::deque<driver::Error>> Errors;  // guarded by Lock; no empty lists
};

}  // namespace tavren::model
