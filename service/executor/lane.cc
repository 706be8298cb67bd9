#include "service/executor/lane.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace tavren {

struct Lane::State {
  struct JobState {
    std::string key;
    std::function<void(std::size_t)> unit;  // not changed after Submit: read without the lock
    std::size_t count = 0;
    bool sequential = false;
    std::size_t next = 0;     // guarded by mu
    std::size_t running = 0;  // guarded by mu
  };
  struct KeyState {
    std::size_t running = 0;  // units running now
    std::size_t queued = 0;   // jobs with units to start
  };

  State(Executor& e, const Options& o)
      : executor(e),
        max_workers(std::max<std::size_t>(o.max_workers, 1)),
        max_per_key(o.max_per_key == 0 ? max_workers : std::min(o.max_per_key, max_workers)),
        max_queued_per_key(o.max_queued_per_key) {}

  // REQUIRES: mu held.
  bool Startable(const JobState& job) const {
    if (job.sequential && job.running > 0) return false;
    auto it = keys.find(job.key);
    return it == keys.end() || it->second.running < max_per_key;
  }

  // Runs units until no job may start one, then retires. Invariant: a worker retires only
  // when no queued job may start a unit; afterwards that changes only when a unit returns
  // (its worker looks again) or a job is submitted (Submit starts workers for it).
  static void Work(const std::shared_ptr<State>& self) {
    std::unique_lock lock(self->mu);
    for (;;) {
      auto it = std::find_if(self->jobs.begin(), self->jobs.end(),
                             [&](const std::shared_ptr<JobState>& j) { return self->Startable(*j); });
      if (it == self->jobs.end()) break;
      std::shared_ptr<JobState> job = *it;
      self->jobs.erase(it);
      const std::size_t index = job->next++;
      ++job->running;
      KeyState& key = self->keys[job->key];
      ++key.running;
      // Round-robin: a job with units left goes to the back of the queue.
      if (job->next < job->count) {
        self->jobs.push_back(job);
      } else {
        --key.queued;
      }
      --self->pending;
      lock.unlock();
      job->unit(index);
      lock.lock();
      --job->running;
      auto k = self->keys.find(job->key);
      if (--k->second.running == 0 && k->second.queued == 0) self->keys.erase(k);
      // The last holder releases the job (and what its function holds) outside the lock.
      if (job.use_count() == 1) {
        lock.unlock();
        job.reset();
        lock.lock();
      }
    }
    --self->workers;
  }

  Executor& executor;
  const std::size_t max_workers;
  const std::size_t max_per_key;
  const std::size_t max_queued_per_key;
  std::mutex mu;
  std::deque<std::shared_ptr<JobState>> jobs;      // guarded by mu; each has units left
  std::unordered_map<std::string, KeyState> keys;  // guarded by mu; keys with work only
  std::size_t workers = 0;                         // guarded by mu
  std::size_t pending = 0;                         // guarded by mu
};

Lane::Lane(Executor& executor, Options options) : state_(std::make_shared<State>(executor, options)) {}

bool Lane::Submit(Job job) {
  if (job.count == 0) return true;
  auto queued = std::make_shared<State::JobState>(
      State::JobState{.key = std::move(job.key), .unit = std::move(job.unit), .count = job.count,
                      .sequential = job.sequential});
  std::size_t start = 0;
  {
    std::lock_guard lock(state_->mu);
    auto& s = *state_;
    auto found = s.keys.find(queued->key);
    if (s.max_queued_per_key > 0 && found != s.keys.end() && found->second.queued >= s.max_queued_per_key) {
      return false;
    }
    State::KeyState& key = found != s.keys.end() ? found->second : s.keys[queued->key];
    ++key.queued;
    s.jobs.push_back(queued);
    s.pending += queued->count;
    // Only the new job's units became startable (see the invariant at Work).
    const std::size_t startable =
        std::min(queued->sequential ? std::size_t{1} : queued->count, s.max_per_key - key.running);
    start = std::min(s.max_workers - s.workers, startable);
    s.workers += start;
  }
  for (std::size_t i = 0; i < start; ++i) state_->executor.Post([state = state_] { State::Work(state); });
  return true;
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
