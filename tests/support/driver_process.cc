#include "tests/support/driver_process.h"

#include <fstream>
#include <stdexcept>

namespace tavren::testing {

DriverProcess::DriverProcess(const std::string& binary, const DriverSettings& s)
    : http_port_(FreePort()), grpc_port_(FreePort()) {
  settings_path_ = dir_ / "config.yaml";
  log_path_ = dir_ / "driver.log";
  std::ofstream(settings_path_)
      << "app:\n"
      << "  serverName: " << s.name << "\n"
      << "  etcdConfig: /config/" << s.name << "/\n"
      << "  swagger: " << (s.swagger ? "true" : "false") << "\n"
      << "  etcd:\n    endpoints: [\"127.0.0.1:" << s.etcd_port << "\"]\n    dialTimeout: 3\n"
      << "  log:\n    level: 4\n    output: stdout\n"
      << "  redis:\n    addrs: [\"" << s.redis << "\"]\n"
      << "  database:\n    dbType: sqlite3\n    sqlite3:\n      path: " << (dir_ / "data/driver.db") << "\n"
      << "  jwtAuth:\n    signingMethod: " << s.signing_method << "\n    signingKey: \"" << s.signing_key
      << "\"\n    expired: " << s.token_lifetime << "\n    redisPrefix: \"" << s.token_prefix << "\"\n"
      << "  root:\n    userName: " << s.root_user << "\n"
      << "  server:\n"
      << "    http:\n      host: 127.0.0.1\n      port: " << http_port_ << "\n"
      << "    grpc:\n      host: 127.0.0.1\n      port: " << grpc_port_ << "\n"
      << s.app_extra << s.extra;
  process_ = ChildProcess({binary, "--conf", settings_path_}, log_path_);
  for (int port : {http_port_, grpc_port_}) {
    if (!WaitForPort(port, std::chrono::seconds(30))) {
      throw std::runtime_error("driver did not start listening on port " + std::to_string(port) + ":\n" + Log());
    }
  }
}

}  // namespace tavren::testing
