/*
 * Turns the ports file of a started driver program into two checked port numbers, or an exception
 * carrying the log or the file's text.
 */
#include "tests/support/service_ports.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tavren::testing {

ServicePorts AwaitServicePorts(const std::string& path, ChildProcess& process, const std::string& log_path,
                               std::chrono::milliseconds timeout) {
  if (!AwaitFile(path, process, timeout)) {
    throw std::runtime_error("the driver program did not start (no ports file " + path + "):\n" + ReadFile(log_path));
  }
  // With exceptions off, malformed JSON gives a discarded value, which is not an object, so both
  // ports stay 0 and the check below throws.
  auto ports = nlohmann::json::parse(ReadFile(path), nullptr, false);
  ServicePorts out;
  if (ports.is_object()) {
    out.http = ports.value("http", 0);
    out.grpc = ports.value("grpc", 0);
  }
  if (out.http <= 0 || out.grpc <= 0) {
    throw std::runtime_error("the driver program wrote an unexpected ports file " + path + ": " + ReadFile(path));
  }
  return out;
}

}  // namespace tavren::testing
