/*
 * Carries the slider's value and the vignette's colour into `settings` and on to the preview.
 * Storing is a separate step, which hands a new `VignetteData` to the `PostProcessManager` and
 * marks the drawing as needing a save.
 */
#include "finishing/vignette_view.h"

#include "canvas/drawer_main.h"
#include "finishing/post_process_data.h"
#include "finishing/post_process_manager.h"
#include "finishing/post_process_preview_manager.h"
#include "finishing/vignette_manager.h"
#include "platform/ui/slider.h"

namespace tinsel {

void VignetteView::Awake() {
  VignetteManager::Instance()->OnVignetteColorChange.Add(this, &VignetteView::UpdateVignetteColor);
}

void VignetteView::Initialize(const VignetteData& data) {
  // A strength that is not a number is shown as 0.
  vignetteStrengthSlider->SetValue(std::isnan(data.Strength) ? 0 : data.Strength);
  UpdateVignetteScale();
  // Must follow the scale update, which sets white or black by the sign; the drawing's own colour
  // then replaces that. `true` keeps it from being stored.
  VignetteManager::Instance()->SetVignetteColor(ColorOf(data), true);
}

void VignetteView::UpdateVignetteScale() {
  const float value = settings.Strength = vignetteStrengthSlider->Value();
  // Keeps the divisor at least 1 away from zero. With a maximum of 10, a value of 0 gives size 10,
  // 5 gives 2 and -0.5 gives -10.
  const float strength = value < 0 ? std::min(value, -1.f) : std::max(value, 1.f);
  settings.UsedColor = value < 0 ? kWhite : kBlack;

  const auto preview = PostProcessPreviewManager::Instance();
  preview->SetVignetteSize(vignetteStrengthSlider->MaxValue() / strength);
  preview->SetVignetteColor(settings.UsedColor);
}

void VignetteView::UpdateVignetteColor(Color color, bool isFirst) {
  settings.UsedColor = color;
  PostProcessPreviewManager::Instance()->SetVignetteColor(color);
  if (!isFirst) SaveVignetteSettings();
}

void VignetteView::SaveVignetteSettings() {
  DrawerMain::Instance()->SetBoolSaveNecessary(true);
  PostProcessManager::Instance()->SetVignettePostProcess(
      std::make_shared<VignetteData>(VignetteData{NewStoredColor(settings.UsedColor), settings.Strength}));
}

void VignetteView::TurnOffVignette() {
  // The slider's listeners are not told, so the preview is updated by hand.
  vignetteStrengthSlider->SetValueWithoutNotify(0);
  UpdateVignetteScale();
  SaveVignetteSettings();
}

}  // namespace tinsel
