/*
 * Appends log lines to a file named after the local time period and moves to another file when the
 * period changes or a size limit would be passed. Open settles the defaults and makes the first
 * file. After that a write queues its text in pending_, and one thread at a time drains the queue
 * through WriteBatch, which calls Rotate when a new file is due. Rotate also repoints the link and
 * prunes old files. pending_mu_ guards the queue and mu_ the file state; the queue lock is
 * released during file work, so other threads can go on queueing.
 */
#include "service/logger/rotating_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

namespace tavren::logger {
namespace fs = std::filesystem;

errors::Result<std::unique_ptr<RotatingFile>> RotatingFile::Open(Options options) {
  if (options.max_age.count() > 0 && options.rotation_count > 0) {
    return errors::Fail(errors::Error::New("options MaxAge and RotationCount cannot be both set"));
  }
  // With both at zero, RemoveOld would take the age branch with a cutoff of now, so seven days
  // apply instead.
  if (options.max_age.count() == 0 && options.rotation_count == 0) options.max_age = std::chrono::hours(24 * 7);
  if (options.rotation_time.count() <= 0) options.rotation_time = std::chrono::hours(24);
  if (!options.clock) options.clock = [] { return std::chrono::system_clock::now(); };
  std::unique_ptr<RotatingFile> f(new RotatingFile(std::move(options)));
  std::lock_guard lock(f->mu_);
  f->period_ = f->PeriodName(f->options_.clock());
  if (auto e = f->Rotate(f->options_.base + "." + f->period_)) return errors::Fail(e);
  return f;
}

RotatingFile::~RotatingFile() {
  if (file_ != nullptr) std::fclose(file_);
}

std::string RotatingFile::PeriodName(std::chrono::system_clock::time_point now) const {
  // Periods are aligned in local time, so a daily file starts at local midnight.
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto offset = std::chrono::seconds(local.tm_gmtoff);
  auto local_secs = std::chrono::seconds(t) + offset;
  auto period = std::chrono::duration_cast<std::chrono::seconds>(options_.rotation_time);
  // The remainder is taken in local seconds and the offset removed again. With a 60 minute period,
  // 10:25 local leaves 1500 seconds over, so the start is 10:00.
  auto start = local_secs - local_secs % period - offset;
  std::time_t st = static_cast<std::time_t>(start.count());
  localtime_r(&st, &local);
  return fmt::format("{:04}{:02}{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min);
}

errors::Error RotatingFile::Rotate(const std::string& path) {
  std::error_code ec;
  auto parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  // Opened before the old file is closed, so a failed open leaves file_ usable. Append mode keeps
  // what an earlier run wrote in the same period.
  std::FILE* next = std::fopen(path.c_str(), "a");
  if (next == nullptr) return errors::Newf("open {}: {}", path, std::strerror(errno));
  if (file_ != nullptr) std::fclose(file_);
  file_ = next;
  path_ = path;
  // A reopened file may already hold data, which counts towards rotation_size.
  size_ = static_cast<std::int64_t>(fs::file_size(path, ec));
  // Point the link at the new file: create under a temporary name, then rename over.
  fs::path link(options_.base);
  fs::path tmp = link.string() + ".link-tmp";
  fs::remove(tmp, ec);
  // The target is a bare file name, resolved in the link's own directory. Link errors stay in ec
  // and do not fail the rotation.
  fs::create_symlink(fs::path(path).filename(), tmp, ec);
  if (!ec) fs::rename(tmp, link, ec);
  RemoveOld();
  return {};
}

void RotatingFile::RemoveOld() {
  fs::path base(options_.base);
  fs::path dir = base.parent_path().empty() ? fs::path(".") : base.parent_path();
  std::string prefix = base.filename().string() + ".";
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || name.ends_with(".link-tmp") || entry.is_symlink()) continue;
    // Only our own names: twelve digits, optionally followed by ".<generation>".
    std::string rest = name.substr(prefix.size());
    if (rest.size() < 12 || !std::all_of(rest.begin(), rest.begin() + 12, ::isdigit)) continue;
    if (entry.path().string() == path_) continue;
    files.emplace_back(entry.last_write_time(ec), entry.path());
  }
  // Newest first, so removal by count starts at an index: rotation_count 3 gives keep 2, and
  // files[2] onwards go.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (options_.rotation_count > 0) {
    // The current file counts as one of the kept files.
    const std::size_t keep = options_.rotation_count - 1;
    for (std::size_t i = keep; i < files.size(); ++i) fs::remove(files[i].second, ec);
    return;
  }
  auto now = options_.clock();
  auto cutoff = now - options_.max_age;
  for (const auto& [mtime, path] : files) {
    auto mtime_sys = std::chrono::file_clock::to_sys(mtime);
    if (mtime_sys < cutoff) fs::remove(path, ec);
  }
}

const std::string& RotatingFile::CurrentPeriodName(std::chrono::system_clock::time_point now) {
  // The name depends on the whole second only.
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  if (t != named_second_) {
    named_period_ = PeriodName(now);
    named_second_ = t;
  }
  return named_period_;
}

errors::Error RotatingFile::Write(std::string_view line) { return WriteParts(line, {}); }

errors::Error RotatingFile::WriteLine(std::string_view text) { return WriteParts(text, "\n"); }

errors::Error RotatingFile::WriteParts(std::string_view text, std::string_view end) {
  std::unique_lock pending(pending_mu_);
  pending_.append(text).append(end);
  if (writing_) return {};  // the writer takes it along when its write ends
  writing_ = true;
  errors::Error failed;
  while (!pending_.empty()) {
    // Only the thread that set writing_ touches batch_, so it can be written without pending_mu_.
    // Swapping lets both strings reuse their capacity.
    batch_.swap(pending_);
    pending.unlock();
    if (auto e = WriteBatch(batch_); e && !failed) failed = e;
    batch_.clear();
    pending.lock();
  }
  // Cleared under the same lock that saw pending_ empty, so a line added later finds no writer and
  // its thread becomes one.
  writing_ = false;
  pending.unlock();
  written_.notify_all();
  return failed;
}

errors::Error RotatingFile::WriteBatch(std::string_view batch) {
  std::lock_guard lock(mu_);
  const std::string& period = CurrentPeriodName(options_.clock());
  if (period != period_) {
    period_ = period;
    generation_ = 0;
    if (auto e = Rotate(options_.base + "." + period_)) return e;
  } else if (options_.rotation_size > 0 && size_ > 0 &&
             size_ + static_cast<std::int64_t>(batch.size()) > options_.rotation_size) {
    // The batch is never split. With rotation_size 100 and size_ 80, a batch of 30 opens a new
    // file and one of 20 still fits; an empty file takes a batch of any size.
    ++generation_;
    if (auto e = Rotate(fmt::format("{}.{}.{}", options_.base, period_, generation_))) return e;
  }
  // Unbuffered: the lines are in the file when this returns.
  if (std::fwrite(batch.data(), 1, batch.size(), file_) != batch.size() || std::fflush(file_) != 0) {
    return errors::Newf("write {}: {}", path_, std::strerror(errno));
  }
  size_ += static_cast<std::int64_t>(batch.size());
  return {};
}

void RotatingFile::Flush() {
  std::unique_lock pending(pending_mu_);
  written_.wait(pending, [&] { return !writing_; });
}

std::string RotatingFile::CurrentPath() const {
  std::lock_guard lock(mu_);
  return path_;
}

}  // namespace tavren::logger
