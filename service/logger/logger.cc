#include "service/logger/logger.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "service/logger/rotating_file.h"

namespace tavren::logger {
namespace {

// spdlog sink over the rotating file writer.
class RotatingSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit RotatingSink(std::unique_ptr<RotatingFile> file) : file_(std::move(file)) {}

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    (void)file_->Write(std::string_view(formatted.data(), formatted.size()));
  }
  void flush_() override { file_->Flush(); }

 private:
  std::unique_ptr<RotatingFile> file_;  // has its own lock
};

struct State {
  std::atomic<int> level{kInfo};
  std::atomic<bool> json{false};
  std::mutex mu;                          // guards version and logger replacement
  std::string version;
  std::shared_ptr<spdlog::logger> out;   // lines are written whole, pattern "%v"
};

State& Global() {
  static auto* s = [] {
    auto* st = new State();
    st->out = std::make_shared<spdlog::logger>("tavren", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    st->out->set_pattern("%v");
    st->out->set_level(spdlog::level::trace);
    st->out->flush_on(spdlog::level::trace);
    return st;
  }();
  return *s;
}

const char* LevelName(Level l) {
  switch (l) {
    case kPanic: return "panic";
    case kFatal: return "fatal";
    case kError: return "error";
    case kWarn: return "warning";
    case kInfo: return "info";
    case kDebug: return "debug";
    case kTrace: return "trace";
  }
  return "info";
}

std::string NowText() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
  long off = local.tm_gmtoff / 60;
  return fmt::format("{}{}{:02}:{:02}", buf, off < 0 ? '-' : '+', std::abs(off) / 60, std::abs(off) % 60);
}

bool NeedsQuoting(const std::string& s) {
  if (s.empty()) return true;
  for (unsigned char c : s) {
    if (!(std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '/' || c == '@' || c == '^' || c == '+' ||
          c > 127))
      return true;
  }
  return false;
}

std::string TextValue(const std::string& s) { return NeedsQuoting(s) ? nlohmann::json(s).dump() : s; }

}  // namespace

void SetVersion(std::string version) {
  std::lock_guard lock(Global().mu);
  Global().version = std::move(version);
}

int CurrentLevel() { return Global().level.load(std::memory_order_relaxed); }

std::pair<std::function<void()>, errors::Error> NewLogger(const config::LogConfig& settings) {
  auto& g = Global();
  spdlog::sink_ptr sink;
  if (settings.Output == "stdout") {
    sink = std::make_shared<spdlog::sinks::stdout_sink_mt>();
  } else if (settings.Output == "file" && !settings.OutputFile.empty()) {
    RotatingFile::Options o;
    o.base = settings.OutputFile;
    o.rotation_time = std::chrono::minutes(settings.RotationTime);
    o.rotation_size = settings.RotationSize;
    o.max_age = std::chrono::minutes(settings.MaxAge);
    o.rotation_count = settings.RotationCount;
    auto file = RotatingFile::Open(std::move(o));
    if (!file) return {[] {}, file.error()};
    sink = std::make_shared<RotatingSink>(std::move(*file));
  } else {
    sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  }
  auto out = std::make_shared<spdlog::logger>("tavren", sink);
  out->set_pattern("%v");
  out->set_level(spdlog::level::trace);
  out->flush_on(spdlog::level::trace);
  {
    std::lock_guard lock(g.mu);
    g.out = out;
  }
  g.level = std::clamp(settings.Level, 0, 6);
  g.json = settings.Format == "json";
  return {[] {
            std::shared_ptr<spdlog::logger> current;
            {
              std::lock_guard lock(Global().mu);
              current = Global().out;
            }
            current->flush();
          },
          {}};
}

Entry Entry::WithField(std::string key, std::string value) const {
  Entry e = *this;
  for (auto& [k, v] : e.fields_) {
    if (k == key) {
      v = std::move(value);
      return e;
    }
  }
  e.fields_.emplace_back(std::move(key), std::move(value));
  return e;
}

Entry Entry::WithError(const errors::Error& err) const { return WithField("stack", err.Detail()); }

void Entry::Log(Level level, std::string message) const {
  auto& g = Global();
  if (level > g.level.load(std::memory_order_relaxed)) return;
  std::shared_ptr<spdlog::logger> out;
  std::string version;
  {
    std::lock_guard lock(g.mu);
    out = g.out;
    version = g.version;
  }
  std::string line;
  if (g.json) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : fields_) j[k] = v;
    j["version"] = version;
    j["time"] = NowText();
    j["level"] = LevelName(level);
    j["msg"] = message;
    line = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } else {
    line = fmt::format("time={} level={} msg={}", TextValue(NowText()), LevelName(level), TextValue(message));
    std::vector<std::pair<std::string, std::string>> sorted(fields_.begin(), fields_.end());
    sorted.emplace_back("version", version);
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [k, v] : sorted) line += fmt::format(" {}={}", k, TextValue(v));
  }
  out->log(level <= kError ? spdlog::level::err : spdlog::level::info, std::string_view(line));
}

Entry WithContext(const Context& ctx) {
  Entry e;
  for (auto key : {kTraceID, kUserID, kTag}) {
    std::string v = ctx.Value(key);
    if (!v.empty()) e = e.WithField(std::string(key), std::move(v));
  }
  return e;
}

Entry Std() { return {}; }

}  // namespace tavren::logger
