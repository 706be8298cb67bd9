// Settings files for tests that start the built `driver` program.
#pragma once

#include <fstream>
#include <string>

#include "tests/support/process.h"
#include "tests/support/service_ports.h"

namespace tavren::testing {

// Writes <dir>/config.yaml for a service named `name` on loopback: the Redis server at
// `redis` ("host:port"), etcd on `etcd_port`, a SQLite database in <dir>/data, logs at info
// level on standard output, HTTP and gRPC on the given ports, and the ports file
// PortsFile(dir). `extra` is appended as it is (further top-level sections, or keys of the
// last one). Returns the file's path.
inline std::string WriteDriverSettings(const TempDir& dir, const std::string& name, const std::string& redis,
                                       int etcd_port, int http_port, int grpc_port, const std::string& extra = {}) {
  std::string path = dir / "config.yaml";
  std::ofstream(path) << "app:\n"
                      << "  serverName: " << name << "\n"
                      << "  etcdConfig: /config/" << name << "/\n"
                      << "  etcd:\n    endpoints: [\"127.0.0.1:" << etcd_port << "\"]\n    dialTimeout: 3\n"
                      << "  log:\n    level: 4\n    output: stdout\n"
                      << "  redis:\n    addrs: [\"" << redis << "\"]\n"
                      << "  database:\n    dbType: sqlite3\n    sqlite3:\n      path: " << (dir / "data/driver.db")
                      << "\n"
                      << "  server:\n"
                      << "    portsFile: " << PortsFile(dir) << "\n"
                      << "    http:\n      host: 127.0.0.1\n      port: " << http_port << "\n"
                      << "    grpc:\n      host: 127.0.0.1\n      port: " << grpc_port << "\n"
                      << extra;
  return path;
}

// The same on ports the program picks itself (port 0): read them with AwaitServicePorts.
inline std::string WriteDriverSettings(const TempDir& dir, const std::string& name, const std::string& redis,
                                       int etcd_port, const std::string& extra = {}) {
  return WriteDriverSettings(dir, name, redis, etcd_port, 0, 0, extra);
}

}  // namespace tavren::testing
