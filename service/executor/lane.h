// Lane: a bounded share of the executor for bulk background work.
//
// A job is a count of units and a function that runs unit i. Units of every job submitted
// to one lane run on at most `max_workers` executor threads at a time, so a job of 100,000
// units neither starts 100,000 threads nor takes the threads that requests need. Jobs take
// turns unit by unit (round-robin), so a large job does not hold a small one back until it
// has finished. Units start in their job's order; a unit may run long (it may wait for a
// remote peer).
//
// Thread safety: Submit may be called from any thread, including from inside a unit. The
// job queue is guarded by one mutex that is never held while a unit runs.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "service/executor/executor.h"

namespace tavren {

class Lane {
 public:
  // `executor` must outlive every unit; a `max_workers` of 0 counts as 1.
  Lane(Executor& executor, std::size_t max_workers);
  Lane(const Lane&) = delete;
  Lane& operator=(const Lane&) = delete;

  // Queues units 0 .. count-1 of `unit`. Units must not throw.
  void Submit(std::size_t count, std::function<void(std::size_t)> unit);

  std::size_t MaxWorkers() const;
  std::size_t Workers() const;  // workers running now
  std::size_t Pending() const;  // units not started yet

 private:
  // Shared with the workers, so that a lane may be destroyed while units still run.
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tavren
