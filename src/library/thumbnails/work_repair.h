#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "library/fwd.h"
#include "platform/core/bitmap.h"
#include "platform/core/date_time.h"

namespace tinsel {

/// The composite of a saved work. One that is missing or damaged is made again from the fill layer and the page, and
/// stored. Where the record holds more, stamps, texts or effects, that stands in for it unstored: the canvas makes
/// it again with all of them once the work is open. Nothing when neither picture reads.
std::optional<Bitmap> ReadOrRepairComposite(const ColoringPageModel& work);

/// For a work of which neither picture reads: deletes it, unless its record or an older save's XML file reads, or a
/// file may be sound and merely can't be read now.
void DiscardDamagedWork(const ColoringPageModel& work);

/// Takes out of a listing of works, by the paths of their composites, every one of which nothing reads, and deletes
/// its files, with a line for each. First it deletes what proves to be left of a deletion that was cut short (see
/// `WorkFiles::DeleteIfRemnantOfDeletion`), listed or not. One with a file that can't be read now stays listed. Those
/// that `isListed` by name are neither looked at nor taken out.
void SetAsideUnreadableWorks(std::map<std::string, DateTime>& works,
                             const std::function<bool(std::string_view)>& isListed);

}  // namespace tinsel
