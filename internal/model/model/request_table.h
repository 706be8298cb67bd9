// Request tables: match the answers coming up a driver stream to the senders waiting for
// them. One table per stream slot of a Service; each pending request has a one-answer slot.
//
// Thread safety: every operation is safe from any thread. The table lock guards only the
// map; it is never held while delivering or waiting, nor together with another lock.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "internal/model/model/stream_kind.h"
#include "service/context/context.h"

namespace tavren::model {

// Holds at most one answer. The first answer delivered is kept; later ones are dropped, so
// a delivery never waits.
template <class Answer>
class AnswerSlot : public std::enable_shared_from_this<AnswerSlot<Answer>> {
 public:
  // False when the slot already holds an answer (the extra answer is dropped).
  bool Deliver(Answer answer) {
    {
      std::lock_guard lock(mu_);
      if (answer_) return false;
      answer_.emplace(std::move(answer));
    }
    cv_.notify_all();
    return true;
  }

  // Blocks until the answer arrives or `ctx` ends; nullopt when the context ended first.
  // When both are ready, the answer is taken.
  std::optional<Answer> Wait(const Context& ctx) {
    // Registered before taking mu_: OnDone runs the callback inline when ctx already ended.
    auto self = this->shared_from_this();
    auto registration = ctx.OnDone([self] {
      {
        std::lock_guard lock(self->mu_);
        self->ended_ = true;
      }
      self->cv_.notify_all();
    });
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return answer_.has_value() || ended_; });
    if (answer_) return std::move(*answer_);
    return std::nullopt;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::optional<Answer> answer_;  // guarded by mu_
  bool ended_ = false;            // guarded by mu_: the waiter's context ended
};

template <class Answer>
class RequestTable {
 public:
  using Slot = AnswerSlot<Answer>;

  // Creates the answer slot of `request_id` (replacing any slot under the same id).
  std::shared_ptr<Slot> Add(const std::string& request_id) {
    auto slot = std::make_shared<Slot>();
    std::lock_guard lock(mu_);
    request_[request_id] = slot;
    return slot;
  }

  // Hands `answer` to the slot of its request id; an answer whose id has no slot (never
  // issued, answered and deleted, or given up) is dropped. Returns whether it was delivered.
  bool Result(Answer answer) {
    std::shared_ptr<Slot> slot;
    {
      std::lock_guard lock(mu_);
      auto it = request_.find(answer.request());
      if (it == request_.end()) return false;
      slot = it->second;
    }
    return slot->Deliver(std::move(answer));
  }

  void Delete(const std::string& request_id) {
    std::lock_guard lock(mu_);
    request_.erase(request_id);
  }

  // Pending requests.
  std::size_t Size() const {
    std::lock_guard lock(mu_);
    return request_.size();
  }

 private:
  mutable std::mutex mu_;
  std::unordered_map<std::string, std::shared_ptr<Slot>> request_;  // guarded by mu_
};

// The six tables, named for the requests they hold.
using SchemaRequest = RequestTable<driver::SchemaResult>;
using StartRequest = RequestTable<driver::StartResult>;
using RunRequest = RequestTable<driver::RunResult>;
using WriteTagRequest = RequestTable<driver::RunResult>;
using BatchRunRequest = RequestTable<driver::BatchRunResult>;
using DebugRequest = RequestTable<driver::Debug>;

}  // namespace tavren::model
