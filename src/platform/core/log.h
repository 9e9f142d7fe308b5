#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace tinsel {

/// The app's log: lines on standard error, from any thread.
class Log {
 public:
  enum class Level { Info, Warning, Notice, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
  }
  /// What the app did to the user's files: deleted, set aside or left alone on doubt; and what it does without, of the
  /// files that a maker configured. Written in every build.
  template <class... Args>
  static void Notice(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Notice, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }

  /// Switches the log for the rest of the run; every run starts with it on. Notices and errors are written even when it
  /// is off.
  static void SetEnabled(bool on);
  static bool Enabled();

  /// Sends the lines elsewhere; an empty sink restores standard error.
  static void SetSink(Sink sink);

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace tinsel
