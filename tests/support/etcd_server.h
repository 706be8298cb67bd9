// A real etcd server for tests: started on free loopback ports in a temporary folder and
// stopped when the object is destroyed. Construction throws with a clear message when the
// server cannot start, so a test that needs etcd fails loudly instead of skipping.
#pragma once

#include <memory>
#include <string>

#include "tests/support/process.h"

namespace tavren::testing {

class EtcdServer {
 public:
  struct Options {
    // When set, creates the user "root" with this password and enables authentication.
    std::string root_password;
  };
  EtcdServer() : EtcdServer(Options{}) {}
  explicit EtcdServer(Options options);
  ~EtcdServer();

  int port() const { return client_port_; }
  // "127.0.0.1:<port>"
  std::string endpoint() const;
  // Stops the server and starts it again on the same ports and data (tokens issued before
  // are no longer valid afterwards).
  void Restart();
  // Stops the server (the endpoint refuses connections until Restart).
  void Stop();
  // Runs etcdctl against this server (as root when authentication is enabled); returns
  // its exit status and fills `output`.
  int Ctl(const std::vector<std::string>& args, std::string* output = nullptr) const;

 private:
  void Start();
  Options options_;
  TempDir dir_;
  int client_port_ = 0;
  int peer_port_ = 0;
  bool auth_ = false;
  std::unique_ptr<ChildProcess> process_;
};

}  // namespace tavren::testing
