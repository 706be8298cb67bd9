/*
 * Implements waiting until a deadline, on real time or on a time moved by hand. With the latter, a
 * waiter registers its mutex and condition variable, and each time change empties that list and
 * notifies everyone on it.
 */
#include "service/cron/clock.h"

#include <algorithm>

namespace tavren::cron {

SystemClock& SystemClock::Instance() {
  static SystemClock clock;
  return clock;
}

void SystemClock::WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                            TimePoint deadline) {
  if (deadline == TimePoint::max()) {
    cv.wait(lock);
  } else {
    cv.wait_until(lock, deadline);
  }
}

TimePoint FakeClock::Now() const {
  std::lock_guard g(mu_);
  return now_;
}

void FakeClock::WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                          TimePoint deadline) {
  {
    std::lock_guard g(mu_);
    // A deadline already reached returns at once, with the caller's lock never released.
    if (now_ >= deadline) return;
    sleepers_.push_back({lock.mutex(), &cv});
    changed_.notify_all();
  }
  // The caller's mutex stays held from the registration above until the wait releases it;
  // WakeAll takes that mutex before notifying, so a wake-up cannot fall in between.
  cv.wait(lock);
  std::lock_guard g(mu_);
  // Needed after a notification from elsewhere or a spurious wake-up; WakeAll has already emptied
  // the list otherwise.
  std::erase_if(sleepers_, [&](const Sleeper& s) { return s.cv == &cv; });
}

void FakeClock::Advance(std::chrono::system_clock::duration d) {
  std::unique_lock g(mu_);
  now_ += d;
  WakeAll(std::move(g));
}

void FakeClock::Set(TimePoint t) {
  std::unique_lock g(mu_);
  now_ = t;
  WakeAll(std::move(g));
}

void FakeClock::WakeAll(std::unique_lock<std::mutex> clock_lock) {
  std::vector<Sleeper> woken;
  woken.swap(sleepers_);
  // Waiters take their own mutex before mu_, so holding mu_ while locking theirs below could
  // deadlock.
  clock_lock.unlock();
  for (const Sleeper& s : woken) {
    { std::lock_guard sync(*s.mutex); }
    s.cv->notify_all();
  }
}

void FakeClock::AwaitSleepers(std::size_t n) {
  std::unique_lock g(mu_);
  changed_.wait(g, [&] { return sleepers_.size() >= n; });
}

}  // namespace tavren::cron
