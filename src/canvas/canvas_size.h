#pragma once

#include "platform/core/geometry.h"

namespace tinsel {

/// The canvas for a fresh page: the picture, with a margin if wanted, grown evenly to the viewport's proportions.
Vec2i CanvasSizeForNewWork(Vec2i picture, bool withMargin, Vec2 viewport);

/// Whether a saved fill layer was made on such a canvas with a margin, and so fits the picture pixel for pixel.
bool IsNewFormat(Vec2i fillLayer, Vec2i picture);

/// In the old format the picture took up nine tenths of a layer of any size. This is the size at which such a layer
/// fits the picture: its own, when that is near enough.
Vec2i CanvasSizeForOldFormat(Vec2i fillLayer, Vec2i picture);

}  // namespace tinsel
