/*
 * Strings waits and taps together into the way from a launch to the index.
 */
#include "drive/journey.h"

namespace tinsel {

void WaitAndTap(Driver& driver, std::string_view name) {
  driver.WaitFor(name);
  driver.Tap(name);
}

void ReachIndex(Driver& driver) {
  constexpr double kSecondsOfStartUpJobs = 0.5;
  // The answer is not looked at, since the last WaitFor throws if the index never came.
  driver.WaitUntil([&] { return driver.CanTouch("Accept") || driver.CanTouch("NewColoring"); }, 30);
  driver.Wait(kSecondsOfStartUpJobs);
  if (driver.CanTouch("Accept")) {
    WaitAndTap(driver, "Accept");
    driver.Wait(kSecondsOfStartUpJobs);
  }
  driver.WaitFor("NewColoring");
}

}  // namespace tinsel
