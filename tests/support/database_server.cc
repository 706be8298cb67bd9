/*
 * Starts a test database server, waits for its port and stops it on destruction. When the tests
 * run as root, files and processes are handed to kServerUser through chown and setpriv; otherwise
 * commands run as the current user. GiveFolderToServer, RunSetUp and Launch each put their reason
 * in error_ and return false, so a caller can stop at the first failure. port_ must be set before
 * Launch, which waits on it.
 */
#include "tests/support/database_server.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

namespace tavren::testing {

std::vector<std::string> AsServerUser(std::vector<std::string> argv) {
  if (::geteuid() != 0) return argv;
  std::vector<std::string> out = {"setpriv", std::string("--reuid=") + kServerUser,
                                  std::string("--regid=") + kServerUser, "--init-groups", "--"};
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

// setpriv wraps the command even without root, because the parent-death signal is needed either
// way; only the account switch depends on root.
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
  // The recursive iterator yields only what lies below path, so the folder itself needs its own
  // chown.
  if (::chown(path.c_str(), pw->pw_uid, pw->pw_gid) != 0) return "chown " + path + " failed";
  return {};
}

DatabaseServer::DatabaseServer(std::string name, int stop_signal, std::chrono::seconds stop_wait)
    : name_(std::move(name)), stop_signal_(stop_signal), stop_wait_(stop_wait) {}

DatabaseServer::~DatabaseServer() {
  if (process_.pid() > 0) {
    process_.Signal(stop_signal_);
    process_.Wait(stop_wait_);
  }
}

bool DatabaseServer::GiveFolderToServer() {
  if (auto e = GiveToServerUser(dir_.path()); !e.empty()) {
    error_ = name_ + ": " + e;
    return false;
  }
  return true;
}

bool DatabaseServer::RunSetUp(const std::string& tool, std::vector<std::string> argv) {
  std::string out;
  int rc = RunCommand(AsServerUser(std::move(argv)), &out);
  if (rc != 0) {
    error_ = name_ + ": " + tool + " failed (" + std::to_string(rc) + "): " + out;
    return false;
  }
  return true;
}

bool DatabaseServer::Launch(std::vector<std::string> argv, const std::string& log) {
  // sigabbrev_np gives the name without its SIG prefix, so SIGINT becomes INT for --pdeathsig, the
  // same signal the destructor sends.
  process_ = ChildProcess(AsServer(std::move(argv), ::sigabbrev_np(stop_signal_)), log);
  if (!WaitForPort(port_, std::chrono::seconds(60))) {
    error_ = name_ + " did not start listening on 127.0.0.1:" + std::to_string(port_) + ": " + ReadFile(log);
    return false;
  }
  return true;
}

}  // namespace tavren::testing
