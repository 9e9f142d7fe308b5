/*
 * Keeps the palette buttons in step through one event. A click passes the advert moment and
 * reaches Select, which raises OnChangePrimaryColor; each view then compares the announced palette
 * with its own and lights up or goes out. A default palette is selected the same way without a
 * click, when its group comes on show, and a colour from the eyedropper selects a palette that
 * contains it.
 */
#include "colouring_ui/colours/primary_color_button.h"

#include "canvas/eye_dropper.h"
#include "colouring_ui/after_advert.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "colouring_ui/color_picker_view.h"
#include "colouring_ui/colours/main_color_selector_controller.h"
#include "colouring_ui/colours/rainbow_button_view.h"
#include "platform/ui/image.h"

namespace tinsel {
namespace {

constexpr float kSelectedScale = 1.12f;

}  // namespace

void PrimaryColorButtonView::Awake() {
  MainColorSelectorController::OnChangePrimaryColor.Add(this, &PrimaryColorButtonView::OnAnyPrimaryButtonClicked);
  ColorPickerView::OnColorPickedFromPicker.Add(this, [this] { ShowAsActive(false); });
  colorImage->SetColor(palette->baseColor);
  // Only the look; the selection itself follows from the controller's SelectIfDefault.
  if (palette->isDefault) ShowAsActive(true);
}

void PrimaryColorButtonView::OnAnyPrimaryButtonClicked(const PrimaryColorModel& clickedPrimary, bool) {
  // Compares addresses, so two palettes with equal colours are still told apart.
  ShowAsActive(&clickedPrimary == palette.Get());
}

void PrimaryColorButtonView::ShowAsActive(bool isThisOneActive) {
  if (isThisOneActive) Log::Info("PrimaryColorButton ShowAsActive");
  // The indicator holds the state, and without this check every event would start the swelling
  // again on buttons that do not change.
  if (isThisOneActive == activeIndicator->ActiveSelf()) return;
  SwellWhileSelected(GetTransform(), isThisOneActive, kSelectedScale);
  activeIndicator->SetActive(isThisOneActive);
}

void PrimaryColorButtonController::Awake() {
  BottomBarController::OnAfterPrimaryColorSetChanged.Add(this, &PrimaryColorButtonController::SelectIfDefault);
}

void PrimaryColorButtonController::Start() {
  // Not earlier, so that the cells hear of a pick first, while they still have the colours of the last palette.
  EyeDropper::OnColorPickedByEyedropper.Add(this, &PrimaryColorButtonController::handleColorChangedByOtherMethod);
  // Makes up for a change of the colour groups that was announced before this button subscribed.
  SelectIfDefault();
}

void PrimaryColorButtonController::OnThisPrimaryButtonClickHandler() {
  AfterAdvert(InterstitialMoments::SwitchPrimaryColor, [this] { Select(); });
}

void PrimaryColorButtonController::Select() {
  // True asks for the palette's default cell.
  MainColorSelectorController::PrimaryColorButtonClickHandler(*primaryColor, true);
  currentPrimaryColorName = Object().Name();
}

// Only the group counts: when a page starts, the last page's tool may still have the colours out of sight.
bool PrimaryColorButtonController::IsOnShow() const {
  return Object().ActiveSelf() && GetTransform().Parent()->Object().ActiveSelf();
}

void PrimaryColorButtonController::SelectIfDefault() {
  // Buttons in a hidden group hear the event too and must not select their palette from there.
  if (IsOnShow() && primaryColor->isDefault) Select();
}

void PrimaryColorButtonController::handleColorChangedByOtherMethod(Color color) {
  if (primaryColor->ContainsColor(color)) {
    // False keeps the picked colour, where true would replace it with the palette's default. Each
    // button checks for itself, so if two palettes contain the colour, the one told last stays
    // selected.
    MainColorSelectorController::PrimaryColorButtonClickHandler(*primaryColor, false);
  } else {
    thisPrimaryButtonView->ShowAsActive(false);
  }
}

}  // namespace tinsel
