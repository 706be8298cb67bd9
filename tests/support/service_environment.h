// Everything the started service talks to, on loopback: Redis, etcd, the platform
// (platform-sim registered in that etcd, key pair "ak"/"sk") and the operation service
// (ops-sim trusting a fresh RSA key pair and only the signed text kPlainText). Construction
// throws with a clear message when one of them cannot start.
#pragma once

#include <string>

#include "tests/support/driver_process.h"
#include "tests/support/etcd_server.h"
#include "tests/support/platform_sim.h"
#include "tests/support/redis_server.h"
#include "tests/support/rsa_key.h"

namespace tavren::testing {

class ServiceEnvironment {
 public:
  static constexpr const char* kPlainText = "driverops";

  // `ops_fixture`, `platform_fixture`: the simulators' fixtures; empty: their example fixtures.
  explicit ServiceEnvironment(const std::string& ops_fixture = {}, const std::string& platform_fixture = {});

  // Settings of a driver program using this environment and a database of `db_kind`
  // ("sqlite3", "postgres", "mysql"; SQLite keeps its file in this environment's folder).
  DriverProcess::Options DriverOptions(const std::string& db_kind) const;

  TempDir dir;
  RedisServer redis;
  EtcdServer etcd;
  PlatformSim platform;
  RsaKeyPair key;
  OpsSim ops;
};

}  // namespace tavren::testing
