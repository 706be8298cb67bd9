// Several started `driver` programs (replicas) acting as one service: the same settings, one
// Redis, one etcd, one platform simulator, one operation service and one database
// (PostgreSQL by default, shared by the whole test process). Each replica has its own folder,
// log and ports. Construction throws, with the log, when a replica does not start.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/driver_process.h"
#include "tests/support/service_environment.h"

namespace tavren::testing {

class Replicas {
 public:
  struct Options {
    std::size_t count = 2;
    std::string database = "postgres";  // "postgres" or "mysql" (SQLite is one process's own)
    nlohmann::json extra_app;           // merged into every replica's "app" section
    nlohmann::json extra_settings;      // merged into every replica's whole settings
  };

  explicit Replicas(Options options);

  std::size_t size() const { return replicas_.size(); }
  DriverProcess& operator[](std::size_t i) { return *replicas_.at(i); }
  // The settings every replica starts with.
  const DriverProcess::Options& options() const { return options_; }

  // Ends replica `i` with SIGKILL (a crash: it withdraws nothing).
  void Kill(std::size_t i);
  // Starts replica `i` again (after Kill or Stop) with the same settings, on new ports.
  DriverProcess& Restart(std::size_t i);

  ServiceEnvironment env;

 private:
  DriverProcess::Options options_;
  std::vector<std::unique_ptr<DriverProcess>> replicas_;
};

}  // namespace tavren::testing
