/*
 * Hands out positions in a fixed set of sessions and makes callers wait when none is free. The
 * constructor fills sessions_, whose length then stays the same, while mu_ guards free_ and
 * closed_. Lease first tries to take a position at once, then sleeps on freed_, which GiveBack,
 * Close and an ending context signal. Each successful Lease must be matched by exactly one
 * GiveBack, or two callers could hold the same session.
 */
#include "service/sqlstore/pool.h"

#include <algorithm>

#include "service/metrics/metrics.h"

namespace tavren::sqlstore {
namespace {

// Shared by every pool of the process (the service has one).
struct PoolMetrics {
  metrics::Gauge& size = metrics::Default()
                             .GaugeFamily("sql_pool_connections", "Connections the SQL connection pools may open.")
                             .With({});
  metrics::Gauge& in_use = metrics::Default()
                               .GaugeFamily("sql_pool_connections_in_use", "SQL connections leased right now.")
                               .With({});
  metrics::Family<metrics::Counter>& waits = metrics::Default().CounterFamily(
      "sql_pool_waits_total", "Leases that found every SQL connection in use, by how the wait ended.", {"outcome"});
};
PoolMetrics& Metrics() {
  // Built on first use; C++ initialises a local static once even when several threads arrive
  // together.
  static PoolMetrics m;
  return m;
}

errors::Error ClosedError() {
  return errors::NewResponse(503, 100030001, nlohmann::json::object(), "数据库连接已关闭");
}

}  // namespace

ConnectionPool::ConnectionPool(std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    sessions_.push_back(std::make_unique<PooledSession>());
    // With size 3 the list is 2, 1, 0, and leasing takes from the back. GiveBack also appends
    // there, so the session returned last is leased next.
    free_.push_back(size - 1 - i);  // the first session is leased first
  }
  Metrics().size.Inc(static_cast<double>(size));
}

ConnectionPool::~ConnectionPool() { Metrics().size.Dec(static_cast<double>(sessions_.size())); }

errors::Result<std::size_t> ConnectionPool::Lease(const Context& ctx, std::chrono::milliseconds wait) {
  if (ctx.Done()) return errors::Fail(ctx.Err());
  // Must run with mu_ held and free_ not empty.
  auto take = [this] {
    const std::size_t pos = free_.back();
    free_.pop_back();
    Metrics().in_use.Inc();
    return pos;
  };
  {
    std::lock_guard lock(mu_);
    if (closed_) return errors::Fail(ClosedError());
    if (!free_.empty()) return take();
  }
  auto deadline = std::chrono::steady_clock::now() + wait;
  const auto ctx_deadline = ctx.Deadline();
  // Remembers which limit comes first, because it decides the error reported after a timeout.
  const bool ctx_first = ctx_deadline && *ctx_deadline <= deadline;
  if (ctx_first) deadline = *ctx_deadline;
  // Registered before the lock is taken and released after it is let go: the callback
  // takes the lock, and releasing waits for a running callback.
  const DoneRegistration woken = ctx.OnDone([this] {
    { std::lock_guard lock(mu_); }
    freed_.notify_all();
  });
  std::unique_lock lock(mu_);
  // The result is the condition's value at the end, so a session freed right at the deadline is
  // still taken.
  const bool woke = freed_.wait_until(lock, deadline, [&] { return closed_ || !free_.empty() || ctx.Done(); });
  if (closed_) return errors::Fail(ClosedError());
  if (woke && !free_.empty()) {
    Metrics().waits.With({"leased"}).Inc();
    return take();
  }
  Metrics().waits.With({"gave_up"}).Inc();
  if (ctx.Done()) return errors::Fail(ctx.Err());
  // The context's timer may mark it done a moment after its deadline.
  if (ctx_first) return errors::Fail(DeadlineExceeded);
  return errors::Fail(errors::NewResponse(
      503, 100030001, nlohmann::json::object(),
      fmt::format("数据库连接繁忙: {}个连接都在使用中, 等待{}毫秒后仍无空闲连接", sessions_.size(), wait.count())));
}

void ConnectionPool::GiveBack(std::size_t pos) {
  Metrics().in_use.Dec();
  {
    std::lock_guard lock(mu_);
    free_.push_back(pos);
  }
  freed_.notify_one();
}

std::vector<std::size_t> ConnectionPool::Close() {
  std::vector<std::size_t> free;
  {
    std::lock_guard lock(mu_);
    closed_ = true;
    // Emptying the list under the lock means no Lease can take a position that the caller is about
    // to close.
    free.swap(free_);
  }
  freed_.notify_all();
  return free;
}

}  // namespace tavren::sqlstore
