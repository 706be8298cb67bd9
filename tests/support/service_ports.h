// The ports a started `driver` listens on. Tests start it with port 0 for both servers
// (the system picks free ports, so no other test can take them first) and a ports file
// (`App.Server.PortsFile`), which the program writes once both servers listen.
#pragma once

#include <chrono>
#include <string>

#include "tests/support/process.h"

namespace tavren::testing {

struct ServicePorts {
  int http = 0;
  int grpc = 0;
};

// The ports file of a program started from settings in `dir`.
inline std::string PortsFile(const TempDir& dir) { return dir / "ports.json"; }

// Waits until `process` has written its ports file `path` and returns the ports. Throws,
// with the program's log (`log_path`), when it ends first or `timeout` passes.
ServicePorts AwaitServicePorts(const std::string& path, ChildProcess& process, const std::string& log_path,
                               std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace tavren::testing
