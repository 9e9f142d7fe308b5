#pragma once

#include <memory>

#include "finishing/buttons/post_process_button_base.h"
#include "finishing/effects/outline_effect_type.h"
#include "platform/core/color.h"

namespace tinsel {

struct OutlineData;

/// A transparent colour keeps the drawing's colour, and the style `NONE` its style.
struct OutlineSettings {
  Color UsedColor = kClear;
  OutlineEffectType EffectType = OutlineEffectType::NONE;
};

/// Chooses the outline's style, its colour or both.
class OutlineButton : public PostProcessButtonBase {
 public:
  explicit OutlineButton(OutlineSettings settings);

  /// No channel differs by more than 0.01.
  static bool AreTheSameColor(Color a, Color b);

  /// The colour that a press applies from now on.
  void OverrideDataColor(Color color);
  /// Makes the picker start from the drawing's outline colour.
  void SetSettingsColor();
  /// Opens the colour picker.
  void BtnClickRainbow();
  void OutlineColorChanged(Color color);

 private:
  void Initialize() override;
  void Apply() override;
  bool IsSelected(const PostProcessData& overallData) const override;

  OutlineSettings settings;
  std::shared_ptr<OutlineData> data;
};

}  // namespace tinsel
