#pragma once

#include <span>

#include "platform/core/geometry.h"

namespace tinsel {

/// Writes the open centripetal Catmull-Rom spline through `through` into `points` from index `start`: `segments` + 1
/// points, shared out evenly among the gaps. At either end the missing neighbour is the end itself. What does not fit
/// into `points` is left out.
void WriteSpline(std::span<const Vec2> through, int segments, std::span<Vec2> points, int start = 0);

/// Fills `points` with a closed outline at even angles: the first and the last are `centre` + (0, `radii`.y).
void WriteEllipse(Vec2 centre, Vec2 radii, std::span<Vec2> points);

}  // namespace tinsel
