#pragma once

#include <string>
#include <string_view>

#include "library/fwd.h"

namespace tinsel {

enum class ColoringPageTypes {
  None,
  CleanColoringPage,
  LoadedColoringPage,
  CleanClearPage,
  LoadedClearPage,
  CleanMysteryPage,
  LoadedMysteryPage,
  CleanCreatedMandala,
  CleanLoadedMandala,
  ColoredLoadedMandala,
};

inline std::string_view NameOf(ColoringPageTypes) { return {}; }

/// One page: of the library, a blank sheet, a created mandala, or saved work.
class ColoringPageModel {
 public:
  using enum ColoringPageTypes;

  ColoringPageModel(std::string name, CategoryModel* category, ColoringPageTypes type)
      : Name(std::move(name)), Category(category), ColoringPageType(type) {}

  std::string Name;
  CategoryModel* Category;
  ColoringPageTypes ColoringPageType;

  bool IsClearColoringPage() const { return Is(CleanClearPage, LoadedClearPage); }
  bool IsSavedDrawing() const {
    return Is(LoadedColoringPage, LoadedClearPage, LoadedMysteryPage, ColoredLoadedMandala);
  }
  bool IsMysteryDrawing() const { return Is(CleanMysteryPage, LoadedMysteryPage); }
  bool IsCreatedMandala() const { return Is(CleanCreatedMandala, CleanLoadedMandala, ColoredLoadedMandala); }

 private:
  bool Is(auto... types) const { return ((ColoringPageType == types) || ...); }
};

}  // namespace tinsel
