// SingleFlight: concurrent calls for one key share one run. The first caller (the leader)
// runs the call; callers that come while it runs wait for its result instead of running it
// again, each bounded by its own context.
//
// When the leader fails because its own context ended, its error is its own: a waiter whose
// context goes on runs the call itself (becoming the next leader). Other results, errors
// included, are handed to every waiter.
//
// Thread safety: Do may be called from any thread. No lock is held while a call runs.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::flow {

template <class V>
class SingleFlight {
 public:
  using Result = errors::Result<V>;

  // The result of `run` for `key`, from this caller's run or from the one running already.
  // A waiter whose context ends first gets the context's error. `run` must not throw; an
  // exception is turned into an error.
  Result Do(const Context& ctx, const std::string& key, const std::function<Result()>& run) {
    for (;;) {
      std::shared_ptr<Call> call;
      bool leader = false;
      {
        std::lock_guard lock(mu_);
        auto [it, inserted] = calls_.try_emplace(key);
        if (inserted) it->second = std::make_shared<Call>();
        call = it->second;
        leader = inserted;
      }
      if (leader) return Lead(ctx, key, *call, run);

      // Woken when the leader is done or this caller's context ends. The registration is
      // released after `lock` (declared later, destroyed first) has let go of call->mu.
      DoneRegistration woken = ctx.OnDone([call] {
        std::lock_guard l(call->mu);
        call->cv.notify_all();
      });
      std::unique_lock lock(call->mu);
      ++call->waiters;
      call->cv.wait(lock, [&] { return call->done || ctx.Done(); });
      --call->waiters;
      if (!call->done) return errors::Fail(ctx.Err());
      if (!call->leader_canceled) return *call->result;
      // The leader's context ended under it: run again (or wait for whoever does).
    }
  }

  // The callers waiting now for the run of `key` (for diagnostics and tests).
  std::size_t Waiters(const std::string& key) {
    std::shared_ptr<Call> call;
    {
      std::lock_guard lock(mu_);
      auto it = calls_.find(key);
      if (it == calls_.end()) return 0;
      call = it->second;
    }
    std::lock_guard lock(call->mu);
    return call->waiters;
  }

 private:
  struct Call {
    std::mutex mu;
    std::condition_variable cv;
    std::size_t waiters = 0;        // guarded by mu
    bool done = false;              // guarded by mu
    bool leader_canceled = false;   // guarded by mu
    std::optional<Result> result;   // guarded by mu
  };

  Result Lead(const Context& ctx, const std::string& key, Call& call, const std::function<Result()>& run) {
    std::optional<Result> result;
    try {
      result.emplace(run());
    } catch (const std::exception& e) {
      result.emplace(errors::Fail(errors::Error::New(e.what())));
    }
    {
      std::lock_guard lock(mu_);
      calls_.erase(key);
    }
    {
      std::lock_guard lock(call.mu);
      call.leader_canceled = !*result && ctx.Done();
      call.result = *result;
      call.done = true;
    }
    call.cv.notify_all();
    return std::move(*result);
  }

  std::mutex mu_;
  std::unordered_map<std::string, std::shared_ptr<Call>> calls_;  // guarded by mu_; the runs going on
};

}  // namespace tavren::flow
