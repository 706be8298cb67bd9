// driver-sim and the SDK's example driver as separate processes against a service on
// loopback: they register, answer heartbeats with SERVING, and dispatches come back.
#include <fstream>

#include <gtest/gtest.h>
#include <grpcpp/grpcpp.h>

#include "driver.grpc.pb.h"
#include "internal/bll/driver.h"
#include "internal/router/grpc_router.h"
#include "tests/support/process.h"

namespace tavren {
namespace {

using namespace std::chrono_literals;

// Gives 0 when the error carries no response, so an expectation on a specific code fails cleanly
// instead of dereferencing null.
int CodeOf(const errors::Error& e) { return e.Response() ? e.Response()->Code : 0; }

class DriverProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = bll::NewDriver();
    provider::DriverProviderDeps deps;
    deps.DriverBll = driver_;
    provider_ = std::make_shared<provider::DriverProvider>(std::move(deps), chain_);
    router::GrpcRouter router(provider_);
    grpc::ServerBuilder builder;
    // Port 0 asks the system for a free port. BuildAndStart writes the chosen number into port_,
    // so Target and Health are usable only after SetUp has started the server.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port_);
    // Register reports failure through a truthy return, hence the inverted assertion.
    ASSERT_FALSE(router.Register(builder));
    server_ = builder.BuildAndStart();
    ASSERT_TRUE(server_ && port_ > 0) << "cannot start a gRPC server on loopback";
  }
  void TearDown() override {
    // The children stop before the server does, so their long-lived streams are not left for
    // Shutdown to wait on.
    for (auto& c : children_) c.Stop();
    // Calls still open after two seconds are cancelled, which bounds the teardown.
    server_->Shutdown(std::chrono::system_clock::now() + 2s);
  }

  // Waits until `n` services are registered with all six streams.
  void WaitRegistered(std::size_t n) {
    auto until = std::chrono::steady_clock::now() + 30s;
    // Takes a fresh map on each poll. A service may appear before all its streams are attached, so
    // the count alone is not enough: one missing stream on any listed service keeps the wait
    // going.
    auto complete = [&] {
      auto map = driver_->Service->ServiceMap();
      if (map.size() < n) return false;
      for (const auto& [id, s] : map) {
        if (!s->Stream<model::StreamKind::kSchema>() || !s->Stream<model::StreamKind::kStart>() ||
            !s->Stream<model::StreamKind::kRun>() || !s->Stream<model::StreamKind::kWriteTag>() ||
            !s->Stream<model::StreamKind::kBatchRun>() || !s->Stream<model::StreamKind::kDebug>())
          return false;
      }
      return true;
    };
    while (!complete()) {
      // A fatal assertion needs a function returning void, so the timeout is reported here and not
      // through a return value.
      ASSERT_LT(std::chrono::steady_clock::now(), until)
          << "driver processes did not register; logs in " << dir_.path();
      std::this_thread::yield();
    }
  }

  driver::HealthCheckResponse Health(const std::string& id) {
    auto stub = driver::DriverService::NewStub(
        grpc::CreateChannel("127.0.0.1:" + std::to_string(port_), grpc::InsecureChannelCredentials()));
    grpc::ClientContext ctx;
    driver::HealthCheckRequest req;
    req.set_service(id);
    driver::HealthCheckResponse resp;
    // A failed call is recorded without ending the function, and the response is then returned as
    // it stands.
    EXPECT_TRUE(stub->HealthCheck(&ctx, req, &resp).ok());
    return resp;
  }

  std::string Target() const { return "127.0.0.1:" + std::to_string(port_); }

  testing::TempDir dir_;
  app::UnaryChain chain_;
  std::shared_ptr<bll::Driver> driver_;
  std::shared_ptr<provider::DriverProvider> provider_;
  std::unique_ptr<grpc::Server> server_;
  int port_ = 0;
  // Held by the fixture so that TearDown can stop the processes even when a test ends early on a
  // failed assertion.
  std::vector<testing::ChildProcess> children_;
};

TEST_F(DriverProcessTest, DriverSimAnswersByItsRules) {
  {
    // The inner scope closes the stream, so the rules are flushed to disk before the child process
    // reads them.
    std::ofstream rules(dir_ / "rules.json");
    rules << R"({
      "run": [{"contains": "open", "result": {"opened": true}, "delay": 50},
              {"contains": "fail", "error": "device offline", "code": 503},
              {"contains": "raw", "raw": "not json"}],
      "schema": {"result": "schema-text"}
    })";
  }
  // With a count of 3, the service name "sim" becomes the ids sim-0, sim-1 and sim-2 used below,
  // all under one project and driver.
  children_.emplace_back(std::vector<std::string>{DRIVER_SIM_PATH, "--target", Target(), "--service", "sim",
                                                  "--driver", "simdrv", "--project", "p", "--rules",
                                                  dir_ / "rules.json", "--count", "3"},
                         dir_ / "sim.log");
  WaitRegistered(3);
  EXPECT_EQ(Health("sim-1").status(), driver::HealthCheckResponse::SERVING);
  EXPECT_EQ(driver_->FindDrivers("p").size(), 3u);

  auto ctx = Context::Background();
  // The "open" rule matches inside the longer JSON command, since it looks for contained text and
  // not equality.
  auto opened = driver_->GrpcRun(ctx, "sim-0", "t", "r", "sn", R"({"name":"open"})");
  ASSERT_TRUE(opened.has_value()) << opened.error().Text();
  EXPECT_EQ(*opened, (nlohmann::json{{"opened", true}}));
  auto failed = driver_->GrpcRun(ctx, "sim-1", "t", "r", "sn", "fail");
  ASSERT_FALSE(failed.has_value());
  // The rule's own code 503 does not come back as the error code: the caller sees 130010030, while
  // the text "device offline" passes through unchanged.
  EXPECT_EQ(CodeOf(failed.error()), 130010030);
  EXPECT_EQ(failed.error().Text(), "device offline");
  // The raw rule sends a reply that is not JSON, which gets a code different from that of a
  // failure the driver reports.
  EXPECT_EQ(CodeOf(driver_->GrpcRun(ctx, "sim-2", "t", "r", "sn", "raw").error()), 130010029);
  // No rule covers batch runs, so the simulator's default reply applies, and its "records" repeats
  // the two ids sent.
  auto echoed = driver_->GrpcBatchRun(ctx, "sim-2", "t", {"a", "b"}, "sn", "cmd");
  ASSERT_TRUE(echoed.has_value());
  EXPECT_EQ((*echoed)["records"], (nlohmann::json{"a", "b"}));
  // Schema is asked for by project and driver id, not by service id, so any of the three instances
  // could answer.
  auto schema = driver_->Schema(ctx, "p", "simdrv");
  ASSERT_TRUE(schema.has_value());
  EXPECT_EQ(*schema, "schema-text");
}

TEST_F(DriverProcessTest, ExampleDriverConnectsAndAnswers) {
  children_.emplace_back(std::vector<std::string>{EXAMPLE_DRIVER_PATH, "--target", Target(), "--service", "example",
                                                  "--project", "p", "--driver", "example"},
                         dir_ / "example.log");
  WaitRegistered(1);
  // Without a count argument the service id is used as given, with no numeric suffix.
  EXPECT_EQ(Health("example").status(), driver::HealthCheckResponse::SERVING);
  auto run = driver_->GrpcRun(Context::Background(), "example", "t", "r", "sn", "open");
  ASSERT_TRUE(run.has_value()) << run.error().Text();
  EXPECT_EQ((*run)["payload"], "open");
  // GrpcStart returns an error value, so false means the start succeeded.
  EXPECT_FALSE(driver_->GrpcStart(Context::Background(), "example", "{}"));
}

TEST_F(DriverProcessTest, DriverSimRefusesABadRulesFile) {
  {
    std::ofstream rules(dir_ / "bad.json");
    rules << R"({"runn": {}})";
  }
  std::string output;
  // The misspelled key "runn" must end the process with status 2, so there is no registration to
  // wait for.
  int status = testing::RunCommand({DRIVER_SIM_PATH, "--target", Target(), "--service", "x", "--rules",
                                    dir_ / "bad.json"},
                                   &output);
  EXPECT_EQ(status, 2);
  EXPECT_NE(output.find("unknown rules key \"runn\""), std::string::npos) << output;
}

}  // namespace
}  // namespace tavren
