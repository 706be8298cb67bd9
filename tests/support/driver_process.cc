/*
 * Writes a config.json, starts the driver binary on it and takes the HTTP and gRPC ports from the
 * file the program writes. The program's output goes to one log, which AwaitLog searches while a
 * test runs and the destructor scans for sanitizer reports after the stop. Redis and etcd must be
 * given by the caller; the database falls back to a SQLite file.
 */
#include "tests/support/driver_process.h"

#include <signal.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/service_ports.h"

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
  const std::string ports_file = PortsFile(dir_);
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
      // Port 0: the program binds free ports and tells which in its ports file.
      {"server",
       {{"http", {{"host", "127.0.0.1"}, {"port", 0}, {"timeout", 30}}},
        {"grpc", {{"host", "127.0.0.1"}, {"port", 0}, {"timeout", 30}}},
        {"portsFile", ports_file}}},
  };
  // A merge patch changes only the keys it names, so {"log": {"level": "debug"}} keeps format and
  // output; a null removes a key and an array is replaced whole. A patch that is not an object
  // would replace the entire document, hence the check.
  if (options_.extra_app.is_object()) app.merge_patch(options_.extra_app);
  json settings{{"app", app},
                {"operation",
                 {{"schema", "http"},
                  {"host", options_.operation_host},
                  {"privateKey", options_.private_key_pem},
                  {"plainText", options_.plain_text}}}};
  // Applied after app is nested in settings, so this patch can also override what extra_app set.
  if (options_.extra_settings.is_object()) settings.merge_patch(options_.extra_settings);
  const std::string conf = dir_ / "config.json";
  // The temporary stream closes at the end of this statement, so the file is flushed before the
  // program starts and reads it.
  std::ofstream(conf) << settings.dump(2);
  log_ = dir_ / "driver.log";
  process_ = ChildProcess({TAVREN_DRIVER_BINARY, "--conf", conf}, log_);
  const ServicePorts ports = AwaitServicePorts(ports_file, process_, log_);
  http_port_ = ports.http;
  grpc_port_ = ports.grpc;
}

std::size_t DriverProcess::AwaitLog(const std::string& text, std::size_t count,
                                   std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::string log = Log();
    std::size_t found = 0;
    // Matches do not overlap: "aa" is found twice in "aaaa". The step of at least 1 keeps an empty
    // text from matching at the same place forever.
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + std::max<std::size_t>(text.size(), 1))) ++found;
    // The deadline is tested after counting, so even a zero timeout reads the log once. On timeout
    // the result is below count, which the caller has to check.
    if (found >= count || std::chrono::steady_clock::now() >= deadline) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

DriverProcess::~DriverProcess() {
  // A sanitized program looks for leaks as it exits: give it the time to stop by itself
  // (process_ kills it when it does not).
  Stop(std::chrono::seconds(15));
  if (const std::string report = SanitizerReport(Log()); !report.empty()) {
    ADD_FAILURE() << "the started program reported:\n" << report;
  }
}

// SIGKILL cannot be caught, so the program ends without any shutdown work, unlike with Stop.
void DriverProcess::Kill() {
  process_.Signal(SIGKILL);
  (void)process_.Wait(std::chrono::seconds(30));
}

int DriverProcess::Stop(std::chrono::milliseconds timeout) {
  process_.Signal(SIGTERM);
  return process_.Wait(timeout);
}

}  // namespace tavren::testing
