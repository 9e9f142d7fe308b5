#include "overlays/library_cell.h"

#include "platform/scene/input.h"
#include "platform/ui/scroll_view.h"

namespace tinsel {
namespace {

/// In pixels.
constexpr float kLongestTapSlip = 30;

}  // namespace

void LibraryCell::OnPointerDown(const PointerEvent& event) {
  clickPosition = event.position;
  SetMotherTouched(true);
  Press();
}

void LibraryCell::Update() {
  if (!clickPosition) return;
  const bool isCarrying = IsCarrying();
  if (isCarrying) scrollRect->SetEnabled(false);
  if (Input::PointerHeld()) return;

  const bool isLifted = Input::PointerUp() && !Input::Touches().front().cancelled;
  const bool isTap = isLifted && glm::distance(*clickPosition, Input::PointerPosition()) <= kLongestTapSlip;
  EndPress();
  if (isCarrying) {
    Drop();
  } else if (isTap) {
    Tap();
  }
}

void LibraryCell::OnDisable() {
  if (clickPosition) EndPress();
}

void LibraryCell::EndPress() {
  clickPosition.reset();
  SetMotherTouched(false);
  if (scrollRect) scrollRect->SetEnabled(true);
}

}  // namespace tinsel
