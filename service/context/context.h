// Context: deadline, cancellation that propagates from parent to children, a way to be
// woken when it ends, and request-scoped values (trace_id, user_id, tag, lang, ...).
//
// A Context is a cheap value (two shared pointers). Every operation that may wait takes one.
// Thread safety: all operations are safe from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "service/errors/errors.h"

namespace tavren {

namespace context_detail {
struct CancelState;
struct ValueNode;
}  // namespace context_detail

// Removes an OnDone callback when destroyed or released. When the callback is running on
// another thread at that moment, Release waits for it to return, so afterwards the callback
// neither runs nor is running (like std::stop_callback). A callback must therefore not take
// a lock that is held while its registration is released. Movable only.
class DoneRegistration {
 public:
  DoneRegistration() = default;
  DoneRegistration(std::weak_ptr<context_detail::CancelState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  DoneRegistration(DoneRegistration&& o) noexcept : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
  DoneRegistration& operator=(DoneRegistration&& o) noexcept;
  DoneRegistration(const DoneRegistration&) = delete;
  DoneRegistration& operator=(const DoneRegistration&) = delete;
  ~DoneRegistration() { Release(); }
  void Release();

 private:
  std::weak_ptr<context_detail::CancelState> state_;
  std::uint64_t id_ = 0;
};

class Context {
 public:
  using Clock = std::chrono::steady_clock;

  // The root: never ends, has no deadline and no values.
  static Context Background();

  // True once cancelled or past the deadline.
  bool Done() const;
  // "context canceled" or "context deadline exceeded" once Done, else empty.
  errors::Error Err() const;
  std::optional<Clock::time_point> Deadline() const;

  // The value stored under `key` by this context or an ancestor; empty when absent.
  std::string Value(std::string_view key) const;
  Context WithValue(std::string key, std::string value) const;

  // Runs `fn` once when the context ends: at once on the calling thread when it already
  // has, else on the thread that ends it. `fn` must not block.
  [[nodiscard]] DoneRegistration OnDone(std::function<void()> fn) const;

  // Blocks until the context ends or `timeout` passes; true when it ended.
  bool WaitFor(Clock::duration timeout) const;
  void Wait() const;

 private:
  friend std::pair<Context, std::function<void()>> WithCancel(const Context&);
  friend std::pair<Context, std::function<void()>> WithDeadline(const Context&, Clock::time_point);
  friend Context WithoutCancel(const Context&);
  std::shared_ptr<context_detail::CancelState> cancel_;
  std::shared_ptr<const context_detail::ValueNode> values_;
};

using CancelFunc = std::function<void()>;

// A child that ends when its parent ends or when the returned function is called.
std::pair<Context, CancelFunc> WithCancel(const Context& parent);
// A child that also ends at `deadline` (or the parent's earlier deadline).
std::pair<Context, CancelFunc> WithDeadline(const Context& parent, Context::Clock::time_point deadline);
std::pair<Context, CancelFunc> WithTimeout(const Context& parent, Context::Clock::duration timeout);
// The values of `parent` (trace, user, language) without its cancellation or deadline: for
// work that must be done even when the caller has gone, such as writing what happened.
Context WithoutCancel(const Context& parent);

// The two errors a context ends with.
extern const errors::Error& Canceled;
extern const errors::Error& DeadlineExceeded;

// Value keys used across the service.
inline constexpr std::string_view kTraceID = "trace_id";
inline constexpr std::string_view kUserID = "user_id";
inline constexpr std::string_view kTag = "tag";
inline constexpr std::string_view kLang = "lang";

}  // namespace tavren
