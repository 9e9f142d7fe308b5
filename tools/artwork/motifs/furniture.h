#pragma once

#include "artwork/kit/ornament.h"

// What is in a room.

namespace tinsel::art {

/// Stands on the origin, 520 wide; the top of its shelf is at y = -420.
void Fireplace(Pen pen);
/// Stands on the origin, 440 wide and 520 high; its seat is at y = -150.
void Armchair(Pen pen);
/// Stands on the origin; its top is at y = -200.
void Table(Pen pen, double width, const Ornament& cloth);
/// Stands on the origin, 400 wide and 700 high.
void Door(Pen pen);
/// Stands on the origin, 700 long; `sleeper` is drawn under the quilt, with the origin on the pillow.
void Bed(Pen pen, const Motif& sleeper);
/// Centred on the origin, 700 wide.
void Rug(Pen pen);
/// Its top is on the origin.
void Shelf(Pen pen, double width);
/// A curtained window on a starry night, centred on the origin, 340 wide and high.
void Window(Pen pen);

}  // namespace tinsel::art
