#include "service/logger/logger.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "service/logger/json_text.h"
#include "service/logger/rotating_file.h"

namespace tavren::logger {
namespace {

// spdlog sink over the rotating file writer, which writes every line through at once.
class RotatingSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit RotatingSink(std::unique_ptr<RotatingFile> file) : file_(std::move(file)) {}

 protected:
  // The logger's pattern is "%v": the line is the payload and the end of line, written
  // without a pass through the pattern formatter.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    (void)file_->WriteLine(std::string_view(msg.payload.data(), msg.payload.size()));
  }
  void flush_() override { file_->Flush(); }

 private:
  std::unique_ptr<RotatingFile> file_;  // has its own lock
};

struct State {
  std::atomic<int> level{kInfo};
  std::atomic<bool> json{false};
  std::mutex mu;                          // guards version and logger replacement
  std::shared_ptr<const std::string> version = std::make_shared<const std::string>();
  std::shared_ptr<spdlog::logger> out;   // lines are written whole, pattern "%v"
};

// The spdlog logger over `sink`: every line passes, written as it is and flushed at once
// (`unbuffered`: the sink writes every line through itself, and a flush per line would only
// wait for other threads' lines).
std::shared_ptr<spdlog::logger> MakeOutput(spdlog::sink_ptr sink, bool unbuffered = false) {
  auto out = std::make_shared<spdlog::logger>("tavren", std::move(sink));
  out->set_pattern("%v");
  out->set_level(spdlog::level::trace);
  out->flush_on(unbuffered ? spdlog::level::off : spdlog::level::trace);
  return out;
}

State& Global() {
  static auto* s = [] {
    auto* st = new State();
    st->out = MakeOutput(std::make_shared<spdlog::sinks::stderr_sink_mt>());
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

// "2006-01-02T15:04:05+08:00" of `t` in local time, into `out`; returns the length.
std::size_t FormatTime(std::time_t t, char (&out)[64]) {
  std::tm local{};
  localtime_r(&t, &local);
  std::size_t n = std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%S", &local);
  long off = local.tm_gmtoff / 60;
  auto r = fmt::format_to_n(out + n, sizeof out - n, "{}{:02}:{:02}", off < 0 ? '-' : '+', std::abs(off) / 60,
                            std::abs(off) % 60);
  return std::min(sizeof out, n + r.size);
}

// The local time of an entry, to the second. Formatted once per second and thread; the
// cache is trivially destructible, so entries written while the thread ends still find it.
std::string_view NowText() {
  struct Cache {
    std::time_t second = -1;
    std::size_t size = 0;
    char text[64];
  };
  thread_local Cache cache;
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  if (t != cache.second) {
    cache.size = FormatTime(t, cache.text);
    cache.second = t;
  }
  return {cache.text, cache.size};
}

// Broken UTF-8 is quoted too, so that the quoting replaces it.
bool NeedsQuoting(std::string_view s) {
  if (s.empty()) return true;
  for (unsigned char c : s) {
    if (!(std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '/' || c == '@' || c == '^' || c == '+' ||
          c > 127))
      return true;
  }
  return !ValidUTF8(s);
}

// A value of a text line: as it is, or quoted as a JSON string (invalid UTF-8 replaced by
// U+FFFD, as in JSON lines).
void AppendTextValue(std::string& line, std::string_view s) {
  if (NeedsQuoting(s)) {
    AppendJSONString(line, s);
  } else {
    line += s;
  }
}

}  // namespace

void SetVersion(std::string version) {
  auto v = std::make_shared<const std::string>(std::move(version));
  std::lock_guard lock(Global().mu);
  Global().version = std::move(v);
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
  auto out = MakeOutput(std::move(sink), settings.Output == "file" && !settings.OutputFile.empty());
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

void Entry::Log(Level level, std::string message) const noexcept {
  auto& g = Global();
  if (level > g.level.load(std::memory_order_relaxed)) return;
  try {
    Write(level, message);
  } catch (...) {
    // Out of memory, or the output failed: the entry is lost, the caller goes on.
  }
}

void Entry::Write(Level level, const std::string& message) const {
  auto& g = Global();
  std::shared_ptr<spdlog::logger> out;
  std::shared_ptr<const std::string> version_ptr;
  {
    std::lock_guard lock(g.mu);
    out = g.out;
    version_ptr = g.version;
  }
  const std::string& version = *version_ptr;
  std::string line;
  if (g.json) {
    // One object, keys in sorted order; the four fixed members win over fields of their name.
    constexpr std::size_t kInline = 12;
    std::pair<std::string_view, std::string_view> inline_members[kInline];
    std::vector<std::pair<std::string_view, std::string_view>> more;
    std::pair<std::string_view, std::string_view>* members = inline_members;
    std::size_t count = 0;
    std::size_t total = fields_.size() + 4;
    if (total > kInline) {
      more.resize(total);
      members = more.data();
    }
    // The four fixed members take about 80 bytes besides the version and the message.
    std::size_t size = 128 + version.size() + message.size();
    for (const auto& [k, v] : fields_) {
      if (k == "version" || k == "time" || k == "level" || k == "msg") continue;
      members[count++] = {k, v};
      size += k.size() + v.size() + 6;
    }
    members[count++] = {"version", version};
    members[count++] = {"time", NowText()};
    members[count++] = {"level", LevelName(level)};
    members[count++] = {"msg", message};
    std::sort(members, members + count, [](const auto& a, const auto& b) { return a.first < b.first; });
    line.reserve(size);
    line += '{';
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) line += ',';
      AppendJSONString(line, members[i].first);
      line += ':';
      AppendJSONString(line, members[i].second);
    }
    line += '}';
  } else {
    line = "time=";
    AppendTextValue(line, NowText());
    line += " level=";
    line += LevelName(level);
    line += " msg=";
    AppendTextValue(line, message);
    std::vector<std::pair<std::string_view, std::string_view>> sorted(fields_.begin(), fields_.end());
    sorted.emplace_back("version", version);
    std::sort(sorted.begin(), sorted.end());
    for (const auto& [k, v] : sorted) {
      line += ' ';
      line += k;
      line += '=';
      AppendTextValue(line, v);
    }
  }
  out->log(level <= kError ? spdlog::level::err : spdlog::level::info, std::string_view(line));
}

Entry WithContext(const Context& ctx) {
  Entry e;
  for (auto key : {kTraceID, kUserID, kTag}) {
    std::string v = ctx.Value(key);
    if (!v.empty()) e.fields_.emplace_back(std::string(key), std::move(v));
  }
  return e;
}

Entry Std() { return {}; }

}  // namespace tavren::logger
