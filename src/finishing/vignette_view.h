#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tinsel {

class Slider;
struct VignetteData;

struct VignetteSettings {
  Color UsedColor = kClear;
  float Strength = 1;
};

/// Turns a slider into the vignette: white below zero and black above, and drawn further in the further it is from
/// zero.
class VignetteView : public Component {
 public:
  Ref<Slider> vignetteStrengthSlider;

  /// Shows a drawing's vignette, and stores nothing.
  void Initialize(const VignetteData& data);
  /// Shows the slider's value, and stores nothing.
  void SetVignetteStrength() { UpdateVignetteScale(); }
  void SaveVignetteSettings();
  void TurnOffVignette();

 protected:
  void Awake() override;

 private:
  void UpdateVignetteScale();
  void UpdateVignetteColor(Color color, bool isFirst);

  VignetteSettings settings;
};

}  // namespace tinsel
