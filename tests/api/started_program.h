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

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/model/entity/records.h"
#include "internal/model/entity/store.h"
#include "service/sqlstore/sqlstore.h"
#include "service/timex/timex.h"
#include "tests/support/instances.h"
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
    auto opened = sqlstore::NewDB(options.database);
    ASSERT_TRUE(opened) << opened.error().Text();
    db_ = opened->first;
    db_cleanup_ = opened->second;
    project_ = "prog_" + std::to_string(::getpid());
  }
  void TearDown() override {
    if (db_cleanup_) db_cleanup_();
  }

  // The headers of a request of a signed-in user of the test's project.
  HeaderList UserHeaders() const {
    return {{"x-request-project", project_}, {"Authorization", "Bearer " + MintToken({})}};
  }
  // One request for the test's project, by a signed-in user.
  HttpResponse Call(const std::string& method, const std::string& target, const std::string& body = {},
                    HeaderList headers = {}) {
    for (auto& h : UserHeaders()) headers.push_back(std::move(h));
    return driver_->Fetch(method, target, headers, body);
  }

  // Stores `r` in the test's project (created now when it carries no time).
  void Seed(entity::DriverInstance r) {
    if (!r.CreateTime) r.CreateTime = timex::Now();
    auto n = entity::SaveRecord(*db_, ctx_, project_, r);
    ASSERT_TRUE(n) << n.error().Text();
  }
  std::optional<entity::DriverInstance> Stored(const std::string& id) {
    auto r = entity::FindRecord<entity::DriverInstance>(*db_, ctx_, project_, id);
    EXPECT_TRUE(r) << r.error().Text();
    return r ? *r : std::nullopt;
  }

  std::unique_ptr<ServiceEnvironment> env_;
  std::unique_ptr<DriverProcess> driver_;
  std::shared_ptr<sqlstore::Client> db_;
  std::function<void()> db_cleanup_;
  std::string project_;
  Context ctx_ = Context::Background();
};

// The answer's body as JSON (a test failure when it is not JSON).
inline nlohmann::json Body(const HttpResponse& r) {
  auto j = nlohmann::json::parse(r.body, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "not JSON: " << r.body;
  return j;
}

}  // namespace tavren::testing
