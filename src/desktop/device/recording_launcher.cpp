/*
 * Logs commands in place of running them: `Start` writes the line and keeps the callback, and the
 * next `Poll` completes it with a default result.
 */
#include "desktop/device/recording_launcher.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/errors.h"

namespace tinsel {

Launcher::Id RecordingLauncher::Start(const Command& command, Callback done) {
  std::ofstream log(logFile, std::ios::app);
  log << nlohmann::json(command).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  if (!log) Errors::Report("Can't write " + logFile.string());
  running.emplace(++lastId, std::move(done));
  return lastId;
}

void RecordingLauncher::Poll() {
  // Runs until nothing is left, so a command started by a callback is completed in the same
  // `Poll`.
  while (!running.empty()) {
    const Callback done = std::move(running.extract(running.begin()).mapped());
    if (done) Errors::Guard([&] { done({}); });
  }
}

}  // namespace tinsel
