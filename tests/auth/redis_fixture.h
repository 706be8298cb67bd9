// A redis-server per test and a client of it, for the authenticator's tests.
#pragma once

#include <gtest/gtest.h>

#include "service/auth/auth.h"
#include "service/redisdb/redisdb.h"
#include "tests/support/redis_server.h"
#include "tests/support/token.h"

namespace tavren::auth::testing {

inline constexpr const char* kRevokedPrefix = "revoked:";

class RedisFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    config::RedisConfig rc;
    rc.Addrs = {redis_.address()};
    std::tie(redis_client_, redis_cleanup_, std::ignore) = redisdb::NewRedisDB(rc);
    ASSERT_TRUE(redis_client_);
  }
  void TearDown() override {
    if (redis_cleanup_) redis_cleanup_();
  }

  // An authenticator over this Redis: tokens live 600 s, revoked ones under kRevokedPrefix.
  std::shared_ptr<Auther> MakeAuth(std::string method = "HS512", std::string key = tavren::testing::kTestSigningKey,
                                   AuthOptions options = {}) {
    config::JWTAuthConfig c;
    c.SigningMethod = std::move(method);
    c.SigningKey = std::move(key);
    c.Expired = 600;
    c.RedisPrefix = kRevokedPrefix;
    return NewAuth(redis_client_, c, std::move(options));
  }

  tavren::testing::RedisServer redis_;
  std::shared_ptr<redisdb::Client> redis_client_;
  std::function<void()> redis_cleanup_;
};

}  // namespace tavren::auth::testing
