/*
 * Builds a throwaway cluster with initdb, launches postgres on a free loopback port and then polls
 * until sessions are accepted. Each step depends on the one before, so a step that fails ends the
 * constructor early.
 */
#include "tests/support/postgres_server.h"

#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace tavren::testing {

namespace {
constexpr const char* kBin = "/usr/lib/postgresql/15/bin/";
}

// Stopped with SIGINT, the server's fast shutdown.
PostgresServer::PostgresServer() : DatabaseServer("postgres", SIGINT, std::chrono::seconds(10)) {
  const std::string data = dir_ / "data";
  std::filesystem::create_directories(data);
  ::chmod(data.c_str(), 0700);
  // Has to come after the folder exists and before initdb, which must own the data folder it
  // fills.
  if (!GiveFolderToServer()) return;
  if (!RunSetUp("initdb", {std::string(kBin) + "initdb", "-D", data, "-U", "postgres", "--auth=trust", "-E", "UTF8",
                           "--no-sync", "--no-instructions"})) {
    return;
  }
  port_ = FreePort();
  const std::string log = dir_ / "postgres.log";
  // With these durability settings off, a machine crash can corrupt the cluster, which is
  // tolerable only because the folder is temporary.
  if (!Launch({std::string(kBin) + "postgres", "-D", data, "-p", std::to_string(port_), "-k", dir_.path(), "-c",
               "listen_addresses=127.0.0.1", "-c", "fsync=off", "-c", "synchronous_commit=off", "-c",
               "full_page_writes=off", "-c", "max_connections=200"},
              log)) {
    return;
  }
  // Listening precedes accepting sessions by a moment; pg_isready waits for the latter.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (RunCommand({std::string(kBin) + "pg_isready", "-h", "127.0.0.1", "-p", std::to_string(port_), "-t", "1"}) == 0)
      return;
    // A server that has exited cannot become ready, so its log is reported at once, not after 60
    // seconds.
    if (!process_.Running()) break;
  }
  error_ = "postgres does not accept sessions: " + ReadFile(log);
}

}  // namespace tavren::testing
