#pragma once

#include <string_view>

#include "foundation/vantors_android_tools.h"

namespace tinsel {

/// The app's way to the device, whatever the platform: facts about it, printing and sharing.
class VantorsNativeTools {
 public:
  using DeviceInfo = VantorsAndroidTools::DeviceInfo;
  using Printing = VantorsAndroidTools::Printing;

  struct Sharing : VantorsAndroidTools::Sharing {
    using VantorsAndroidTools::Sharing::ShareImage;
    using VantorsAndroidTools::Sharing::ShareImageToPackageName;

    static void ShareToEmail(std::string_view emailTo, std::string_view subject, std::string_view msg,
                             std::string_view imagePath, std::string_view chooseHeaderText);

    /// These two share without a message.
    static void ShareImage(std::string_view imagePath, std::string_view chooseHeader);
    static void ShareImageToPackageName(std::string_view imagePath, std::string_view packageName);
  };
};

}  // namespace tinsel
