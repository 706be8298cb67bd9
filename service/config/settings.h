// The shared service settings record (`App` of the service's settings).
//
// Every record lists its fields once in `Fields`, in order; the loader decodes through it
// (keys matched without regard to case) and the print-out encodes through it (field names
// as spelled here). Durations are plain integers whose unit is given per field.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tavren::config {

using StringMap = std::map<std::string, std::string>;
using StringList = std::vector<std::string>;

struct EtcdConfig {
  StringList Endpoints;
  int DialTimeout = 0;  // seconds
  std::string Username;
  std::string Password;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Endpoints", s.Endpoints);
    v("DialTimeout", s.DialTimeout);
    v("Username", s.Username);
    v("Password", s.Password);
  }
};

struct LogConfig {
  int Level = 0;  // 0..6: panic, fatal, error, warn, info, debug, trace
  std::string Format;       // "json" or text
  std::string Output;       // "stdout", "stderr" or "file"
  std::string OutputFile;   // base path of the rotating file
  int MaxAge = 0;           // minutes
  int RotationTime = 0;     // minutes
  std::int64_t RotationSize = 0;  // bytes, 0: no size limit
  std::uint32_t RotationCount = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Level", s.Level);
    v("Format", s.Format);
    v("Output", s.Output);
    v("OutputFile", s.OutputFile);
    v("MaxAge", s.MaxAge);
    v("RotationTime", s.RotationTime);
    v("RotationSize", s.RotationSize);
    v("RotationCount", s.RotationCount);
  }
};

struct MySQLConfig {
  std::string Host;
  int Port = 0;
  std::string User;
  std::string Password;
  std::string DBName;
  std::string Parameters;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Host", s.Host);
    v("Port", s.Port);
    v("User", s.User);
    v("Password", s.Password);
    v("DBName", s.DBName);
    v("Parameters", s.Parameters);
  }
};

struct PostgresConfig {
  std::string Host;
  int Port = 0;
  std::string User;
  std::string Password;
  std::string DBName;
  std::string SSLMode;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Host", s.Host);
    v("Port", s.Port);
    v("User", s.User);
    v("Password", s.Password);
    v("DBName", s.DBName);
    v("SSLMode", s.SSLMode);
  }
};

struct Sqlite3Config {
  std::string Path;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Path", s.Path);
  }
};

struct DatabaseConfig {
  bool Debug = false;
  int LogLevel = 0;
  std::string DBType;  // "mysql", "postgres" or "sqlite3"
  int MaxLifetime = 0;  // seconds
  int MaxOpenConns = 0;
  int MaxIdleConns = 0;
  std::string TablePrefix;
  bool EnableAutoMigrate = false;
  MySQLConfig MySQL;
  PostgresConfig Postgres;
  Sqlite3Config Sqlite3;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Debug", s.Debug);
    v("LogLevel", s.LogLevel);
    v("DBType", s.DBType);
    v("MaxLifetime", s.MaxLifetime);
    v("MaxOpenConns", s.MaxOpenConns);
    v("MaxIdleConns", s.MaxIdleConns);
    v("TablePrefix", s.TablePrefix);
    v("EnableAutoMigrate", s.EnableAutoMigrate);
    v("MySQL", s.MySQL);
    v("Postgres", s.Postgres);
    v("Sqlite3", s.Sqlite3);
  }
};

struct JWTAuthConfig {
  std::string SigningMethod;  // empty: HS512
  std::string SigningKey;
  int Expired = 0;
  std::string RedisPrefix;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("SigningMethod", s.SigningMethod);
    v("SigningKey", s.SigningKey);
    v("Expired", s.Expired);
    v("RedisPrefix", s.RedisPrefix);
  }
};

struct RedisConfig {
  std::string Type;  // "cluster" in any case for a cluster, else a single server
  StringList Addrs;
  std::string Password;
  int PoolSize = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Type", s.Type);
    v("Addrs", s.Addrs);
    v("Password", s.Password);
    v("PoolSize", s.PoolSize);
  }
};

struct HTTPServerConfig {
  std::string Host;
  int Port = 0;
  std::uint32_t Timeout = 0;  // seconds, 0: no request deadline
  // Connections open at once; at the cap new connections wait in the listen queue until one
  // closes. 0: 1024; negative: no cap.
  int MaxConnections = 0;
  // Seconds a request's header may take to arrive (from a new connection's accept, or from
  // the first byte of a later request on a kept-alive one); a connection over it is closed.
  // 0: 10; negative: no limit beyond the 120-second idle limit.
  int ReadHeaderTimeout = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Host", s.Host);
    v("Port", s.Port);
    v("Timeout", s.Timeout);
    v("MaxConnections", s.MaxConnections);
    v("ReadHeaderTimeout", s.ReadHeaderTimeout);
  }
};

struct GRPCServerConfig {
  std::string Host;
  int Port = 0;
  int Timeout = 0;  // seconds, 0: no deadline for unary calls
  int Limit = 0;    // MiB, 0: 16
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Host", s.Host);
    v("Port", s.Port);
    v("Timeout", s.Timeout);
    v("Limit", s.Limit);
  }
};

struct ServerConfig {
  StringMap Metadata;
  HTTPServerConfig HTTP;
  GRPCServerConfig GRPC;
  // When set, the ports actually bound are written to this file once both servers listen
  // (JSON {"http": port, "grpc": port}), so that a port of 0 can be found by whoever
  // started the service. Removed again at a clean stop.
  std::string PortsFile;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Metadata", s.Metadata);
    v("HTTP", s.HTTP);
    v("GRPC", s.GRPC);
    v("PortsFile", s.PortsFile);
  }
};

struct EndpointConfig {
  StringMap Metadata;
  std::string Host;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Metadata", s.Metadata);
    v("Host", s.Host);
  }
};

struct RootConfig {
  std::string UserName;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("UserName", s.UserName);
  }
};

struct CORSConfig {
  bool Enable = false;
  StringList AllowOrigins;
  StringList AllowMethods;
  StringList AllowHeaders;
  bool AllowCredentials = false;
  int MaxAge = 0;  // seconds
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Enable", s.Enable);
    v("AllowOrigins", s.AllowOrigins);
    v("AllowMethods", s.AllowMethods);
    v("AllowHeaders", s.AllowHeaders);
    v("AllowCredentials", s.AllowCredentials);
    v("MaxAge", s.MaxAge);
  }
};

struct GZIPConfig {
  bool Enable = false;
  StringList ExcludedExtentions;
  StringList ExcludedPaths;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Enable", s.Enable);
    v("ExcludedExtentions", s.ExcludedExtentions);
    v("ExcludedPaths", s.ExcludedPaths);
  }
};

struct APIServiceConfig {
  StringMap Metadata;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Metadata", s.Metadata);
  }
};

struct APIConfig {
  StringMap Metadata;
  std::map<std::string, APIServiceConfig> Services;
  std::string Type;
  std::string ProjectId;
  std::string AK;
  std::string SK;
  std::uint32_t Timeout = 0;  // seconds, 0: 120
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Metadata", s.Metadata);
    v("Services", s.Services);
    v("Type", s.Type);
    v("ProjectId", s.ProjectId);
    v("AK", s.AK);
    v("SK", s.SK);
    v("Timeout", s.Timeout);
  }
};

// The shared settings record. Sections that serve the platform's other services (captcha,
// log hooks, access policy, rate limiting, file server, message queue, time-series
// database, separate profiling listener, ...) may appear in a settings file: unknown keys
// are accepted and ignored by the decoder.
struct Config {
  std::string Version;
  std::string Platform;
  std::string ServerName;
  std::string RunMode;  // "debug" (also when empty), "release" or "test"
  std::string EtcdConfig;  // etcd key prefix of the remote settings
  config::EtcdConfig Etcd;
  bool PrintConfig = false;
  bool Swagger = false;
  bool Metrics = true;  // serve <prefix>/metrics and count HTTP requests
  LogConfig Log;
  DatabaseConfig Database;
  JWTAuthConfig JWTAuth;
  RedisConfig Redis;
  ServerConfig Server;
  std::vector<EndpointConfig> Endpoints;
  std::string LocaleDir;
  RootConfig Root;
  CORSConfig CORS;
  GZIPConfig GZIP;
  APIConfig API;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Version", s.Version);
    v("Platform", s.Platform);
    v("ServerName", s.ServerName);
    v("RunMode", s.RunMode);
    v("EtcdConfig", s.EtcdConfig);
    v("Etcd", s.Etcd);
    v("PrintConfig", s.PrintConfig);
    v("Swagger", s.Swagger);
    v("Metrics", s.Metrics);
    v("Log", s.Log);
    v("Database", s.Database);
    v("JWTAuth", s.JWTAuth);
    v("Redis", s.Redis);
    v("Server", s.Server);
    v("Endpoints", s.Endpoints);
    v("LocaleDir", s.LocaleDir);
    v("Root", s.Root);
    v("CORS", s.CORS);
    v("GZIP", s.GZIP);
    v("API", s.API);
  }
};

}  // namespace tavren::config
