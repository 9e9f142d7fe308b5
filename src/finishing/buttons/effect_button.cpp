/*
 * Copies an effect's settings into a record that a press hands to the post-process manager, and
 * compares those settings with the drawing's current effect to tell whether the button is the
 * chosen one.
 */
#include "finishing/buttons/effect_button.h"

#include "finishing/post_process_data.h"
#include "finishing/post_process_manager.h"

namespace tinsel {

void EffectButton::Initialize() {
  data = std::make_shared<EffectData>(EffectData{
      .IsAllowedToRotate = settings.IsMaskAllowedToRotate,
      .UseEffectOverOutline = settings.UseOverlayOverOutline,
      .CropType = settings.CropType,
      .MaskId = settings.MaskId,
      .OverlayId = settings.OverlayId,
      .OverlayId2 = settings.OverlayId2,
      .BlendIntensity = settings.BlendIntensity,
      .LUTId = settings.LUTId,
  });
}

void EffectButton::Apply() { PostProcessManager::Instance()->SetEffectPostProcess(data); }

bool EffectButton::IsSelected(const PostProcessData& overallData) const {
  const EffectData& current = *overallData.CurrentEffectData;
  // Only these four fields decide, so buttons that differ just in `OverlayId2`, `CropType` or
  // `LUTId` are selected together. Intensities of 0.8 and 0.805 match, 0.8 and 0.82 do not.
  return settings.MaskId == current.MaskId && settings.OverlayId == current.OverlayId &&
         std::abs(settings.BlendIntensity - current.BlendIntensity) < 0.01f &&
         settings.UseOverlayOverOutline == current.UseEffectOverOutline;
}

bool EffectButton::IsNone() const {
  return settings.MaskId.empty() && settings.OverlayId.empty() && settings.OverlayId2.empty();
}

}  // namespace tinsel
