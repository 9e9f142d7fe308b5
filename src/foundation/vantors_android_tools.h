#pragma once

#include <string>
#include <string_view>

namespace tinsel {

/// Every call into the device plug-in's information, printing and sharing classes. The first call sets them up.
/// The app itself goes through `VantorsNativeTools`. An absent text is an empty one.
class VantorsAndroidTools {
 public:
  static void Initialize();
  static bool IsInitialized();

  struct DeviceInfo {
    static std::string DeviceModel();
    static std::string DeviceBrand();
    static std::string DeviceManufacturer();
    static int DeviceSDK();
    /// The ISO code of the device's language.
    static std::string DeviceLanguage();
    static bool IsAppInstalled(std::string_view packageName);
    static std::string GetTelecomNetworkProviderCountry();
  };

  struct Printing {
    static bool IsPrintFunctionAvailable();
    /// Without a job name, the job is named after the app.
    static void PrintImage(std::string_view fullPathFilename, std::string_view jobName,
                           std::string_view forcePaperSize);
  };

  /// An image path is the full path of an existing picture.
  struct Sharing {
    static void ShareToEmail(std::string_view emailTo, std::string_view subject, std::string_view msg,
                             std::string_view imagePath, std::string_view chooseHeaderText);
    static void ShareImage(std::string_view imagePath, std::string_view msg, std::string_view chooseHeaderText);
    static void ShareImageToPackageName(std::string_view imagePath, std::string_view msg, std::string_view packageName);
    static void ShareText(std::string_view msg, std::string_view chooseHeaderText);
  };
};

}  // namespace tinsel
