/*
 * Runs etcd as a child process and drives it with etcdctl. The constructor picks the ports once;
 * Start reuses them with the same data folder, so a restarted server keeps its address and its
 * data. Start returns only when the server is healthy, and only then are the root user and
 * authentication set up. From that point auth_ makes Ctl log in as root, also for the health probe
 * of a later Restart.
 */
#include "tests/support/etcd_server.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace tavren::testing {

EtcdServer::EtcdServer(Options options) : options_(std::move(options)) {
  client_port_ = FreePort();
  // Nothing listens on the client port yet, so this draw could give the same number; the loop
  // below repeats it until the two differ.
  peer_port_ = FreePort();
  while (peer_port_ == client_port_) peer_port_ = FreePort();
  Start();
  if (!options_.root_password.empty()) {
    std::string out;
    if (Ctl({"user", "add", "root:" + options_.root_password}, &out) != 0 ||
        Ctl({"auth", "enable"}, &out) != 0) {
      throw std::runtime_error("etcd: cannot enable authentication: " + out);
    }
    // Set last: the two commands above must run without --user, as root did not exist yet.
    auth_ = true;
  }
}

EtcdServer::~EtcdServer() { Stop(); }

std::string EtcdServer::endpoint() const { return "127.0.0.1:" + std::to_string(client_port_); }

void EtcdServer::Start() {
  std::string client = "http://" + endpoint();
  std::string peer = "http://127.0.0.1:" + std::to_string(peer_port_);
  process_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"etcd", "--name", "test", "--data-dir", dir_ / "data", "--listen-client-urls", client,
                               "--advertise-client-urls", client, "--listen-peer-urls", peer,
                               "--initial-advertise-peer-urls", peer, "--initial-cluster", "test=" + peer,
                               "--log-level", "error", "--logger", "zap"},
      dir_ / "etcd.log");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    // A server that has exited cannot become healthy, so go straight to the error with its log
    // instead of waiting out the 20 seconds.
    if (!process_->Running()) break;
    std::string out;
    if (WaitForPort(client_port_, std::chrono::milliseconds(200)) && Ctl({"endpoint", "health"}, &out) == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  throw std::runtime_error("etcd did not start on " + endpoint() + " (is etcd-server installed?): " +
                           ReadFile(dir_ / "etcd.log"));
}

void EtcdServer::Stop() {
  if (process_) process_->Stop();
  process_.reset();
}

void EtcdServer::Restart() {
  Stop();
  Start();
}

int EtcdServer::Ctl(const std::vector<std::string>& args, std::string* output) const {
  std::vector<std::string> argv{"env", "ETCDCTL_API=3", "etcdctl", "--endpoints=" + endpoint(),
                                "--dial-timeout=2s"};
  if (auth_) argv.push_back("--user=root:" + options_.root_password);
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv, output);
}

}  // namespace tavren::testing
