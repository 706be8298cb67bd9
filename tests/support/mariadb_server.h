// A MariaDB server for tests: a fresh data folder in a temporary folder, listening on a
// free loopback port, stopped and removed on destruction. It runs as `tavren-test` when
// the tests run as root, and without grant tables: any user name connects with every
// privilege, which is what a throw-away test server needs.
#pragma once

#include <string>

#include "tests/support/database_server.h"

namespace tavren::testing {

class MariaDBServer : public DatabaseServer {
 public:
  // Starts the server; check error() before use.
  MariaDBServer();

  std::string user() const { return "root"; }
};

}  // namespace tavren::testing
