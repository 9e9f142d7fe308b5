/*
 * Gives page and category types their names by using the enumerator's number as an index into a
 * table.
 */
#include "library/coloring_page_types.h"

#include <span>

namespace tinsel {
namespace {

// The order must match `ColoringPageTypes` entry by entry: `LoadedClearPage` is number 4 and finds
// the fifth name. An enumerator inserted in one place alone shifts the names after it.
constexpr std::string_view kPageTypeNames[]{"None",
                                            "CleanColoringPage",
                                            "LoadedColoringPage",
                                            "CleanClearPage",
                                            "LoadedClearPage",
                                            "CleanMysteryPage",
                                            "LoadedMysteryPage",
                                            "CleanCreatedMandala",
                                            "CleanLoadedMandala",
                                            "ColoredLoadedMandala"};
// Follows `ColoringPageCategoryType` in the same way; `Daily`, number 4, finds "Daily".
constexpr std::string_view kCategoryTypeNames[]{"NormalContent", "All",   "Popular",   "OwnDesign", "Daily",
                                                "New",           "Saved", "EmptyPage", "SingleList"};

std::string_view NameAt(std::span<const std::string_view> names, auto type) {
  // A negative number turns into a very large index, so the one comparison below catches values on
  // both sides of the range.
  const auto index = static_cast<std::size_t>(type);
  return index < names.size() ? names[index] : "";
}

}  // namespace

std::string_view NameOf(ColoringPageTypes type) { return NameAt(kPageTypeNames, type); }
std::string_view NameOf(ColoringPageCategoryType type) { return NameAt(kCategoryTypeNames, type); }

}  // namespace tinsel
