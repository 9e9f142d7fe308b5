#pragma once

#include <string>

#include "library/fwd.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// The saved version that stands for a page, if they are shown; else the page itself.
const ColoringPageModel& PageShownFor(const ColoringPageModel& page);

/// The name in the cache of the page's own picture.
std::string ThumbnailNameOf(const ColoringPageModel& page);
bool IsThumbnailCached(const ColoringPageModel& page);
/// None when it is not there. A damaged file is deleted.
TexturePtr ReadCachedThumbnail(const ColoringPageModel& page);

}  // namespace tinsel
