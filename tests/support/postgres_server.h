// A PostgreSQL 15 server for tests: a fresh cluster in a temporary folder, listening on a
// free loopback port, stopped and removed on destruction. The server refuses to run as
// root, so when the tests run as root it runs as the unprivileged user `tavren-test`
// (created by scripts/install-deps.sh).
#pragma once

#include <string>
#include <vector>

#include "tests/support/process.h"

namespace tavren::testing {

// The unprivileged account database servers run as when the tests run as root.
inline constexpr const char* kServerUser = "tavren-test";

// `argv` prefixed so that it runs as kServerUser when we are root (unchanged otherwise).
std::vector<std::string> AsServerUser(std::vector<std::string> argv);
// Like AsServerUser, for a server: it also receives `signal` when the test process dies
// without stopping it (a crash, a closed output pipe), so that no server outlives its test.
std::vector<std::string> AsServer(std::vector<std::string> argv, const char* signal);
// Makes `path` owned by kServerUser when we are root. Empty on success, else the reason.
std::string GiveToServerUser(const std::string& path);

class PostgresServer {
 public:
  // Starts the server; check error() before use.
  PostgresServer();
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  // Empty when the server runs; else why it could not start (with its log).
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  // Superuser without password (trust authentication on loopback) and its database.
  std::string user() const { return "postgres"; }
  std::string database() const { return "postgres"; }

 private:
  TempDir dir_;
  int port_ = 0;
  ChildProcess process_;
  std::string error_;
};

}  // namespace tavren::testing
