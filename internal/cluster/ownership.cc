/*
 * Keeps this replica's ownership keys in etcd in step with the processes connected to it, and
 * reads the keys of all replicas. Claim and Release only change the pending state in memory, then
 * call Flush, which writes the difference. No etcd call is made while mu_ is held, so each result
 * is checked against the claims again once it returns. Retry repeats a flush from the executor,
 * and Withdraw ends all writing. Objects must be held by a shared_ptr, since the callbacks reach
 * them through weak_from_this.
 */
#include "internal/cluster/ownership.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "service/executor/executor.h"
#include "service/logger/logger.h"

namespace tavren::cluster {
namespace {

// A value that is not JSON, or has no string "replica", gives nullopt instead of an error, so one
// bad key cannot fail a whole listing.
std::optional<OwnerRecord> Parse(const etcd::KeyValue& kv) {
  auto doc = nlohmann::json::parse(kv.value, nullptr, false);
  if (!doc.is_object() || !doc.contains("replica") || !doc["replica"].is_string()) return std::nullopt;
  OwnerRecord r;
  r.Replica = doc["replica"].get<std::string>();
  r.DriverId = doc.value("driverId", "");
  r.Connection = doc.value("connection", "");
  // The service id is what follows the last slash: "/srv/owner/p1/abc" gives "abc". A service id
  // that itself held a slash would be cut short.
  const auto slash = kv.key.rfind('/');
  r.ServiceId = slash == std::string::npos ? kv.key : kv.key.substr(slash + 1);
  return r;
}

}  // namespace

Ownership::Ownership(std::shared_ptr<etcd::Client> client, Options options, std::function<std::string()> advertise)
    : client_(std::move(client)), options_(std::move(options)), advertise_(std::move(advertise)) {}

Ownership::~Ownership() {
  std::unique_ptr<etcd::KeepAlive> keep;
  {
    std::lock_guard lock(mu_);
    // The lease-lost callback takes mu_ too, so the handle is moved out here and stopped with the
    // lock free.
    keep = std::move(keep_);
  }
  if (keep) keep->Stop();
}

std::string Ownership::Key(const std::string& project, const std::string& service_id) const {
  return fmt::format("/{}/owner/{}/{}", options_.server_name, project, service_id);
}

void Ownership::Claim(const std::string& project, const std::string& service_id, const std::string& driver_id,
                      const std::string& connection) {
  const std::string key = Key(project, service_id);
  {
    std::lock_guard lock(mu_);
    if (withdrawn_) return;
    // The stream ended before its claim came here: nothing to own.
    if (auto it = ended_.find(key); it != ended_.end() && it->second == connection) return;
    // A different connection makes the old end mark obsolete.
    ended_.erase(key);
    // The value is completed with the address when written (it may not be known yet).
    claims_[key] = Claimed{connection, nlohmann::json{{"driverId", driver_id}, {"connection", connection}}.dump(), false};
  }
  Flush();
}

void Ownership::Release(const std::string& project, const std::string& service_id, const std::string& connection) {
  const std::string key = Key(project, service_id);
  {
    std::lock_guard lock(mu_);
    if (withdrawn_) return;
    // Noted even when no claim exists, because a stream can end before its Claim gets here.
    ended_[key] = connection;
    auto it = claims_.find(key);
    if (it == claims_.end() || it->second.connection != connection) return;  // a newer connection owns it
    // Only a stored value can be in etcd; one never written needs no delete.
    if (it->second.stored) deletes_.push_back({key, it->second.value});
    // A claim whose write is under way is simply erased. FlushOnce then finds it missing and
    // queues the delete itself.
    claims_.erase(it);
  }
  Flush();
}

void Ownership::Retry() {
  {
    std::lock_guard lock(mu_);
    if (withdrawn_ || retry_posted_) return;
    bool pending = !deletes_.empty();
    for (const auto& [_, c] : claims_) pending = pending || !c.stored;
    if (!pending) return;
    retry_posted_ = true;
  }
  Executor::Shared().Post([weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self) return;
    {
      std::lock_guard lock(self->mu_);
      // Cleared before Flush, so a heartbeat that comes during the writing can post another task.
      self->retry_posted_ = false;
    }
    self->Flush();
  });
}

errors::Result<etcd::LeaseID> Ownership::EnsureLease(const Context& ctx) {
  {
    std::lock_guard lock(mu_);
    if (lease_) return lease_->id;
  }
  // Granted without mu_. Two callers cannot both grant a lease, because Flush holds flush_mu_
  // around this.
  auto lease = client_->Grant(ctx, options_.ttl);
  if (!lease) return errors::Fail(lease.error());
  auto keep = client_->KeepAliveLease(*lease, [weak = weak_from_this(), id = lease->id](const errors::Error& e) {
    auto self = weak.lock();
    if (!self) return;
    logger::Warnf("ownership lease {:x} lost: {}; the keys are written again on the next heartbeat", id, e.Text());
    std::lock_guard lock(self->mu_);
    // A late report about an earlier lease must not reset the claims stored under the current one.
    if (!self->lease_ || self->lease_->id != id) return;
    self->lease_.reset();
    // The keep-alive handle ends by itself; it is dropped with the next lease.
    for (auto& [_, c] : self->claims_) c.stored = false;
    // The keys went with the lease: nothing is left to delete.
    self->deletes_.clear();
  });
  std::unique_ptr<etcd::KeepAlive> old;
  {
    std::lock_guard lock(mu_);
    lease_ = *lease;
    old = std::exchange(keep_, std::move(keep));
  }
  if (old) old->Stop();
  return lease->id;
}

void Ownership::Flush() {
  std::lock_guard writer(flush_mu_);
  // Another round when something was released while its claim was being written.
  while (FlushOnce()) {
  }
}

// Copies the pending work under mu_, runs the deletes, then the puts, and records the outcome.
// Stopping at the first error leaves the rest pending.
bool Ownership::FlushOnce() {
  std::vector<PendingDelete> deletes;
  std::vector<std::pair<std::string, Claimed>> puts;
  {
    std::lock_guard lock(mu_);
    if (withdrawn_) return false;
    // After a failure at 0 s, a call at 0.4 s returns here and one at 1.2 s tries again.
    if (failed_at_ && std::chrono::steady_clock::now() - *failed_at_ < kRetryPause) return false;
    deletes = deletes_;
    for (const auto& [key, c] : claims_)
      if (!c.stored) puts.emplace_back(key, c);
  }
  if (deletes.empty() && puts.empty()) return false;
  const std::string self = advertise_();

  auto [ctx, cancel] = WithTimeout(Context::Background(), options_.timeout);
  errors::Error err;
  std::size_t deleted = 0, stored = 0;
  for (const auto& d : deletes) {
    auto r = client_->Txn(ctx, {etcd::Compare::Value(d.key, etcd::Compare::Result::kEqual, d.value)},
                          {etcd::Op::Delete(d.key)});
    if (!r) {
      err = r.error();
      break;
    }
    // Counted even when the compare did not match: the key then holds another value, and this
    // release has nothing left to remove.
    ++deleted;
  }
  bool taken_back = false;
  if (!err && !puts.empty()) {
    if (self.empty()) {
      err = errors::Error::New("the replica's address is not known yet");
    } else if (auto lease = EnsureLease(ctx); !lease) {
      err = lease.error();
    } else {
      for (auto& [key, c] : puts) {
        auto value = nlohmann::json::parse(c.value);
        // Set on every write, since a claim made pending by a lost lease still carries the address
        // of its previous write.
        value["replica"] = self;
        const std::string text = value.dump();
        if (auto e = client_->Put(ctx, key, text, *lease)) {
          err = e;
          break;
        }
        ++stored;
        std::lock_guard lock(mu_);
        auto it = claims_.find(key);
        // The connection is compared as well as the key. If "c2" claimed the key while "c1" was
        // being written, the text of "c1" is queued for deletion, and the next round deletes it
        // before putting "c2".
        if (it != claims_.end() && it->second.connection == c.connection) {
          // Kept as written: the release compares exactly this text.
          it->second.value = text;
          it->second.stored = true;
        } else {
          // Released while being written: take it back.
          deletes_.push_back({key, text});
          taken_back = true;
        }
      }
    }
  }
  cancel();
  {
    std::lock_guard lock(mu_);
    // Deletes are only appended meanwhile, and the lease's loss clears them all.
    deletes_.erase(deletes_.begin(), deletes_.begin() + static_cast<std::ptrdiff_t>(std::min(deleted, deletes_.size())));
    if (err) {
      failed_at_ = std::chrono::steady_clock::now();
    } else {
      failed_at_.reset();
    }
  }
  if (err) {
    logger::Warnf("ownership keys not written to etcd ({} pending): {}; local drivers keep working",
                  deletes.size() - deleted + puts.size() - stored, err.Text());
    return false;
  }
  // Errors returned false above, so Flush does not spin while etcd is away.
  return taken_back;
}

void Ownership::Withdraw(const Context& ctx) {
  std::optional<etcd::Lease> lease;
  std::unique_ptr<etcd::KeepAlive> keep;
  {
    std::lock_guard lock(mu_);
    if (withdrawn_) return;
    // Set under the same lock that empties the lists, so later claims, releases and flushes return
    // early.
    withdrawn_ = true;
    lease = std::exchange(lease_, std::nullopt);
    keep = std::move(keep_);
    claims_.clear();
    deletes_.clear();
  }
  // Renewal stops before the lease is revoked. The revoke then removes all keys on the lease in
  // one call.
  if (keep) keep->Stop();
  if (!lease) return;
  if (auto e = client_->Revoke(ctx, lease->id)) {
    logger::Warnf("ownership keys not withdrawn (they expire with lease {:x}): {}", lease->id, e.Text());
  }
}

errors::Result<std::optional<OwnerRecord>> Ownership::Owner(const Context& ctx, const std::string& project,
                                                            const std::string& service_id) {
  auto got = client_->Get(ctx, Key(project, service_id));
  if (!got) return errors::Fail(got.error());
  // No key is a valid answer, kept apart from a failed read. A value Parse rejects also reads as
  // no owner.
  if (got->kvs.empty()) return std::optional<OwnerRecord>();
  return Parse(got->kvs.front());
}

errors::Result<std::vector<OwnerRecord>> Ownership::Owners(const Context& ctx, const std::string& project) {
  // The closing slash keeps project "p1" from matching the keys of "p10".
  auto got = client_->Get(ctx, fmt::format("/{}/owner/{}/", options_.server_name, project), true);
  if (!got) return errors::Fail(got.error());
  std::vector<OwnerRecord> out;
  for (const auto& kv : got->kvs)
    if (auto r = Parse(kv)) out.push_back(std::move(*r));
  return out;
}

}  // namespace tavren::cluster
