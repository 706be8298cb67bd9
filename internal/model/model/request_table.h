// Request tables: match the answers coming up a driver stream to the senders waiting for
// them. One table per stream slot of a Service; each pending request has a one-outcome slot,
// settled by its answer or by the end of the stream it was sent on.
//
// Thread safety: every operation is safe from any thread. The table lock guards only the
// map; it is never held while delivering or waiting, nor together with another lock.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "internal/model/model/stream_kind.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::model {

// Why a wait ended without an answer.
struct NoAnswer {
  // Set when the stream the request went on ended (no answer can come any more); empty
  // when the waiter's context ended.
  errors::Error stream_end;
};

// The outcome of one request: its answer, or the end of the stream it went on. The first
// outcome delivered is kept; later ones are dropped, so a delivery never waits.
template <class Answer>
class AnswerSlot : public std::enable_shared_from_this<AnswerSlot<Answer>> {
 public:
  // False when the slot already holds an outcome (the extra answer is dropped).
  bool Deliver(Answer answer) { return Settle(std::move(answer), {}); }
  // The stream ended before the answer came: the waiter returns at once with `why`.
  bool Fail(errors::Error why) { return Settle(std::nullopt, std::move(why)); }

  // Blocks until an outcome arrives or `ctx` ends. When both are ready, the outcome is taken.
  std::expected<Answer, NoAnswer> Wait(const Context& ctx) {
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
    cv_.wait(lock, [&] { return settled_ || ended_; });
    if (answer_) return std::move(*answer_);
    return std::unexpected(NoAnswer{failure_});
  }

 private:
  bool Settle(std::optional<Answer> answer, errors::Error failure) {
    {
      std::lock_guard lock(mu_);
      if (settled_) return false;
      settled_ = true;
      answer_ = std::move(answer);
      failure_ = std::move(failure);
    }
    cv_.notify_all();
    return true;
  }

  std::mutex mu_;
  std::condition_variable cv_;
  bool settled_ = false;          // guarded by mu_: answer_ or failure_ holds the outcome
  std::optional<Answer> answer_;  // guarded by mu_
  errors::Error failure_;         // guarded by mu_
  bool ended_ = false;            // guarded by mu_: the waiter's context ended
};

template <class Answer>
class RequestTable {
 public:
  using Slot = AnswerSlot<Answer>;

  // Creates the answer slot of `request_id` (replacing any slot under the same id).
  // `sent_on` names the stream the request is sent on (see FailSentOn).
  std::shared_ptr<Slot> Add(const std::string& request_id, const void* sent_on = nullptr) {
    auto slot = std::make_shared<Slot>();
    std::lock_guard lock(mu_);
    request_[request_id] = {slot, sent_on};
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
      slot = it->second.slot;
    }
    return slot->Deliver(std::move(answer));
  }

  // Fails every pending request sent on the stream `sent_on` with `why`: that stream has
  // ended, so their answers can no longer come. Requests sent on other streams of the slot
  // (a stream that replaced it, or one it replaced) are left alone.
  void FailSentOn(const void* sent_on, const errors::Error& why) {
    std::vector<std::shared_ptr<Slot>> failed;
    {
      std::lock_guard lock(mu_);
      for (const auto& [id, pending] : request_) {
        if (pending.sent_on == sent_on) failed.push_back(pending.slot);
      }
    }
    for (auto& slot : failed) slot->Fail(why);
  }

  // Whether someone still waits for the answer to `request_id`.
  bool Pending(const std::string& request_id) const {
    std::lock_guard lock(mu_);
    return request_.contains(request_id);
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
  struct Entry {
    std::shared_ptr<Slot> slot;
    const void* sent_on;
  };
  mutable std::mutex mu_;
  std::unordered_map<std::string, Entry> request_;  // guarded by mu_
};

// The six tables, named for the requests they hold.
using SchemaRequest = RequestTable<driver::SchemaResult>;
using StartRequest = RequestTable<driver::StartResult>;
using RunRequest = RequestTable<driver::RunResult>;
using WriteTagRequest = RequestTable<driver::RunResult>;
using BatchRunRequest = RequestTable<driver::BatchRunResult>;
using DebugRequest = RequestTable<driver::Debug>;

}  // namespace tavren::model
