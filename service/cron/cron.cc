#include "service/cron/cron.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

#include "service/logger/logger.h"

namespace tavren::cron {

struct CustomCron::State : std::enable_shared_from_this<State> {
  struct Entry {
    std::shared_ptr<const cron::Schedule> schedule;
    std::shared_ptr<const Job> job;
    std::optional<TimePoint> next;
    // Set by the scheduler thread when it hands a run to the executor, cleared by the run
    // when it ends; shared with the run so that removal does not disturb it.
    std::shared_ptr<std::atomic<bool>> running = std::make_shared<std::atomic<bool>>(false);
  };

  State(Clock* c, Executor* e) : clock(c), executor(e) {}

  Clock* const clock;
  Executor* const executor;

  std::mutex lifecycle_mu;  // serialises Start and Stop; guards thread
  std::thread thread;

  mutable std::mutex mu;  // guards everything below up to runs_mu
  std::condition_variable cv;
  std::unordered_map<EntryID, Entry> entries;
  std::set<std::pair<TimePoint, EntryID>> queue;  // entries that will fire, earliest first
  EntryID last_id = 0;
  bool started = false;
  bool stopping = false;

  mutable std::mutex runs_mu;  // guards runs and drained; taken after mu, never before
  int runs = 0;
  std::vector<CancelFunc> drained;

  // REQUIRES: mu held.
  void Enqueue(EntryID id, Entry& e, TimePoint now) {
    e.next = e.schedule->Next(now);
    if (e.next) queue.emplace(*e.next, id);
  }

  // REQUIRES: mu held.
  void Dispatch(Entry& e) {
    if (e.running->exchange(true)) return;  // the previous run is still going
    {
      std::lock_guard g(runs_mu);
      ++runs;
    }
    executor->Post([self = shared_from_this(), job = e.job, running = e.running] {
      try {
        (*job)();
      } catch (const std::exception& ex) {
        logger::Errorf("cron job error: {}", ex.what());
      } catch (...) {
        logger::Errorf("cron job error: unknown exception");
      }
      running->store(false);
      self->RunFinished();
    });
  }

  void RunFinished() {
    std::vector<CancelFunc> done;
    {
      std::lock_guard g(runs_mu);
      if (--runs == 0) done.swap(drained);
    }
    for (auto& cancel : done) cancel();
  }

  Context Drained() {
    auto [ctx, cancel] = WithCancel(Context::Background());
    {
      std::lock_guard g(runs_mu);
      if (runs > 0) {
        drained.push_back(std::move(cancel));
        return ctx;
      }
    }
    cancel();
    return ctx;
  }

  void Loop() {
    std::unique_lock lock(mu);
    while (!stopping) {
      const TimePoint now = clock->Now();
      while (!queue.empty() && queue.begin()->first <= now) {
        EntryID id = queue.begin()->second;
        queue.erase(queue.begin());
        Entry& e = entries.at(id);
        Dispatch(e);
        Enqueue(id, e, now);
      }
      clock->WaitUntil(cv, lock, queue.empty() ? TimePoint::max() : queue.begin()->first);
    }
  }
};

CustomCron::CustomCron(Options options)
    : state_(std::make_shared<State>(options.clock ? options.clock : &SystemClock::Instance(),
                                     options.executor ? options.executor : &Executor::Shared())) {}

CustomCron::~CustomCron() { (void)Stop(); }

void CustomCron::Start() {
  std::lock_guard life(state_->lifecycle_mu);
  std::lock_guard g(state_->mu);
  if (state_->started) return;
  state_->started = true;
  state_->queue.clear();
  const TimePoint now = state_->clock->Now();
  for (auto& [id, e] : state_->entries) state_->Enqueue(id, e, now);
  state_->thread = std::thread([s = state_] { s->Loop(); });
}

Context CustomCron::Stop() {
  std::lock_guard life(state_->lifecycle_mu);
  {
    std::lock_guard g(state_->mu);
    if (!state_->started) return state_->Drained();
    state_->stopping = true;
    state_->cv.notify_all();
  }
  // Jobs never run on the scheduler thread, so this join cannot wait on the caller.
  state_->thread.join();
  {
    std::lock_guard g(state_->mu);
    state_->stopping = false;
    state_->started = false;
  }
  return state_->Drained();
}

Context CustomCron::Drained() const { return state_->Drained(); }

errors::Result<EntryID> CustomCron::AddFunc(std::string_view spec, Job job) {
  auto schedule = Parse(spec);
  if (!schedule) return errors::Fail(schedule.error());
  return AddSchedule(std::move(*schedule), std::move(job));
}

errors::Result<EntryID> CustomCron::AddFuncExt(std::string_view spec, Job job) {
  auto schedule = ParseExt(spec);
  if (!schedule) return errors::Fail(schedule.error());
  return AddSchedule(std::move(*schedule), std::move(job));
}

EntryID CustomCron::AddSchedule(std::shared_ptr<const cron::Schedule> schedule, Job job) {
  std::lock_guard g(state_->mu);
  EntryID id = ++state_->last_id;
  auto& e = state_->entries[id];
  e.schedule = std::move(schedule);
  e.job = std::make_shared<const Job>(std::move(job));
  const TimePoint earliest = state_->queue.empty() ? TimePoint::max() : state_->queue.begin()->first;
  state_->Enqueue(id, e, state_->clock->Now());
  // Wake the scheduler only when its sleep must end sooner.
  if (state_->started && e.next && *e.next < earliest) state_->cv.notify_all();
  return id;
}

void CustomCron::Remove(EntryID id) {
  std::lock_guard g(state_->mu);
  auto it = state_->entries.find(id);
  if (it == state_->entries.end()) return;
  if (it->second.next) state_->queue.erase({*it->second.next, id});
  state_->entries.erase(it);
}

std::optional<TimePoint> CustomCron::NextRun(EntryID id) const {
  std::lock_guard g(state_->mu);
  auto it = state_->entries.find(id);
  if (it == state_->entries.end()) return std::nullopt;
  return it->second.next;
}

std::size_t CustomCron::Size() const {
  std::lock_guard g(state_->mu);
  return state_->entries.size();
}

std::pair<std::shared_ptr<CustomCron>, std::function<void()>> InitCron(CustomCron::Options options) {
  auto cron = std::make_shared<CustomCron>(options);
  cron->Start();
  auto cleanup = [cron] {
    // Canceled only says that the runs in progress have finished; anything else is a fault.
    errors::Error err = cron->Stop().Err();
    if (err && !err.Is(Canceled)) logger::Errorf("cron stop error: {}", err);
  };
  return {std::move(cron), std::move(cleanup)};
}

}  // namespace tavren::cron
