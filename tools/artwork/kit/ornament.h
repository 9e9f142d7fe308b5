#pragma once

#include "artwork/kit/pen.h"

// Patterns for the inside of a shape: `pen.Shape(path, kRed, Stripes(kWhite, 20, 45))`. Sizes are in the pen's units,
// and grow where they would otherwise be too small to colour.

namespace tinsel::art {

/// Bands `width` wide and as far apart; level at 0 degrees.
Ornament Stripes(Colour colour, double width, double degrees = 0);
/// Plain lines: ribbing, planks.
Ornament Ruled(double spacing, double degrees = 0);
Ornament Checks(Colour colour, double size, double degrees = 0);
Ornament Zigzags(Colour colour, double size);
Ornament Waves(Colour colour, double size);
/// Rows of overlapping half circles: tiles, feathers.
Ornament Scales(Colour colour, double size);
Ornament Bricks(double height);
/// Wedges that spread from a point.
Ornament Rays(Colour colour, Point centre, int count);
Ornament Rings(Colour colour, Point centre, double width);

/// A motif of radius 100 repeated in staggered rows, `spacing` apart, at `share` of the spacing in radius.
Ornament Repeated(Motif motif, double spacing, double share = 0.32);
Ornament Dots(Colour colour, double spacing);
Ornament Stars(Colour colour, double spacing);
Ornament Hearts(Colour colour, double spacing);
Ornament Swirls(double spacing);
/// Bands of zigzags, diamonds and dots, as on a knitted jumper.
Ornament Knit(Colour first, Colour second, double band);

/// Another shape, cut off at the edge of this one.
Ornament Patch(Path path, Colour colour);

}  // namespace tinsel::art
