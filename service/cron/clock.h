// Time sources for the scheduler.
//
// The scheduler reads the time and sleeps through a Clock so that tests can drive it:
// SystemClock is the wall clock; FakeClock stands still until a test advances it, and
// wakes every scheduler sleeping on it when it does.
//
// Thread safety: every member of both clocks may be called from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace tavren::cron {

using TimePoint = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;

  virtual TimePoint Now() const = 0;

  // Blocks on `cv` until this clock reaches `deadline` (TimePoint::max(): no deadline),
  // until `cv` is notified, or spuriously. REQUIRES: `lock` holds the mutex that guards
  // whatever the notifier of `cv` changes.
  virtual void WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                         TimePoint deadline) = 0;
};

// The process's wall clock. Sleeps are timed waits on the realtime clock, so a change of
// the system time moves pending firings with it.
class SystemClock final : public Clock {
 public:
  static SystemClock& Instance();

  TimePoint Now() const override { return std::chrono::system_clock::now(); }
  void WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                 TimePoint deadline) override;
};

// A clock that moves only when Advance or Set is called.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(TimePoint start) : now_(start) {}

  TimePoint Now() const override;
  void WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                 TimePoint deadline) override;

  // Moves the time forward and wakes every sleeper. REQUIRES: no scheduler sleeping on
  // this clock is destroyed while the call runs (tests advance and destroy from one thread).
  void Advance(std::chrono::system_clock::duration d);
  void Set(TimePoint t);

  // Blocks until at least `n` sleepers wait on this clock for a deadline that has not yet
  // come. A scheduler sleeps only after it has dispatched everything due at the current
  // time, so after Advance this is the point where the firings of that time were handed
  // to the executor.
  void AwaitSleepers(std::size_t n = 1);

 private:
  struct Sleeper {
    std::mutex* mutex;
    std::condition_variable* cv;
  };
  void WakeAll(std::unique_lock<std::mutex> clock_lock);

  mutable std::mutex mu_;            // guards now_ and sleepers_
  std::condition_variable changed_;  // signalled when sleepers_ grows
  TimePoint now_;
  std::vector<Sleeper> sleepers_;
};

}  // namespace tavren::cron
