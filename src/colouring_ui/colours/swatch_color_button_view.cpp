/*
 * Handles one swatch of the history. The time between press and release tells a tap from a hold,
 * and both end by making a swatch active: that sets the drawing colour, moves the mark that all
 * swatches share, and takes the mark off the palette's cells.
 */
#include "colouring_ui/colours/swatch_color_button_view.h"

#include "canvas/drawer_main.h"
#include "colouring_ui/colours/mark_color.h"
#include "colouring_ui/colours/specific_color_button.h"
#include "colouring_ui/colours/swatch_controller.h"
#include "colouring_ui/colours/swatch_view.h"
#include "engagement/analytics_handler.h"
#include "platform/core/clock.h"
#include "platform/scene/tweens.h"
#include "platform/ui/image.h"

namespace tinsel {
namespace {

constexpr float kSecondsUntilReported = 0.2f;

void Report(std::string_view action) {
  AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::UseSwatchColors, "Action", action);
}

}  // namespace

void SwatchColorButtonView::SetColorToColor(Color colr) {
  colorCircle->SetColor(colr);
  thisButtonColor = colr.ToColor32();
  activeIndicator->SetColor(SwatchMarkFor(colr));
}

void SwatchColorButtonView::OnPressButton() { timeButtonPressed = Time::RealtimeSinceStartup(); }

void SwatchColorButtonView::OnReleaseButton() {
  // A release after 0.3 s is a tap; from 0.5 s on it is a hold.
  if (Time::RealtimeSinceStartup() - timeButtonPressed < TIME_LONG_PRESS) return MakeActive();
  // A colour that is already in the history is selected where it is, so a hold makes no duplicate.
  if (controller->ActivateColorIfAlreadyPresent()) return;
  SetColorToColor(DrawerMain::Instance()->CurColor());
  // Has to follow the change of colour, as the history is stored from what the swatches hold now.
  controller->HistoryChanged();
  MakeActive();
  Report("Replace_Color");
}

void SwatchColorButtonView::MakeActive() {
  DrawerMain::Instance()->ChangeCurColor(Color::From(thisButtonColor));
  // This may be the swatch itself. ShowInactive() then clears the record, and the next two lines
  // set record and mark again.
  if (*currentlyActive) (*currentlyActive)->ShowInactive();
  currentlyActive = this;
  activeIndicator->Object().SetActive(true);
  OnSwatchButtonActivated();
  SpecificColorButtonController::DeactivateAllSpecificButtons();
  if (Object().ActiveInHierarchy()) Invoke(kSecondsUntilReported, [] { Report("SelectSwatchColor"); });
}

void SwatchColorButtonView::ShowInactive() {
  activeIndicator->Object().SetActive(false);
  // Another swatch may hold the mark by now, and its record must stay.
  if (currentlyActive->Get() == this) currentlyActive = nullptr;
}

void SwatchColorButtonView::ShowPunch(float delay) {
  Tween::Sequence(*this)
      .AppendInterval(delay)
      .Append(TweenScale(GetTransform(), 1.15f, 0.1f))
      .Append(TweenScale(GetTransform(), 1, 0.1f));
}

void SwatchColorButtonView::SetPositionOnIndexedPosition(int index) {
  GetTransform().SetAnchoredPosition({index * SwatchView::DISTANCE_BETWEEN_BUTTONS, 0});
}

void SwatchColorButtonView::DestroyThisSwatchButton() {
  // Gives up the shared record first, so that it does not refer to a destroyed swatch.
  ShowInactive();
  Object().SetActive(false);
  Destroy(Object());
}

}  // namespace tinsel
