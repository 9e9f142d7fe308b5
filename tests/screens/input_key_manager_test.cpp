/*
 * Holds a simulated finger down for different times and checks the order of the touch events: a
 * hold is told at 0.5 seconds, not at 0.35, and just once even after 2.
 */
#include "screens/input_key_manager.h"

#include "platform/scene/input.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

using TouchEvents = EngineTest;

TEST_F(TouchEvents, OnlyALongTouchIsAHoldAndEachIsToldOnce) {
  std::string heard;
  InputKeyManager::Instance();
  InputKeyManager::OnTouchDown.Add([&] { heard += "down "; });
  InputKeyManager::OnTouchHoldToSelect.Add([&] { heard += "hold "; });
  InputKeyManager::OnTouchUp.Add([&] { heard += "up "; });

  for (double seconds : {2.0, 0.35, 0.5}) {
    Input::FingerDown(1, {10, 10});
    Wait(seconds);
    Input::FingerUp(1);
    Step(3);
  }
  EXPECT_EQ(heard, "down hold up down up down hold up ");
}

}  // namespace
}  // namespace tinsel
