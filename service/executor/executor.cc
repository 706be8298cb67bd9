#include "service/executor/executor.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tavren {

struct Executor::State {
  Options options;
  mutable std::mutex mu;
  std::condition_variable work_cv;   // a task was queued, or stopping
  std::condition_variable exit_cv;   // a thread ended
  std::deque<std::function<void()>> queue;  // guarded by mu
  std::size_t threads = 0;                  // guarded by mu
  std::size_t idle = 0;                     // guarded by mu
  bool stopping = false;                    // guarded by mu

  static void Worker(std::shared_ptr<State> self) {
    std::unique_lock lock(self->mu);
    for (;;) {
      if (self->queue.empty()) {
        if (self->stopping) break;
        ++self->idle;
        bool woke = self->work_cv.wait_for(lock, self->options.idle_timeout,
                                           [&] { return !self->queue.empty() || self->stopping; });
        --self->idle;
        if (!woke) break;  // idle too long: retire
        continue;
      }
      auto task = std::move(self->queue.front());
      self->queue.pop_front();
      lock.unlock();
      task();
      task = nullptr;  // destroy captures outside the lock
      lock.lock();
    }
    --self->threads;
    self->exit_cv.notify_all();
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
  state_->work_cv.notify_all();
  state_->exit_cv.wait(lock, [&] { return state_->threads == 0; });
}

void Executor::Post(std::function<void()> task) {
  std::unique_lock lock(state_->mu);
  state_->queue.push_back(std::move(task));
  // Every queued task needs an idle thread of its own; start one when there are too few.
  if (state_->queue.size() > state_->idle && state_->threads < state_->options.max_threads) {
    ++state_->threads;
    std::thread(State::Worker, state_).detach();
  } else {
    state_->work_cv.notify_one();
  }
}

std::size_t Executor::Threads() const {
  std::lock_guard lock(state_->mu);
  return state_->threads;
}

std::size_t Executor::Idle() const {
  std::lock_guard lock(state_->mu);
  return state_->idle;
}

}  // namespace tavren
