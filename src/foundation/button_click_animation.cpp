/*
 * Listens to a button or toggle and answers with the chosen animation. A swapped picture stays
 * after the click until the component is disabled or, if so set, the screen changes.
 */
#include "foundation/button_click_animation.h"

#include <stdexcept>

#include "platform/scene/tweens.h"
#include "platform/ui/toggle.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

constexpr Vec2 kDefaultButtonSize{1, 1};

}  // namespace

void ButtonClickAnimation::Awake() {
  // The button goes first: on an object with both, the toggle is not listened to.
  if (auto* button = Object().Get<Button>()) {
    button->OnClick.Add(this, &ButtonClickAnimation::HandleClick);
  } else if (auto* toggle = Object().Get<Toggle>()) {
    toggle->OnValueChanged.Add(this, &ButtonClickAnimation::HandleClick);
  }
  if (ResetToNormalAfterScreenChange) WindowManager::OnAfterScreenChange.Add(this, [this] { ShowPressed(false); });
}

void ButtonClickAnimation::HandleClick() {
  if (selectedAnimation == AnimationType::Punch) return StartPunch();
  if (selectedAnimation == AnimationType::Spriteswap) return ShowPressed(true);
  throw std::out_of_range("Unknown click animation");
}

void ButtonClickAnimation::StartPunch() {
  // Ends a punch that is still running, so that two don't work on one scale.
  buttonAnimationSequence.Complete();
  buttonAnimationSequence =
      Tween::Sequence(*this)
          .Append(TweenPunchScale(GetTransform(), {.amount = punchStrength, .seconds = 0.5f, .vibrato = 10}))
          .OnComplete([this] { GetTransform().SetLocalScale(kDefaultButtonSize); });
}

void ButtonClickAnimation::ShowPressed(bool pressed) {
  if (PressedImage) PressedImage->SetActive(pressed);
  if (NormalImage) NormalImage->SetActive(!pressed);
}

}  // namespace tinsel
