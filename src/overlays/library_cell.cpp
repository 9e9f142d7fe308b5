/*
 * Follows one press from `OnPointerDown` through `Update` until the pointer is no longer held,
 * then ends it as a drop, a tap or nothing.
 */
#include "overlays/library_cell.h"

#include "platform/scene/input.h"
#include "platform/ui/scroll_view.h"

namespace tinsel {
namespace {

/// In pixels.
constexpr float kLongestTapSlip = 30;

}  // namespace

void LibraryCell::OnPointerDown(const PointerEvent& event) {
  wasButtonClicked = true;
  clickPosition = event.position;
  SetMotherTouched(true);
  Press();
}

void LibraryCell::Update() {
  if (!wasButtonClicked) return;
  const bool isCarrying = IsCarrying();
  // Otherwise the list would scroll along with the carried object.
  if (isCarrying) scrollRect->SetEnabled(false);
  if (Input::PointerHeld()) return;

  const bool isLifted = Input::PointerUp() && !Input::Touches().front().cancelled;
  const bool isTap = isLifted && glm::distance(clickPosition, Input::PointerPosition()) <= kLongestTapSlip;
  // Comes before `Drop` and `Tap`, so that a cell they disable has no press left to end.
  EndPress();
  if (isCarrying) {
    Drop();
  } else if (isTap) {
    Tap();
  }
}

void LibraryCell::OnDisable() {
  // A disabled cell gets no more updates, so scrolling would stay off.
  if (wasButtonClicked) EndPress();
}

void LibraryCell::EndPress() {
  wasButtonClicked = false;
  SetMotherTouched(false);
  if (scrollRect) scrollRect->SetEnabled(true);
}

}  // namespace tinsel
