// A log file writer that starts a new file per period and when a size is reached.
//
// Files are named <base>.<YYYYMMDDhhmm> after the start of their period in local time
// (a size rotation within one period adds ".1", ".2", ...); <base> itself is a symbolic
// link to the current file. Old files are removed by count or by age.
//
// Thread safety: Write and Flush may be called from any thread. Lines written while another
// thread's write to the file is under way are appended to a pending buffer, and that thread
// writes them too as soon as its own write ends (one write for all of them): a line is never
// held for later, and no writer waits for another. A line handed over is in the file shortly
// after Write returns, not when it returns; Flush waits for it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "service/errors/errors.h"

namespace tavren::logger {

class RotatingFile {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  struct Options {
    std::string base;
    std::chrono::minutes rotation_time{0};  // 0: one file per day
    std::int64_t rotation_size = 0;         // bytes, 0: no size limit
    std::chrono::minutes max_age{0};        // 0 with rotation_count 0: seven days
    std::uint32_t rotation_count = 0;
    Clock clock;                            // system_clock::now when empty
  };

  // Opens the current file. Fails on conflicting removal options or an unopenable file.
  static errors::Result<std::unique_ptr<RotatingFile>> Open(Options options);
  ~RotatingFile();

  // Writes `line` now, or hands it to the thread writing now. The error is the one of this
  // thread's writes (a line handed over reports nothing).
  errors::Error Write(std::string_view line);
  // Writes `text` followed by "\n".
  errors::Error WriteLine(std::string_view text);
  // Returns once every line written before is in the file.
  void Flush();
  // The file currently written (for tests and diagnostics).
  std::string CurrentPath() const;

 private:
  explicit RotatingFile(Options options) : options_(std::move(options)) {}
  std::string PeriodName(std::chrono::system_clock::time_point now) const;
  // PeriodName, computed once per second of the clock.
  const std::string& CurrentPeriodName(std::chrono::system_clock::time_point now);
  errors::Error WriteParts(std::string_view text, std::string_view end);
  // Writes `batch` to the current file, rotating first when its period or size says so.
  errors::Error WriteBatch(std::string_view batch);
  errors::Error Rotate(const std::string& path);  // opens `path`, relinks, removes old files
  void RemoveOld();

  Options options_;

  std::mutex pending_mu_;
  std::condition_variable written_;  // a writer finished: pending_ is empty
  std::string pending_;              // guarded by pending_mu_: lines for the writer
  bool writing_ = false;             // guarded by pending_mu_: a thread is writing
  std::string batch_;                // the writer's

  mutable std::mutex mu_;
  std::FILE* file_ = nullptr;   // guarded by mu_
  std::string period_;          // guarded by mu_: name of the current period
  std::string path_;            // guarded by mu_
  int generation_ = 0;          // guarded by mu_: size rotations within the period
  std::int64_t size_ = 0;       // guarded by mu_
  std::time_t named_second_ = -1;  // guarded by mu_: the second named_period_ belongs to
  std::string named_period_;       // guarded by mu_
};

}  // namespace tavren::logger
