#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/image_codec.h"

namespace tinsel {

class Disk;

/// Where a file lies: in the data folder, or among the resources, shipped or replaced from the configuration.
enum class FilePlace { DataFolder, Resources };

/// What becomes of a file of the data folder that passes its bound: it is kept aside as damaged, or, where the app
/// makes it again from the user's files, deleted.
enum class PastBound { SetAside, Deleted };

/// The most bytes that a file of one kind may have to be read. Each bound lies far above what the app writes or ships
/// there, so a file that passes it is none of the app's, and reading it whole could take all the memory of a phone.
struct FileBound {
  FilePlace place;
  /// As `MatchesPattern` takes it, on the path from the folder ("*" also spans "/"), in any case.
  std::string_view pattern;
  std::size_t most;
  PastBound past = PastBound::SetAside;
};

/// A picture of the configuration stands in for a shipped one, of which the largest is 1440 x 1920; an advert is
/// seen on the screen at most.
inline constexpr std::int64_t kMostReplacedPixels = 4096 * 4096;
inline constexpr std::int64_t kMostAdvertPixels = 2048 * 4096;
/// A thumbnail is at most 700 pixels wide, of a picture no taller than 4:3.
inline constexpr std::int64_t kMostThumbnailPixels = 1024 * 1024;

namespace file_bounds {

inline constexpr std::size_t kKilobyte = 1024;
inline constexpr std::size_t kMegabyte = 1024 * kKilobyte;

/// A picture of so many pixels, were it stored without any compression, with room for its headers.
constexpr std::size_t PictureOf(std::int64_t pixels) { return static_cast<std::size_t>(pixels) * 4 + kMegabyte; }

}  // namespace file_bounds

/// The first row that fits a file is its bound; the last fits every file.
inline constexpr FileBound kFileBounds[] = {
    // Settings and counters; a colour history for each of some fifty thousand works still fits.
    {FilePlace::DataFolder, "preferences.json", 8 * file_bounds::kMegabyte},
    {FilePlace::DataFolder, "preferences.previous.json", 8 * file_bounds::kMegabyte},
    // The reminders of the coming weeks, some ten.
    {FilePlace::DataFolder, "notifications.json", file_bounds::kMegabyte},
    // A copy of remote_config.json, below.
    {FilePlace::DataFolder, "remote_config.active.json", file_bounds::kMegabyte},
    // The usage log loses its older half before it grows beyond this.
    {FilePlace::DataFolder, "analytics.jsonl", 256 * file_bounds::kKilobyte},
    // The lists of stamps and texts of an older save.
    {FilePlace::DataFolder, "*.xml", 8 * file_bounds::kMegabyte},
    // Records and tables: the largest drawing needs 3 MB for its grid of colours.
    {FilePlace::DataFolder, "*.zip", 32 * file_bounds::kMegabyte},
    {FilePlace::DataFolder, "*.bytes", 32 * file_bounds::kMegabyte},
    // Thumbnails, some 40 KB each, and the copies handed to other apps, which are never read.
    {FilePlace::DataFolder, "cache/*", file_bounds::PictureOf(kMostThumbnailPixels), PastBound::Deleted},
    // Work and designs, up to the largest picture that the app makes.
    {FilePlace::DataFolder, "*.raw", file_bounds::PictureOf(kMostPixels)},
    {FilePlace::DataFolder, "*.png", file_bounds::PictureOf(kMostPixels)},
    {FilePlace::DataFolder, "*.jpg", file_bounds::PictureOf(kMostPixels)},

    // Some hundred keys each.
    {FilePlace::Resources, "edition.json", file_bounds::kMegabyte},
    {FilePlace::Resources, "device.json", file_bounds::kMegabyte},
    {FilePlace::Resources, "remote_config.json", file_bounds::kMegabyte},
    // Some thousand terms each.
    {FilePlace::Resources, "translations/*", 4 * file_bounds::kMegabyte},
    {FilePlace::Resources, "shaders/*", file_bounds::kMegabyte},
    // Those with Chinese letters are the largest.
    {FilePlace::Resources, "Fonts/*", 32 * file_bounds::kMegabyte},
    // The link of an advert.
    {FilePlace::Resources, "adverts/*.txt", 64 * file_bounds::kKilobyte},
    {FilePlace::Resources, "adverts/*", file_bounds::PictureOf(kMostAdvertPixels)},
    {FilePlace::Resources, "*.png", file_bounds::PictureOf(kMostReplacedPixels)},
    {FilePlace::Resources, "*.jpg", file_bounds::PictureOf(kMostReplacedPixels)},
    {FilePlace::Resources, "*.jpeg", file_bounds::PictureOf(kMostReplacedPixels)},
    // The area counts of the pages.
    {FilePlace::Resources, "*.bytes", 32 * file_bounds::kMegabyte},

    {FilePlace::DataFolder, "*", 64 * file_bounds::kMegabyte},
    {FilePlace::Resources, "*", 64 * file_bounds::kMegabyte},
};

namespace file_bounds {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool Fits(std::string_view path, std::string_view pattern) {
  while (!pattern.empty() && pattern.front() != '*') {
    if (path.empty() || (pattern.front() != '?' && Lower(pattern.front()) != Lower(path.front()))) return false;
    path.remove_prefix(1);
    pattern.remove_prefix(1);
  }
  if (pattern.empty()) return path.empty();
  for (std::size_t skipped = 0; skipped <= path.size(); ++skipped) {
    if (Fits(path.substr(skipped), pattern.substr(1))) return true;
  }
  return false;
}

}  // namespace file_bounds

/// The row of `kFileBounds` that fits a file, from its path below its folder.
constexpr const FileBound& BoundOf(FilePlace place, std::string_view path) {
  for (const FileBound& bound : kFileBounds) {
    if (bound.place == place && file_bounds::Fits(path, bound.pattern)) return bound;
  }
  return std::end(kFileBounds)[-1];
}

/// The bound of a file from its path below its folder.
constexpr std::size_t LargestFile(FilePlace place, std::string_view path) { return BoundOf(place, path).most; }

/// The whole of a file, read on `disk`, that has no more than `most` bytes. A larger one raises
/// `std::errc::file_too_large`, and no more than one byte beyond `most` is read of it.
Bytes ReadWithinBound(Disk& disk, const std::filesystem::path& file, std::size_t most);

/// "8 MB", "256 KB" or "12 bytes", rounded down, for the log.
std::string SizeInWords(std::uintmax_t bytes);

}  // namespace tinsel
