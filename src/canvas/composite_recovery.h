#pragma once

#include <optional>
#include <span>

#include "canvas/line_mask.h"
#include "platform/core/bitmap.h"

// A saved work's composite is its fill layer with the line art, stamps and texts over it; once the picture is
// finished, all that shrunk into its frame. When the fill layer or the page picture can no longer be read, the
// composite still holds them.

namespace tinsel {

/// Colours taken from a finished picture carry its effects.
struct RecoveredColours {
  Bitmap fillLayer;
  bool isFinished = false;
};

/// The composite laid on a canvas of that size so that its lines fall on `lines`: as it is, or what lies within a
/// frame that reaches one of `frameMargins` percent beyond the picture. Its stamps and texts stay in it. Nothing when
/// no way fits.
std::optional<RecoveredColours> ColoursOfComposite(const Bitmap& composite, const LineMask& lines, Vec2i canvas,
                                                   std::span<const float> frameMargins);

/// Line art at the composite's size, black with its cover as alpha: where the composite is a darker shade of the fill
/// layer, laid in whatever way fits that best; without a fill layer, where it is dark grey.
Bitmap LineArtOfComposite(const Bitmap& composite, const Bitmap* fillLayer, std::span<const float> frameMargins);

}  // namespace tinsel
