/*
 * Keeps the numbered in-memory call log and offers helpers for address parsing, stop signals and
 * logger setup. Record and Calls share one list under a mutex, and readers receive copies.
 */
#include "tools/simcommon/recorder.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>

#include <fmt/format.h>

#include "service/logger/logger.h"

namespace tavren::sim {

void Recorder::Record(std::string method, std::map<std::string, std::string> metadata, nlohmann::json request) {
  nlohmann::json entry;
  {
    std::lock_guard lock(mu_);
    // Numbering and appending under one lock keeps list order equal to seq order. The local copy
    // lets the logging below run unlocked.
    entry = {{"seq", ++seq_}, {"method", std::move(method)}, {"metadata", std::move(metadata)},
             {"request", std::move(request)}};
    calls_.push_back(entry);
  }
  // The replace handler substitutes invalid UTF-8, where the default would throw.
  logger::Infof("call {}", entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

nlohmann::json Recorder::Calls(const std::string& method) const {
  std::lock_guard lock(mu_);
  auto out = nlohmann::json::array();
  for (const auto& c : calls_)
    if (method.empty() || c["method"] == method) out.push_back(c);
  return out;
}

// seq_ is kept, so numbering continues after a reset.
void Recorder::Reset() {
  std::lock_guard lock(mu_);
  calls_.clear();
}

// Splitting at the last colon lets "[::1]:8080" give host "::1" and port 8080. The outputs are
// written only on success.
bool SplitHostPort(const std::string& address, std::string* host, int* port) {
  auto colon = address.rfind(':');
  if (colon == std::string::npos) return false;
  std::string h = address.substr(0, colon);
  if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
  try {
    std::size_t used = 0;
    int p = std::stoi(address.substr(colon + 1), &used);
    // stoi stops at the first non-digit, so "80x" is caught by the length check; an empty port
    // throws instead.
    if (used != address.size() - colon - 1 || p < 0 || p > 65535) return false;
    *host = h;
    *port = p;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

namespace {
sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}
}  // namespace

void BlockStopSignals() {
  sigset_t set = StopSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int WaitForStopSignal() {
  sigset_t set = StopSet();
  int sig = 0;
  // sigwait needs these signals blocked; one that arrived earlier is still pending and returns at
  // once.
  sigwait(&set, &sig);
  return sig;
}

std::function<void()> LogToStderr() {
  config::LogConfig settings;
  settings.Level = 4;
  settings.Format = "text";
  settings.Output = "stderr";
  auto [cleanup, err] = logger::NewLogger(settings);
  if (err) std::fprintf(stderr, "logger: %s\n", err.Text().c_str());
  return cleanup;
}

}  // namespace tavren::sim
