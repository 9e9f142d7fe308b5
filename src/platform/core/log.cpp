/*
 * Formats each line and passes it to the sink or standard error, one at a time under a mutex.
 */
#include "platform/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/core/per_run.h"

namespace tinsel {
namespace {

std::atomic<bool> enabled = true;
std::mutex sinkMutex;
Log::Sink currentSink;

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Error:
      return "error: ";
    case Log::Level::Notice:
      return "notice: ";
    case Log::Level::Warning:
      return "warning: ";
    case Log::Level::Info:
      break;
  }
  return "";
}

}  // namespace

void Log::SetEnabled(bool on) {
  // Only a change from on to off registers the reset, so switching off twice adds no second one.
  if (enabled.exchange(on) && !on) AtEndOfRun([] { enabled = true; });
}

bool Log::Enabled() { return enabled; }

void Log::SetSink(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(sink);
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  // Left before formatting, so a silenced line costs little.
  if (!enabled && level != Level::Error && level != Level::Notice) return;
  const std::string line = fmt::vformat(format, args);
  const std::lock_guard lock(sinkMutex);
  if (currentSink) {
    // The sink runs with the mutex held, so it must not log or call `SetSink` itself.
    currentSink(level, line);
  } else {
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
  }
}

}  // namespace tinsel
