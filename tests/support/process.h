// Helpers for tests that start real servers: free loopback ports, temporary folders and
// child processes that are stopped when the test ends.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tavren::testing {

// A loopback TCP port that was free when asked.
int FreePort();

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A child process in its own process group; stopped with SIGTERM (then SIGKILL) on
// destruction. Standard output and error go to `log_path` when given.
class ChildProcess {
 public:
  ChildProcess() = default;
  // argv[0] is looked up in PATH. `env` entries ("NAME=value") are added to the environment.
  ChildProcess(std::vector<std::string> argv, std::string log_path = {}, std::vector<std::string> env = {});
  ChildProcess(ChildProcess&& o) noexcept;
  ChildProcess& operator=(ChildProcess&& o) noexcept;
  ~ChildProcess();

  int pid() const { return pid_; }
  bool Running();
  // Sends `sig` to the child.
  void Signal(int sig);
  // Waits for the child to end; returns its exit status (128+signal when killed), or -1 on timeout.
  int Wait(std::chrono::milliseconds timeout);
  // SIGTERM, then SIGKILL after `grace`.
  void Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

 private:
  int pid_ = -1;
  int status_ = -1;
};

// A TCP connection to 127.0.0.1:port (the descriptor, to be closed by the caller), or -1
// when nothing accepts it.
int ConnectLoopback(int port);
// True when something accepts TCP connections on 127.0.0.1:port right now.
bool Accepts(int port);
// Waits until something accepts TCP connections on 127.0.0.1:port. False on timeout.
bool WaitForPort(int port, std::chrono::milliseconds timeout);
// Waits until the file `path` exists (woken by the file system, not by polling). False when
// `process` ended or `timeout` passed without it.
bool AwaitFile(const std::string& path, ChildProcess& process, std::chrono::milliseconds timeout);

// Runs a command to completion; returns its exit status and fills `output` (stdout+stderr).
int RunCommand(const std::vector<std::string>& argv, std::string* output = nullptr);

// Reads a whole file ("" when missing).
std::string ReadFile(const std::string& path);

}  // namespace tavren::testing
