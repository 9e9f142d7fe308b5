/*
 * Records which popup is open and moves popups in and out of view by setting their flags on one
 * shared animator.
 */
#include "screens/popup_screen.h"

#include "platform/core/per_run.h"
#include "platform/scene/animator.h"
#include "platform/scene/scene_object.h"

namespace tinsel {
namespace {

PerRun<PopupType> currentlyOpenPopup{PopupType::none};
PerRun<Ref<Animator>> sharedAnimator;

}  // namespace

PopupType PopupScreen::CurrentlyOpenPopup() { return *currentlyOpenPopup; }

void PopupScreen::SetCurrentlyOpenPopup(PopupType type) { currentlyOpenPopup = type; }

void PopupScreen::Awake() {
  // The first popup to wake looks the animator up; later ones reuse it.
  if (!*sharedAnimator) sharedAnimator = Object().GetInParent<Animator>();
}

void PopupScreen::Show() {
  // An instant hide leaves the scale at zero, which would keep the popup invisible now.
  if (GetTransform().LocalScale() == Vec2{0}) GetTransform().SetLocalScale(1);
  (*sharedAnimator)->SetBool(TriggerName, true);
  shown = true;
  currentlyOpenPopup = Type;
}

void PopupScreen::Hide(bool instantHide) {
  if (instantHide) GetTransform().SetLocalScale(0);
  (*sharedAnimator)->SetBool(TriggerName, false);
  shown = false;
  // Not compared with Type, so hide the open popup and no other.
  currentlyOpenPopup = PopupType::none;
}

}  // namespace tinsel
