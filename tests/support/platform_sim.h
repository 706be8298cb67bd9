// The simulators of the platform's outside services for tests.
//
// The platform simulator (tools/platform-sim): started as a child process on a loopback
// port it picks itself (port 0, read from its "serving" line), registered in the given
// etcd, stopped (and deregistered) on destruction.
// Construction throws with a clear message when the simulator cannot start, so a test that
// needs it fails loudly instead of skipping.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/process.h"

namespace tavren::testing {

class PlatformSim {
 public:
  struct Options {
    std::string etcd_endpoint;   // "127.0.0.1:<port>", required
    std::string fixture_path;    // empty: tools/platform-sim/example-fixture.json
    std::string ak, sk;          // required key pair of token requests; empty: any
    int token_lifetime = 0;      // seconds; 0: the simulator's default
    std::map<std::string, std::string> metadata;  // registry metadata of the instances
  };
  explicit PlatformSim(Options options);
  PlatformSim(const PlatformSim&) = delete;
  PlatformSim& operator=(const PlatformSim&) = delete;

  int port() const { return port_; }
  // "127.0.0.1:<port>"
  std::string address() const;

  // The recorded calls (JSON array of {"seq", "method", "metadata", "request"}), only those of
  // `method` ("/core.TableSchemaService/Get") when given. Throws when the simulator does not answer.
  nlohmann::json Calls(const std::string& method = {}) const;
  // The flows started through the flow engine (JSON array of {"seq", "project", "flow",
  // "config", "element", "variables", "startTimestamp", "job"}), only those of `project`
  // when given. Throws when the simulator does not answer.
  nlohmann::json Starts(const std::string& project = {}) const;
  // Forgets the recorded calls and flow starts.
  void ResetCalls() const;
  // Calls of `method` wait in the simulator, once recorded, until Release(method) (a slow
  // platform); Release lets the waiting calls go on.
  void Hold(const std::string& method) const;
  void Release(const std::string& method) const;
  // The calls of `method` held now, once there are `count` or `timeout` (at most 9 s) has passed.
  int AwaitHeld(const std::string& method, int count,
                std::chrono::milliseconds timeout = std::chrono::seconds(8)) const;
  // Stops the simulator (SIGTERM: it withdraws its registration first).
  void Stop();

  // The example fixture shipped with the simulator.
  static std::string ExampleFixture();

 private:
  Options options_;
  TempDir dir_;
  int port_ = 0;
  ChildProcess process_;  // stopped on destruction, before dir_ is removed
};

// The operation service simulator (tools/ops-sim) for tests: started on a loopback port it
// picks itself (port 0), stopped on destruction; throws when it cannot start.
class OpsSim {
 public:
  struct Options {
    std::string public_key_path;  // PEM, required
    std::string fixture_path;     // empty: tools/ops-sim/example-fixture.json
    std::string plain_text;       // the only signed text accepted; empty: any
  };
  explicit OpsSim(Options options);
  OpsSim(const OpsSim&) = delete;
  OpsSim& operator=(const OpsSim&) = delete;

  int port() const { return port_; }
  // "127.0.0.1:<port>", the operation service's host for the service's settings.
  std::string host() const;
  // The recorded requests (JSON array of {"seq", "method", "request"}: "GET /api/backend/service",
  // request {"path", "query", "signed", "body"?}). Throws when the simulator does not answer.
  nlohmann::json Calls() const;
  void ResetCalls() const;
  static std::string ExampleFixture();

 private:
  Options options_;
  TempDir dir_;
  int port_ = 0;
  ChildProcess process_;  // stopped on destruction, before dir_ is removed
};

}  // namespace tavren::testing
