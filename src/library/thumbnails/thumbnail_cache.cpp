#include "library/thumbnails/thumbnail_cache.h"

#include "foundation/kellix_io.h"
#include "library/coloring_page_model.h"
#include "library/saving/work_names.h"
#include "platform/storage/data_folder.h"
#include "startup/remote_settings.h"

namespace tinsel {

const ColoringPageModel& PageShownFor(const ColoringPageModel& page) {
  const bool showsWork = !page.IsSavedDrawing() && RemoteSettings::Settings().showSavedThumbsInCategories;
  return showsWork && page.SavedColoringPageThumbnail ? *page.SavedColoringPageThumbnail : page;
}

std::string ThumbnailNameOf(const ColoringPageModel& page) {
  return page.Name + (page.IsSavedDrawing() ? kSavedThumbnailSuffix : kThumbnailSuffix);
}

bool IsThumbnailCached(const ColoringPageModel& page) {
  const std::string file = CacheFileOf(ThumbnailNameOf(page));
  return !DataFolder::IsPending(file) && KellixIO::Exists(file);
}

TexturePtr ReadCachedThumbnail(const ColoringPageModel& page) {
  return KellixIO::ImportImageToTexture(CacheFileOf(ThumbnailNameOf(page)), KellixIO::ImageEncoding::Any,
                                        FilterMode::Bilinear, /*deleteCorrupted=*/true);
}

}  // namespace tinsel
