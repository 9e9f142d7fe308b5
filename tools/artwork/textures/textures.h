#pragma once

#include "artwork/picture.h"

// The pictures that the drawing tools and the finishing effects work with.

namespace tinsel::art {

/// Seamless fill patterns that imitate a material: grey, with a mid-grey mean.
void AddMaterialPatterns(Pictures& pictures);

/// Seamless fill patterns of printed figures: grey, with a mid-grey mean.
void AddPrintedPatterns(Pictures& pictures);

/// The fill gradients, in which mid-grey leaves the colour as it is.
void AddGradients(Pictures& pictures);

/// For each brush a square tile that repeats along the line, and the line's left end.
void AddBrushes(Pictures& pictures);

/// The overlays, for blending as linear light (mid-grey changes nothing), and the vignette.
void AddEffects(Pictures& pictures);

/// The colour filters: 32 tiles by rising blue, each with red rising to the right and green upwards.
void AddLookupTables(Pictures& pictures);

}  // namespace tinsel::art
