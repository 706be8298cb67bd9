// CustomCron: the process-wide job scheduler.
//
// One thread sleeps until the earliest next firing of all entries (it never polls), then
// hands each due job to the executor and computes that entry's following firing from the
// current time, so firings missed while the process was stalled run once, not once each.
// A job whose previous run is still going when it fires again skips that firing without
// a trace. Removing an entry stops its future firings; a run in progress finishes.
//
// Expressions are described in service/cron/schedule.h; AddFuncExt also takes the "L"
// day-of-month marker and a seventh year field.
//
// Thread safety: every member may be called from any thread, including from inside a
// running job. The entry table is guarded by one mutex that is never held while a job
// runs. Jobs run on executor threads, never on the scheduler's own thread; an exception
// escaping a job is caught and logged at error level.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "service/context/context.h"
#include "service/cron/clock.h"
#include "service/cron/schedule.h"
#include "service/errors/errors.h"
#include "service/executor/executor.h"

namespace tavren::cron {

// Ids start at 1; 0 never names an entry ("no job yet").
using EntryID = int;

class CustomCron {
 public:
  using Job = std::function<void()>;

  struct Options {
    Clock* clock = nullptr;        // nullptr: SystemClock. Must outlive the scheduler.
    Executor* executor = nullptr;  // nullptr: Executor::Shared(). Must outlive every run.
  };

  explicit CustomCron(Options options);
  CustomCron() : CustomCron(Options{}) {}
  // Stops the scheduler; runs in progress continue on the executor.
  ~CustomCron();
  CustomCron(const CustomCron&) = delete;
  CustomCron& operator=(const CustomCron&) = delete;

  // Starts the scheduler thread; next firings are computed afresh from now. Does nothing
  // when already started.
  void Start();
  // Stops the scheduler thread without waiting for runs in progress. Returns a context
  // that ends (with Canceled) once those runs have finished. Entries are kept; Start
  // resumes them.
  Context Stop();
  // A context that ends once no run is in progress (at once when none is).
  Context Drained() const;

  // A six-field expression or descriptor. Returns the entry id or the parse error.
  [[nodiscard]] errors::Result<EntryID> AddFunc(std::string_view spec, Job job);
  // An extended expression: "L" as day of month, an optional seventh year field.
  // Returns the entry id or the parse error.
  [[nodiscard]] errors::Result<EntryID> AddFuncExt(std::string_view spec, Job job);
  EntryID AddSchedule(std::shared_ptr<const Schedule> schedule, Job job);
  // Unknown ids (and 0) are ignored.
  void Remove(EntryID id);

  // The entry's next firing; nullopt for an unknown id or an entry that will not fire again.
  std::optional<TimePoint> NextRun(EntryID id) const;
  std::size_t Size() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Makes the scheduler and starts it at once. The clean-up stops it without waiting for
// runs in progress and logs "cron stop error: %s" when stopping reports an error.
std::pair<std::shared_ptr<CustomCron>, std::function<void()>> InitCron(CustomCron::Options options = {});

}  // namespace tavren::cron
