// The fixture of the tests that drive the started `driver` program over HTTP: the program
// with its environment (Redis, etcd, platform-sim, ops-sim), on the database kind of the
// test's parameter, and the same database opened by the test to seed and inspect records.
#pragma once

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "service/sqlstore/sqlstore.h"
#include "service/timex/timex.h"
#include "tests/support/instances.h"
#include "tests/support/opened_store.h"
#include "tests/support/service_environment.h"
#include "tests/support/test_database.h"
#include "tests/support/token.h"

namespace tavren::testing {

class StartedProgram : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    env_ = std::make_unique<ServiceEnvironment>();
    auto options = env_->DriverOptions(GetParam());
    driver_ = std::make_unique<DriverProcess>(options);
    db_ = std::make_unique<OpenedStore>(options.database);
    project_ = "prog_" + std::to_string(::getpid());
  }
  void TearDown() override { db_.reset(); }

  // One request for the test's project, with a valid project token of that project unless
  // `headers` carry an "Authorization" of their own.
  HttpResponse Call(const std::string& method, const std::string& target, const std::string& body = {},
                    HeaderList headers = {}) {
    headers.emplace_back("x-request-project", project_);
    bool has_token = false;
    for (const auto& [name, value] : headers) has_token = has_token || name == "Authorization";
    if (!has_token) headers.emplace_back("Authorization", "Bearer " + ProjectToken());
    return driver_->Fetch(method, target, headers, body);
  }
  std::string ProjectToken() const {
    TokenSpec spec;
    spec.project = project_;
    return MintToken(spec);
  }

  // Stores `r` in the test's project (created now when it carries no time).
  void Seed(entity::DriverInstance r) {
    if (!r.CreateTime) r.CreateTime = timex::Now();
    auto n = entity::SaveRecord(**db_, ctx_, project_, r);
    ASSERT_TRUE(n) << n.error().Text();
  }
  // Stores any record in the test's project.
  template <class R>
  void Keep(const R& record) {
    auto n = entity::SaveRecord(**db_, ctx_, project_, record);
    ASSERT_TRUE(n) << n.error().Text();
  }
  // Every stored row of the project, per table.
  nlohmann::json Snapshot() {
    return {{"instances", Rows<entity::DriverInstance>()}, {"instructs", Rows<entity::DriverInstruct>()},
            {"logs", Rows<entity::DriverInstructLog>()},   {"relations", Rows<entity::DriverInstructRelation>()},
            {"events", Rows<entity::DriverEvent>()}};
  }
  template <class R>
  nlohmann::json Rows() {
    auto rows = entity::FindRecords<R>(**db_, ctx_, project_, {});
    EXPECT_TRUE(rows) << rows.error().Text();
    return rows ? nlohmann::json(rows->first) : nlohmann::json();
  }
  std::optional<entity::DriverInstance> Stored(const std::string& id) {
    auto r = entity::FindRecord<entity::DriverInstance>(**db_, ctx_, project_, id);
    EXPECT_TRUE(r) << r.error().Text();
    return r ? *r : std::nullopt;
  }

  std::unique_ptr<ServiceEnvironment> env_;
  std::unique_ptr<DriverProcess> driver_;
  std::unique_ptr<OpenedStore> db_;
  std::string project_;
  Context ctx_ = Context::Background();
};

// Polls `ok` until it holds (true) or `timeout` passes (false): for what the program learns
// in the background, such as the platform's address from etcd.
inline bool Eventually(const std::function<bool()>& ok, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (!ok()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The answer's body as JSON (a test failure when it is not JSON).
inline nlohmann::json Body(const HttpResponse& r) {
  auto j = nlohmann::json::parse(r.body, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "not JSON: " << r.body;
  return j;
}

}  // namespace tavren::testing
