// Session: one lease of this process in etcd, kept alive for as long as the process runs, for
// what must end when the process ends (lock holds, leader keys): etcd deletes them once the
// lease is no longer refreshed, at most one lease period after a crash.
//
// The lease is granted on first use and granted again after it is lost (not refreshed in
// time, revoked, etcd restarted without it). While etcd cannot grant one, Lease fails at
// once for a second after each failed grant instead of waiting for etcd on every call.
//
// Thread safety: every member may be called from any thread. Lease blocks while it grants.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/etcd/etcd.h"

namespace tavren::etcd {

class Session {
 public:
  Session(std::shared_ptr<Client> client, std::chrono::seconds ttl);
  // Revokes the lease (so that what it holds goes at once, not a lease period later).
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The live lease, granted now when there is none. etcd's error when it cannot grant one.
  [[nodiscard]] errors::Result<LeaseID> Lease(const Context& ctx);
  // Revokes the lease now; the next Lease grants a new one.
  void Revoke();

  const std::shared_ptr<Client>& client() const { return client_; }
  std::chrono::seconds ttl() const { return ttl_; }

 private:
  struct Held;  // a lease and its keep-alive

  const std::shared_ptr<Client> client_;
  const std::chrono::seconds ttl_;
  std::mutex mu_;  // held while granting
  std::shared_ptr<Held> held_;  // guarded by mu_; null when none
  Context::Clock::time_point retry_after_{};  // guarded by mu_: no grant before this
};

}  // namespace tavren::etcd
