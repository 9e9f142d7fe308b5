#pragma once

#include <optional>
#include <span>
#include <vector>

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

/// One byte for each canvas pixel, bottom row first, as in a `LineMask`: 1 where something lies over the colours.
using CoverMask = std::vector<std::uint8_t>;

/// Where the composite's colours, laid on the canvas, show what the fill layer with the page's line art (if any,
/// centred on the canvas) over it does not: its stamps and texts, and the effects of a finished picture.
CoverMask CoverOfOverlays(const Bitmap& colours, const Bitmap& fillLayer, const Bitmap* lineArt);
/// Where the page has a line that the colours do not show, since something lay over it.
CoverMask CoverOfLines(const Bitmap& colours, const LineMask& lines);
/// Widened by so many pixels each way.
CoverMask Widened(CoverMask cover, Vec2i canvas, int by);
bool CoversAny(const CoverMask& cover);

/// `colours` where `cover` is set, else `fillLayer`.
Bitmap Overlaid(Bitmap fillLayer, const Bitmap& colours, const CoverMask& cover);
/// Gives each pixel under `cover` the colour of the nearest bare pixel of its area: what was coloured beneath a stamp.
/// An area that is covered whole turns white.
void PaintUnderCover(Bitmap& colours, const CoverMask& cover, const LineMask& lines);
/// The page's line art, centred on the canvas, without its lines where `cover` is set.
Bitmap LinesOutside(Bitmap lineArt, const CoverMask& cover, Vec2i canvas);

/// Line art at the composite's size, black with its cover as alpha: where the composite is a darker shade of the fill
/// layer, laid in whatever way fits that best; without a fill layer, where it is dark grey.
Bitmap LineArtOfComposite(const Bitmap& composite, const Bitmap* fillLayer, std::span<const float> frameMargins);

}  // namespace tinsel
