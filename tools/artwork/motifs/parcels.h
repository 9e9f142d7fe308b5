#pragma once

#include "artwork/kit/ornament.h"

// Presents in other shapes than the plain `Gift`.

namespace tinsel::art {

/// One of a dozen wrapping papers; any number will do.
Ornament WrappingPaper(int which, double size = 34);

/// A `Gift` in that paper, standing on the origin; the size is in the pen's units.
void Parcel(Pen pen, double width, double height, int paper);
/// The same without a bow, for others to stand on.
void FlatParcel(Pen pen, double width, double height, int paper);
/// A round box that stands on the origin.
void HatBox(Pen pen, double width, double height, int paper);
/// Seen from above, filling `area`.
void ParcelFromAbove(Pen pen, Box area, int paper);
/// An open box that stands on the origin, to be drawn over what is in it.
void OpenBox(Pen pen, double width, double height, int paper);

// These are centred on the origin and fit a radius of 100.
void LittleGift(Pen pen, int paper = 0);
/// A bow of many loops.
void GrandBow(Pen pen);
/// Hangs from (0, -100).
void GiftTag(Pen pen, const Motif& picture);

}  // namespace tinsel::art
