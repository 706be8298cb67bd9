#include "service/executor/executor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "service/logger/logger.h"

namespace tavren {

// A task goes straight to one idle thread (the one that went idle last, whose stack and
// caches are warm) and wakes only that thread; with none idle, a new thread starts with the
// task. Handing tasks over directly avoids waking threads that then find the queue already
// emptied by a busy thread.
//
// Under a stream of short tasks (HTTP requests) waking a thread per task cost as much as the
// task itself. So while the running threads keep finishing tasks (one finished within
// kFresh), a task is queued for them instead, as long as fewer than kQueuedPerRunning tasks
// per running thread wait: the next thread to finish takes it without any wake-up. (With
// one task per running thread, a burst of requests read in one event-loop round still woke
// a thread for nearly every request, and dozens of threads took turns on two cores.) A running thread may block for
// long though, so a monitor thread, ticking only while tasks are being queued this way, hands
// a task that waited kMaxDefer to an idle or a new thread: a task waits at most that long for
// a thread. The queue also holds tasks when `max_threads` run or the system refuses a new
// thread; those wait for a running thread as before.
struct Executor::State {
  using Clock = std::chrono::steady_clock;
  static constexpr auto kFresh = std::chrono::microseconds(50);
  static constexpr auto kMaxDefer = std::chrono::microseconds(500);
  static constexpr std::size_t kQueuedPerRunning = 32;
  // The monitor stops ticking this long after the last task was queued for a running thread.
  static constexpr auto kMonitorLinger = std::chrono::milliseconds(20);

  struct Queued {
    std::function<void()> task;
    Clock::time_point at;
  };

  // One per thread. Shared with whoever hands it a task, who may still be notifying it
  // when the thread has already moved on.
  struct Slot {
    std::mutex mu;
    std::condition_variable cv;
    std::function<void()> task;  // guarded by mu; set by Post while the slot is idle
    bool wake = false;           // guarded by mu: a task was handed over, or stopping
  };

  Options options;
  mutable std::mutex mu;
  std::condition_variable exit_cv;          // a thread ended
  std::vector<std::shared_ptr<Slot>> idle;  // guarded by mu; the last one went idle last
  std::deque<Queued> queue;                 // guarded by mu
  std::size_t threads = 0;                  // guarded by mu
  bool stopping = false;                    // guarded by mu
  // When a thread last finished a task (Clock ticks).
  std::atomic<Clock::rep> last_finish{0};
  std::condition_variable monitor_cv;
  bool monitor_started = false;  // guarded by mu
  bool monitor_ticking = false;  // guarded by mu
  Clock::time_point last_defer;  // guarded by mu
  // A thread could not be started and none has started since; the failure is logged once
  // per such spell.
  std::atomic<bool> start_failing{false};

  void Run(std::function<void()>& task) {
    task();
    task = nullptr;  // destroy captures before going idle
    last_finish.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
  }

  static void Worker(std::shared_ptr<State> self, std::function<void()> task) {
    auto slot_ptr = std::make_shared<Slot>();
    Slot& slot = *slot_ptr;
    self->Run(task);
    for (;;) {
      std::unique_lock lock(self->mu);
      if (!self->queue.empty()) {
        task = std::move(self->queue.front().task);
        self->queue.pop_front();
        lock.unlock();
        self->Run(task);
        continue;
      }
      if (self->stopping) return self->Exit();
      self->idle.push_back(slot_ptr);
      lock.unlock();

      std::unique_lock slot_lock(slot.mu);
      if (!slot.cv.wait_for(slot_lock, self->options.idle_timeout, [&] { return slot.wake; })) {
        // Idle too long: retire, unless a task is being handed over right now.
        slot_lock.unlock();
        lock.lock();
        auto it = std::find(self->idle.begin(), self->idle.end(), slot_ptr);
        if (it != self->idle.end()) {
          self->idle.erase(it);
          return self->Exit();
        }
        lock.unlock();
        slot_lock.lock();
        slot.cv.wait(slot_lock, [&] { return slot.wake; });
      }
      slot.wake = false;
      task = std::move(slot.task);
      slot_lock.unlock();
      if (!task) continue;  // woken to stop: drain the queue, then end
      self->Run(task);
    }
  }

  // True when `task` should wait for a running thread (see above).
  // REQUIRES: mu held.
  bool ShouldDefer(Clock::time_point now) const {
    const std::size_t running = threads - idle.size();
    if (stopping || running * kQueuedPerRunning <= queue.size()) return false;
    return now - Clock::time_point(Clock::duration(last_finish.load(std::memory_order_relaxed))) < kFresh;
  }

  // Hands tasks queued for kMaxDefer to idle or new threads, while tasks are being deferred.
  static void Monitor(std::shared_ptr<State> self) {
    std::unique_lock lock(self->mu);
    while (!self->stopping) {
      if (!self->monitor_ticking) {
        self->monitor_cv.wait(lock);
        continue;
      }
      self->monitor_cv.wait_for(lock, kMaxDefer / 2);
      const auto now = Clock::now();
      while (!self->stopping && !self->queue.empty() && now - self->queue.front().at >= kMaxDefer) {
        auto task = std::move(self->queue.front().task);
        self->queue.pop_front();
        if (!self->idle.empty()) {
          auto slot = std::move(self->idle.back());
          self->idle.pop_back();
          Hand(slot, std::move(task));
          continue;
        }
        // At the cap, or while the system refuses threads, it waits for a running thread.
        if (self->threads >= self->options.max_threads || self->start_failing.load(std::memory_order_relaxed)) {
          self->queue.push_front({std::move(task), now});
          break;
        }
        ++self->threads;
        lock.unlock();
        const bool started = Executor::Start(self, task);
        lock.lock();
        if (!started) {
          self->queue.push_front({std::move(task), now});
          break;
        }
      }
      if (self->queue.empty() && now - self->last_defer > kMonitorLinger) self->monitor_ticking = false;
    }
  }

  // REQUIRES: mu held. Still holding it, no Post can count this thread as one that could
  // take a queued task.
  void Exit() {
    --threads;
    exit_cv.notify_all();
  }

  static void Hand(const std::shared_ptr<Slot>& slot, std::function<void()> task) {
    {
      std::lock_guard lock(slot->mu);
      slot->task = std::move(task);
      slot->wake = true;
    }
    slot->cv.notify_one();
  }
};

Executor& Executor::Shared() {
  static auto* shared = new Executor(Options{});
  return *shared;
}

Executor::Executor(Options options) : state_(std::make_shared<State>()) { state_->options = options; }

Executor::~Executor() {
  std::unique_lock lock(state_->mu);
  state_->stopping = true;
  state_->monitor_cv.notify_all();
  auto idle = std::move(state_->idle);
  state_->idle.clear();
  for (auto& slot : idle) State::Hand(slot, nullptr);
  state_->exit_cv.wait(lock, [&] { return state_->threads == 0; });
}

void Executor::Post(std::function<void()> task) { Post(std::move(task), State::Clock::now()); }

void Executor::Post(std::function<void()> task, std::chrono::steady_clock::time_point now) {
  std::unique_lock lock(state_->mu);
  if (state_->ShouldDefer(now) && StartMonitor()) {
    state_->queue.push_back({std::move(task), now});
    state_->last_defer = now;
    if (!state_->monitor_ticking) {
      state_->monitor_ticking = true;
      state_->monitor_cv.notify_one();
    }
    return;
  }
  if (state_->idle.empty() && state_->threads < state_->options.max_threads) {
    ++state_->threads;
    lock.unlock();
    if (Start(state_, task)) return;
    // No new thread: the task waits for one that went idle meanwhile, or in the queue for
    // the running ones (or for the next Post that manages to start a thread).
    lock.lock();
  }
  if (!state_->idle.empty()) {
    auto slot = std::move(state_->idle.back());
    state_->idle.pop_back();
    lock.unlock();
    State::Hand(slot, std::move(task));
    return;
  }
  state_->queue.push_back({std::move(task), now});
}

bool Executor::StartMonitor() {
  if (state_->monitor_started) return true;
  try {
    std::thread([state = state_] { State::Monitor(state); }).detach();
  } catch (const std::system_error&) {
    return false;  // tasks go to threads of their own, as without the monitor
  }
  state_->monitor_started = true;
  return true;
}

bool Executor::Start(const std::shared_ptr<State>& state, std::function<void()>& task) {
  // The task stays with the caller until the thread runs: a failed start would destroy
  // whatever it was handed.
  auto handover = std::make_shared<std::function<void()>>(std::move(task));
  try {
    std::thread([state, handover] { State::Worker(state, std::move(*handover)); }).detach();
    state->start_failing.store(false, std::memory_order_relaxed);
    return true;
  } catch (const std::system_error& e) {
    task = std::move(*handover);
    std::size_t running;
    {
      std::lock_guard lock(state->mu);
      state->Exit();  // the thread counted for this start never ran
      running = state->threads;
    }
    if (!state->start_failing.exchange(true)) {
      logger::Errorf("executor: cannot start a thread ({}); tasks wait for the {} running threads",
                     e.code().message(), running);
    }
    return false;
  }
}

std::size_t Executor::Threads() const {
  std::lock_guard lock(state_->mu);
  return state_->threads;
}

std::size_t Executor::Idle() const {
  std::lock_guard lock(state_->mu);
  return state_->idle.size();
}

}  // namespace tavren
