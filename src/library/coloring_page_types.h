#pragma once

#include <string_view>

namespace tinsel {

/// What a page is. "Clean" is a fresh start, which its first save turns into the "Loaded" type of saved work.
enum class ColoringPageTypes {
  None,
  CleanColoringPage,
  LoadedColoringPage,
  CleanClearPage,
  LoadedClearPage,
  CleanMysteryPage,
  LoadedMysteryPage,
  CleanCreatedMandala,
  CleanLoadedMandala,    ///< A created mandala as its category lists it.
  ColoredLoadedMandala,  ///< A saved colouring of one.
};

/// Every type but `NormalContent` is a special category.
enum class ColoringPageCategoryType {
  NormalContent,
  All,
  Popular,
  OwnDesign,
  Daily,
  New,
  Saved,
  EmptyPage,
  SingleList
};

/// The enumerator as it is written; empty for a number that has none.
std::string_view NameOf(ColoringPageTypes type);
std::string_view NameOf(ColoringPageCategoryType type);

}  // namespace tinsel
