#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace tinsel {

/// Collects the lines of the log for as long as it lives.
class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  LogCapture(const LogCapture&) = delete;
  ~LogCapture() { Log::SetSink({}); }

  /// The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

 private:
  std::vector<std::string> lines;
};

}  // namespace tinsel
