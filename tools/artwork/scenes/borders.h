#pragma once

#include "artwork/kit/pen.h"

namespace tinsel::art {

enum class Border { Plain, Candy, Beads, Scallops, Bunting, Starry, Holly, Blocks, Postage };

/// Draws `scene` on a ground of `colour`, cut off by a border round the whole page. What lies between 60 and 940 is
/// always seen, and the ground is vacant for `Pen::Sprinkle`.
void Framed(Pen pen, Border border, const Motif& scene, Colour colour = kSky);

}  // namespace tinsel::art
