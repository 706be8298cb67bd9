// BoundedQueue: background tasks on a bounded share of the executor, with a bounded wait.
//
// Tasks run on at most `workers` executor threads at a time (a Lane), in the order they were
// posted. At most `capacity` tasks wait for a worker: TryPost refuses a task beyond that and
// runs nothing, so a flood of tasks holds neither a thread nor memory per task past the
// bound; what a refused task means is the caller's to decide (log it, count it).
//
// Thread safety: TryPost may be called from any thread, including from inside a task.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

#include "service/executor/executor.h"
#include "service/executor/lane.h"

namespace tavren {

class BoundedQueue {
 public:
  // `executor` must outlive every task; a `workers` or `capacity` of 0 counts as 1.
  BoundedQueue(Executor& executor, std::size_t workers, std::size_t capacity);
  BoundedQueue(const BoundedQueue&) = delete;
  BoundedQueue& operator=(const BoundedQueue&) = delete;

  // Queues `task` unless `capacity` tasks wait already; false when refused. Tasks must not
  // throw.
  [[nodiscard]] bool TryPost(std::function<void()> task);

  std::size_t Waiting() const;  // tasks posted and not started yet

 private:
  Lane lane_;
  const std::size_t capacity_;
  // Shared with the queued tasks, which may outlive the queue.
  const std::shared_ptr<std::atomic<std::size_t>> waiting_;
};

}  // namespace tavren
