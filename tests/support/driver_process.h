// The built `driver` program as a child process, started with a settings file written from
// a few choices: Redis and etcd addresses, SQLite in a temporary folder, loopback ports,
// the token settings that tokens minted by token.h are accepted with.
//
//   testing::RedisServer redis;
//   testing::EtcdServer etcd;
//   testing::DriverProcess driver(DRIVER_BINARY, {.redis = redis.address(), .etcd_port = etcd.port()});
//   auto answer = testing::Fetch(driver.http_port(), "GET", "/driver/driver/list",
//                                {{"Authorization", "Bearer " + testing::MintToken({})}});
//
// The process is stopped (SIGTERM, then SIGKILL) when the object goes.
#pragma once

#include <string>

#include "tests/support/process.h"
#include "tests/support/token.h"

namespace tavren::testing {

struct DriverSettings {
  std::string redis;  // "host:port" of the Redis server
  int etcd_port = 0;  // etcd on 127.0.0.1
  std::string name = "driver-test";
  // jwtAuth: tokens minted with TokenSpec's defaults are accepted.
  std::string signing_key = kTestSigningKey;
  std::string signing_method = "HS512";
  std::string token_prefix = "tavren-test-token:";
  int token_lifetime = 3600;
  std::string root_user = "root";
  bool swagger = false;
  // More YAML lines for the "app:" section, each indented by two spaces.
  std::string app_extra;
  // More top-level YAML sections ("operation:", "service:").
  std::string extra;
};

class DriverProcess {
 public:
  // Writes the settings and starts `binary`; returns once the HTTP and gRPC ports accept
  // connections. Throws std::runtime_error with the program's output when it does not.
  DriverProcess(const std::string& binary, const DriverSettings& settings);
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  int http_port() const { return http_port_; }
  int grpc_port() const { return grpc_port_; }
  // "127.0.0.1:<grpc port>".
  std::string grpc_target() const { return "127.0.0.1:" + std::to_string(grpc_port_); }
  // The settings file and the program's output so far.
  const std::string& settings_path() const { return settings_path_; }
  std::string Log() const { return ReadFile(log_path_); }
  ChildProcess& process() { return process_; }

 private:
  TempDir dir_;
  int http_port_ = 0;
  int grpc_port_ = 0;
  std::string settings_path_;
  std::string log_path_;
  ChildProcess process_;
};

}  // namespace tavren::testing
