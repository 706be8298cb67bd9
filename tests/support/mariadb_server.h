// A MariaDB server for tests: a fresh data folder in a temporary folder, listening on a
// free loopback port, stopped and removed on destruction. It runs as `tavren-test` when
// the tests run as root, and without grant tables: any user name connects with every
// privilege, which is what a throw-away test server needs.
#pragma once

#include <string>

#include "tests/support/process.h"

namespace tavren::testing {

class MariaDBServer {
 public:
  MariaDBServer();
  ~MariaDBServer();
  MariaDBServer(const MariaDBServer&) = delete;
  MariaDBServer& operator=(const MariaDBServer&) = delete;

  // Empty when the server runs; else why it could not start (with its log).
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  std::string user() const { return "root"; }

 private:
  TempDir dir_;
  int port_ = 0;
  ChildProcess process_;
  std::string error_;
};

}  // namespace tavren::testing
