// The running-time and memory bounds of one Duktape heap, and the heaps that keep them.
//
// A bounded heap allocates through `Bounds`: every block is counted against the memory cap,
// and once the deadline of the running code has passed, large blocks are refused, which ends
// built-in functions that run long while they build a large result (the interpreter checks
// the deadline only between instructions). The interpreter's timeout check
// (`tavren_duk_exec_timeout_check`, configured into the Duktape build) reads the same record.
//
// Thread safety: a Bounds record is touched only by the thread that uses its heap (callers
// serialise all use of a heap).
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "duktape.h"

namespace tavren::script {

struct Bounds {
  using Clock = std::chrono::steady_clock;

  // Running-time bound of each protected call; zero or less: none.
  std::chrono::milliseconds timeout{0};
  Clock::time_point deadline = Clock::time_point::max();
  bool fired = false;            // the deadline passed during the current protected call
  std::size_t memory_limit = 0;  // bytes the heap may hold; 0: no cap
  std::size_t memory_used = 0;   // bytes the heap holds now
  bool memory_fired = false;     // an allocation was refused for the cap during the current call

  // Starts the bound of one protected call (the deadline only when a timeout is set).
  void Arm();
  // Ends it: nothing is refused for time until the next Arm.
  void Disarm() { deadline = Clock::time_point::max(); }

  // Whether the heap may grow a block of `old_size` bytes to `size` bytes.
  bool Admit(std::size_t size, std::size_t old_size);

  // The text a failed protected call reports: the bound it ran into ("脚本运行超过<N>毫秒,
  // 已中止", "脚本内存超过<N>MiB, 已中止"), else its own error. Counts the bound in the
  // metric script_aborted_total.
  std::string FailureText(std::string error) const;
};

// A heap whose allocator and timeout check use `bounds` (which must outlive it), with the
// runner's fatal-error handler. Null when the heap cannot be created.
duk_context* NewBoundedHeap(Bounds* bounds);

// The bounds a bounded heap was created with.
Bounds* BoundsOf(duk_context* ctx);

// Runs `fn` in a protected call of `ctx` (a heap of `bounds`) under the bounds. Returns the
// failure's text (Bounds::FailureText), or nothing on success; the call's result value is
// popped either way.
std::optional<std::string> BoundedCall(duk_context* ctx, Bounds& bounds, duk_safe_call_function fn, void* udata);

// A value's string form as UTF-8, never throwing (ToString may fail, or throw itself).
std::string SafeText(duk_context* ctx, duk_idx_t i);

}  // namespace tavren::script
