/*
 * Sends an outline colour and style to the post-process manager as one record, first filled from
 * the settings. A colour from the picker goes into both the settings and the record and is applied
 * at once.
 */
#include "finishing/buttons/outline_button.h"

#include "finishing/post_process_data.h"
#include "finishing/post_process_manager.h"
#include "screens/popup_controller.h"

namespace tinsel {
namespace {

/// Black has no hue, so a picker that started there would seem to do nothing.
Color StartColorFor(Color color) { return color == kBlack ? Color{0, 0, 1} : color; }

}  // namespace

OutlineButton::OutlineButton(OutlineSettings settings)
    : PostProcessButtonBase(PostProcessType::OUTLINE), settings(settings), data(std::make_shared<OutlineData>()) {}

bool OutlineButton::AreTheSameColor(Color a, Color b) {
  // The largest difference decides, alpha included: 0.5 against 0.505 in one channel passes, 0.5
  // against 0.52 does not.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= 0.01f;
}

// Replaces the whole record, so a colour given to `OverrideDataColor` before the button wakes is
// lost.
void OutlineButton::Initialize() {
  *data = {NewStoredColor(settings.UsedColor), static_cast<int>(settings.EffectType)};
}

void OutlineButton::Apply() { PostProcessManager::Instance()->SetOutlinePostProcess(*data); }

bool OutlineButton::IsSelected(const PostProcessData& overallData) const {
  // The default style with a visible colour is a reset and not a choice of style, so such a button
  // is never highlighted.
  const bool resets = settings.EffectType == OutlineEffectType::DEFAULT && IsVisibleOutlineColor(settings.UsedColor);
  return !resets && settings.EffectType == OutlineStyleOf(overallData.CurrentOutlineData->Effect);
}

void OutlineButton::OverrideDataColor(Color color) { data->SerializableColor = NewStoredColor(color); }

void OutlineButton::SetSettingsColor() {
  settings.UsedColor =
      StartColorFor(ColorOf(*PostProcessManager::Instance()->CurrentPostProcessData()->CurrentOutlineData));
}

void OutlineButton::BtnClickRainbow() {
  PopupController::Instance()->ShowColorPickerPopup(
      StartColorFor(settings.UsedColor), [self = Ref(this)](Color color) { self->OutlineColorChanged(color); });
}

void OutlineButton::OutlineColorChanged(Color color) {
  settings.UsedColor = color;
  // Must come before the apply, which sends the record and not the settings.
  OverrideDataColor(color);
  BtnApplyEffect();
}

}  // namespace tinsel
