/*
 * Grants an etcd lease on demand and returns the same id until it is lost or revoked. The
 * keep-alive callback only marks the lease lost; the next Lease call sees the mark and grants
 * afresh. Revoke detaches the lease first, then stops its refresh and revokes it.
 */
#include "service/etcd/session.h"

#include <atomic>

#include "service/logger/logger.h"

namespace tavren::etcd {
namespace {

using namespace std::chrono_literals;

// Pause after a failed grant, during which Lease fails at once.
constexpr auto kGrantRetryPause = 1s;
// Bound of a grant and of a revoke.
constexpr auto kCallBound = 5s;

}  // namespace

struct Session::Held {
  LeaseID id = 0;
  // Atomic because the keep-alive task sets it without holding mu_.
  std::atomic<bool> lost{false};
  std::unique_ptr<KeepAlive> keep_alive;
};

Session::Session(std::shared_ptr<Client> client, std::chrono::seconds ttl) : client_(std::move(client)), ttl_(ttl) {}

Session::~Session() { Revoke(); }

errors::Result<LeaseID> Session::Lease(const Context& ctx) {
  std::lock_guard lock(mu_);
  if (held_ && !held_->lost.load()) return held_->id;
  held_.reset();  // a lost lease's keep-alive has ended already
  if (Context::Clock::now() < retry_after_) return errors::Fail(errors::Error::New("etcd: no lease (etcd unreachable)"));
  auto [bounded, cancel] = WithTimeout(ctx, kCallBound);
  auto granted = client_->Grant(bounded, ttl_.count());
  cancel();
  if (!granted) {
    // Counted from the failure, not the call: a grant failing after 5 s still leaves a full 1 s
    // pause.
    retry_after_ = Context::Clock::now() + kGrantRetryPause;
    return errors::Fail(granted.error());
  }
  auto held = std::make_shared<Held>();
  held->id = granted->id;
  // Weak, so the callback does not keep alive the Held that owns its keep-alive.
  held->keep_alive = client_->KeepAliveLease(*granted, [weak = std::weak_ptr<Held>(held)](const errors::Error& e) {
    logger::Warnf("etcd lease lost: {}", e.Text());
    if (auto h = weak.lock()) h->lost.store(true);
  });
  held_ = held;
  return held->id;
}

void Session::Revoke() {
  std::shared_ptr<Held> held;
  {
    std::lock_guard lock(mu_);
    // Swapped out so the slow calls below run without blocking Lease on mu_.
    held.swap(held_);
  }
  if (!held) return;
  held->keep_alive->Stop();
  // Read after Stop, when on_lost can no longer change it.
  if (held->lost.load()) return;
  auto [ctx, cancel] = WithTimeout(Context::Background(), kCallBound);
  if (auto e = client_->Revoke(ctx, held->id)) logger::Warnf("etcd lease revoke error: {}", e.Text());
  cancel();
}

}  // namespace tavren::etcd
