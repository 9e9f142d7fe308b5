#pragma once

#include "artwork/kit/ornament.h"
#include "artwork/pages/pages.h"
#include "artwork/scenes/borders.h"

// Ways of laying out motifs of radius 100. Unless noted, the pen is at the page's origin.

namespace tinsel::art {

using Motifs = std::vector<Motif>;

/// A drawing function with its further arguments filled in.
template <class... Parameters>
Motif With(void (*draw)(Pen, Parameters...), std::decay_t<Parameters>... arguments) {
  return [=](Pen pen) { draw(pen, arguments...); };
}

/// A drawing function in its usual pattern or pose.
template <class Parameter>
Motif With(void (*draw)(Pen, Parameter)) {
  return With(draw, std::decay_t<Parameter>{});
}

/// The page that shows `scene` within a border.
inline Page Scene(Border border, Motif scene) {
  return [=](Pen pen) { Framed(pen, border, scene); };
}

/// The pen for a motif whose foot is to stand at (x, ground).
inline Pen Standing(Pen pen, double x, double ground, double scale) { return pen.At(x, ground - 90 * scale, scale); }

/// Draws a string from `top` down to a motif centred on `centre`, and gives the pen for that motif.
Pen Hanging(Pen pen, Point centre, double scale, double top = 0);
/// The same on beads, tied with a bow.
Pen HangingOnBeads(Pen pen, Point centre, double scale, double top = 0);

/// Stands the motifs side by side between x = `left` and `right`.
void LineUp(Pen pen, double left, double right, double ground, double scale, const Motifs& motifs);

/// Hangs the motifs side by side from `line`, each on a peg.
void PegUp(Pen pen, const Path& line, double scale, const Motifs& motifs);

/// Calls `draw` for each cell of a square grid over `area`, with a pen in which the cell spans -100 to 100.
void Cells(Pen pen, Box area, int columns, const std::function<void(Pen, int index)>& draw);

/// A ring of the motifs in turn round the pen's origin, their tops outwards.
void RingOf(Pen pen, int count, double radius, double scale, const Motifs& motifs, double phase = 0);

/// Packs the vacant parts of the page with the motifs, at up to `radius`, and the gaps between them with `fillers`.
void Doodle(Pen pen, const Motifs& motifs, double radius, const Motifs& fillers, Point start = {500, 500});

/// The same ornament in each corner of a page with a round design.
void Corners(Pen pen, const Motif& motif, double scale = 0.8);

/// Fills what is left of the page with stars, streamers and spots.
void Confetti(Pen pen);

}  // namespace tinsel::art
