// The driver instance service on SQLite, PostgreSQL and MariaDB, with the platform's users
// from platform-sim (found through a real etcd, records fixture) and the deployed services
// from ops-sim, which checks every request's signature.
#include <chrono>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/bll/driver.h"
#include "internal/bll/driver_instance.h"
#include "internal/model/entity/store.h"
#include "service/ids/ids.h"
#include "tests/records/records_fixture.h"
#include "tests/support/instances.h"
#include "tests/support/rsa_key.h"

namespace tavren {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

constexpr const char* kAdmin = "u1";  // "admin" in the records fixture
constexpr const char* kPlainText = "instances";

using testing::CodeOf;
std::string FieldOf(const errors::Error& e) { return e && e.Response() ? e.Response()->Field : ""; }

// The key pair that the operation services of the tests trust, made once per process.
const testing::RsaKeyPair& Key() {
  static testing::TempDir dir;
  static const testing::RsaKeyPair key = testing::NewRsaKeyPair(dir / "ops.pub");
  return key;
}

// The instance service of the test's project, signing for an operation service (ops-sim)
// that the test starts with the fixture it needs.
class InstanceService : public testing::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    model_ = std::make_shared<model::DriverInstance>(db_, platform_, std::vector<std::string>{"phone"});
    UseOps(json{{"service", {{"runEnv", "docker"}, {"services", json::array()}}}});
  }

  // A fresh operation service with `fixture`, and the instance service signing for it with
  // `private_key` (the trusted key when empty).
  void UseOps(const json& fixture, std::string private_key = {}) {
    ops_.reset();
    const std::string path = dir_ / "ops-fixture.json";
    std::ofstream(path) << fixture.dump();
    testing::OpsSim::Options sim;
    sim.public_key_path = Key().public_pem_path;
    sim.fixture_path = path;
    sim.plain_text = kPlainText;
    ops_ = std::make_unique<testing::OpsSim>(sim);
    apiclient::OperationOptions o;
    o.Host = ops_->host();
    o.PrivateKey = private_key.empty() ? Key().private_pem : private_key;
    o.PlainText = kPlainText;
    service_ = std::make_shared<bll::DriverInstanceBase>(model_, std::make_shared<apiclient::OperationClient>(o));
  }

  static entity::DriverInstanceSchema Schema(std::string name, std::string run_mode = "one",
                                             std::string distributed = "all", std::string driver_type = "modbus") {
    entity::DriverInstanceSchema s;
    s.Name = std::move(name);
    s.RunMode = std::move(run_mode);
    s.Distributed = std::move(distributed);
    s.DriverType = std::move(driver_type);
    return s;
  }

  // Creates `s` as the admin; fails the test on error.
  std::string Create(entity::DriverInstanceSchema s) {
    auto e = service_->Create(ctx_, project_, kAdmin, s);
    EXPECT_FALSE(e) << e.Text();
    return s.ID;
  }

  std::int64_t Stored() {
    auto n = db_->Count(ctx_, project_, entity::DriverInstance::Table(), {});
    EXPECT_TRUE(n) << n.error().Text();
    return n.value_or(-1);
  }

  entity::DriverInstance Record(const std::string& id) {
    auto r = model_->Get(ctx_, project_, id);
    EXPECT_TRUE(r) << r.error().Text();
    return r.value_or(entity::DriverInstance{});
  }

  std::shared_ptr<model::DriverInstance> model_;
  std::unique_ptr<testing::OpsSim> ops_;
  std::shared_ptr<bll::DriverInstanceBase> service_;
};

TEST_P(InstanceService, CreateStoresANewInstanceOfItsOwnGroup) {
  auto s = Schema("modbus-1");
  ASSERT_FALSE(service_->Create(ctx_, project_, kAdmin, s));
  EXPECT_TRUE(ids::IsObjectID(s.ID)) << s.ID;
  EXPECT_TRUE(ids::IsObjectID(s.GroupId)) << s.GroupId;
  EXPECT_NE(s.ID, s.GroupId);

  auto stored = Record(s.ID);
  EXPECT_EQ(stored.Name, "modbus-1");
  EXPECT_EQ(stored.GroupId, s.GroupId);
  EXPECT_EQ(stored.UserId, kAdmin);
  ASSERT_TRUE(stored.CreateTime.has_value());
  EXPECT_LT(std::chrono::abs(*stored.CreateTime - std::chrono::system_clock::now()), std::chrono::minutes(1));
}

TEST_P(InstanceService, CreateRules) {
  Create(Schema("taken"));
  auto taken_id = Create(Schema("other"));
  struct Case {
    const char* name;
    std::function<void(entity::DriverInstanceSchema&)> edit;
    int code;  // 0: accepted
    const char* field;
  } cases[] = {
      {"no driver type", [](auto& s) { s.DriverType.clear(); }, 130030008, "driverType"},
      {"run mode is case-sensitive", [](auto& s) { s.RunMode = "One"; }, 130030009, "runMode"},
      {"unknown run mode", [](auto& s) { s.RunMode = "single"; }, 130030009, "runMode"},
      {"one without distribution", [](auto& s) { s.Distributed.clear(); }, 130030010, "distributed"},
      {"cluster with unknown distribution", [](auto& s) { s.RunMode = "cluster"; s.Distributed = "random"; },
       130030010, "distributed"},
      {"node needs no distribution", [](auto& s) { s.RunMode = "node"; s.Distributed.clear(); }, 0, ""},
      {"blank id", [](auto& s) { s.ID = " \t"; }, 130030011, "id"},
      {"stored id", [&](auto& s) { s.ID = taken_id; }, 130030012, "id"},
      {"blank name", [](auto& s) { s.Name = "  "; }, 130030013, "name"},
      {"stored name", [](auto& s) { s.Name = "taken"; }, 130030016, "name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Schema(std::string("case ") + c.name);
    c.edit(s);
    const auto before = Stored();
    auto e = service_->Create(ctx_, project_, kAdmin, s);
    EXPECT_EQ(CodeOf(e), c.code) << e.Text();
    EXPECT_EQ(FieldOf(e), c.field);
    EXPECT_EQ(Stored(), before + (c.code == 0 ? 1 : 0));
  }
  EXPECT_EQ(CodeOf(model_->Create(ctx_, project_, nullptr)), 130030017);
}

TEST_P(InstanceService, UpdateAndReplace) {
  auto id = Create(Schema("first"));
  Create(Schema("second"));

  auto own = json{{"name", "first"}, {"disable", true}}.get<entity::DriverInstanceSchema>();
  ASSERT_FALSE(service_->Update(ctx_, project_, id, own)) << "an instance keeps its own name";
  EXPECT_TRUE(Record(id).Disable.value_or(false));
  EXPECT_EQ(Record(id).DriverType, "modbus") << "update writes only the set fields";

  // Without `disable` (or with null) an update leaves it as it is; false enables again.
  for (const json& body : {json{{"device", {{"ip", "10.0.0.9"}}}}, json{{"disable", nullptr}}}) {
    auto device = body.get<entity::DriverInstanceSchema>();
    ASSERT_FALSE(service_->Update(ctx_, project_, id, device));
    EXPECT_EQ(Record(id).Disable, std::optional<bool>(true)) << body.dump();
  }
  EXPECT_EQ(json::parse(Record(id).Device), json({{"ip", "10.0.0.9"}}));
  auto enable = json{{"disable", false}}.get<entity::DriverInstanceSchema>();
  ASSERT_FALSE(service_->Update(ctx_, project_, id, enable));
  EXPECT_EQ(Record(id).Disable, std::optional<bool>(false));

  entity::DriverInstanceSchema clash;
  clash.Name = "second";
  EXPECT_EQ(CodeOf(service_->Update(ctx_, project_, id, clash)), 130030016);
  EXPECT_EQ(CodeOf(service_->Replace(ctx_, project_, id, clash)), 130030016);

  // Replace writes every column, and stores an instance that was not there.
  auto replaced = Schema("replaced", "node", "", "opcua");
  ASSERT_FALSE(service_->Replace(ctx_, project_, id, replaced));
  auto r = Record(id);
  EXPECT_EQ(r.Name, "replaced");
  EXPECT_EQ(r.DriverType, "opcua");
  EXPECT_EQ(r.GroupId, "") << "replace clears what the schema leaves out";
  auto disable = json{{"disable", true}}.get<entity::DriverInstanceSchema>();
  ASSERT_FALSE(service_->Update(ctx_, project_, id, disable));
  ASSERT_FALSE(service_->Replace(ctx_, project_, id, replaced));
  EXPECT_EQ(Record(id).Disable, std::optional<bool>(false)) << "replace writes the booleans it was not given";
  auto fresh = Schema("fresh");
  fresh.GroupId = "g-fresh";
  ASSERT_FALSE(service_->Replace(ctx_, project_, "650000000000000000000f01", fresh));
  EXPECT_EQ(Record("650000000000000000000f01").Name, "fresh");
}

TEST_P(InstanceService, GetExpandsTheUser) {
  auto id = Create(Schema("with user"));
  auto got = service_->Get(ctx_, project_, id);
  ASSERT_TRUE(got) << got.error().Text();
  EXPECT_EQ(got->User["id"], kAdmin);
  EXPECT_EQ(got->User["name"], "admin");
  EXPECT_EQ(got->Name, "with user");
  EXPECT_FALSE(got->CreateTime.empty());

  EXPECT_EQ(CodeOf(service_->Get(ctx_, project_, "650000000000000000000f99").error()), 100030002);

  // Stored without a user: answered without one. A user the platform does not know: 130030020.
  auto bare = testing::Instance("650000000000000000000b01", "bare", "");
  ASSERT_FALSE(model_->Create(ctx_, project_, &bare));
  auto no_user = service_->Get(ctx_, project_, bare.ID);
  ASSERT_TRUE(no_user) << no_user.error().Text();
  EXPECT_TRUE(no_user->User.is_null());
  auto stranger = testing::Instance("650000000000000000000b02", "stranger");
  stranger.UserId = "nobody";
  ASSERT_FALSE(model_->Create(ctx_, project_, &stranger));
  EXPECT_EQ(CodeOf(service_->Get(ctx_, project_, stranger.ID).error()), 130030020);

  // A device column that does not decode leaves `device` empty and the rest answered.
  auto broken = testing::Instance("650000000000000000000b03", "broken");
  broken.UserId = kAdmin;
  broken.Device = "{not json";
  ASSERT_FALSE(model_->Create(ctx_, project_, &broken));
  auto partial = service_->Get(ctx_, project_, broken.ID);
  ASSERT_TRUE(partial) << partial.error().Text();
  EXPECT_TRUE(partial->Device.is_null());
  EXPECT_EQ(partial->DriverType, "modbus");
  EXPECT_EQ(partial->User["name"], "admin");
}

TEST_P(InstanceService, QueryProjectionsAndUsers) {
  auto a = Create(Schema("alpha"));
  auto b = Create(Schema("beta", "one", "average", "opcua"));
  auto list = [&](json option) {
    auto q = option.get<sqlstore::QueryOption>();
    auto found = service_->Query(ctx_, project_, q);
    EXPECT_TRUE(found) << found.error().Text();
    return found ? *found : std::pair<std::int64_t, std::vector<entity::DriverInstanceSchema>>{};
  };

  auto bare = list(json{{"sort", {{"name", 1}}}});
  ASSERT_EQ(bare.second.size(), 2u);
  EXPECT_EQ(json(bare.second[0]), json({{"id", a}, {"name", "alpha"}})) << "only id and name without projection";
  EXPECT_EQ(bare.first, 0) << "no count unless asked";

  auto users = list(json{{"project", {{"user.phone", 1}, {"driverType", 1}}}, {"sort", {{"name", -1}}},
                         {"withCount", true}});
  EXPECT_EQ(users.first, 2);
  ASSERT_EQ(users.second.size(), 2u);
  EXPECT_EQ(users.second[0].Name, "beta");
  EXPECT_EQ(users.second[0].DriverType, "opcua");
  EXPECT_EQ(users.second[0].User, json({{"id", kAdmin}, {"name", "admin"}, {"phone", "13800000000"}}));

  auto filtered = list(json{{"filter", {{"driverType", "opcua"}}}, {"project", {{"user", 1}}}});
  ASSERT_EQ(filtered.second.size(), 1u);
  EXPECT_EQ(filtered.second[0].ID, b);
  EXPECT_EQ(filtered.second[0].User, json({{"id", kAdmin}, {"name", "admin"}}));

  auto counted = list(json{{"withoutBody", true}});
  EXPECT_EQ(counted.first, 2);
  EXPECT_TRUE(counted.second.empty());
}

TEST_P(InstanceService, QueryStatesByRunEnvironment) {
  auto id = Create(Schema("plc-7"));
  struct Case {
    const char* run_env;
    std::string service_name;
  } cases[] = {
      {"docker", project_ + "-" + id + "-modbus"},
      {"k3s", project_ + "-" + id + "-modbus"},
      {"windows", id + "-modbus"},
      {"bare-metal", "plc-7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run_env);
    const json services = {{{"name", c.service_name}, {"state", "running"}}, {{"name", "x"}, {"state", "exited"}}};
    UseOps(json{{"service", {{"runEnv", c.run_env}, {"services", services}}}});
    // The driver type names the service even when the caller does not ask for it.
    auto found = service_->Query(ctx_, project_, json{{"project", {{"state", 1}}}}.get<sqlstore::QueryOption>());
    ASSERT_TRUE(found) << found.error().Text();
    ASSERT_EQ(found->second.size(), 1u);
    EXPECT_EQ(json(found->second[0]), json({{"id", id}, {"name", "plc-7"}, {"state", "running"}}));
    auto calls = ops_->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["method"], "GET /api/backend/service");
    EXPECT_EQ(calls[0]["request"]["query"]["plainText"], kPlainText);
  }
  UseOps(json{{"service", {{"runEnv", "docker"}, {"services", json::array()}}}});
  const auto with_type = json{{"project", {{"state", 1}, {"driverType", 1}}}}.get<sqlstore::QueryOption>();
  auto none = service_->Query(ctx_, project_, with_type);
  ASSERT_TRUE(none) << none.error().Text();
  EXPECT_EQ(none->second[0].State, "none");
  EXPECT_EQ(none->second[0].DriverType, "modbus");
  // Any other value of `state` asks nothing of the operation service.
  ops_->ResetCalls();
  auto quiet = service_->Query(ctx_, project_, json{{"project", {{"state", true}}}}.get<sqlstore::QueryOption>());
  ASSERT_TRUE(quiet);
  EXPECT_EQ(quiet->second[0].State, "");
  EXPECT_TRUE(ops_->Calls().empty());
}

TEST_P(InstanceService, StateListFailures) {
  Create(Schema("plc"));
  const auto state = json{{"project", {{"state", 1}}}}.get<sqlstore::QueryOption>();
  struct Case {
    const char* name;
    json answer;  // ops-sim canned answer; null: none
    std::string key;
    int code;
    const char* message;
  } cases[] = {
      {"refused", {{"status", 500}, {"body", {{"error", {{"code", 7}, {"message", "服务列表不可用"}}}}}}, "", 130030023,
       "服务列表不可用"},
      {"refused with no ErrorResult", {{"status", 502}, {"body", "<html>bad gateway</html>"}}, "", 130030022, ""},
      {"unreadable key", nullptr, "-----BEGIN RSA PRIVATE KEY-----\nAAAA\n-----END RSA PRIVATE KEY-----\n", 130030021,
       "读取私钥错误"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json fixture = json::object();
    if (!c.answer.is_null()) {
      json a = c.answer;
      a["method"] = "GET";
      a["path"] = "/api/backend/service";
      fixture["answers"] = json::array({a});
    }
    UseOps(fixture, c.key);
    auto found = service_->Query(ctx_, project_, state);
    ASSERT_FALSE(found);
    EXPECT_EQ(CodeOf(found.error()), c.code) << found.error().Text();
    EXPECT_THAT(found.error().Response()->Message, HasSubstr(c.message));
  }
  // An unreachable operation service: the transport error as it comes.
  apiclient::OperationOptions o;
  o.Host = "127.0.0.1:" + std::to_string(testing::FreePort());
  o.PrivateKey = Key().private_pem;
  bll::DriverInstanceBase unreachable(model_, std::make_shared<apiclient::OperationClient>(o));
  auto found = unreachable.Query(ctx_, project_, state);
  ASSERT_FALSE(found);
  EXPECT_EQ(found.error().Response(), nullptr);
  EXPECT_THAT(found.error().Text(), HasSubstr("GET http://127.0.0.1:"));
}

TEST_P(InstanceService, DeleteRemovesTheDeployedService) {
  auto id = Create(Schema("deployed"));
  auto other = Create(Schema("not deployed"));
  const std::string service = project_ + "-" + id + "-modbus";
  UseOps(json{{"service", {{"runEnv", "docker"}, {"services", {{{"name", service}, {"state", "running"}}}}}}});

  EXPECT_EQ(CodeOf(service_->Delete(ctx_, project_, "650000000000000000000f99")), 100030002);
  EXPECT_TRUE(ops_->Calls().empty()) << "an unknown id contacts nobody";

  ASSERT_FALSE(service_->Delete(ctx_, project_, id));
  EXPECT_TRUE(Record(id).ID.empty());
  auto calls = ops_->Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["method"], "DELETE /api/backend/driver/" + service);
  EXPECT_EQ(calls[0]["request"]["signed"], true);

  // The operation service refuses: the record is gone all the same and the refusal reported.
  auto e = service_->Delete(ctx_, project_, other);
  EXPECT_EQ(CodeOf(e), 130030026);
  EXPECT_THAT(e.Response()->Message, HasSubstr("不存在"));
  EXPECT_TRUE(Record(other).ID.empty());

  auto keyless = Create(Schema("keyless"));
  UseOps(json::object(), "not a key");
  EXPECT_EQ(CodeOf(service_->Delete(ctx_, project_, keyless)), 130030024);
}

TEST_P(InstanceService, GroupLookUps) {
  auto cluster = Schema("cluster", "cluster", "average");
  cluster.GroupId = "group-c";
  auto cluster_id = Create(cluster);
  for (const char* name : {"node-1", "node-2"}) {
    auto node = Schema(name, "node", "");
    node.GroupId = "group-c";
    node.Device = json{{"own", name}};
    Create(node);
  }
  auto lone = Schema("lone node", "node", "");
  lone.GroupId = "group-n";
  Create(lone);

  auto all = service_->QueryInstance(ctx_, project_, "group-c");
  ASSERT_TRUE(all) << all.error().Text();
  EXPECT_EQ(all->size(), 3u);
  for (const auto& i : *all) {
    EXPECT_EQ(i.GroupId, "group-c");
    EXPECT_FALSE(i.RunMode.empty());
    EXPECT_EQ(i.DriverType, "modbus");
  }
  auto heads = service_->QueryOneOrClusterInstance(ctx_, project_, "group-c");
  ASSERT_TRUE(heads) << heads.error().Text();
  ASSERT_EQ(heads->size(), 1u);
  EXPECT_EQ((*heads)[0].ID, cluster_id);
  EXPECT_EQ((*heads)[0].Distributed, "average");

  EXPECT_EQ(CodeOf(service_->QueryOneOrClusterInstance(ctx_, project_, "group-n").error()), 130030027);
  EXPECT_EQ(CodeOf(service_->QueryInstance(ctx_, project_, "no-such-group").error()), 130030027);
}

TEST_P(InstanceService, DebugFindsAnEnabledInstanceOfTheGroup) {
  bll::DriverDeps deps;
  deps.DriverInstanceBaseBll = service_;
  auto driver = bll::NewDriver(deps);
  auto head = Schema("debug head");
  head.GroupId = "group-d";
  head.Disable = true;
  Create(head);

  auto disabled = driver->Debug(ctx_, project_, "group-d", "{}");
  EXPECT_EQ(CodeOf(disabled.error()), 130010012);
  EXPECT_EQ(CodeOf(driver->Debug(ctx_, project_, "group-none", "{}").error()), 130030027);

  auto enabled = Schema("debug head 2");
  enabled.GroupId = "group-d";
  Create(enabled);
  // Enabled but not connected: the registry's error, wrapped.
  auto offline = driver->Debug(ctx_, project_, "group-d", "{}");
  EXPECT_EQ(CodeOf(offline.error()), 130010013);
  EXPECT_EQ(offline.error().Text(), "未找到运行的驱动服务");
}

INSTANTIATE_TEST_SUITE_P(Databases, InstanceService, ::testing::Values("sqlite3", "postgres", "mysql"),
                         testing::DatabaseName);

}  // namespace
}  // namespace tavren
