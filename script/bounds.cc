#include "script/bounds.h"

#include <malloc.h>

#include <cstdlib>

#include <fmt/format.h>

#include "script/cesu8.h"
#include "script/programs.h"
#include "service/metrics/metrics.h"

namespace tavren::script {
namespace {

// The smallest block refused once the deadline has passed. Small ones are still handed out,
// so that the error and the unwinding (which a refusal would make collect garbage again and
// again) go quickly.
constexpr std::size_t kLateBlock = 16 * 1024;

// The heap's allocator: the C library's, with every block counted against the cap. A
// refused allocation makes Duktape collect garbage and retry, and then throw a RangeError.
void* HeapAlloc(void* udata, duk_size_t size) {
  auto* b = static_cast<Bounds*>(udata);
  if (!b->Admit(size, 0)) return nullptr;
  void* p = std::malloc(size);
  if (p != nullptr) b->memory_used += malloc_usable_size(p);
  return p;
}

void HeapFree(void* udata, void* ptr) {
  if (ptr == nullptr) return;
  static_cast<Bounds*>(udata)->memory_used -= malloc_usable_size(ptr);
  std::free(ptr);
}

void* HeapRealloc(void* udata, void* ptr, duk_size_t size) {
  if (ptr == nullptr) return HeapAlloc(udata, size);
  if (size == 0) {
    HeapFree(udata, ptr);
    return nullptr;
  }
  auto* b = static_cast<Bounds*>(udata);
  std::size_t old_size = malloc_usable_size(ptr);
  if (!b->Admit(size, old_size)) return nullptr;
  void* q = std::realloc(ptr, size);
  if (q != nullptr) b->memory_used = b->memory_used - old_size + malloc_usable_size(q);
  return q;
}

// Counts a script call stopped by its time or memory bound.
void Aborted(std::string_view reason) {
  static auto& f = metrics::Default().CounterFamily(
      "script_aborted_total", "Parameter-script calls stopped by a bound, by reason (timeout, memory).", {"reason"});
  f.With({reason}).Inc();
}

std::string MemoryText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  return bytes % kMiB == 0 ? fmt::format("{}MiB", bytes / kMiB) : fmt::format("{}字节", bytes);
}

}  // namespace

void Bounds::Arm() {
  fired = false;
  memory_fired = false;
  if (timeout.count() > 0) deadline = Clock::now() + timeout;
}

bool Bounds::Admit(std::size_t size, std::size_t old_size) {
  if (size <= old_size) return true;
  if (size >= kLateBlock && deadline != Clock::time_point::max() && Clock::now() >= deadline) {
    fired = true;
    return false;
  }
  if (memory_limit != 0 && memory_used - old_size + size > memory_limit) {
    memory_fired = true;
    return false;
  }
  return true;
}

std::string Bounds::FailureText(std::string error) const {
  if (fired) {
    Aborted("timeout");
    return fmt::format("脚本运行超过{}毫秒, 已中止", timeout.count());
  }
  if (memory_fired) {
    Aborted("memory");
    return fmt::format("脚本内存超过{}, 已中止", MemoryText(memory_limit));
  }
  return error;
}

duk_context* NewBoundedHeap(Bounds* bounds) {
  return duk_create_heap(HeapAlloc, HeapRealloc, HeapFree, bounds, FatalHandler);
}

Bounds* BoundsOf(duk_context* ctx) {
  duk_memory_functions funcs;
  duk_get_memory_functions(ctx, &funcs);
  return static_cast<Bounds*>(funcs.udata);
}

std::optional<std::string> BoundedCall(duk_context* ctx, Bounds& bounds, duk_safe_call_function fn, void* udata) {
  bounds.Arm();
  std::optional<std::string> failure;
  if (duk_safe_call(ctx, fn, udata, 0, 1) != DUK_EXEC_SUCCESS) {
    // Still under the bound: a thrown object's own toString may not run forever either.
    failure = bounds.FailureText(SafeText(ctx, -1));
  }
  bounds.Disarm();
  duk_pop(ctx);
  return failure;
}

std::string SafeText(duk_context* ctx, duk_idx_t i) {
  duk_size_t n = 0;
  duk_safe_to_string(ctx, i);
  const char* s = duk_get_lstring(ctx, i, &n);
  return FromCesu8(std::string_view(s, n));
}

}  // namespace tavren::script

// Called by the interpreter every few hundred thousand instructions: true stops the running
// code with a RangeError, and keeps stopping it until the protected call returns.
duk_bool_t tavren_duk_exec_timeout_check(void* udata) {
  auto* bounds = static_cast<tavren::script::Bounds*>(udata);
  using Clock = tavren::script::Bounds::Clock;
  if (bounds == nullptr || bounds->deadline == Clock::time_point::max()) return 0;
  if (Clock::now() < bounds->deadline) return 0;
  bounds->fired = true;
  return 1;
}
