// Forwarding between replicas inside one test process: two replicas, each a bll::Driver
// behind its own gRPC server (the driver service and the internal Replica service), sharing
// a real etcd for the ownership keys, with SDK drivers connected to one or the other.
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include "cluster/cluster.grpc.pb.h"
#include "internal/bll/driver.h"
#include "internal/cluster/replica_auth.h"
#include "internal/cluster/replicas.h"
#include "sdk/driver_client.h"
#include "service/metrics/metrics.h"
#include "tests/support/etcd_server.h"
#include "tests/support/in_process_replica.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr auto kWait = 20s;
constexpr const char* kSecret = "shared-by-the-replicas";
constexpr const char* kProject = "p1";

int CodeOf(const errors::Error& e) { return e.Response() ? e.Response()->Code : 0; }

bool Eventually(const std::function<bool()>& pred) {
  auto until = std::chrono::steady_clock::now() + kWait;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

using Replica = testing::InProcessReplica;

// Answers by the command it receives: "ok" a result with an integer and a float, "fail" a
// driver error, "raw" a document that is not JSON, "hold" never (until released).
class ScriptedDriver {
 public:
  void Handle(const sdk::Request& r, sdk::Answer a) {
    {
      std::lock_guard lock(mu_);
      ++received_;
      cv_.notify_all();
    }
    if (r.kind == sdk::Kind::kSchema) return (void)a.Reply("{\"type\":\"object\"}");
    if (r.payload == "fail") return (void)a.Fail(500, "bad table");
    if (r.payload == "raw") return (void)a.SendRaw("not json");
    if (r.payload == "hold") {
      std::lock_guard lock(mu_);
      held_.push_back(std::move(a));
      return;
    }
    a.Reply({{"n", 5}, {"f", 2.5}, {"kind", static_cast<int>(r.kind)}, {"payload", r.payload}});
  }
  int Received() {
    std::lock_guard lock(mu_);
    return received_;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  int received_ = 0;
  std::vector<sdk::Answer> held_;
};

class ReplicaLinkTest : public ::testing::Test {
 protected:
  std::unique_ptr<sdk::DriverClient> ConnectDriver(const Replica& to, const std::string& service_id,
                                                   const std::string& driver_type = "modbus",
                                                   std::chrono::milliseconds heartbeat = 0ms) {
    sdk::Options o;
    o.target = to.Address();
    o.identity = {kProject, driver_type, "pump", service_id};
    o.handler = [this](const sdk::Request& r, sdk::Answer a) { driver_.Handle(r, std::move(a)); };
    o.heartbeat_interval = heartbeat;
    o.backoff_initial = 50ms;
    auto client = std::make_unique<sdk::DriverClient>(o);
    client->Start();
    EXPECT_TRUE(client->WaitReady(kWait)) << "driver did not connect";
    return client;
  }
  // The replica the ownership key of `service_id` names; empty when there is none.
  std::string OwnerOf(const std::string& service_id) {
    auto owner = a_.replicas->Owners->Owner(Context::Background(), kProject, service_id);
    EXPECT_TRUE(owner.has_value());
    return owner && *owner ? (*owner)->Replica : std::string();
  }

  testing::EtcdServer etcd_;
  Replica a_{etcd_.endpoint(), kSecret};
  Replica b_{etcd_.endpoint(), kSecret};
  ScriptedDriver driver_;
};

// Every request kind sent from the other replica answers exactly as the holding replica's own
// dispatch: the same result (numbers keep their kinds), the same numbered error and text.
TEST_F(ReplicaLinkTest, ForwardedRequestsAnswerAsTheHoldingReplica) {
  auto client = ConnectDriver(a_, "svc-1");
  ASSERT_TRUE(Eventually([&] { return OwnerOf("svc-1") == a_.Address(); }));

  using Call = std::function<errors::Result<json>(bll::Driver&, const std::string& project)>;
  const std::vector<std::pair<std::string, Call>> calls = {
      {"run", [](bll::Driver& d, const std::string& p) { return d.GrpcRun(Context::Background(), "svc-1", "t", "r", "sn", "ok", p); }},
      {"run fail", [](bll::Driver& d, const std::string& p) { return d.GrpcRun(Context::Background(), "svc-1", "t", "r", "sn", "fail", p); }},
      {"run raw", [](bll::Driver& d, const std::string& p) { return d.GrpcRun(Context::Background(), "svc-1", "t", "r", "sn", "raw", p); }},
      {"write tag", [](bll::Driver& d, const std::string& p) { return d.GrpcWriteTag(Context::Background(), "svc-1", "t", "r", "sn", "ok", p); }},
      {"batch", [](bll::Driver& d, const std::string& p) { return d.GrpcBatchRun(Context::Background(), "svc-1", "t", {"r1", "r2"}, "sn", "ok", p); }},
      {"debug", [](bll::Driver& d, const std::string& p) { return d.GrpcDebug(Context::Background(), "svc-1", "fail", p); }},
      {"start", [](bll::Driver& d, const std::string& p) -> errors::Result<json> {
         if (auto e = d.GrpcStart(Context::Background(), "svc-1", "{}", p)) return errors::Fail(e);
         return json("pushed");
       }},
      {"schema", [](bll::Driver& d, const std::string& p) -> errors::Result<json> {
         auto s = d.Schema(Context::Background(), p, "modbus");
         if (!s) return errors::Fail(s.error());
         return json(*s);
       }},
      {"schema of a type nobody runs", [](bll::Driver& d, const std::string& p) -> errors::Result<json> {
         auto s = d.Schema(Context::Background(), p, "opcua");
         if (!s) return errors::Fail(s.error());
         return json(*s);
       }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    const int before = driver_.Received();
    auto local = call(*a_.driver, kProject);
    auto forwarded = call(*b_.driver, kProject);
    ASSERT_EQ(local.has_value(), forwarded.has_value());
    if (local) {
      EXPECT_EQ(local->dump(), forwarded->dump());
    } else {
      EXPECT_EQ(CodeOf(local.error()), CodeOf(forwarded.error()));
      EXPECT_EQ(local.error().Text(), forwarded.error().Text());
      if (local.error().Response()) {
        EXPECT_EQ(local.error().Response()->Message, forwarded.error().Response()->Message);
        EXPECT_EQ(local.error().Response()->StatusCode, forwarded.error().Response()->StatusCode);
      }
    }
    const int reached = name == "schema of a type nobody runs" ? 0 : 2;
    EXPECT_EQ(driver_.Received(), before + reached) << "both reached the driver";
  }
  // Without a project the dispatcher reaches only its own processes.
  EXPECT_EQ(CodeOf(b_.driver->GrpcRun(Context::Background(), "svc-1", "t", "r", "sn", "ok").error()), 130010012);
  // A process nobody owns is a local miss.
  EXPECT_EQ(CodeOf(b_.driver->GrpcRun(Context::Background(), "svc-9", "t", "r", "sn", "ok", kProject).error()),
            130010012);
}

// The caller's remaining time goes along: a driver that does not answer ends the forwarded
// request with the caller's deadline, as a local wait ends.
TEST_F(ReplicaLinkTest, TheCallersDeadlineGoesAlong) {
  auto client = ConnectDriver(a_, "svc-1");
  ASSERT_TRUE(Eventually([&] { return OwnerOf("svc-1") == a_.Address(); }));
  auto [ctx, cancel] = WithTimeout(Context::Background(), 400ms);
  const auto started = std::chrono::steady_clock::now();
  auto r = b_.driver->GrpcRun(ctx, "svc-1", "t", "r", "sn", "hold", kProject);
  const auto took = std::chrono::steady_clock::now() - started;
  cancel();
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(CodeOf(r.error()), 130010028);
  EXPECT_EQ(r.error().Text(), "发送grpc请求响应超时");
  EXPECT_LT(took, 5s);
  EXPECT_EQ(driver_.Received(), 1);
  // The holding replica stopped waiting too: nothing is left pending there.
  auto service = a_.driver->Service->GetServiceById("svc-1");
  ASSERT_TRUE(service.has_value());
  EXPECT_TRUE(Eventually([&] { return (*service)->Pending()[static_cast<std::size_t>(model::StreamKind::kRun)] == 0; }));
}

// A reconnection to another replica takes the key over at once, and the old replica's late
// release leaves the new owner's key alone; the last release removes it.
TEST_F(ReplicaLinkTest, OwnershipFollowsTheNewestConnection) {
  auto on_a = ConnectDriver(a_, "svc-1");
  ASSERT_TRUE(Eventually([&] { return OwnerOf("svc-1") == a_.Address(); }));
  auto on_b = ConnectDriver(b_, "svc-1");
  ASSERT_TRUE(Eventually([&] { return OwnerOf("svc-1") == b_.Address(); }));
  on_a.reset();  // A's process leaves; its release compares the value and finds B's
  ASSERT_TRUE(Eventually([&] { return !a_.driver->Service->GetServiceById("svc-1").has_value(); }));
  // A now forwards to B.
  EXPECT_TRUE(Eventually([&] {
    return a_.driver->GrpcRun(Context::Background(), "svc-1", "t", "r", "sn", "ok", kProject).has_value();
  }));
  EXPECT_EQ(OwnerOf("svc-1"), b_.Address());
  on_b.reset();
  EXPECT_TRUE(Eventually([&] { return OwnerOf("svc-1").empty(); })) << "the owner's release deletes the key";

  // Withdrawing (the replica stops) removes every key of the replica at once.
  auto again = ConnectDriver(a_, "svc-2");
  ASSERT_TRUE(Eventually([&] { return OwnerOf("svc-2") == a_.Address(); }));
  a_.replicas->Owners->Withdraw(Context::Background());
  EXPECT_EQ(OwnerOf("svc-2"), "");
}

// Only replicas holding the secret get in: a call without the authentication, with another
// secret's, replayed for another method, or to a replica without a secret, is refused.
TEST_F(ReplicaLinkTest, OnlyAuthenticatedReplicasAreServed) {
  auto client = ConnectDriver(a_, "svc-1");
  Replica open(etcd_.endpoint(), "");  // no secret: refuses everything
  struct Case {
    const char* name;
    const Replica* to;
    std::string auth;  // empty: none sent
    grpc::StatusCode code;
  } cases[] = {
      {"none", &a_, "", grpc::StatusCode::UNAUTHENTICATED},
      {"another secret", &a_, cluster::SignReplicaCall("other", "/driver.cluster.Replica/Dispatch"),
       grpc::StatusCode::UNAUTHENTICATED},
      {"another method", &a_, cluster::SignReplicaCall(kSecret, "/driver.cluster.Replica/Drivers"),
       grpc::StatusCode::UNAUTHENTICATED},
      {"too old", &a_,
       cluster::SignReplicaCall(kSecret, "/driver.cluster.Replica/Dispatch", std::chrono::system_clock::now() - 5min),
       grpc::StatusCode::UNAUTHENTICATED},
      {"no secret on the receiver", &open, cluster::SignReplicaCall("", "/driver.cluster.Replica/Dispatch"),
       grpc::StatusCode::UNAUTHENTICATED},
      {"signed", &a_, cluster::SignReplicaCall(kSecret, "/driver.cluster.Replica/Dispatch"), grpc::StatusCode::OK},
  };
  driver::RunRequest run;
  run.set_command("ok");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = driver_.Received();
    auto stub = driver::cluster::Replica::NewStub(grpc::CreateChannel(c.to->Address(), grpc::InsecureChannelCredentials()));
    grpc::ClientContext cc;
    cc.set_deadline(std::chrono::system_clock::now() + 10s);
    if (!c.auth.empty()) cc.AddMetadata(std::string(cluster::kReplicaAuthKey), c.auth);
    driver::cluster::DispatchRequest req;
    req.set_project(kProject);
    req.set_service_id("svc-1");
    req.set_kind(driver::cluster::RUN);
    req.set_request(run.SerializeAsString());
    driver::cluster::Outcome out;
    auto status = stub->Dispatch(&cc, req, &out);
    EXPECT_EQ(status.error_code(), c.code) << status.error_message();
    EXPECT_EQ(driver_.Received(), before + (c.code == grpc::StatusCode::OK ? 1 : 0));
  }
}

// A replica that cannot reach the owner (it died, its key not yet expired) answers an error,
// never success; an unreachable etcd leaves local drivers working.
TEST_F(ReplicaLinkTest, AnUnreachableOwnerIsAnErrorAndLocalDriversOutliveEtcd) {
  auto client = ConnectDriver(b_, "svc-3");
  ASSERT_TRUE(Eventually([&] { return OwnerOf("svc-3") == b_.Address(); }));
  // A key naming a replica that is gone.
  ASSERT_FALSE(a_.etcd->Put(Context::Background(), a_.replicas->Owners->Key(kProject, "svc-dead"),
                                   json{{"replica", "127.0.0.1:1"}, {"driverId", "modbus"}}.dump()));
  auto dead = b_.driver->GrpcRun(Context::Background(), "svc-dead", "t", "r", "sn", "ok", kProject);
  ASSERT_FALSE(dead.has_value());
  EXPECT_EQ(CodeOf(dead.error()), 130010027);
  EXPECT_THAT(dead.error().Text(), ::testing::HasSubstr("127.0.0.1:1"));
  // Counted per replica it was sent to.
  EXPECT_THAT(metrics::Default().Expose(),
              ::testing::HasSubstr(
                  R"(driver_forwarded_requests_total{kind="run",replica="127.0.0.1:1",outcome="unreachable"} 1)"));

  etcd_.Stop();
  auto [ctx, cancel] = WithTimeout(Context::Background(), 10s);
  EXPECT_TRUE(b_.driver->GrpcRun(ctx, "svc-3", "t", "r", "sn", "ok", kProject).has_value());
  // Unknown here and etcd not answering: the local miss.
  EXPECT_EQ(CodeOf(b_.driver->GrpcRun(ctx, "svc-1", "t", "r", "sn", "ok", kProject).error()), 130010012);
  cancel();
  etcd_.Restart();
}

// A driver that connects while etcd is away is owned once etcd is back: its key is written
// on a later heartbeat.
TEST_F(ReplicaLinkTest, AClaimEtcdMissedIsWrittenOnALaterHeartbeat) {
  etcd_.Stop();
  auto client = ConnectDriver(b_, "svc-4", "modbus", 200ms);
  etcd_.Restart();
  EXPECT_TRUE(Eventually([&] { return OwnerOf("svc-4") == b_.Address(); }));
  EXPECT_TRUE(a_.driver->GrpcRun(Context::Background(), "svc-4", "t", "r", "sn", "ok", kProject).has_value());
}

}  // namespace
}  // namespace tavren
