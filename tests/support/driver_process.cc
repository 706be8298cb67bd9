#include "tests/support/driver_process.h"

#include <stdexcept>

#include "tests/support/driver_settings.h"

namespace tavren::testing {

DriverProcess::DriverProcess(const std::string& binary, const DriverSettings& s)
    : http_port_(FreePort()), grpc_port_(FreePort()) {
  log_path_ = dir_ / "driver.log";
  std::string app = "  swagger: " + std::string(s.swagger ? "true" : "false") + "\n" +
                    "  jwtAuth:\n    signingMethod: " + s.signing_method + "\n    signingKey: \"" + s.signing_key +
                    "\"\n    expired: " + std::to_string(s.token_lifetime) + "\n    redisPrefix: \"" +
                    s.token_prefix + "\"\n" + "  root:\n    userName: " + s.root_user + "\n";
  settings_path_ = WriteDriverSettings(dir_, s.name, s.redis, s.etcd_port, http_port_, grpc_port_,
                                       app + s.app_extra + s.extra);
  process_ = ChildProcess({binary, "--conf", settings_path_}, log_path_);
  for (int port : {http_port_, grpc_port_}) {
    if (!WaitForPort(port, std::chrono::seconds(30))) {
      throw std::runtime_error("driver did not start listening on port " + std::to_string(port) + ":\n" + Log());
    }
  }
}

}  // namespace tavren::testing
