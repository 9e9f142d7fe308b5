#pragma once

#include <optional>

#include "library/fwd.h"
#include "platform/core/bitmap.h"

namespace tinsel {

/// The composite of a saved work. One that is missing or damaged is made again from the fill layer and the page, and
/// stored; its stamps and texts return to it with the next save. Nothing when neither picture reads.
std::optional<Bitmap> ReadOrRepairComposite(const ColoringPageModel& work);

/// For a work of which neither picture reads: deletes it, unless its record reads or a file may be sound and merely
/// can't be opened now.
void DiscardDamagedWork(const ColoringPageModel& work);

}  // namespace tinsel
