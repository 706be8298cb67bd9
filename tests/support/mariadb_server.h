// A MariaDB server for tests: a fresh data folder in a temporary folder, listening on a
// free loopback port, stopped and removed on destruction. It runs as `tavren-test` when
// the tests run as root. By default it runs without grant tables: any user name connects
// with every privilege, which is what a throw-away test server needs. With
// `Access::kChecked` it checks users and passwords; `root` connects from 127.0.0.1 without
// a password and creates the users a test needs through Execute.
#pragma once

#include <string>

#include "tests/support/database_server.h"

namespace tavren::testing {

class MariaDBServer : public DatabaseServer {
 public:
  enum class Access { kAnyUser, kChecked };

  // Starts the server; check error() before use.
  explicit MariaDBServer(Access access = Access::kAnyUser);

  std::string user() const { return "root"; }

  // Runs the SQL statements `sql` as root with the command-line client. Empty on success,
  // else the client's output.
  std::string Execute(const std::string& sql) const;
};

}  // namespace tavren::testing
