#pragma once

#include <string_view>

namespace tinsel {

/// The screen that is showing.
enum class ScreenType { index, canvas, selectcoloringpage, selectsaveddrawingpage, MandalCreator, PostProcessing };

/// A finer label of what the user is doing there.
enum class ScreenName {
  Index,
  Mystery,
  Gallery,
  MandalaCreator,
  ColoringSelector,
  EmptyColoringPage,
  NormalColoring,
  PostProcessing,
  Unknown,
};

/// The enumerator as it is written.
std::string_view NameOf(ScreenType screen);
std::string_view NameOf(ScreenName name);

}  // namespace tinsel
