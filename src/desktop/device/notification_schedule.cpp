/*
 * Keeps the schedule as a single JSON file that is read and written whole, so each save must be
 * given the full list.
 */
#include "desktop/device/notification_schedule.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace tinsel {
namespace {

constexpr std::string_view kFile = "notifications.json";

}  // namespace

// The member names are also the keys in the file, so renaming one loses its stored values. A key
// that is absent takes the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScheduledNotification, due, id, tag, returnValue, title, text, iconPath,
                                                importance, titleTerm, textTerm)

std::vector<ScheduledNotification> LoadNotificationSchedule() {
  try {
    if (DataFolder::Exists(kFile)) return nlohmann::json::parse(DataFolder::Read(kFile));
  } catch (const SetAsideError&) {
    // Kept, and told.
  } catch (const std::exception& error) {
    Log::Warning("The scheduled notifications are lost: {}", error.what());
  }
  return {};
}

void SaveNotificationSchedule(const std::vector<ScheduledNotification>& schedule) {
  FileBatch batch;
  // Text that is not valid UTF-8 gets replacement characters here; by default `dump` would throw.
  batch.Write(kFile, ToBytes(nlohmann::json(schedule).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)));
  DataFolder::Submit(std::move(batch));
}

}  // namespace tinsel
