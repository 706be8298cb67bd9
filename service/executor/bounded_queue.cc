#include "service/executor/bounded_queue.h"

#include <algorithm>
#include <utility>

namespace tavren {

BoundedQueue::BoundedQueue(Executor& executor, std::size_t workers, std::size_t capacity)
    : lane_(executor, workers),
      capacity_(std::max<std::size_t>(capacity, 1)),
      waiting_(std::make_shared<std::atomic<std::size_t>>(0)) {}

bool BoundedQueue::TryPost(std::function<void()> task) {
  // Takes a place in the queue, unless there is none.
  std::size_t waiting = waiting_->load(std::memory_order_relaxed);
  do {
    if (waiting >= capacity_) return false;
  } while (!waiting_->compare_exchange_weak(waiting, waiting + 1, std::memory_order_relaxed));
  // One key without a per-key bound: the queue's own capacity bounds what waits.
  const bool queued = lane_.Submit({.count = 1, .unit = [waiting = waiting_, task = std::move(task)](std::size_t) {
                                      waiting->fetch_sub(1, std::memory_order_relaxed);
                                      task();
                                    }});
  if (!queued) waiting_->fetch_sub(1, std::memory_order_relaxed);
  return queued;
}

std::size_t BoundedQueue::Waiting() const { return waiting_->load(std::memory_order_relaxed); }

}  // namespace tavren
