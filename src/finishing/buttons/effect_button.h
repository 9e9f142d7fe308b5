#pragma once

#include <memory>
#include <string>

#include "finishing/buttons/post_process_button_base.h"

namespace tinsel {

struct EffectData;

/// What a button puts into an `EffectData`.
struct EffectSettings {
  std::string MaskId = {};
  bool IsMaskAllowedToRotate = false;
  int CropType = -1;
  std::string OverlayId = {};
  std::string OverlayId2 = {};
  float BlendIntensity = 1;
  bool UseOverlayOverOutline = false;
  std::string LUTId = {};
};

/// Chooses a background effect. Every press shows another part of its texture.
class EffectButton : public PostProcessButtonBase {
 public:
  explicit EffectButton(EffectSettings settings)
      : PostProcessButtonBase(PostProcessType::EFFECT), settings(std::move(settings)) {}

 private:
  void Initialize() override;
  void Apply() override;
  bool IsSelected(const PostProcessData& overallData) const override;
  bool IsNone() const override;

  EffectSettings settings;
  std::shared_ptr<EffectData> data;
};

}  // namespace tinsel
