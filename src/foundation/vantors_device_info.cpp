/*
 * Answers questions about the screen and the device from the platform's Screen and System
 * services. Density and size class are worked out together at first use and kept in one shared
 * record, which the measures in inches and the size queries then read. Only the size class in that
 * record can be replaced later.
 */
#include "foundation/vantors_device_info.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/scene/application.h"
#include "platform/services/system.h"

namespace tinsel {
namespace {

using ScreenSize = VantorsDeviceInfo::ScreenSize;

constexpr float kLowestDpi = 25;
constexpr float kHighestDpi = 1000;
constexpr float kAssumedDpi = 160;

constexpr int kMediumScreenHeight = 1000;
constexpr float kMediumScreenInches = 5;
constexpr int kLargeScreenHeight = 1900;

constexpr int kGoodScreenWidth = 700;
constexpr int kLastBadSdk = 23;

// Both comparisons fail for a NaN density, so that too ends at the assumed 160.
float PlausibleDpi() {
  const float dpi = VantorsDeviceInfo::GetDPI();
  return dpi >= kLowestDpi && dpi <= kHighestDpi ? dpi : kAssumedDpi;
}

// A 1080 by 1920 screen at 400 dpi measures about 5.5 inches and is LARGE; at 480 dpi it measures
// about 4.6 inches and is SMALL, however many pixels it has.
ScreenSize SizeClass(float dpi) {
  if (Screen::Height() < kMediumScreenHeight || glm::length(Screen::Size() / dpi) < kMediumScreenInches) {
    return ScreenSize::SMALL;
  }
  return Screen::Height() >= kLargeScreenHeight ? ScreenSize::LARGE : ScreenSize::MEDIUM;
}

struct Display {
  // Must stay declared above sizeClass: members are initialised in the order of declaration, and
  // sizeClass reads dpi.
  float dpi = PlausibleDpi();
  ScreenSize sizeClass = SizeClass(dpi);
};

PerRun<Display> display;
PerRun<bool> isBadDevice;

}  // namespace

float VantorsDeviceInfo::DPI() { return display->dpi; }

float VantorsDeviceInfo::GetDPI() {
  const Vec2 density = Service<System>::Get().Density();
  return (density.x + density.y) * 0.5f;
}

float VantorsDeviceInfo::Width() { return Screen::Width() / DPI(); }
float VantorsDeviceInfo::Height() { return Screen::Height() / DPI(); }
float VantorsDeviceInfo::Diagonal() { return std::hypot(Width(), Height()); }

ScreenSize VantorsDeviceInfo::DeviceScreenSize() { return display->sizeClass; }
void VantorsDeviceInfo::SetDeviceScreenSize(ScreenSize size) { display->sizeClass = size; }
void VantorsDeviceInfo::SetScreenSize() { SetDeviceScreenSize(SizeClass(DPI())); }

int VantorsDeviceInfo::DeviceSDK() { return Service<System>::Get().SdkLevel(); }

bool VantorsDeviceInfo::IsBadDevice() {
  // Only a true answer is kept; while it is false, each call measures again. An SDK level of 0
  // does not count against the device.
  if (!*isBadDevice)
    isBadDevice = Screen::Width() < kGoodScreenWidth || (DeviceSDK() > 0 && DeviceSDK() <= kLastBadSdk);
  return *isBadDevice;
}

bool VantorsDeviceInfo::HasInternetConnection() { return Service<System>::Get().IsInternetReachable(); }

bool VantorsDeviceInfo::IsAppInstalled(std::string_view appID) {
  return std::ranges::count(Service<System>::Get().InstalledPackages(), appID) > 0;
}

bool VantorsDeviceInfo::IsDeviceSamsungNote() {
  return Service<System>::Get().Model().find("SM-N") != std::string::npos;
}

}  // namespace tinsel
