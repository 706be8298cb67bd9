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
// task. The shared queue is used only once `max_threads` run, or when the system refuses a
// new thread. Handing tasks over directly avoids waking threads that then find the queue
// already emptied by a busy thread.
struct Executor::State {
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
  std::deque<std::function<void()>> queue;  // guarded by mu; only when no thread can start
  std::size_t threads = 0;                  // guarded by mu
  bool stopping = false;                    // guarded by mu
  // A thread could not be started and none has started since; the failure is logged once
  // per such spell.
  std::atomic<bool> start_failing{false};

  static void Run(std::function<void()>& task) {
    task();
    task = nullptr;  // destroy captures before going idle
  }

  static void Worker(std::shared_ptr<State> self, std::function<void()> task) {
    auto slot_ptr = std::make_shared<Slot>();
    Slot& slot = *slot_ptr;
    Run(task);
    for (;;) {
      std::unique_lock lock(self->mu);
      if (!self->queue.empty()) {
        task = std::move(self->queue.front());
        self->queue.pop_front();
        lock.unlock();
        Run(task);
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
      Run(task);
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
  auto idle = std::move(state_->idle);
  state_->idle.clear();
  for (auto& slot : idle) State::Hand(slot, nullptr);
  state_->exit_cv.wait(lock, [&] { return state_->threads == 0; });
}

void Executor::Post(std::function<void()> task) {
  std::unique_lock lock(state_->mu);
  if (state_->idle.empty() && state_->threads < state_->options.max_threads) {
    ++state_->threads;
    lock.unlock();
    if (Start(task)) return;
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
  state_->queue.push_back(std::move(task));
}

bool Executor::Start(std::function<void()>& task) {
  // The task stays with the caller until the thread runs: a failed start would destroy
  // whatever it was handed.
  auto handover = std::make_shared<std::function<void()>>(std::move(task));
  try {
    std::thread([state = state_, handover] { State::Worker(state, std::move(*handover)); }).detach();
    state_->start_failing.store(false, std::memory_order_relaxed);
    return true;
  } catch (const std::system_error& e) {
    task = std::move(*handover);
    std::size_t running;
    {
      std::lock_guard lock(state_->mu);
      state_->Exit();  // the thread counted for this start never ran
      running = state_->threads;
    }
    if (!state_->start_failing.exchange(true)) {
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
