#pragma once

#include <vector>

#include "drive/driver.h"

// Stretches of road in the mandala creator, for tests and benchmarks.

namespace tinsel {

/// From the index, by its button.
void OpenCreator(Driver& driver);

/// Moves the slider to a number.
void ChooseSegments(Driver& driver, int segments);

/// Where a point of the design is on the screen. Design points are canvas pixels from the centre.
Vec2 ScreenPointOfDesign(Vec2 point);

/// One finger through design points, and then a rest, so that the next touch is not a quick one.
void DrawInCreator(Driver& driver, std::vector<Vec2> points);

}  // namespace tinsel
