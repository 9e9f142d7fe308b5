#pragma once

#include <string_view>

namespace tinsel {

/// The moments at which a full-screen advert may come. From `ExtendBarCloseWhileColoring` on they interrupt the user.
enum class InterstitialMoments {
  BeforeStartingColoring = 0,
  BackToIndex,
  BeforePostProcessing,
  BeforeShareScreen,
  ExtendBarCloseWhileColoring,
  SwitchDrawingTool,
  SwitchPrimaryColor,
  SwitchSpecificColor,
  ColorPickerClose,
  AppOpenForCoppaApp,
};

/// The enumerator as it is written. Raises `std::out_of_range` for any other value.
std::string_view NameOf(InterstitialMoments moment);
/// The word that switches it on in the remote list of moments; the last moment has a switch of its own instead.
std::string_view KeywordOf(InterstitialMoments moment);

}  // namespace tinsel
