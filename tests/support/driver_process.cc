#include "tests/support/driver_process.h"

#include <signal.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace tavren::testing {
namespace {

using nlohmann::json;

json DatabaseSection(const config::DatabaseConfig& d) {
  json db{{"dbType", d.DBType}, {"maxOpenConns", d.MaxOpenConns > 0 ? d.MaxOpenConns : 8}};
  db["sqlite3"] = {{"path", d.Sqlite3.Path}};
  db["postgres"] = {{"host", d.Postgres.Host}, {"port", d.Postgres.Port},     {"user", d.Postgres.User},
                    {"password", d.Postgres.Password}, {"dbName", d.Postgres.DBName}, {"sslMode", d.Postgres.SSLMode}};
  db["mysql"] = {{"host", d.MySQL.Host},         {"port", d.MySQL.Port},     {"user", d.MySQL.User},
                 {"password", d.MySQL.Password}, {"dbName", d.MySQL.DBName}, {"parameters", d.MySQL.Parameters}};
  return db;
}

}  // namespace

DriverProcess::DriverProcess(Options options) : options_(std::move(options)) {
  if (options_.redis.empty() || options_.etcd.empty()) {
    throw std::invalid_argument("DriverProcess needs redis and etcd");
  }
  if (options_.database.DBType.empty()) {
    options_.database.DBType = "sqlite3";
    options_.database.Sqlite3.Path = dir_ / "driver.db";
  }
  http_port_ = FreePort();
  grpc_port_ = FreePort();
  json app{
      {"serverName", options_.server_name},
      {"etcdConfig", "/config/" + options_.server_name + "/"},
      {"etcd", {{"endpoints", {options_.etcd}}, {"dialTimeout", 5}}},
      {"log", {{"level", options_.log_level}, {"format", "text"}, {"output", "stdout"}}},
      {"redis", {{"addrs", {options_.redis}}}},
      {"database", DatabaseSection(options_.database)},
      {"jwtAuth",
       {{"signingMethod", "HS512"},
        {"signingKey", options_.jwt_key},
        {"expired", 3600},
        {"redisPrefix", options_.revocation_prefix}}},
      {"root", {{"userName", options_.root_user}}},
      {"api", {{"type", "tenant"}, {"ak", options_.api_ak}, {"sk", options_.api_sk}, {"timeout", 10}}},
      {"server",
       {{"http", {{"host", "127.0.0.1"}, {"port", http_port_}, {"timeout", 30}}},
        {"grpc", {{"host", "127.0.0.1"}, {"port", grpc_port_}, {"timeout", 30}}}}},
  };
  if (options_.extra_app.is_object()) app.merge_patch(options_.extra_app);
  json settings{{"app", app},
                {"operation",
                 {{"schema", "http"},
                  {"host", options_.operation_host},
                  {"privateKey", options_.private_key_pem},
                  {"plainText", options_.plain_text}}}};
  if (options_.extra_settings.is_object()) settings.merge_patch(options_.extra_settings);
  const std::string conf = dir_ / "config.json";
  std::ofstream(conf) << settings.dump(2);
  log_ = dir_ / "driver.log";
  process_ = ChildProcess({TAVREN_DRIVER_BINARY, "--conf", conf}, log_);
  if (!WaitForPort(http_port_, std::chrono::seconds(30)) || !WaitForPort(grpc_port_, std::chrono::seconds(30))) {
    throw std::runtime_error("the driver program did not start:\n" + Log());
  }
}

std::size_t DriverProcess::AwaitLog(const std::string& text, std::size_t count,
                                   std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::string log = Log();
    std::size_t found = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + std::max<std::size_t>(text.size(), 1))) ++found;
    if (found >= count || std::chrono::steady_clock::now() >= deadline) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

int DriverProcess::Stop(std::chrono::milliseconds timeout) {
  process_.Signal(SIGTERM);
  return process_.Wait(timeout);
}

}  // namespace tavren::testing
