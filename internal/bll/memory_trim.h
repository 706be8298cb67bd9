// MemoryTrim: hands memory freed by large reloads back to the system, off their path.
//
// A reload of a large group frees many small blocks at its end. malloc_trim(0) returns them
// to the system, but it walks every arena under the arena's lock and takes long on a large
// heap, so it runs neither inside a reload nor once per reload: Request asks for one trim on
// the shared executor, at most one per `interval`, and requests made while one is due are
// served by it. The last request of a burst is always followed by a trim.
//
// Thread safety: Request may be called from any thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tavren::bll {

class MemoryTrim {
 public:
  // `trim` defaults to malloc_trim(0).
  explicit MemoryTrim(std::chrono::milliseconds interval, std::function<void()> trim = {});

  void Request();

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the task that trims
};

}  // namespace tavren::bll
