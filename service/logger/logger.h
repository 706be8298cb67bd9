// The process-wide structured logger.
//
// Levels 0..6 (panic, fatal, error, warning, info, debug, trace); entries less severe than
// the configured level are dropped. Every entry carries `version`; entries written
// through a context also carry `trace_id`, `user_id` and `tag` when the context holds
// them. Format "json" writes one JSON object per line, anything else a text line.
//
// Thread safety: every function may be called from any thread. NewLogger is meant to run
// once at start-up, before the servers start.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "service/config/settings.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::logger {

enum Level : int { kPanic = 0, kFatal = 1, kError = 2, kWarn = 3, kInfo = 4, kDebug = 5, kTrace = 6 };

// Sets the `version` field carried by every entry.
void SetVersion(std::string version);

// Applies level, format and output. Returns (clean-up, error); the clean-up does nothing
// beyond flushing. Fails with "options MaxAge and RotationCount cannot be both set", or when
// the log file cannot be opened.
std::pair<std::function<void()>, errors::Error> NewLogger(const config::LogConfig& settings);

// The current level; entries above it are dropped.
int CurrentLevel();

// A logger bound to a set of fields.
class Entry {
 public:
  Entry() = default;
  Entry WithField(std::string key, std::string value) const;
  // Adds `stack` with the error's detailed form.
  Entry WithError(const errors::Error& e) const;

  // Never throws: whatever the bytes, invalid UTF-8 is written as U+FFFD; an entry that
  // cannot be written at all is dropped.
  void Log(Level level, std::string message) const noexcept;

  template <class... A>
  void Errorf(fmt::format_string<A...> f, A&&... a) const { Logf(kError, f, std::forward<A>(a)...); }
  template <class... A>
  void Warnf(fmt::format_string<A...> f, A&&... a) const { Logf(kWarn, f, std::forward<A>(a)...); }
  template <class... A>
  void Infof(fmt::format_string<A...> f, A&&... a) const { Logf(kInfo, f, std::forward<A>(a)...); }
  template <class... A>
  void Debugf(fmt::format_string<A...> f, A&&... a) const { Logf(kDebug, f, std::forward<A>(a)...); }
  template <class... A>
  void Tracef(fmt::format_string<A...> f, A&&... a) const { Logf(kTrace, f, std::forward<A>(a)...); }

 private:
  template <class... A>
  void Logf(Level level, fmt::format_string<A...> f, A&&... a) const noexcept {
    if (level > CurrentLevel()) return;
    std::string message;
    try {
      message = fmt::format(f, std::forward<A>(a)...);
    } catch (...) {
      return;  // a formatter that failed (or no memory): the entry is dropped
    }
    Log(level, std::move(message));
  }
  void Write(Level level, const std::string& message) const;
  friend Entry WithContext(const Context& ctx);
  std::vector<std::pair<std::string, std::string>> fields_;
};

// The logger bound to the context's trace_id, user_id and tag.
Entry WithContext(const Context& ctx);
// The logger without context fields.
Entry Std();

template <class... A>
void Errorf(fmt::format_string<A...> f, A&&... a) { Std().Errorf(f, std::forward<A>(a)...); }
template <class... A>
void Warnf(fmt::format_string<A...> f, A&&... a) { Std().Warnf(f, std::forward<A>(a)...); }
template <class... A>
void Infof(fmt::format_string<A...> f, A&&... a) { Std().Infof(f, std::forward<A>(a)...); }
template <class... A>
void Debugf(fmt::format_string<A...> f, A&&... a) { Std().Debugf(f, std::forward<A>(a)...); }

}  // namespace tavren::logger
