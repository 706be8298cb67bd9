// Servers and clients shared by the Redis client tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "service/redisdb/commands.h"
#include "service/redisdb/redisdb.h"
#include "tests/support/redis_server.h"

namespace tavren::redisdb::testing {

enum class Mode { kSingle, kCluster };

inline void PrintTo(Mode mode, std::ostream* os) { *os << (mode == Mode::kSingle ? "single" : "cluster"); }

inline std::string ModeName(const ::testing::TestParamInfo<Mode>& info) {
  return info.param == Mode::kSingle ? "Single" : "Cluster";
}

// One server and one cluster per test process, started on first use and stopped at exit.
inline tavren::testing::RedisServer& SingleServer() {
  static tavren::testing::RedisServer server;
  return server;
}
inline tavren::testing::RedisCluster& Cluster() {
  static tavren::testing::RedisCluster cluster;
  return cluster;
}

inline config::RedisConfig Settings(Mode mode) {
  config::RedisConfig c;
  if (mode == Mode::kSingle) {
    c.Addrs = {SingleServer().address()};
  } else {
    c.Type = "cluster";
    c.Addrs = Cluster().addresses();
  }
  return c;
}

// A client built by NewRedisDB, closed by its clean-up when the holder goes.
struct Built {
  std::shared_ptr<Client> client;
  std::function<void()> cleanup;
  errors::Error err;

  explicit Built(const config::RedisConfig& settings) {
    std::tie(client, cleanup, err) = NewRedisDB(settings);
  }
  ~Built() {
    if (cleanup) cleanup();
  }
  Built(const Built&) = delete;
  Built& operator=(const Built&) = delete;
};

// Fails the test with the error's text when `r` holds an error.
template <class T>
T Must(errors::Result<T> r) {
  if (!r) throw std::runtime_error("unexpected error: " + r.error().Text());
  if constexpr (!std::is_void_v<T>) return std::move(*r);
}

// The error of `r`, empty when it holds a value.
template <class T>
errors::Error ErrOf(const errors::Result<T>& r) {
  return r ? errors::Error() : r.error();
}

inline std::vector<std::string> Keys(const std::string& prefix, int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back(prefix + ":" + std::to_string(i));
  return keys;
}

}  // namespace tavren::redisdb::testing
