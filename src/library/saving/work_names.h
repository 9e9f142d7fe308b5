#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "library/coloring_page_types.h"
#include "library/fwd.h"

// What saved work is called and where it lies. A work's path is its folder and its name; each of its files adds a
// suffix to that.

namespace tinsel {

inline constexpr char SubDirectoryBlank[] = "clear";
inline constexpr char SubDirectoryMystery[] = "mystery";
inline constexpr char SubDirectoryCreatedMandalaClean[] = "createdMandala";
inline constexpr char SubDirectoryCreatedMandalaColored[] = "coloredMandala";
inline constexpr char SubDirectoryCache[] = "cache";

inline constexpr char AdditiveSavedFile[] = "_share";  ///< The composite.
inline constexpr char kFillLayerSuffix[] = "_clean";
inline constexpr char kRecordSuffix[] = "_data";
inline constexpr char kThumbnailSuffix[] = "_thumb";
inline constexpr char kSavedThumbnailSuffix[] = "_thumb_saved";

/// Empty for the data folder itself, else ending in "/".
std::string FolderOf(ColoringPageTypes type);
std::string PathOf(const ColoringPageModel& page);
ColoringPageTypes TypeOfWorkAt(std::string_view path);
/// The cache's file for a name, which loses its folders.
std::string CacheFileOf(std::string_view name);

/// The page that a work was made from. Any other name stays as it is.
std::string WithoutSaveStamp(std::string_view name);

using NameTest = std::function<bool(const std::string&)>;

/// Whether a save could have given a work in the folder of `type` this name: a page id that `isPage` knows, or
/// "coloring_" on a blank sheet, or the name of a design on a created mandala, then a stamp.
bool IsWorkName(std::string_view name, ColoringPageTypes type, const NameTest& isPage);
/// Whether a design of the own designs may have this name: "mandala_" and a number, short enough that each file of a
/// work coloured from it, stamp, ending and all, still fits in a name on the disk. Both listings go by this.
bool IsDesignName(std::string_view name);

/// "mandala_" and a random number, drawn again while the name is taken. Raises `std::runtime_error` when no free one
/// is found.
std::string NewMandalaName(const NameTest& isTaken);

/// Turns a fresh page into saved work, stamped with the first second from now that gives a free name. Saved work
/// stays as it is. Raises `std::out_of_range` for a number that is no type, and `std::runtime_error` when no name of
/// the next ten minutes is free.
void SetSavingAndPageTypeSettings(ColoringPageModel& page, const NameTest& isTaken);

}  // namespace tinsel
