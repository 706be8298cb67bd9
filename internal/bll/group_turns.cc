#include "internal/bll/group_turns.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <utility>

#include "service/executor/executor.h"

namespace tavren::bll {

struct GroupTurns::Turn {
  Turn(Work w, bool s) : work(std::move(w)), shared(s) {
    auto [c, cancel_all] = WithCancel(Context::Background());
    ctx = std::move(c);
    cancel = std::move(cancel_all);
  }

  const Work work;
  const bool shared;  // takes later Join requests until it starts
  // Ends once every request has stopped waiting; the turn runs under a child of it.
  Context ctx;
  CancelFunc cancel;
  // Guarded by State::mu.
  TurnRequests requests;
  std::size_t waiting = 0;  // requests still waiting for the result
  bool abandoned = false;   // every request stopped waiting: it takes no more and does not start
  bool done = false;
  errors::Error result;
  std::condition_variable cv;  // signalled under State::mu when done, or when a waiter's context ends
};

struct GroupTurns::State {
  explicit State(std::chrono::seconds t) : timeout(t) {}

  // Runs the turns of `key` one after the other until its queue is empty.
  static void Run(const std::shared_ptr<State>& self, const GroupKey& key) {
    for (;;) {
      std::shared_ptr<Turn> turn;
      TurnRequests requests;
      bool abandoned = false;
      {
        std::lock_guard lock(self->mu);
        turn = self->queues[key].front();
        requests = turn->requests;  // no request joins once it runs
        abandoned = turn->abandoned;
      }
      errors::Error result = Canceled;
      if (!abandoned) {
        auto [ctx, cancel] = WithTimeout(turn->ctx, self->timeout);
        try {
          result = turn->work(ctx, requests);
        } catch (const std::exception& e) {
          result = errors::Error::New(e.what());
        }
        cancel();
      }
      std::lock_guard lock(self->mu);
      turn->done = true;
      turn->result = std::move(result);
      turn->cv.notify_all();
      auto& queue = self->queues[key];
      queue.pop_front();
      if (queue.empty()) {
        self->queues.erase(key);
        return;
      }
    }
  }

  const std::chrono::seconds timeout;
  mutable std::mutex mu;
  // Per group, its turns in order; the front one runs. Guarded by mu.
  std::map<GroupKey, std::deque<std::shared_ptr<Turn>>> queues;
};

GroupTurns::GroupTurns(std::chrono::seconds timeout) : state_(std::make_shared<State>(timeout)) {}

errors::Error GroupTurns::Join(const GroupKey& key, const Context& ctx, std::string origin, Work work) {
  return Ask(key, ctx, std::move(origin), std::move(work), true);
}

errors::Error GroupTurns::Alone(const GroupKey& key, const Context& ctx, Work work) {
  return Ask(key, ctx, {}, std::move(work), false);
}

std::size_t GroupTurns::Waiting(const GroupKey& key) const {
  std::lock_guard lock(state_->mu);
  auto it = state_->queues.find(key);
  if (it == state_->queues.end()) return 0;
  std::size_t n = 0;
  for (std::size_t i = 1; i < it->second.size(); ++i) n += it->second[i]->waiting;
  return n;
}

errors::Error GroupTurns::Ask(const GroupKey& key, const Context& ctx, std::string origin, Work work, bool shared) {
  std::shared_ptr<Turn> turn;
  bool first = false;
  {
    std::lock_guard lock(state_->mu);
    auto& queue = state_->queues[key];
    // Only a turn behind the running one can still take requests.
    if (shared && queue.size() > 1 && queue.back()->shared && !queue.back()->abandoned) {
      turn = queue.back();
    } else {
      turn = std::make_shared<Turn>(std::move(work), shared);
      queue.push_back(turn);
      first = queue.size() == 1;
    }
    turn->requests.origins.insert(std::move(origin));
    ++turn->requests.count;
    ++turn->waiting;
  }
  if (first) Executor::Shared().Post([state = state_, key] { State::Run(state, key); });

  // Registered before the lock is taken: it runs at once when ctx has already ended, and it
  // takes the lock itself.
  auto woken = ctx.OnDone([state = state_, turn] {
    std::lock_guard lock(state->mu);
    turn->cv.notify_all();
  });
  errors::Error out;
  bool last_gone = false;
  {
    std::unique_lock lock(state_->mu);
    turn->cv.wait(lock, [&] { return turn->done || ctx.Done(); });
    if (turn->done) {
      out = turn->result;
    } else {
      out = errors::New400Response(130010028, "发送grpc请求响应超时");
      last_gone = turn->abandoned = --turn->waiting == 0;
    }
  }
  if (last_gone) turn->cancel();
  woken.Release();  // not under the lock: the callback takes it
  return out;
}

}  // namespace tavren::bll
