#include "service/context/context.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tavren {

const errors::Error& Canceled = errors::Forever(errors::Error::New("context canceled"));
const errors::Error& DeadlineExceeded = errors::Forever(errors::Error::New("context deadline exceeded"));

namespace context_detail {

struct ValueNode {
  std::string key;
  std::string value;
  std::shared_ptr<const ValueNode> parent;
};

struct CancelState : std::enable_shared_from_this<CancelState> {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;                                   // guarded by mu
  errors::Error err;                                   // guarded by mu
  std::optional<Context::Clock::time_point> deadline;  // fixed at creation
  std::map<std::uint64_t, std::function<void()>> callbacks;  // guarded by mu
  std::uint64_t next_id = 1;                                  // guarded by mu
  std::uint64_t running_id = 0;        // guarded by mu: the callback End is running now
  std::thread::id runner;              // guarded by mu: the thread running it
  DoneRegistration parent_link;    // removes our callback from the parent once we end
  // The parent's state, held while this one lives: the parent's cancel function holds its
  // state weakly, so without this a child would stop hearing of the parent's end as soon as
  // the caller dropped the parent Context and kept only the child.
  std::shared_ptr<CancelState> parent;
  std::atomic<std::uint64_t> timer_id{0};  // deadline timer entry, 0 when none

  void End(const errors::Error& why);
};

// One process-wide thread ends contexts whose deadline passed.
class DeadlineTimer {
 public:
  static DeadlineTimer& Instance() {
    static auto* timer = new DeadlineTimer();  // never destroyed: contexts may outlive main
    return *timer;
  }

  std::uint64_t Add(Context::Clock::time_point at, std::weak_ptr<CancelState> state) {
    std::lock_guard lock(mu_);
    std::uint64_t id = next_id_++;
    by_time_.emplace(std::make_pair(at, id), std::move(state));
    cv_.notify_one();
    return id;
  }

  void Remove(Context::Clock::time_point at, std::uint64_t id) {
    std::lock_guard lock(mu_);
    by_time_.erase(std::make_pair(at, id));
  }

 private:
  DeadlineTimer() { std::thread([this] { Loop(); }).detach(); }

  void Loop() {
    std::unique_lock lock(mu_);
    for (;;) {
      if (by_time_.empty()) {
        cv_.wait(lock);
        continue;
      }
      auto first = by_time_.begin();
      if (first->first.first > Context::Clock::now()) {
        // A copy: the entry may be erased while the lock is released during the wait.
        const Context::Clock::time_point until = first->first.first;
        cv_.wait_until(lock, until);
        continue;
      }
      auto state = first->second.lock();
      by_time_.erase(first);
      lock.unlock();
      if (state) state->End(DeadlineExceeded);
      lock.lock();
    }
  }

  std::mutex mu_;
  std::condition_variable cv_;
  std::map<std::pair<Context::Clock::time_point, std::uint64_t>, std::weak_ptr<CancelState>> by_time_;
  std::uint64_t next_id_ = 1;
};

void CancelState::End(const errors::Error& why) {
  {
    std::lock_guard lock(mu);
    if (done) return;
    done = true;
    err = why;
  }
  cv.notify_all();
  parent_link.Release();
  if (auto id = timer_id.load(); id != 0 && deadline) DeadlineTimer::Instance().Remove(*deadline, id);
  // Callbacks run one at a time, each taken out under the lock, so that a registration
  // released meanwhile is either removed before it runs or waited for (see Release).
  std::unique_lock lock(mu);
  runner = std::this_thread::get_id();
  while (!callbacks.empty()) {
    auto first = callbacks.begin();
    auto fn = std::move(first->second);
    running_id = first->first;
    callbacks.erase(first);
    lock.unlock();
    fn();
    fn = nullptr;
    lock.lock();
    running_id = 0;
    cv.notify_all();
  }
}

}  // namespace context_detail

using context_detail::CancelState;

DoneRegistration& DoneRegistration::operator=(DoneRegistration&& o) noexcept {
  if (this != &o) {
    Release();
    state_ = std::move(o.state_);
    id_ = std::exchange(o.id_, 0);
  }
  return *this;
}

void DoneRegistration::Release() {
  if (id_ == 0) return;
  if (auto s = state_.lock()) {
    std::unique_lock lock(s->mu);
    // A callback that is running on another thread is waited for: after Release returns,
    // it neither runs nor is running, so what it uses may be destroyed.
    if (s->callbacks.erase(id_) == 0) {
      s->cv.wait(lock, [&] { return s->running_id != id_ || s->runner == std::this_thread::get_id(); });
    }
  }
  id_ = 0;
  state_.reset();
}

Context Context::Background() { return Context(); }

bool Context::Done() const {
  if (!cancel_) return false;
  std::lock_guard lock(cancel_->mu);
  return cancel_->done;
}

errors::Error Context::Err() const {
  if (!cancel_) return {};
  std::lock_guard lock(cancel_->mu);
  return cancel_->err;
}

std::optional<Context::Clock::time_point> Context::Deadline() const {
  return cancel_ ? cancel_->deadline : std::nullopt;
}

std::string Context::Value(std::string_view key) const {
  for (const auto* n = values_.get(); n != nullptr; n = n->parent.get()) {
    if (n->key == key) return n->value;
  }
  return {};
}

Context WithoutCancel(const Context& parent) {
  Context c = parent;
  c.cancel_.reset();
  return c;
}

Context Context::WithValue(std::string key, std::string value) const {
  Context c = *this;
  c.values_ = std::make_shared<const context_detail::ValueNode>(
      context_detail::ValueNode{std::move(key), std::move(value), values_});
  return c;
}

DoneRegistration Context::OnDone(std::function<void()> fn) const {
  if (!cancel_) return {};
  std::unique_lock lock(cancel_->mu);
  if (cancel_->done) {
    lock.unlock();
    fn();
    return {};
  }
  std::uint64_t id = cancel_->next_id++;
  cancel_->callbacks.emplace(id, std::move(fn));
  return DoneRegistration(cancel_, id);
}

bool Context::WaitFor(Clock::duration timeout) const {
  if (!cancel_) {
    std::this_thread::sleep_for(timeout);
    return false;
  }
  std::unique_lock lock(cancel_->mu);
  return cancel_->cv.wait_for(lock, timeout, [&] { return cancel_->done; });
}

void Context::Wait() const {
  if (!cancel_) {
    // Background never ends.
    std::mutex m;
    std::condition_variable cv;
    std::unique_lock lock(m);
    cv.wait(lock, [] { return false; });
  }
  std::unique_lock lock(cancel_->mu);
  cancel_->cv.wait(lock, [&] { return cancel_->done; });
}

std::pair<Context, CancelFunc> WithCancel(const Context& parent) {
  return WithDeadline(parent, Context::Clock::time_point::max());
}

std::pair<Context, CancelFunc> WithDeadline(const Context& parent, Context::Clock::time_point deadline) {
  auto state = std::make_shared<CancelState>();
  auto parent_deadline = parent.Deadline();
  if (deadline != Context::Clock::time_point::max()) {
    state->deadline = parent_deadline ? std::min(*parent_deadline, deadline) : deadline;
  } else {
    state->deadline = parent_deadline;
  }
  Context child = parent;
  std::weak_ptr<CancelState> weak = state;
  child.cancel_ = state;
  // Register with the parent before the timer so an already-ended parent wins.
  // The hook holds the parent weakly: a parent must not be kept alive by its own callback list.
  // A parent that cannot end (Background and its value children) needs no hook.
  if (parent.cancel_) {
    state->parent = parent.cancel_;
    std::weak_ptr<CancelState> parent_state = parent.cancel_;
    state->parent_link = parent.OnDone([weak, parent_state] {
      auto s = weak.lock();
      auto p = parent_state.lock();
      if (!s || !p) return;
      errors::Error why;
      {
        std::lock_guard lock(p->mu);
        why = p->err;
      }
      s->End(why);
    });
  }
  if (deadline != Context::Clock::time_point::max() && !child.Done()) {
    if (*state->deadline <= Context::Clock::now()) {
      state->End(DeadlineExceeded);
    } else {
      state->timer_id = context_detail::DeadlineTimer::Instance().Add(*state->deadline, weak);
      // Ended meanwhile through the parent: drop the entry now rather than at the deadline.
      if (child.Done()) context_detail::DeadlineTimer::Instance().Remove(*state->deadline, state->timer_id);
    }
  }
  CancelFunc cancel = [weak] {
    if (auto s = weak.lock()) s->End(Canceled);
  };
  return {child, cancel};
}

std::pair<Context, CancelFunc> WithTimeout(const Context& parent, Context::Clock::duration timeout) {
  return WithDeadline(parent, Context::Clock::now() + timeout);
}

}  // namespace tavren
