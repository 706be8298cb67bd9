/*
 * Fills in the settings for one database kind and, for the two server kinds, starts the server on
 * the first request. An unknown kind throws std::invalid_argument, and a server that failed to
 * start throws std::runtime_error.
 */
#include "tests/support/databases.h"

#include <stdexcept>

#include "tests/support/mariadb_server.h"
#include "tests/support/postgres_server.h"

namespace tavren::testing {
namespace {

// Each Server type gets its own static, built on the first call and destroyed at program exit. A
// failed start is kept too: later calls throw the same error again instead of retrying.
template <class Server>
Server& Started(const char* name) {
  static Server server;
  if (!server.error().empty()) {
    throw std::runtime_error(std::string(name) + " is needed by this test and did not start: " + server.error());
  }
  return server;
}

}  // namespace

const std::vector<std::string>& DatabaseKinds() {
  static const std::vector<std::string> kinds = {"sqlite3", "postgres", "mysql"};
  return kinds;
}

config::DatabaseConfig TestDatabase(const std::string& kind, const std::string& sqlite_path) {
  config::DatabaseConfig cfg;
  cfg.DBType = kind;
  cfg.MaxOpenConns = 8;
  if (kind == "sqlite3") {
    cfg.Sqlite3.Path = sqlite_path;
  } else if (kind == "postgres") {
    auto& server = Started<PostgresServer>("PostgreSQL");
    cfg.Postgres.Host = "127.0.0.1";
    cfg.Postgres.Port = server.port();
    cfg.Postgres.User = server.user();
    cfg.Postgres.DBName = server.database();
    cfg.Postgres.SSLMode = "disable";
  } else if (kind == "mysql") {
    auto& server = Started<MariaDBServer>("MariaDB");
    cfg.MySQL.Host = "127.0.0.1";
    cfg.MySQL.Port = server.port();
    cfg.MySQL.User = server.user();
  } else {
    throw std::invalid_argument("unknown database kind " + kind);
  }
  return cfg;
}

}  // namespace tavren::testing
