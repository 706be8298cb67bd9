// Database settings for tests that run on each of the three kinds of database.
#pragma once

#include <string>

#include "service/config/settings.h"
#include "tests/support/mariadb_server.h"
#include "tests/support/postgres_server.h"

namespace tavren::testing {

// Fills `cfg` for the database kind `kind` ("sqlite3", "postgres" or "mysql"): a SQLite file
// at `sqlite_path`, or the PostgreSQL or MariaDB server shared by the whole test process
// (started on first use, stopped at exit). Returns "" when the database is there, else why
// its server did not start.
inline std::string TestDatabase(const std::string& kind, const std::string& sqlite_path,
                                config::DatabaseConfig& cfg) {
  if (kind == "sqlite3") {
    cfg.DBType = "sqlite3";
    cfg.Sqlite3.Path = sqlite_path;
    return "";
  }
  if (kind == "postgres") {
    static PostgresServer server;
    cfg.DBType = "postgres";
    cfg.Postgres = {"127.0.0.1", server.port(), server.user(), "", server.database(), "disable"};
    return server.error().empty() ? "" : "PostgreSQL did not start: " + server.error();
  }
  static MariaDBServer server;
  cfg.DBType = "mysql";
  cfg.MySQL.Host = "127.0.0.1";
  cfg.MySQL.Port = server.port();
  cfg.MySQL.User = server.user();
  return server.error().empty() ? "" : "MariaDB did not start: " + server.error();
}

}  // namespace tavren::testing
