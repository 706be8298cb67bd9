/*
 * Provides the pieces tests use to run programs: ports, temporary folders, child processes and
 * ways to wait for them. ChildProcess forks in its constructor and afterwards knows the child only
 * by pid_, where -1 means there is none. Running() is where a child is reaped and its status
 * stored; Wait polls it, and Stop signals and then calls Wait. RunCommand is separate: it goes
 * through the shell and blocks until the command ends.
 */
#include "tests/support/process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tavren::testing {

int FreePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose an unused port, which getsockname reads back. The socket is
  // closed before returning, so another process may take the port before the caller binds it.
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    throw std::runtime_error("FreePort: bind failed");
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // mkdtemp replaces the X's in place, so the template must be a writable buffer; it then holds
  // the real folder name.
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/tavren-test-XXXXXX";
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  ::chmod(path_.c_str(), 0777);  // servers started as another user write here too
}

TempDir::~TempDir() {
  // The error_code overload reports failures without throwing, which a destructor must not do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

ChildProcess::ChildProcess(std::vector<std::string> argv, std::string log_path, std::vector<std::string> env) {
  // All arrays are built before the fork, because a child forked from a threaded process may
  // deadlock if it allocates. They point into argv and envs, so neither may change once the
  // pointers are taken.
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<std::string> envs;
  for (char** e = environ; *e != nullptr; ++e) envs.emplace_back(*e);
  for (auto& e : env) envs.push_back(e);
  std::vector<char*> envp;
  for (auto& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  // The child leads its own process group, so Stop can also reach processes it starts. If exec
  // fails, it exits with 127, as a shell would.
  if (pid_ == 0) {
    ::setpgid(0, 0);
    // The signal mask survives exec. Clearing it keeps a SIGTERM blocked in the test from staying
    // blocked in the server.
    sigset_t all;
    sigemptyset(&all);
    ::sigprocmask(SIG_SETMASK, &all, nullptr);
    int devnull = ::open("/dev/null", O_RDONLY);
    ::dup2(devnull, 0);
    if (!log_path.empty()) {
      int fd = ::open(log_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (fd >= 0) {
        ::dup2(fd, 1);
        ::dup2(fd, 2);
      }
    }
    ::execvpe(args[0], args.data(), envp.data());
    ::_exit(127);
  }
}

// The source gives up the pid, otherwise its destructor would stop the child that now belongs
// here.
ChildProcess::ChildProcess(ChildProcess&& o) noexcept : pid_(o.pid_), status_(o.status_) { o.pid_ = -1; }

ChildProcess& ChildProcess::operator=(ChildProcess&& o) noexcept {
  if (this != &o) {
    Stop();
    pid_ = o.pid_;
    status_ = o.status_;
    o.pid_ = -1;
  }
  return *this;
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Running() {
  if (pid_ <= 0) return false;
  int st = 0;
  pid_t r = ::waitpid(pid_, &st, WNOHANG);
  if (r == pid_) {
    // A child killed by SIGKILL (9) gives 137. The pid is dropped next, since the kernel may reuse
    // a reaped number and a later signal would hit a stranger.
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    pid_ = -1;
    return false;
  }
  return true;
}

void ChildProcess::Signal(int sig) {
  if (pid_ > 0) ::kill(pid_, sig);
}

int ChildProcess::Wait(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // Running is asked before the clock, so a child that has already ended gives its status even
  // with a zero timeout.
  while (Running()) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status_;
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  // Without this guard a pid_ of -1 would make kill signal every process the user may reach.
  // Below, both group and pid are signalled, because the child may not have created its group yet.
  if (pid_ <= 0) return;
  ::kill(-pid_, SIGTERM);
  ::kill(pid_, SIGTERM);
  if (Wait(grace) == -1) {
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    Wait(std::chrono::seconds(5));
  }
}

int ConnectLoopback(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
  ::close(fd);
  return -1;
}

bool Accepts(int port) {
  int fd = ConnectLoopback(port);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool WaitForPort(int port, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (Accepts(port)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool AwaitFile(const std::string& path, ChildProcess& process, std::chrono::milliseconds timeout) {
  namespace fs = std::filesystem;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Watching the folder first: a file that appears after the check below still wakes us.
  int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch >= 0) {
    const std::string dir = fs::path(path).parent_path().string();
    ::inotify_add_watch(watch, dir.empty() ? "." : dir.c_str(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  // Ends of the process wake the wait too.
  const int exited = process.pid() > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, process.pid(), 0)) : -1;
  bool found = false;
  for (;;) {
    std::error_code ec;
    // Looked at before the timeout and the process, so a file that is already there counts even if
    // the process has ended.
    if (fs::exists(path, ec)) {
      found = true;
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !process.Running()) break;
    // poll ignores negative descriptors, so a failed watch or pidfd needs no special case here.
    pollfd fds[2] = {{watch, POLLIN, 0}, {exited, POLLIN, 0}};
    // Without inotify (never seen on Linux) the wait falls back to looking every 20 ms.
    const int wait_ms = watch >= 0 ? static_cast<int>(left.count()) : 20;
    ::poll(fds, 2, std::min(wait_ms, static_cast<int>(left.count())));
    char events[4096];
    // Drains the queued events, otherwise the next poll would return at once. The descriptor is
    // non-blocking, so read fails when the queue is empty.
    while (watch >= 0 && ::read(watch, events, sizeof events) > 0) {
    }
  }
  if (watch >= 0) ::close(watch);
  if (exited >= 0) ::close(exited);
  return found;
}

int RunCommand(const std::vector<std::string>& argv, std::string* output) {
  std::string cmd;
  for (const auto& a : argv) {
    std::string quoted = "'";
    // Inside single quotes the shell treats only the quote itself specially, so it is closed,
    // escaped and reopened: it's becomes 'it'\''s'.
    for (char c : a) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    cmd += quoted + "' ";
  }
  cmd += "2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return -1;
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = ::pclose(p);
  if (output) *output = out;
  // popen starts a shell, so a program that is not found shows up as the shell's 127, not as -1.
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tavren::testing
