/*
 * Announces a set of service names in etcd, all at one endpoint and under one lease, and withdraws
 * them again. Register and the retry task started by OnLost both store through StoreLocked, so a
 * lost lease leads to a fresh one with the same instance ids. Deregister sets stopped_ under mu_,
 * which ends any retry loop at its next attempt.
 */
#include "tools/platform-sim/registration.h"

#include <chrono>
#include <thread>

#include "apiclient/discovery.h"
#include "service/executor/executor.h"
#include "service/ids/ids.h"
#include "service/logger/logger.h"

namespace tavren::sim {

Registration::Registration(std::shared_ptr<etcd::Client> etcd, std::vector<std::string> names, std::string endpoint,
                           std::map<std::string, std::string> metadata)
    : etcd_(std::move(etcd)), names_(std::move(names)), endpoint_(std::move(endpoint)), metadata_(std::move(metadata)) {
  for (std::size_t i = 0; i < names_.size(); ++i) ids_.push_back(ids::NewUUID());
}

Registration::~Registration() { Deregister(); }

errors::Error Registration::Register() {
  std::lock_guard lock(mu_);
  return StoreLocked();
}

// The caller holds mu_. lease_ changes only after every Put has succeeded; after a partial
// failure, the keys already written hang on a lease nobody renews and expire with it.
errors::Error Registration::StoreLocked() {
  auto [ctx, cancel] = WithTimeout(Context::Background(), std::chrono::seconds(10));
  auto lease = etcd_->Grant(ctx, 15);
  if (!lease) {
    cancel();
    return lease.error();
  }
  for (std::size_t i = 0; i < names_.size(); ++i) {
    apiclient::ServiceInstance instance{ids_[i], names_[i], "", metadata_, {endpoint_}};
    if (auto err = etcd_->Put(ctx, apiclient::InstanceKey(names_[i], ids_[i]), apiclient::EncodeInstance(instance),
                              lease->id)) {
      cancel();
      return err;
    }
  }
  cancel();
  lease_ = lease->id;
  // A weak reference keeps the keep-alive callback from prolonging the life of the object that
  // owns the keep-alive.
  std::weak_ptr<Registration> weak = weak_from_this();
  keepalive_ = etcd_->KeepAliveLease(*lease, [weak](const errors::Error& e) {
    if (auto self = weak.lock()) self->OnLost(e);
  });
  return {};
}

void Registration::OnLost(const errors::Error& e) {
  logger::Warnf("registration lease lost: {}; registering again", e.Text());
  // Runs on the keep-alive's task: store again from the shared executor, retrying until
  // it works or the registration is withdrawn.
  Executor::Shared().Post([weak = weak_from_this()] {
    for (int attempt = 0;; ++attempt) {
      {
        // Declared before the lock, so the mutex is released before a last reference can destroy
        // the object. Neither is held during the sleep below.
        auto self = weak.lock();
        if (!self) return;
        std::lock_guard lock(self->mu_);
        if (self->stopped_) return;
        auto err = self->StoreLocked();
        if (!err) return;
        logger::Warnf("registration attempt failed: {}", err.Text());
      }
      // Waits 1, 2, 4 and 8 seconds, then 10 each time: the shift stops at 16, which the minimum
      // cuts to 10.
      std::this_thread::sleep_for(std::chrono::seconds(std::min(1 << std::min(attempt, 4), 10)));
    }
  });
}

void Registration::Deregister() {
  std::unique_ptr<etcd::KeepAlive> keepalive;
  etcd::LeaseID lease = 0;
  {
    std::lock_guard lock(mu_);
    if (stopped_) return;
    stopped_ = true;
    keepalive = std::move(keepalive_);
    lease = lease_;
  }
  if (keepalive) keepalive->Stop();
  // Zero means no store ever succeeded, so there is nothing to revoke.
  if (lease != 0) {
    auto [ctx, cancel] = WithTimeout(Context::Background(), std::chrono::seconds(10));
    if (auto err = etcd_->Revoke(ctx, lease)) logger::Errorf("deregister: {}", err.Text());
    cancel();
  }
}

}  // namespace tavren::sim
