// Counts the requests or calls in flight, so that a stop can wait until they have ended.
//
// Thread safety: every member may be called from any thread. Enter and Leave take no lock
// unless the count drops to zero.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tavren::app {

class InFlight {
 public:
  void Enter() { count_.fetch_add(1, std::memory_order_relaxed); }
  void Leave() {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      std::lock_guard lock(mu_);
      idle_.notify_all();
    }
  }
  int Count() const { return count_.load(std::memory_order_acquire); }
  // Blocks until nothing is in flight or `deadline` passes; true when nothing is.
  template <class Clock, class Duration>
  bool WaitIdle(std::chrono::time_point<Clock, Duration> deadline) const {
    std::unique_lock lock(mu_);
    return idle_.wait_until(lock, deadline, [&] { return Count() == 0; });
  }

 private:
  std::atomic<int> count_{0};
  mutable std::mutex mu_;  // pairs with idle_ (the count itself is atomic)
  mutable std::condition_variable idle_;
};

}  // namespace tavren::app
