// The record layers on a real database (one parameter per kind: sqlite3, postgres, mysql)
// with the platform simulated by tools/platform-sim, registered in a real etcd.
//
// The simulator's data set (kFixture) holds two tables with records, a table whose records
// cannot be read, and users; the fixture answers make the platform fail where a test asks:
// reading the table "tbroken", querying the records of "t3", and querying users in the
// project "nousers_<database>".
#pragma once

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apiclient/data_aquisition.h"
#include "apiclient/new_client.h"
#include "service/etcd/etcd.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/etcd_server.h"
#include "tests/support/platform_sim.h"
#include "tests/support/simulated_platform.h"
#include "tests/support/test_database.h"

namespace tavren::testing {

inline const nlohmann::json kFixture = nlohmann::json::parse(R"({
  "tables": [
    {"id": "t1", "name": "水泵", "schema": {"properties": {"name": {"type": "string"}}}},
    {"id": "t2", "name": "风机"},
    {"id": "t3", "name": "阀门"}
  ],
  "records": {
    "t1": [{"id": "a", "name": "A", "temperature": 21.5}, {"id": "b", "name": "B"}],
    "t2": [{"id": "c", "name": "C"}]
  },
  "users": [
    {"id": "u1", "name": "admin", "phone": "13800000000"},
    {"id": "u2", "name": "operator"}
  ],
  "answers": [
    {"method": "/core.TableSchemaService/Get", "id": "tbroken", "status": false, "info": "工作表服务错误", "detail": "down"},
    {"method": "/core.TableDataService/Query", "table": "t3", "status": false, "info": "记录服务错误", "detail": "down"},
    {"method": "/core.UserService/Query", "project": "nousers_sqlite3", "status": false, "info": "用户服务错误"},
    {"method": "/core.UserService/Query", "project": "nousers_postgres", "status": false, "info": "用户服务错误"},
    {"method": "/core.UserService/Query", "project": "nousers_mysql", "status": false, "info": "用户服务错误"}
  ]
})");

// etcd, the platform simulator and a platform client, shared by every test of the process.
class PlatformEnv {
 public:
  static SimulatedPlatform& Get() {
    static SimulatedPlatform env({.fixture = kFixture, .ak = "ak", .sk = "sk"});
    return env;
  }
};

// A fresh store per test: a new SQLite file, or a new project on the shared PostgreSQL or
// MariaDB server.
class RecordsTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    sqlstore::DBConfig cfg;
    const std::string missing = TestDatabase(GetParam(), dir_ / "db/records.db", cfg);
    ASSERT_EQ(missing, "") << "this test needs the database";
    auto opened = sqlstore::NewDB(cfg);
    ASSERT_TRUE(opened) << opened.error().Text();
    db_ = opened->first;
    cleanup_ = opened->second;
    static std::atomic<int> n{0};
    project_ = "rec" + std::to_string(::getpid()) + "_" + std::to_string(++n);
    platform_ = PlatformEnv::Get().client();
  }
  void TearDown() override {
    if (cleanup_) cleanup_();
  }

  // The calls of `method` the simulator received for this test's project.
  int PlatformCalls(const std::string& method) const {
    int n = 0;
    for (const auto& call : PlatformEnv::Get().sim().Calls(method)) {
      if (call["metadata"].value("x-request-project", "") == project_) ++n;
    }
    return n;
  }

  TempDir dir_;
  Context ctx_ = Context::Background();
  std::string project_;
  std::shared_ptr<sqlstore::Client> db_;
  std::function<void()> cleanup_;
  std::shared_ptr<apiclient::Client> platform_;
};

// A query option that selects every column of R (the instruct and log lists select only
// the ids without a projection).
template <class R>
sqlstore::QueryOption AllColumns() {
  sqlstore::QueryOption q;
  for (const auto& c : R::Table().columns) q.project[c.name] = 1;
  return q;
}

// The numbered code of an error (0 for a plain one).
inline int CodeOf(const errors::Error& e) { return e && e.Response() ? e.Response()->Code : 0; }

}  // namespace tavren::testing
