#pragma once
// The game's log. Lines go to stderr unless a sink is installed (tests capture them).
#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  // Installs a sink and returns the previous one; an empty sink restores stderr.
  static Sink SetSink(Sink sink);
  static void SetMinimumLevel(LogLevel level);
  static void Write(LogLevel level, std::string_view message);
  // Writes the line to stderr as the log does with no sink: for sinks that pass lines on.
  static void Print(LogLevel level, std::string_view message);
  // Whether lines of this level are written at all (debug lines are not unless asked for).
  static bool Enabled(LogLevel level);

  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }
};

}  // namespace engine
