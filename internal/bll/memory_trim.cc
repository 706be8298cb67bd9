#include "internal/bll/memory_trim.h"

#include <malloc.h>

#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "service/executor/executor.h"

namespace tavren::bll {

using Clock = std::chrono::steady_clock;

struct MemoryTrim::State {
  std::chrono::milliseconds interval;
  std::function<void()> trim;
  std::mutex mu;
  bool due = false;                       // guarded by mu: a trim is queued and has not begun
  std::optional<Clock::time_point> last;  // guarded by mu: when the last trim began
};

MemoryTrim::MemoryTrim(std::chrono::milliseconds interval, std::function<void()> trim)
    : state_(std::make_shared<State>()) {
  state_->interval = interval;
  state_->trim = trim ? std::move(trim) : [] { malloc_trim(0); };
}

void MemoryTrim::Request() {
  Clock::time_point at;
  {
    std::lock_guard lock(state_->mu);
    if (state_->due) return;  // the queued trim comes after this request
    state_->due = true;
    at = state_->last ? *state_->last + state_->interval : Clock::now();
  }
  Executor::Shared().Post([state = state_, at] {
    std::this_thread::sleep_until(at);  // at most one interval, and one task at a time
    {
      std::lock_guard lock(state->mu);
      state->due = false;
      state->last = Clock::now();
    }
    state->trim();
  });
}

}  // namespace tavren::bll
