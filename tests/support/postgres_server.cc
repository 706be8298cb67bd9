#include "tests/support/postgres_server.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace tavren::testing {

namespace {
constexpr const char* kBin = "/usr/lib/postgresql/15/bin/";
}

std::vector<std::string> AsServerUser(std::vector<std::string> argv) {
  if (::geteuid() != 0) return argv;
  std::vector<std::string> out = {"setpriv", std::string("--reuid=") + kServerUser,
                                  std::string("--regid=") + kServerUser, "--init-groups", "--"};
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

std::vector<std::string> AsServer(std::vector<std::string> argv, const char* signal) {
  std::vector<std::string> out = {"setpriv", std::string("--pdeathsig=") + signal};
  if (::geteuid() == 0) {
    out.insert(out.end(), {std::string("--reuid=") + kServerUser, std::string("--regid=") + kServerUser,
                           "--init-groups"});
  }
  out.push_back("--");
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

std::string GiveToServerUser(const std::string& path) {
  if (::geteuid() != 0) return {};
  const passwd* pw = ::getpwnam(kServerUser);
  if (pw == nullptr) {
    return std::string("user ") + kServerUser + " does not exist: run scripts/install-deps.sh as root";
  }
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (::chown(it->path().c_str(), pw->pw_uid, pw->pw_gid) != 0) return "chown " + it->path().string() + " failed";
  }
  if (::chown(path.c_str(), pw->pw_uid, pw->pw_gid) != 0) return "chown " + path + " failed";
  return {};
}

PostgresServer::PostgresServer() {
  const std::string data = dir_ / "data";
  std::filesystem::create_directories(data);
  ::chmod(data.c_str(), 0700);
  if (auto e = GiveToServerUser(dir_.path()); !e.empty()) {
    error_ = "postgres: " + e;
    return;
  }
  std::string out;
  int rc = RunCommand(AsServerUser({std::string(kBin) + "initdb", "-D", data, "-U", "postgres", "--auth=trust",
                                    "-E", "UTF8", "--no-sync", "--no-instructions"}),
                      &out);
  if (rc != 0) {
    error_ = "postgres: initdb failed (" + std::to_string(rc) + "): " + out;
    return;
  }
  port_ = FreePort();
  const std::string log = dir_ / "postgres.log";
  process_ = ChildProcess(AsServer({std::string(kBin) + "postgres", "-D", data, "-p", std::to_string(port_), "-k",
                                        dir_.path(), "-c", "listen_addresses=127.0.0.1", "-c", "fsync=off", "-c",
                                        "synchronous_commit=off", "-c", "full_page_writes=off", "-c",
                                        "max_connections=200"},
                                    "INT"),  // fast shutdown
                          log);
  if (!WaitForPort(port_, std::chrono::seconds(60))) {
    error_ = "postgres did not start listening on 127.0.0.1:" + std::to_string(port_) + ": " + ReadFile(log);
    return;
  }
  // Listening precedes accepting sessions by a moment; pg_isready waits for the latter.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (RunCommand({std::string(kBin) + "pg_isready", "-h", "127.0.0.1", "-p", std::to_string(port_), "-t", "1"}) == 0)
      return;
    if (!process_.Running()) break;
  }
  error_ = "postgres does not accept sessions: " + ReadFile(log);
}

PostgresServer::~PostgresServer() {
  if (process_.pid() > 0) {
    process_.Signal(SIGINT);  // fast shutdown
    process_.Wait(std::chrono::seconds(10));
  }
}

}  // namespace tavren::testing
