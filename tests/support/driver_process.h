// The built `driver` program started as a child process for end-to-end tests, with settings
// written to a JSON file: loopback HTTP and gRPC on ports the program picks itself (port 0,
// read back from its ports file), the given Redis, etcd, database (SQLite in the process's
// own folder when none is given), platform key pair, operation service and token key
// (tokens minted by token.h with their defaults pass). Stopped on destruction.
// Construction throws, with the program's log, when it does not start listening.
#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "service/config/settings.h"
#include "tests/support/http_client.h"
#include "tests/support/process.h"
#include "tests/support/token.h"

namespace tavren::testing {

class DriverProcess {
 public:
  struct Options {
    std::string server_name = "driver";
    std::string redis;                   // "127.0.0.1:<port>", required
    std::string etcd;                    // "127.0.0.1:<port>", required
    config::DatabaseConfig database;     // empty DBType: SQLite in the process's folder
    std::string api_ak, api_sk;          // the platform key pair
    std::string operation_host;          // "127.0.0.1:<port>" of the operation service
    std::string private_key_pem;         // signs requests to the operation service
    std::string plain_text;              // the signed text; empty: the service's default
    std::string jwt_key = kTestSigningKey;  // HS512 token key
    std::string revocation_prefix = "jwt";  // Redis key of a revoked token: prefix + token
    std::string root_user = "root";
    int log_level = 4;
    nlohmann::json extra_app;            // merged into the "app" section
    nlohmann::json extra_settings;       // merged into the whole settings ("service", ...)
  };

  explicit DriverProcess(Options options);
  // Stops the program; a sanitizer's report in its log (a leak found at exit, say) fails
  // the running test.
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  int http_port() const { return http_port_; }
  int grpc_port() const { return grpc_port_; }
  // "127.0.0.1:<grpc port>"
  std::string grpc_target() const { return "127.0.0.1:" + std::to_string(grpc_port_); }
  const Options& options() const { return options_; }
  // The program's process id.
  int pid() const { return process_.pid(); }
  // What the program wrote so far.
  std::string Log() const { return ReadFile(log_); }
  // How often `text` occurs in the log, once that is at least `count` or `timeout` has
  // passed (for lines written after a reply or by background work).
  std::size_t AwaitLog(const std::string& text, std::size_t count = 1,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

  // One HTTP request to the program.
  HttpResponse Fetch(const std::string& method, const std::string& target, const HeaderList& headers = {},
                     const std::string& body = {}) const {
    try {
      return testing::Fetch(http_port_, method, target, headers, body);
    } catch (const std::exception& e) {
      // An unanswered request: the service's log says why (a stop, a sanitizer's report).
      throw std::runtime_error(std::string(e.what()) + "\n--- the service's log\n" + Log());
    }
  }

  // SIGTERM; the exit status (-1 when it did not end within `timeout`).
  int Stop(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // SIGKILL, as a crash: the program withdraws nothing. Returns once it has ended.
  void Kill();

 private:
  Options options_;
  TempDir dir_;
  std::string log_;
  int http_port_ = 0;
  int grpc_port_ = 0;
  ChildProcess process_;  // stopped on destruction, before dir_ is removed
};

}  // namespace tavren::testing
