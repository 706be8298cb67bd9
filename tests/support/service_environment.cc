/*
 * Starts the backends a driver program needs and turns them into its settings. Construction feeds
 * each simulator from parts built before it, and DriverOptions then reads addresses and the key
 * from the running parts.
 */
#include "tests/support/service_environment.h"

#include <stdexcept>

#include "tests/support/test_database.h"

namespace tavren::testing {

namespace {

PlatformSim::Options PlatformOptions(const std::string& etcd_endpoint, const std::string& fixture) {
  PlatformSim::Options o;
  o.etcd_endpoint = etcd_endpoint;
  o.fixture_path = fixture;
  o.ak = "ak";
  o.sk = "sk";
  return o;
}

OpsSim::Options OpsOptions(const RsaKeyPair& key, const std::string& fixture) {
  OpsSim::Options o;
  o.public_key_path = key.public_pem_path;
  o.fixture_path = fixture;
  o.plain_text = ServiceEnvironment::kPlainText;
  return o;
}

}  // namespace

// Members are built in the header's declaration order, whatever the order here: etcd must precede
// platform, dir must precede key, and key must precede ops.
ServiceEnvironment::ServiceEnvironment(const std::string& ops_fixture, const std::string& platform_fixture)
    : platform(PlatformOptions(etcd.endpoint(), platform_fixture)),
      key(NewRsaKeyPair(dir / "ops.pub")),
      ops(OpsOptions(key, ops_fixture)) {}

DriverProcess::Options ServiceEnvironment::DriverOptions(const std::string& db_kind) const {
  DriverProcess::Options o;
  o.redis = redis.address();
  o.etcd = etcd.endpoint();
  // An empty string means the database is there; other text is the reason to throw.
  if (auto missing = TestDatabase(db_kind, dir / "db/driver.db", o.database); !missing.empty()) {
    throw std::runtime_error(missing);
  }
  o.api_ak = "ak";
  o.api_sk = "sk";
  o.operation_host = ops.host();
  o.private_key_pem = key.private_pem;
  o.plain_text = kPlainText;
  return o;
}

}  // namespace tavren::testing
