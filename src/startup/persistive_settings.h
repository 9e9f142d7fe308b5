#pragma once

#include <string>

namespace tinsel {

/// Remote values that are frozen for the life of the install when they are first read.
class PersistiveSettings {
 public:
  static bool UseDesignButtonOnIndex();
  static bool UseMysteryButtonOnIndex();
  static bool UseBlankButtonOnIndex();
  static bool UsePostProcessing();
  /// "UI2020" selects the older layout of the colouring screen, anything else the newer.
  static std::string UI_VersionForColoring();
};

}  // namespace tinsel
