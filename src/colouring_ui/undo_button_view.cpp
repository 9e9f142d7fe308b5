/*
 * Runs the undo button: a click takes back the last step and swings the arrow. Outside the 2021
 * layout the button hides when the page is cleared and grows into view with the next undo entry.
 */
#include "colouring_ui/undo_button_view.h"

#include "canvas/drawer_main.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "platform/scene/tweens.h"

namespace tinsel {
namespace {

constexpr float kPunchDegrees = 30;
constexpr float kPunchSeconds = 0.3f;
constexpr float kAppearSeconds = 0.3f;

}  // namespace

void undoClickShow::showRotateAndBack() {
  if (!std::exchange(previousCompleted, false)) return;
  Transform& arrow = GetTransform();
  // An arrow at 10 degrees turns to 40 and back to 10, in 0.15 seconds each way. The target is
  // taken from the current angle, so a turn begun halfway would come to rest askew;
  // previousCompleted prevents that.
  TweenLocalRotation(arrow, arrow.LocalRotation() + kPunchDegrees, kPunchSeconds / 2)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([this] { previousCompleted = true; });
}

void UndoButtonView::Awake() {
  if (BottomBarController::Instance()->IsUI2021) return;
  undoButton->SetActive(false);
  DrawerMain::OnClearColoringPage.Add(this, [this] { undoButton->SetActive(false); });
  DrawerMain::OnAddToUndoStack.Add(this, &UndoButtonView::showUndoButton);
}

void UndoButtonView::showUndoButton() {
  // Later entries find the button shown and must not start its growth from zero again.
  if (undoButton->ActiveSelf()) return;
  Log::Info(" Undo button show");
  undoButton->SetActive(true);
  undoButton->GetTransform().SetLocalScale(0);
  TweenScale(undoButton->GetTransform(), 1, kAppearSeconds);
}

void UndoButtonView::HandleUndoClick() {
  DrawerMain::Instance()->UndoLastDraw();
  Arrow->showRotateAndBack();
}

}  // namespace tinsel
