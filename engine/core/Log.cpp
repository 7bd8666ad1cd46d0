/*
 * Filters log lines by level, then hands them to the installed sink or, without one, prints them
 * to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
// A function-local static is built on first use, so logging works even during static
// initialisation.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

// Relies on LogLevel being declared in rising severity.
bool Log::Enabled(LogLevel level) { return level >= MinimumLevel(); }

void Log::Write(LogLevel level, std::string_view message) {
  if (!Enabled(level)) return;
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  Print(level, message);
}

void Log::Print(LogLevel level, std::string_view message) {
  // A string_view need not end in a null, so its length is passed.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace engine
