/*
 * Finds, makes and stores the small pictures of pages and works, in cache files named after the
 * page or work plus a suffix. For a saved work, `ReadStoredThumbnail` takes the cached file while
 * no picture of the work has a later write time, and otherwise shrinks the composite through
 * `ThumbnailOf`. It stores nothing itself: `isNew` tells the caller that the result can go to
 * `WriteSavedThumbnail`.
 */
#include "library/thumbnails/thumbnail_cache.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "foundation/kellix_io.h"
#include "library/coloring_page_model.h"
#include "library/saving/work_files.h"
#include "library/saving/work_names.h"
#include "platform/core/geometry.h"
#include "platform/gfx/block_compression.h"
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
  // A file with a change still pending counts as not cached, even where a copy of it already
  // exists.
  return !DataFolder::IsPending(file) && KellixIO::Exists(file);
}

bool IsSavedThumbnailCurrent(const std::string& workPath) {
  const std::string cache = CacheFileOf(workPath + kSavedThumbnailSuffix);
  if (!KellixIO::Exists(cache)) return false;
  const DateTime made = KellixIO::GetLastWriteTime(cache);
  bool hasComposite = false;
  using Endings = std::span<const std::string_view>;
  for (const Endings endings : {Endings(WorkFiles::kFillLayers), Endings(WorkFiles::kComposites)}) {
    for (const std::string_view ending : endings) {
      const std::string file = workPath + std::string(ending);
      if (!KellixIO::Exists(file)) continue;
      // Equal times count as current; one later picture is enough to make the thumbnail stale.
      if (KellixIO::GetLastWriteTime(file) > made) return false;
      hasComposite = hasComposite || std::ranges::count(WorkFiles::kComposites, ending) > 0;
    }
  }
  // A fill layer alone is not enough, however new the thumbnail is.
  return hasComposite;
}

Bitmap ThumbnailOf(const Bitmap& picture, int width) {
  // A very wide picture still gets one row, since a height of 0 would leave no pixels.
  const int height = std::clamp(RoundToInt(1.f * width * picture.height / picture.width), 1, kMaxPictureSide);
  const bool isReady = picture.format == TextureFormat::RGB24 || picture.format == TextureFormat::RGBA32;
  // Holds the converted copy for as long as `source` refers to it; a picture in a ready format is
  // read in place.
  const std::optional<Bitmap> converted =
      isReady ? std::nullopt : std::optional(picture.Converted(TextureFormat::RGBA32));
  const Bitmap& source = converted ? *converted : picture;
  const int channels = source.format == TextureFormat::RGB24 ? 3 : 4;
  Bitmap shrunk{width, height, source.format, Bytes(static_cast<std::size_t>(width) * height * channels)};
  // The source pixels that one target pixel covers, end excluded. Shrinking 10 to 3 gives 0-3, 3-6
  // and 6-10, without gap or overlap. When enlarging, the `max` keeps each span at least one pixel
  // wide, so `covered` is never 0.
  const auto span = [](int at, int count, int of) {
    const int first = at * of / count;
    return std::pair{first, std::max(first + 1, (at + 1) * of / count)};
  };
  std::vector<std::uint32_t> sums(static_cast<std::size_t>(width) * channels);
  for (int y = 0; y < height; ++y) {
    const auto [top, bottom] = span(y, height, source.height);
    std::ranges::fill(sums, 0);
    for (int x = 0; x < width; ++x) {
      const auto [left, right] = span(x, width, source.width);
      for (int row = top; row < bottom; ++row) {
        const std::uint8_t* pixel = &source.pixels[(static_cast<std::size_t>(row) * source.width + left) * channels];
        for (int column = left; column < right; ++column, pixel += channels) {
          for (int c = 0; c < channels; ++c) sums[x * channels + c] += pixel[c];
        }
      }
      // Adding half the divisor rounds to the nearest: a sum of 5 over 2 pixels gives 3, not 2.
      const int covered = (bottom - top) * (right - left);
      std::uint8_t* out = &shrunk.pixels[(static_cast<std::size_t>(y) * width + x) * channels];
      for (int c = 0; c < channels; ++c)
        out[c] = static_cast<std::uint8_t>((sums[x * channels + c] + covered / 2) / covered);
    }
  }
  // A single pixel with alpha below 255 keeps the whole picture uncompressed.
  const bool isOpaque =
      channels == 3 || std::ranges::all_of(std::views::iota(std::size_t{0}, shrunk.pixels.size() / 4),
                                           [&](std::size_t i) { return shrunk.pixels[i * 4 + 3] == 255; });
  return isOpaque ? CompressBlocks(shrunk) : shrunk;
}

std::optional<StoredThumbnail> ReadStoredThumbnail(const std::string& workPath, int width) {
  if (IsSavedThumbnailCurrent(workPath)) {
    // A current file that does not read falls through to the composite. One that reads keeps its
    // stored size, whatever `width` says.
    if (auto cached = KellixIO::GetBinaryTexture(CacheFileOf(workPath + kSavedThumbnailSuffix))) {
      return StoredThumbnail{std::move(*cached).ToBitmap()};
    }
  }
  if (auto composite = WorkFiles::ReadStoredComposite(workPath))
    return StoredThumbnail{ThumbnailOf(*composite, width), true};
  return std::nullopt;
}

void WriteSavedThumbnail(const std::string& workPath, Bitmap picture) {
  FileBatch batch;
  KellixIO::SaveTextureBinary(batch, std::move(picture), CacheFileOf(workPath + kSavedThumbnailSuffix),
                              kThumbnailCompressionLevel);
  KellixIO::Submit(std::move(batch));
}

TexturePtr ReadCachedThumbnail(const ColoringPageModel& page) {
  return KellixIO::ImportImageToTexture(CacheFileOf(ThumbnailNameOf(page)), KellixIO::ImageEncoding::Any,
                                        FilterMode::Bilinear, /*deleteCorrupted=*/true);
}

}  // namespace tinsel
