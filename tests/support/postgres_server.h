// A PostgreSQL 15 server for tests: a fresh cluster in a temporary folder, listening on a
// free loopback port, stopped and removed on destruction. The server refuses to run as
// root, so when the tests run as root it runs as the unprivileged user `tavren-test`
// (created by scripts/install-deps.sh).
#pragma once

#include <string>

#include "tests/support/database_server.h"

namespace tavren::testing {

class PostgresServer : public DatabaseServer {
 public:
  // Starts the server; check error() before use.
  PostgresServer();

  // Superuser without password (trust authentication on loopback) and its database.
  std::string user() const { return "postgres"; }
  std::string database() const { return "postgres"; }
};

}  // namespace tavren::testing
