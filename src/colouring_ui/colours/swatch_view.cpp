/*
 * Moves the row of swatches and its container, and folds the row away while the extend bar is not
 * closed.
 */
#include "colouring_ui/colours/swatch_view.h"

#include "platform/scene/tweens.h"

namespace tinsel {

void SwatchView::Slide(Transform& item, float slots) {
  // A slide still running is first brought to its end; starting from halfway would leave the item
  // between two slots.
  Tween::KillAllOf(item, true);
  TweenLocalMove(item, item.LocalPosition() + Vec2{slots * DISTANCE_BETWEEN_BUTTONS, 0}, TIME_USED_FOR_ADDING_COLOR);
}

void SwatchView::SetViewForNumberOfSwatches(int number, bool plusButtonVisible) {
  Transform& container = swatchesContainer->GetTransform();
  Tween::KillAllOf(container, true);
  // Three swatches and the plus button have three gaps, so the container goes to -67.5.
  const int gaps = number + plusButtonVisible - 1;
  container.SetLocalPosition({-gaps * DISTANCE_BETWEEN_BUTTONS / 2, container.LocalPosition().y});
}

void SwatchView::HandleExtendBar(ExtendBarView::extendBarCurrentStatus mode) {
  const bool show = mode == ExtendBarView::extendBarCurrentStatus::Closed;
  if (show == swatchesContainer->ActiveSelf()) return;
  swatchesContainer->SetActive(show);
  if (!show) return;
  swatchesContainer->GetTransform().SetLocalScale(Vec2{1, 0});
  TweenScale(swatchesContainer->GetTransform(), 1, TIME_CONSTANT_FOR_SHOW_HIDE);
}

}  // namespace tinsel
