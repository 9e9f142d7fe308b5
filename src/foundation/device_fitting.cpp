/*
 * Adapts the drag threshold and an object's visibility to the device.
 */
#include "foundation/device_fitting.h"

#include "foundation/vantors_device_info.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_input.h"

namespace tinsel {
namespace {

constexpr float kThresholdPixels = 10;
constexpr float kAtDpi = 160;

}  // namespace

void SetDragTreshold::Start() {
  const float dpi = VantorsDeviceInfo::GetDPI();
  // At 480 dpi this gives 480 * 10 / 160 = 30 pixels; an unknown dpi leaves the threshold alone.
  if (dpi > 0) UiInput::SetDragThreshold(RoundToInt(dpi * kThresholdPixels / kAtDpi));
}

void DisableForAndroidVersion::OnEnable() {
  if (VantorsDeviceInfo::DeviceSDK() < minAndroidAPILevel) Object().SetActive(false);
}

}  // namespace tinsel
