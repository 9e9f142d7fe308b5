/*
 * Turns screens and screen names into text by using the enumerator's number as an index, so both
 * arrays must keep the order of their enums.
 */
#include "screens/screen_type.h"

#include <array>

namespace tinsel {

std::string_view NameOf(ScreenType screen) {
  static constexpr std::array kNames{"index",         "canvas",        "selectcoloringpage", "selectsaveddrawingpage",
                                     "MandalCreator", "PostProcessing"};
  // A value beyond the list makes at() throw.
  return kNames.at(static_cast<int>(screen));
}

std::string_view NameOf(ScreenName name) {
  static constexpr std::array kNames{"Index",          "Mystery",          "Gallery",
                                     "MandalaCreator", "ColoringSelector", "EmptyColoringPage",
                                     "NormalColoring", "PostProcessing",   "Unknown"};
  return kNames.at(static_cast<int>(name));
}

}  // namespace tinsel
