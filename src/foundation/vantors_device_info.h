#pragma once

#include <string_view>

namespace tinsel {

/// What the app needs to know of the device that it runs on. Density and size class are fixed at first use.
class VantorsDeviceInfo {
 public:
  enum class ScreenSize { SMALL = 0, MEDIUM = 1, LARGE = 2 };

  /// Dots per inch; 160 when the display reports nonsense.
  static float DPI();
  /// The density as the display reports it now.
  static float GetDPI();

  /// The display's size in inches.
  static float Width();
  static float Height();
  static float Diagonal();

  static ScreenSize DeviceScreenSize();
  static void SetDeviceScreenSize(ScreenSize size);
  /// Works the size class out afresh.
  static void SetScreenSize();

  static int DeviceSDK();
  /// Whether the device is too weak for the heavier work. Once true, it stays true.
  static bool IsBadDevice();
  static bool HasInternetConnection();
  static bool IsAppInstalled(std::string_view appID);
  static bool IsDeviceSamsungNote();
};

}  // namespace tinsel
