/*
 * Stores the listening ports as one line of JSON at a given path and deletes it again, reporting a
 * failed write to the caller but a failed delete only to the log.
 */
#include "service/app/ports_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "service/logger/logger.h"

namespace tavren::app {

errors::Error WritePortsFile(const std::string& path, int http_port, int grpc_port) {
  nlohmann::json ports = nlohmann::json::object();
  if (http_port > 0) ports["http"] = http_port;
  if (grpc_port > 0) ports["grpc"] = grpc_port;
  // The process id keeps two processes that write for the same path from sharing one partial file.
  const std::string partial = path + "." + std::to_string(::getpid()) + ".partial";
  {
    std::ofstream out(partial, std::ios::trunc);
    out << ports.dump() << '\n';
    // Closing flushes the buffer, so a full disk shows up in the stream state tested next.
    out.close();
    if (!out) return errors::Newf("cannot write the ports file {}", partial);
  }
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    std::filesystem::remove(partial, ec);
    return errors::Newf("cannot write the ports file {}: {}", path, ec.message());
  }
  return {};
}

void RemovePortsFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) logger::Errorf("cannot remove the ports file {}: {}", path, ec.message());
}

}  // namespace tavren::app
