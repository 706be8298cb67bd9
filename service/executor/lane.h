// Lane: a bounded share of the executor for bulk background work.
//
// A job is a count of units and a function that runs unit i, submitted under a key (who the
// work is for: a driver process, a project). Units of every job submitted to one lane run on
// at most `max_workers` executor threads at a time, so a job of 100,000 units neither starts
// 100,000 threads nor takes the threads that requests need. Units of one key run on at most
// `max_per_key` of them, so a key whose units all wait long (a silent peer) cannot hold the
// whole lane: the other keys keep the rest. Jobs take turns unit by unit (round-robin among
// the jobs that may start a unit), so a large job does not hold a small one back until it
// has finished. Units start in their job's order; a sequential job starts a unit only after
// its previous one has returned. A unit may run long (it may wait for a remote peer).
//
// A key holds at most `max_queued_per_key` jobs that still have units to start; Submit
// refuses a further one, so what waits for one key stays bounded.
//
// Thread safety: Submit may be called from any thread, including from inside a unit. The
// job queue is guarded by one mutex that is never held while a unit runs.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "service/executor/executor.h"

namespace tavren {

class Lane {
 public:
  struct Options {
    std::size_t max_workers = 64;         // units running at once over all keys; 0 counts as 1
    std::size_t max_per_key = 0;          // units of one key running at once; 0: max_workers
    std::size_t max_queued_per_key = 0;   // jobs of one key with units to start; 0: no bound
  };
  struct Job {
    std::string key;
    std::size_t count = 0;
    std::function<void(std::size_t)> unit;  // must not throw
    bool sequential = false;
  };

  // `executor` must outlive every unit.
  Lane(Executor& executor, Options options);
  Lane(Executor& executor, std::size_t max_workers) : Lane(executor, Options{.max_workers = max_workers}) {}
  Lane(const Lane&) = delete;
  Lane& operator=(const Lane&) = delete;

  // Queues units 0 .. count-1 of the job. False, and nothing queued, when the job's key
  // already holds max_queued_per_key jobs with units to start. A job of no units is
  // accepted and runs nothing.
  [[nodiscard]] bool Submit(Job job);

  std::size_t MaxWorkers() const;
  std::size_t Workers() const;  // workers running now
  std::size_t Pending() const;  // units not started yet

 private:
  // Shared with the workers, so that a lane may be destroyed while units still run.
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tavren
