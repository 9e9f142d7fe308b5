#pragma once

#include <filesystem>
#include <map>

#include "desktop/device/launcher.h"

namespace tinsel {

/// Starts nothing. It adds each command to a log, as a JSON array on a line of its own, and reports success.
class RecordingLauncher final : public Launcher {
 public:
  explicit RecordingLauncher(std::filesystem::path logFile) : logFile(std::move(logFile)) {}

  Id Start(const Command& command, Callback done) override;
  void Stop(Id id) override { running.erase(id); }
  void Poll() override;

 private:
  std::filesystem::path logFile;
  std::map<Id, Callback> running;
  Id lastId = 0;
};

}  // namespace tinsel
