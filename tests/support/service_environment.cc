#include "tests/support/service_environment.h"

#include "tests/support/databases.h"

namespace tavren::testing {

ServiceEnvironment::ServiceEnvironment(const std::string& ops_fixture)
    : platform({.etcd_endpoint = etcd.endpoint(), .ak = "ak", .sk = "sk"}),
      key(NewRsaKeyPair(dir / "ops.pub")),
      ops({.public_key_path = key.public_pem_path, .fixture_path = ops_fixture, .plain_text = kPlainText}) {}

DriverProcess::Options ServiceEnvironment::DriverOptions(const std::string& db_kind) const {
  DriverProcess::Options o;
  o.redis = redis.address();
  o.etcd = etcd.endpoint();
  o.database = TestDatabase(db_kind, dir / "db/driver.db");
  o.api_ak = "ak";
  o.api_sk = "sk";
  o.operation_host = ops.host();
  o.private_key_pem = key.private_pem;
  o.plain_text = kPlainText;
  return o;
}

}  // namespace tavren::testing
