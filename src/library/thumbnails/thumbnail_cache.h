#pragma once

#include <optional>
#include <string>

#include "library/fwd.h"
#include "platform/core/bitmap.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// The saved version that stands for a page, if they are shown; else the page itself.
const ColoringPageModel& PageShownFor(const ColoringPageModel& page);

/// The name in the cache of the page's own picture.
std::string ThumbnailNameOf(const ColoringPageModel& page);
bool IsThumbnailCached(const ColoringPageModel& page);
/// None when it is not there. A damaged file is deleted.
TexturePtr ReadCachedThumbnail(const ColoringPageModel& page);

/// Whether the cached thumbnail of the work at that path was made from its pictures as they are now: the work has a
/// composite, and neither picture was written after the thumbnail. It reads no picture, and suits any thread.
bool IsSavedThumbnailCurrent(const std::string& workPath);

/// The picture at `width`, its height in proportion, each pixel the mean of those that it covers; in blocks where it is
/// opaque. For any thread.
Bitmap ThumbnailOf(const Bitmap& picture, int width);

/// The thumbnail of a saved work from its files, made from its composite where the cache is not current; none when
/// neither reads. For any thread: it writes nothing, and knows nothing of saves still in memory.
struct StoredThumbnail {
  Bitmap picture;
  /// Made now, and so for the cache.
  bool isNew = false;
};
std::optional<StoredThumbnail> ReadStoredThumbnail(const std::string& workPath, int width);

/// Thumbnails are stored at this level of compression.
inline constexpr int kThumbnailCompressionLevel = 9;
/// Stores the thumbnail of the work at that path in the cache, in the background.
void WriteSavedThumbnail(const std::string& workPath, Bitmap picture);

}  // namespace tinsel
