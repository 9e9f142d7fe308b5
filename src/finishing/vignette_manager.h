#pragma once

#include "foundation/singleton.h"
#include "platform/core/color.h"
#include "platform/core/event.h"

namespace tinsel {

class VignetteView;
struct VignetteData;

/// The way from the effects screen and its controls to the `VignetteView`.
class VignetteManager : public Singleton<VignetteManager> {
 public:
  /// (colour, whether it is the drawing's stored one)
  Event<Color, bool> OnVignetteColorChange;
  Ref<VignetteView> vignetteView;

  /// Only a visit's first preview moves the slider.
  void LoadVignetteFromSettings(const VignetteData& data, bool isFirst);
  /// Shows the slider's value; stores it.
  void SliderSetVignetteStrength();
  void SliderSaveVignetteStrength();
  void TurnOffVignette();
  void SetVignetteColor(Color color, bool isFirst) { OnVignetteColorChange(color, isFirst); }
};

}  // namespace tinsel
