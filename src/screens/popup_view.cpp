/*
 * Shows one panel at a time in the container, growing it on opening and shrinking it on closing.
 * currentlyOpenPopup stays set while the panel shrinks, so another is refused until the close has
 * finished.
 */
#include "screens/popup_view.h"

#include "platform/scene/tweens.h"
#include "screens/popup_manager.h"

namespace tinsel {
namespace {

constexpr float TIME_FOR_POPUP_ANIMATION = 0.3f;

}  // namespace

void PopupView::Awake() {
  PopupMainContainer->SetActive(false);
  PopupManager::OnCloseAllPopups.Add(this, &PopupView::tryCloseCurrentlyOpenPopupInstantly);
}

bool PopupView::CanOpenPopup() const { return !IsPopupShown() && !PopupScreen::IsAnyOpen(); }

bool PopupView::tryOpenPopup(SceneObject& popupScreen) {
  if (!CanOpenPopup()) return false;
  PopupMainContainer->SetActive(true);
  popupScreen.SetActive(true);
  Transform& popup = popupScreen.GetTransform();
  // Leaves the tween started below as the one that drives the scale.
  Tween::KillAllOf(popup);
  popup.SetLocalScale(0);
  TweenScale(popup, 1, TIME_FOR_POPUP_ANIMATION);
  currentlyOpenPopup = popupScreen;
  closing = false;
  OnOpenPopup();
  return true;
}

void PopupView::tryCloseCurrentlyOpenPopup() {
  if (!IsPopupShown()) return;
  Transform& popup = currentlyOpenPopup->GetTransform();
  // A second call during the shrinking therefore ends the close at once.
  Tween::KillAllOf(popup, true);
  // That may have completed an earlier close.
  if (!IsPopupShown()) return;
  closing = true;
  TweenScale(popup, 0, TIME_FOR_POPUP_ANIMATION).OnComplete([this] { tryCloseCurrentlyOpenPopupInstantly(); });
}

void PopupView::tryCloseCurrentlyOpenPopupInstantly() {
  if (!IsPopupShown()) return;
  // Emptied before anything is switched off, so a call that comes back here finds nothing shown
  // and returns.
  SceneObject& popup = *std::exchange(currentlyOpenPopup, nullptr);
  closing = false;
  Tween::KillAllOf(popup.GetTransform());
  PopupMainContainer->SetActive(false);
  popup.SetActive(false);
}

}  // namespace tinsel
