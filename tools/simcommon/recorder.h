// The call log of the simulators: every call a simulator receives (method, metadata,
// request) is kept in memory for read-out and written to the log as one JSON line.
//
// Thread safety: all operations may be called from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavren::sim {

class Recorder {
 public:
  // Records one call: {"seq", "method", "metadata", "request"}.
  void Record(std::string method, std::map<std::string, std::string> metadata, nlohmann::json request);
  // The recorded calls in arrival order, only those of `method` when it is not empty.
  nlohmann::json Calls(const std::string& method = {}) const;
  // Forgets every recorded call.
  void Reset();

 private:
  mutable std::mutex mu_;
  std::vector<nlohmann::json> calls_;  // guarded by mu_
  std::uint64_t seq_ = 0;              // guarded by mu_
};

// Splits "HOST:PORT" (the host may be in brackets). False when malformed.
bool SplitHostPort(const std::string& address, std::string* host, int* port);

// Blocks until SIGINT or SIGTERM arrives. Call before starting any thread, so that every
// thread inherits the blocked signals: BlockStopSignals() first, WaitForStopSignal() later.
void BlockStopSignals();
int WaitForStopSignal();

// Sends the log to standard error as text, at level 4 (debug). Returns the logger's
// cleanup; a logger that cannot be set up is reported on standard error.
std::function<void()> LogToStderr();

}  // namespace tavren::sim
