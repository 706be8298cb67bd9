// Scheduler with 10,000 jobs: time to add and remove them all, and the CPU the scheduler
// uses while idle between firings (it must sleep, not poll).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "service/cron/cron.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts all threads of the process, so the scheduler's background work is included. The absolute
// value means little; callers subtract two readings.
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main() {
  constexpr int kJobs = 10000;
  constexpr auto kIdle = std::chrono::seconds(3);

  // Plain, last-day and year-list expressions; none fires before 2099.
  std::vector<std::string> specs;
  specs.reserve(kJobs);
  for (int i = 0; i < kJobs; ++i) {
    // For i = 3725 this gives s = 5, m = 2 and h = 5; i % 3 is 2, so the spec is "5 2 5 * * MON
    // 2099,2101".
    int s = i % 60, m = (i / 60) % 60, h = i % 24;
    switch (i % 3) {
      // The day stays within 1 to 28, so it exists in whichever month it is paired with.
      case 0: specs.push_back(fmt::format("{} {} {} {} {} ? 2099", s, m, h, 1 + i % 28, 1 + i % 12)); break;
      case 1: specs.push_back(fmt::format("{} {} {} L * ? 2099-2100", s, m, h)); break;
      default: specs.push_back(fmt::format("{} {} {} * * MON 2099,2101", s, m, h)); break;
    }
  }

  auto [cron, cleanup] = tavren::cron::InitCron();
  std::vector<tavren::cron::EntryID> ids;
  ids.reserve(kJobs);

  // The specs are already built, so string formatting stays out of the timed section.
  auto t0 = Clock::now();
  for (const auto& spec : specs) {
    auto id = cron->AddFuncExt(spec, [] {});
    if (!id) {
      std::fprintf(stderr, "add failed: %s\n", id.error().Text().c_str());
      return 1;
    }
    ids.push_back(*id);
  }
  auto added = Clock::now() - t0;

  // Nothing is added or removed between the two readings, so the CPU difference belongs to the
  // idle scheduler.
  double cpu0 = CpuSeconds();
  auto w0 = Clock::now();
  std::this_thread::sleep_for(kIdle);  // the figure measured is what the scheduler does meanwhile
  double idle_cpu = CpuSeconds() - cpu0;
  double idle_wall = std::chrono::duration<double>(Clock::now() - w0).count();

  // Removal is timed with all jobs still registered and ends before cleanup(), whose cost is left
  // out.
  t0 = Clock::now();
  for (auto id : ids) cron->Remove(id);
  auto removed = Clock::now() - t0;
  cleanup();

  fmt::print("jobs:                       {}\n", kJobs);
  fmt::print("add all (parse + schedule): {:.1f} ms ({:.2f} us per job)\n", Millis(added),
             Millis(added) * 1000 / kJobs);
  fmt::print("remove all:                 {:.2f} ms ({:.3f} us per job)\n", Millis(removed),
             Millis(removed) * 1000 / kJobs);
  // The share is CPU seconds over wall seconds: 3 ms of CPU in 3.0 s prints as 0.1%.
  fmt::print("idle CPU over {:.1f} s:        {:.3f} ms ({:.4f}% of one core)\n", idle_wall, idle_cpu * 1000,
             idle_cpu / idle_wall * 100);
  return 0;
}
