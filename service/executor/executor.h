// The shared elastic executor: runs blocking business work off the I/O threads.
//
// A task never waits for a free thread: when no thread is idle, a new one starts (up to
// `max_threads`), so tasks that wait on other tasks cannot starve the pool. Threads that
// stay idle for `idle_timeout` retire. When the system refuses a new thread (a process or
// pids limit), the task is queued for the threads already running instead, and the failure
// is logged once until a thread starts again.
//
// Thread safety: Post may be called from any thread, including from inside a task.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace tavren {

class Executor {
 public:
  struct Options {
    std::size_t max_threads = 4096;
    std::chrono::milliseconds idle_timeout = std::chrono::seconds(60);
  };

  // The process-wide executor. Never destroyed.
  static Executor& Shared();

  explicit Executor(Options options);
  Executor() : Executor(Options{}) {}
  // Waits for queued and running tasks, then for every thread to end.
  ~Executor();
  Executor(const Executor&) = delete;
  Executor& operator=(const Executor&) = delete;

  // Queues `task`. Tasks must not throw; an exception escaping a task ends the process.
  // Never throws itself: a thread that cannot be started leaves the task queued.
  void Post(std::function<void()> task);
  // The same, for a caller that has just read the steady clock itself (`now`): the executor
  // uses that reading instead of taking its own.
  void Post(std::function<void()> task, std::chrono::steady_clock::time_point now);

  std::size_t Threads() const;  // live threads
  std::size_t Idle() const;     // threads waiting for work

 private:
  struct State;
  // Starts a thread with `task`; on failure logs it and hands `task` back.
  static bool Start(const std::shared_ptr<State>& state, std::function<void()>& task);
  // Starts the thread that hands long-queued tasks on, once. REQUIRES: state_->mu held.
  bool StartMonitor();
  std::shared_ptr<State> state_;
};

}  // namespace tavren
