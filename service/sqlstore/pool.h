// The store's connection pool: a fixed number of SOCI sessions, each with the state the
// store keeps per connection, leased one caller at a time.
//
// Metrics: sql_pool_connections, sql_pool_connections_in_use and sql_pool_waits_total{outcome}
// (leased, gave_up) of the process-wide registry.
//
// Thread safety: Lease and GiveBack may be called from any thread. A leased session and
// its state belong to the holder of the lease until it is given back.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <soci/session.h>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::sqlstore {

struct PooledSession {
  soci::session session;  // closed until first leased
  std::chrono::steady_clock::time_point opened{};
  long long timeout_ms = 0;  // the statement timeout set on the session
  // SQLite: the project schemas attached to this session, most recently used first, and
  // how many the session may attach at once.
  std::list<std::string> attached;
  int attach_limit = 0;
};

class ConnectionPool {
 public:
  explicit ConnectionPool(std::size_t size);
  ~ConnectionPool();
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  std::size_t size() const { return sessions_.size(); }

  // The position of a free session. Waits while every session is leased, until `ctx` ends
  // (its error is returned) or `wait` has passed (a 503 error, code 100030001, saying that
  // no connection came free).
  [[nodiscard]] errors::Result<std::size_t> Lease(const Context& ctx, std::chrono::milliseconds wait);
  void GiveBack(std::size_t pos);
  // Stops leasing: waiting and later Lease calls fail. Returns the positions of the sessions
  // that are free now, for the caller to close; leased ones stay with their holders (tasks
  // still running at shutdown) and close when the pool goes.
  std::vector<std::size_t> Close();
  PooledSession& At(std::size_t pos) { return *sessions_[pos]; }

 private:
  std::vector<std::unique_ptr<PooledSession>> sessions_;
  std::mutex mu_;
  std::condition_variable freed_;  // a session was given back, or a waiter's context ended
  std::vector<std::size_t> free_;  // guarded by mu_
  bool closed_ = false;            // guarded by mu_
};

}  // namespace tavren::sqlstore
