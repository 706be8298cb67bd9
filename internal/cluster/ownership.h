// Ownership: which replica holds which driver process, in etcd.
//
// Key "/<ServerName>/owner/<project>/<serviceId>" per connected process, value the JSON
// {"replica": advertised address, "driverId": driver type, "connection": id of the start
// stream}. The keys of a replica live on a lease of its own (kOwnershipTTL, kept alive for
// the life of the replica), so a replica that dies loses them with the lease. A claim
// overwrites whatever older owner the key names (the driver has reconnected here); a
// release deletes the key in a transaction that compares the value first, so it never
// removes the key of a newer connection, here or on another replica.
//
// etcd unreachable: the claims and releases stay pending and are written again on the next
// claim, release or heartbeat (Retry), at most one attempt per kRetryPause; the local
// drivers keep working meanwhile. A lost lease (etcd away longer than the TTL) makes every
// live claim pending again under a new lease.
//
// Thread safety: every operation may be called from any thread. Claim, Release and Withdraw
// block the caller (etcd calls, each bounded by Options::timeout).
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/etcd/etcd.h"

namespace tavren::cluster {

inline constexpr std::int64_t kOwnershipTTL = 10;  // seconds
inline constexpr std::chrono::seconds kRetryPause{1};

// What an ownership key says.
struct OwnerRecord {
  std::string Replica;     // advertised address of the holding replica
  std::string DriverId;    // the driver type of the process
  std::string Connection;  // unique per start stream
  std::string ServiceId;   // from the key
};

class Ownership : public std::enable_shared_from_this<Ownership> {
 public:
  struct Options {
    std::string server_name;  // App.ServerName: the keys are "/<server_name>/owner/..."
    std::int64_t ttl = kOwnershipTTL;
    std::chrono::milliseconds timeout{3000};  // bound of one etcd call
  };
  // `advertise` gives this replica's address; empty while it is not known yet (the gRPC
  // server has not bound), which keeps claims pending.
  Ownership(std::shared_ptr<etcd::Client> client, Options options, std::function<std::string()> advertise);
  ~Ownership();
  Ownership(const Ownership&) = delete;
  Ownership& operator=(const Ownership&) = delete;

  // The start stream `connection` of process `service_id` of `project` is registered here.
  void Claim(const std::string& project, const std::string& service_id, const std::string& driver_id,
             const std::string& connection);
  // That start stream has ended and its process left the registry.
  void Release(const std::string& project, const std::string& service_id, const std::string& connection);
  // Writes what is pending, on a task of the shared executor (for heartbeats: the caller
  // does not wait). Nothing when nothing is pending.
  void Retry();
  // Withdraws every key of this replica at once (revokes its lease) and writes none from
  // then on: the replica is stopping. Safe twice.
  void Withdraw(const Context& ctx);

  // The owner of the process, nullopt when no replica owns it.
  [[nodiscard]] errors::Result<std::optional<OwnerRecord>> Owner(const Context& ctx, const std::string& project,
                                                                 const std::string& service_id);
  // Every ownership key of the project, in key order.
  [[nodiscard]] errors::Result<std::vector<OwnerRecord>> Owners(const Context& ctx, const std::string& project);
  // This replica's advertised address (empty while unknown).
  std::string Self() const { return advertise_(); }

  // "/<server_name>/owner/<project>/<serviceId>"
  std::string Key(const std::string& project, const std::string& service_id) const;

 private:
  struct Claimed {
    std::string connection;
    std::string value;
    bool stored = false;
  };
  struct PendingDelete {
    std::string key;
    std::string value;
  };
  // Writes everything pending, one writer at a time; skipped within kRetryPause of a failed
  // attempt.
  void Flush();
  // One round of Flush; true when a further round is needed.
  bool FlushOnce();
  // A lease, kept alive; granted when there is none. Called by the writer.
  errors::Result<etcd::LeaseID> EnsureLease(const Context& ctx);

  const std::shared_ptr<etcd::Client> client_;
  const Options options_;
  const std::function<std::string()> advertise_;

  std::mutex flush_mu_;  // one writer at a time; taken before mu_
  std::mutex mu_;        // guards everything below
  std::map<std::string, Claimed> claims_;     // by key: the live connection of each process here
  std::map<std::string, std::string> ended_;  // by key: the last connection released, so a late claim is dropped
  std::vector<PendingDelete> deletes_;
  std::optional<etcd::Lease> lease_;
  std::unique_ptr<etcd::KeepAlive> keep_;
  std::optional<std::chrono::steady_clock::time_point> failed_at_;
  bool withdrawn_ = false;
  bool retry_posted_ = false;
};

}  // namespace tavren::cluster
