// What the test database servers (PostgresServer, MariaDBServer) share: a fresh data folder
// in a temporary folder, a free loopback port, a server process that runs as an
// unprivileged user when the tests run as root, and the first error met while starting.
#pragma once

#include <chrono>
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

class DatabaseServer {
 public:
  DatabaseServer(const DatabaseServer&) = delete;
  DatabaseServer& operator=(const DatabaseServer&) = delete;

  // Empty when the server runs; else why it could not start (with its log).
  const std::string& error() const { return error_; }
  int port() const { return port_; }

 protected:
  // `name` starts the error texts ("postgres"). The server gets `stop_signal` (its fast
  // shutdown) on destruction, awaited up to `stop_wait`, and when the test process dies.
  DatabaseServer(std::string name, int stop_signal, std::chrono::seconds stop_wait);
  ~DatabaseServer();

  // Hands the temporary folder to the server user. False (error() set) when it cannot.
  bool GiveFolderToServer();
  // Runs the set-up command `argv` (named `tool` in the error) as the server user. False
  // (error() set, with its output) when it fails.
  bool RunSetUp(const std::string& tool, std::vector<std::string> argv);
  // Starts the server `argv` (listening on port_, which the caller set) as the server
  // user, its output in `log`, and waits until it listens. False (error() set, with the
  // log) when it does not.
  bool Launch(std::vector<std::string> argv, const std::string& log);

  const std::string name_;
  TempDir dir_;
  int port_ = 0;
  ChildProcess process_;
  std::string error_;

 private:
  const int stop_signal_;
  const std::chrono::seconds stop_wait_;
};

}  // namespace tavren::testing
