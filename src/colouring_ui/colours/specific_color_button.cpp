/*
 * Runs the colour cells of the selected palette. A change of palette reaches each cell as an
 * event; the cell looks up its new colour by row and column, turns over in its turn of the wave,
 * and is applied if it is the default or already has the drawing colour. A tap is applied through
 * the advert step instead. The cells share a record of the one applied last and a count of
 * choices, which lets a delayed default give way to a choice made meanwhile.
 */
#include "colouring_ui/colours/specific_color_button.h"

#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "colouring_ui/after_advert.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "colouring_ui/colours/main_color_selector_controller.h"
#include "colouring_ui/colours/mark_color.h"
#include "colouring_ui/colours/swatch_color_button_view.h"
#include "platform/scene/tweens.h"
#include "platform/ui/image.h"

namespace tinsel {
namespace {

/// By then the last column has turned over.
constexpr float kSecondsUntilApplied = 0.34f;

}  // namespace

void SpecificColorButtonView::SetToggleIndicator(bool on) {
  toggleActiveIndicator->SetActive(on);
  if (!on) return;
  Transform& mark = toggleActiveIndicator->GetTransform();
  Tween::KillAllOf(mark);
  // The mark pops up from nothing at each call, even if it was showing, so any earlier pop has to
  // be killed first.
  mark.SetLocalScale(0);
  Tween::Sequence(mark).Append(TweenScale(mark, 1.15f, 0.2f)).Append(TweenScale(mark, 1, 0.08f));
}

void SpecificColorButtonView::ChangeColor(Color newColor, float delay) {
  Transform& face = colorImage->GetTransform();
  // While a turn runs, the face may still show the old colour. If it is red, turning to blue, and
  // red is asked for again, stopping here would let the turn end in blue.
  if (colorImage->GetColor() == newColor && !Tween::IsTweening(face)) return;
  Tween::KillAllOf(face);
  // The colour is swapped at zero width, where the change can't be seen. With no delay that is
  // after 0.12 s, and the turn ends after 0.24 s.
  Tween::Sequence(face)
      .AppendInterval(delay)
      .Append(TweenScale(face, Vec2{0, 1}, FLIP_HALF_TIME))
      .AppendCallback([this, newColor] { colorImage->SetColor(newColor); })
      .Append(TweenScale(face, 1, FLIP_HALF_TIME));
  toggleIndicatorImage->SetColor(CellMarkFor(newColor));
}

void SpecificColorButtonController::Awake() {
  MainColorSelectorController::OnChangePrimaryColor.Add(this,
                                                        &SpecificColorButtonController::HandleOnPrimaryColorChanged);
  EyeDropper::OnColorPickedByEyedropper.Add(this, &SpecificColorButtonController::handleColorChangedExternally);
  BottomBarController::OnEraserDisabled.Add(this, [this] {
    // A swatch that has the colour keeps the mark.
    if (!SwatchColorButtonView::CurrentlyActiveSwatchButtonView()) {
      handleColorChangedExternally(DrawerMain::Instance()->CurColor());
    }
  });
}

void SpecificColorButtonController::DeactivateAllSpecificButtons() {
  // The new count makes void any default that still waits in ActivateAfterTurning().
  ++*choicesMade;
  if (const auto marked = std::exchange(*currentlyActiveButton, nullptr)) {
    marked->thisSpecificColorButtonView->SetToggleIndicator(false);
  }
}

void SpecificColorButtonController::ThisSpecificColorButtonClicked() {
  // Counted at the tap and not when the colour is applied, so that a waiting default can't land in
  // between.
  ++*choicesMade;
  AfterAdvert(InterstitialMoments::SwitchSpecificColor, [this] { ThisSpecificColorButtonActivated(); });
  OnSpecificColorButtonClicked();
}

void SpecificColorButtonController::ThisSpecificColorButtonActivated() {
  MainColorSelectorController::SpecificColorClickHandler(thisSpecificColorButtonModel);
  // The previous cell may be this one, so the old mark has to go before the new one is shown; the
  // other way round would leave it unmarked.
  const auto previous = std::exchange(*currentlyActiveButton, this);
  if (previous) previous->thisSpecificColorButtonView->SetToggleIndicator(false);
  thisSpecificColorButtonView->SetToggleIndicator(true);
}

void SpecificColorButtonController::HandleOnPrimaryColorChanged(const PrimaryColorModel& palette,
                                                                bool changeSpecificButtonToDefault) {
  SpecificColorButtonModel& model = thisSpecificColorButtonModel;
  const std::vector<Color>& row = palette.Row(model.Row);
  // A row too short for this column leaves the cell with the colour it had.
  if (model.Column < std::ssize(row)) model.MainColor = row[model.Column];
  if (IsTheActiveButton()) thisSpecificColorButtonView->SetToggleIndicator(false);

  // Either the palette's default cell is chosen, or the drawing colour stays and the cell that now
  // has it takes the mark.
  if (changeSpecificButtonToDefault ? model.IsDefault : model.MainColor == DrawerMain::Instance()->CurColor()) {
    // A cell that is not on show has no turn to wait for.
    Object().ActiveInHierarchy() ? ActivateAfterTurning() : ThisSpecificColorButtonActivated();
  }
  // Column 5 starts 5 / 50 = 0.1 s after column 0 and is done at 0.34 s.
  thisSpecificColorButtonView->ChangeColor(model.MainColor, model.Column / WAVE_SPEED);
}

void SpecificColorButtonController::ActivateAfterTurning() {
  // The count is copied now and compared later: a difference means that something else was chosen
  // during the wait.
  Invoke(kSecondsUntilApplied, [this, choices = *choicesMade] {
    if (choices == *choicesMade) ThisSpecificColorButtonActivated();
  });
}

void SpecificColorButtonController::handleColorChangedExternally(Color newColor) {
  if (thisSpecificColorButtonModel.MainColor == newColor) {
    if (!IsTheActiveButton()) ThisSpecificColorButtonActivated();
  } else if (IsTheActiveButton()) {
    thisSpecificColorButtonView->SetToggleIndicator(false);
  }
}

}  // namespace tinsel
