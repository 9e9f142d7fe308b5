/*
 * Marks the custom-colour button and swells it while it is selected. The swelling is a free
 * function, so other buttons of the row can use it with a scale of their own.
 */
#include "colouring_ui/colours/rainbow_button_view.h"

#include "colouring_ui/bottom_bar_controller.h"
#include "platform/scene/tweens.h"

namespace tinsel {
namespace {

constexpr float kSelectedScale = 1.16f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.4f;

}  // namespace

void SwellWhileSelected(Transform& button, bool selected, float scale) {
  if (BottomBarController::Instance()->IsUI2021) return;
  Tween::KillAllOf(button);
  selected ? TweenScale(button, scale, kGrowSeconds) : TweenScale(button, 1, kShrinkSeconds);
}

void RainbowButtonView::SetActive(bool active) {
  // A repeated call stops here, so the growth is not started afresh.
  if (std::exchange(isActive, active) == active) return;
  ActiveIndicator->SetActive(active);
  SwellWhileSelected(GetTransform(), active, kSelectedScale);
}

}  // namespace tinsel
