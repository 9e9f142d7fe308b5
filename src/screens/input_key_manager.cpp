/*
 * Polls the input in every update and turns it into one down event, at most one hold event and one
 * up event per touch.
 */
#include "screens/input_key_manager.h"

#include "platform/core/clock.h"
#include "platform/scene/input.h"

namespace tinsel {

void InputKeyManager::Update() {
  // A second finger makes the count 2, which ends the touch unless the pointer also counts as
  // held.
  const bool touched = Input::TouchCount() == 1 || Input::PointerHeld();
  if (!touched) {
    holdEventSent = false;
    // The exchange clears the start time and tells whether a touch was running, so idle frames
    // raise no up event.
    if (std::exchange(touchedSince, std::nullopt)) OnTouchUp();
    return;
  }

  const float now = Time::RealtimeSinceStartup();
  if (!touchedSince) {
    touchedSince = now;
    OnTouchDown();
  }
  if (!holdEventSent && now - *touchedSince > TOUCH_WAIT_BEFORE_SELECT_TIME) {
    holdEventSent = true;
    OnTouchHoldToSelect();
  }
}

}  // namespace tinsel
