/*
 * Forwards device, printing and sharing requests to three plug-in services. Each forwarding call
 * fetches its service through Initialized, which runs the shared setup first, so callers need not
 * call Initialize themselves. A per-run flag limits that setup to one pass.
 */
#include "foundation/vantors_android_tools.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/device_plugin.h"

namespace tinsel {
namespace {

// The lowest SDK level that counts as able to print: 23 passes and 22 does not.
constexpr int kFirstPrintingSdk = 23;
constexpr std::string_view kDefaultJobName = "Tinsel document";

PerRun<bool> isInitialized;

// Fetch plug-in services through this function rather than from Service directly, or a call could
// reach a plug-in that has not been initiated.
template <class T>
T& Initialized() {
  VantorsAndroidTools::Initialize();
  return Service<T>::Get();
}

}  // namespace

void VantorsAndroidTools::Initialize() {
  // The flag is read and set in one step, before the plug-ins are initiated, so a further call
  // returns at once.
  if (std::exchange(*isInitialized, true)) return;
  // The plug-ins take over the log setting as it is at this moment. Turning logging on or off
  // later does not pass through here again.
  const bool enableDebug = Log::Enabled();
  Service<DeviceInfoPlugin>::Get().InitiatePlugin("VantorsDeviceInfoPlugin", enableDebug);
  Service<PrintingPlugin>::Get().InitiatePlugin("VantorsPrintingPlugin", enableDebug);
  Service<SharingPlugin>::Get().InitiatePlugin("VantorsSharingPlugin", enableDebug);
}

// Only reads the flag; asking does not trigger the setup.
bool VantorsAndroidTools::IsInitialized() { return *isInitialized; }

std::string VantorsAndroidTools::DeviceInfo::DeviceModel() { return Initialized<DeviceInfoPlugin>().DeviceModel(); }

std::string VantorsAndroidTools::DeviceInfo::DeviceBrand() { return Initialized<DeviceInfoPlugin>().DeviceBrand(); }

std::string VantorsAndroidTools::DeviceInfo::DeviceManufacturer() {
  return Initialized<DeviceInfoPlugin>().DeviceManufacturer();
}

int VantorsAndroidTools::DeviceInfo::DeviceSDK() { return Initialized<DeviceInfoPlugin>().DeviceSDK(); }

std::string VantorsAndroidTools::DeviceInfo::DeviceLanguage() {
  return Initialized<DeviceInfoPlugin>().DeviceLanguageISO();
}

bool VantorsAndroidTools::DeviceInfo::IsAppInstalled(std::string_view packageName) {
  // An empty name gives false without touching the plug-in or its setup.
  return !packageName.empty() && Initialized<DeviceInfoPlugin>().IsAppInstalled(packageName);
}

std::string VantorsAndroidTools::DeviceInfo::GetTelecomNetworkProviderCountry() {
  return Initialized<DeviceInfoPlugin>().GetTelephoneNetworkProviderCountry();
}

// The level comes from the plug-in, so this question also triggers the setup.
bool VantorsAndroidTools::Printing::IsPrintFunctionAvailable() { return DeviceInfo::DeviceSDK() >= kFirstPrintingSdk; }

void VantorsAndroidTools::Printing::PrintImage(std::string_view fullPathFilename, std::string_view jobName,
                                               std::string_view forcePaperSize) {
  if (!IsPrintFunctionAvailable()) {
    Log::Warning("VantorsPrintingPlugin: Device not capable of printing. Can not print below SDK 23");
  }
  Initialized<PrintingPlugin>().PrintImage(fullPathFilename, jobName.empty() ? kDefaultJobName : jobName,
                                           forcePaperSize);
  Log::Info("555: End...");
}

void VantorsAndroidTools::Sharing::ShareToEmail(std::string_view emailTo, std::string_view subject,
                                                std::string_view msg, std::string_view imagePath,
                                                std::string_view chooseHeaderText) {
  Initialized<SharingPlugin>().ShareToEmail(emailTo, subject, msg, imagePath, chooseHeaderText);
}

void VantorsAndroidTools::Sharing::ShareImage(std::string_view imagePath, std::string_view msg,
                                              std::string_view chooseHeaderText) {
  // The chooser and the direct route share one plug-in method. Here the last argument, the package
  // name, stays empty.
  Initialized<SharingPlugin>().ShareImage(imagePath, msg, chooseHeaderText, "");
}

void VantorsAndroidTools::Sharing::ShareImageToPackageName(std::string_view imagePath, std::string_view msg,
                                                           std::string_view packageName) {
  // The reverse of ShareImage: the package is named and the chooser's header text stays empty.
  Initialized<SharingPlugin>().ShareImage(imagePath, msg, "", packageName);
}

void VantorsAndroidTools::Sharing::ShareText(std::string_view msg, std::string_view chooseHeaderText) {
  Initialized<SharingPlugin>().ShareText(msg, chooseHeaderText, "");
}

}  // namespace tinsel
