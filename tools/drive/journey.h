#pragma once

#include <string_view>

#include "drive/driver.h"

// Stretches of the main road, for tests and benchmarks. They throw when the app does not go along.

namespace tinsel {

/// Waits until the control is there and at rest, and taps it.
void WaitAndTap(Driver& driver, std::string_view name);

/// From a launch to a usable index, accepting the privacy policy if it is asked.
void ReachIndex(Driver& driver);

}  // namespace tinsel
