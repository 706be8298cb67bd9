#include "service/executor/lane.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

namespace tavren {

struct Lane::State {
  struct Job {
    std::shared_ptr<const std::function<void(std::size_t)>> unit;
    std::size_t next = 0;
    std::size_t count = 0;
  };

  State(Executor& e, std::size_t max) : executor(e), max_workers(std::max<std::size_t>(max, 1)) {}

  // Runs units until the queue is empty, then retires.
  static void Work(const std::shared_ptr<State>& self) {
    std::unique_lock lock(self->mu);
    while (!self->jobs.empty()) {
      Job job = std::move(self->jobs.front());
      self->jobs.pop_front();
      const std::size_t index = job.next++;
      auto unit = job.unit;
      // Round-robin: a job with units left goes to the back of the queue.
      if (job.next < job.count) self->jobs.push_back(std::move(job));
      --self->pending;
      lock.unlock();
      (*unit)(index);
      unit.reset();
      lock.lock();
    }
    --self->workers;
  }

  Executor& executor;
  const std::size_t max_workers;
  std::mutex mu;
  std::deque<Job> jobs;      // guarded by mu; each has units left
  std::size_t workers = 0;   // guarded by mu
  std::size_t pending = 0;   // guarded by mu
};

Lane::Lane(Executor& executor, std::size_t max_workers)
    : state_(std::make_shared<State>(executor, max_workers)) {}

void Lane::Submit(std::size_t count, std::function<void(std::size_t)> unit) {
  if (count == 0) return;
  std::size_t start = 0;
  {
    std::lock_guard lock(state_->mu);
    state_->jobs.push_back(
        State::Job{std::make_shared<const std::function<void(std::size_t)>>(std::move(unit)), 0, count});
    state_->pending += count;
    start = std::min(state_->max_workers - state_->workers, state_->pending);
    state_->workers += start;
  }
  for (std::size_t i = 0; i < start; ++i) state_->executor.Post([state = state_] { State::Work(state); });
}

std::size_t Lane::MaxWorkers() const { return state_->max_workers; }

std::size_t Lane::Workers() const {
  std::lock_guard lock(state_->mu);
  return state_->workers;
}

std::size_t Lane::Pending() const {
  std::lock_guard lock(state_->mu);
  return state_->pending;
}

}  // namespace tavren
