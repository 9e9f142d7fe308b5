/*
 * Remote values pass through three stages: a fetch parses the resource into `fetched`, an
 * activation copies the values to `active` and submits the file's bytes to the data folder, and
 * the constructor of a later run parses those bytes back into `active`. Until something is
 * activated, ActiveValues gives what was kept from before, or an empty set. A file that does not
 * parse changes neither `fetched` nor `active`.
 */
#include "desktop/engagement/file_remote_config.h"

#include "desktop/engagement/remote_config_file.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/while_alive.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "startup/remote_definitions.h"

namespace tinsel {
namespace {

constexpr char kRemoteFile[] = "remote_config.json";
constexpr char kKeptFile[] = "remote_config.active.json";

}  // namespace

FileRemoteConfig::FileRemoteConfig() {
  try {
    if (!DataFolder::Exists(kKeptFile)) return;
    if (auto kept = ParseRemoteConfig(DataFolder::Read(kKeptFile))) {
      active = std::move(*kept);
    } else {
      Log::Warning("Remote configuration: {} is not one JSON object; the defaults stand until a fetch", kKeptFile);
    }
  } catch (const SetAsideError&) {
    // Kept, and told.
  } catch (const std::exception& error) {
    Log::Warning("Remote configuration: {}", error.what());
  }
}

void FileRemoteConfig::Fetch(std::chrono::seconds cacheExpiry, std::function<void(TaskResult)> done) {
  // Set before the read is posted, so that LastFetch says Pending until Read settles it.
  lastFetch = FetchInfo{FetchStatus::Pending};
  MainThread::Post(std::bind_front(WhileAlive(this, &FileRemoteConfig::Read), cacheExpiry, std::move(done)));
}

void FileRemoteConfig::Read(std::chrono::seconds cacheExpiry, const std::function<void(TaskResult)>& done) {
  const DateTime now = Time::UtcNow();
  // The distance is absolute, so a clock set back can end the cache too. With an expiry of 3600
  // seconds, a fetch 1800 seconds after the last read reuses it, while one at 3600 seconds, or
  // with the clock two hours behind, reads the file again.
  if (!fetched || std::chrono::abs(now - fetched->at) >= cacheExpiry) {
    auto file = Resources::LoadBytes(kRemoteFile);
    std::vector<std::pair<std::string, std::string>> leftOut;
    auto values = file ? ParseRemoteConfig(*file, &leftOut) : std::nullopt;
    if (!values) {
      // As an error, because whoever edited the file would otherwise never learn why nothing changed.
      Log::Error("{} is missing or is not one JSON object; the last good values stay", kRemoteFile);
      lastFetch = FetchInfo{FetchStatus::Failure, FailureReason::Error};
      return done(TaskResult::Faulted);
    }
    // Once for each new content of the file: as an error for the same reason, since the values that the app does not
    // take would otherwise go unnoticed.
    if (!fetched || fetched->file != *file) {
      if (const std::string slips = RemoteDefinitions::Slips(*values, leftOut); !slips.empty()) {
        Log::Error("{}: {}", kRemoteFile, slips);
      }
    }
    fetched = Fetched{std::move(*file), std::move(*values), now};
  }
  lastFetch = FetchInfo{FetchStatus::Success};
  done(TaskResult::Completed);
}

void FileRemoteConfig::Activate(std::function<void()> done) {
  // Compares the values, not the bytes: a file that differs only in its spacing is not written
  // again.
  if (fetched && fetched->values != active) {
    active = fetched->values;
    FileBatch batch;
    batch.Write(kKeptFile, fetched->file);
    DataFolder::Submit(std::move(batch));
  }
  MainThread::Post(std::move(done));
}

}  // namespace tinsel
