#include "internal/bll/batch_log.h"

#include <utility>
#include <vector>

namespace tavren::bll {

// A pending removal: the context whose deadline fires it and the callback registered on it.
struct BatchRunLog::Removal {
  Context timer;
  CancelFunc cancel;
  DoneRegistration callback;
  // A removal dropped before its time leaves no entry behind in the deadline thread.
  ~Removal() {
    callback.Release();
    if (cancel) cancel();
  }
};

BatchRunLog::BatchRunLog(Context::Clock::duration expiry) : expiry_(expiry) {}

BatchRunLog::~BatchRunLog() {
  // Released outside removals_mu_: a running removal takes that lock before it ends.
  std::map<std::uint64_t, std::unique_ptr<Removal>> pending;
  {
    std::lock_guard lock(removals_mu_);
    pending.swap(removals_);
  }
  pending.clear();
}

std::shared_ptr<BatchRunLog::Result> BatchRunLog::Open(const std::string& project_id, const std::string& batch_id) {
  return std::make_shared<Result>(Key(project_id, batch_id));
}

void BatchRunLog::Record(const std::shared_ptr<Result>& batch, const std::string& key, const std::string& outcome) {
  {
    std::lock_guard lock(batch->mu_);
    batch->outcomes_[key] = outcome;
  }
  bool stored_after_expiry = false;
  {
    std::lock_guard lock(mu_);
    auto [it, inserted] = batches_.try_emplace(batch->key_, batch);
    if (inserted && batch->expired_) {
      batch->expired_ = false;
      stored_after_expiry = true;
    }
  }
  if (stored_after_expiry) Expire(batch);
}

void BatchRunLog::Expire(const std::shared_ptr<Result>& batch) {
  auto [timer, cancel] = WithTimeout(Context::Background(), expiry_);
  std::uint64_t id = 0;
  {
    std::lock_guard lock(removals_mu_);
    id = next_removal_++;
    auto removal = std::make_unique<Removal>();
    removal->timer = timer;
    removal->cancel = std::move(cancel);
    removals_.emplace(id, std::move(removal));
  }
  // Registered outside removals_mu_: a callback whose time has already come runs at once,
  // here, and takes that lock.
  DoneRegistration callback = timer.OnDone([this, batch, id] { remove(batch, id); });
  std::lock_guard lock(removals_mu_);
  if (auto it = removals_.find(id); it != removals_.end()) it->second->callback = std::move(callback);
  // Otherwise the removal has run already; `callback` is released after the lock.
}

void BatchRunLog::remove(const std::shared_ptr<Result>& batch, std::uint64_t removal_id) {
  {
    std::lock_guard lock(mu_);
    auto it = batches_.find(batch->key_);
    if (it != batches_.end() && it->second == batch) batches_.erase(it);
    batch->expired_ = true;
  }
  std::unique_ptr<Removal> done;
  {
    std::lock_guard lock(removals_mu_);
    auto it = removals_.find(removal_id);
    if (it == removals_.end()) return;
    done = std::move(it->second);
    removals_.erase(it);
  }
  // `done` ends here, on the thread running this callback, which its registration allows.
}

std::map<std::string, std::string> BatchRunLog::Get(const std::string& project_id,
                                                    const std::string& batch_id) const {
  std::shared_ptr<Result> batch;
  {
    std::lock_guard lock(mu_);
    auto it = batches_.find(Key(project_id, batch_id));
    if (it == batches_.end()) return {};
    batch = it->second;
  }
  std::lock_guard lock(batch->mu_);
  return batch->outcomes_;
}

}  // namespace tavren::bll
