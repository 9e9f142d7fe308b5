/*
 * Lays out motifs by handing each one a pen already moved, scaled and turned, so that a motif can
 * draw round its own origin and know nothing of the page.
 */
#include "artwork/scenes/arrangements.h"

#include "artwork/kit/trim.h"
#include "artwork/motifs/party.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {

Pen Hanging(Pen pen, Point centre, double scale, double top) {
  // The string ends 3 units, times the scale, inside the motif's radius of 100, which leaves no
  // gap.
  pen.Line(Segment({centre.x, top}, {centre.x, centre.y - 97 * scale}));
  return pen.At(centre, scale);
}

Pen HangingOnBeads(Pen pen, Point centre, double scale, double top) {
  // For a centre at y = 290 and scale 0.95 the knot is at 181. The beads run 10 further, and the
  // bow drawn next covers their end.
  const double knot = centre.y - 100 * scale - 14;
  BeadString(pen, Segment({centre.x, top}, {centre.x, knot + 10}), 11);
  Bow(pen.At(centre.x, knot - 4, 0.3 + 0.14 * scale));
  return pen.At(centre, scale);
}

void LineUp(Pen pen, double left, double right, double ground, double scale, const Motifs& motifs) {
  for (size_t i = 0; i < motifs.size(); ++i) {
    // Each motif gets the middle of an equal share of the width, so the outer ones stay half a
    // share from the ends.
    motifs[i](Standing(pen, std::lerp(left, right, (i + 0.5) / motifs.size()), ground, scale));
  }
}

void PegUp(Pen pen, const Path& line, double scale, const Motifs& motifs) {
  pen.Line(line);
  for (size_t i = 0; i < motifs.size(); ++i) {
    // Three motifs hang at 0.21, 0.5 and 0.79 of the line.
    const Station station = line.Along((i + 0.75) / (motifs.size() + 0.5));
    const Pen peg = pen.At(station.at, 1, station.heading / 2);
    motifs[i](peg.At(0, 92 * scale, scale));
    peg.Shape(Rect(-9, -20, 18, 44, 5), kTan);
  }
}

void Cells(Pen pen, Box area, int columns, const std::function<void(Pen, int)>& draw) {
  const double side = area.Width() / columns;
  // The height is rounded to whole rows of square cells.
  const int count = columns * static_cast<int>(std::round(area.Height() / side));
  for (int i = 0; i < count; ++i) {
    draw(pen.At(area.left + (i % columns + 0.5) * side, area.top + (i / columns + 0.5) * side, side / 200), i);
  }
}

void RingOf(Pen pen, int count, double radius, double scale, const Motifs& motifs, double phase) {
  size_t next = 0;
  // The motifs repeat when `count` exceeds their number; the list must not be empty.
  Around(
      pen, count, radius,
      [&](Pen at) { motifs[next++ % motifs.size()]((scale < 0.8 ? at.Fine() : at).At(0, 0, scale)); }, phase);
}

void Doodle(Pen pen, const Motifs& motifs, double radius, const Motifs& fillers, Point start) {
  constexpr double kTilts[] = {-8, 16, -20, 6, 24, -14, 11};
  size_t drawn = 0;
  const auto pack = [&](const Motifs& from, double size) {
    // A little smaller than their room, as the corners of some reach beyond their radius.
    const Motif next = [&](Pen at) { from[drawn % from.size()]((size < 100 ? at.Fine() : at).At(0, 0, 0.95)); };
    while (pen.Nestle(next, size, kTilts[drawn % 7], start)) ++drawn;
  };
  for (const double share : {1.0, 0.85, 0.72}) pack(motifs, radius * share);
  for (const double size : {46, 36, 27}) pack(fillers, size);
  pack({[](Pen at) { at.Shape(Circle(0, 0, 75), kGold); }}, 15);
}

void Corners(Pen pen, const Motif& motif, double scale) {
  // At scale 0.8 the centres lie 102 from both edges.
  const double inset = 22 + 100 * scale;
  Around(
      pen.At(500, 500), 4, (500 - inset) * std::numbers::sqrt2, [&](Pen at) { motif(at.At(0, 0, scale)); }, 0.5);
}

void Confetti(Pen pen) {
  pen.Sprinkle({Streamer, With(Star, kGold)}, 38, 56, 12);
  pen.Sprinkle({Snowball, Sparkle, [](Pen at) { at.Shape(Polygon("0,-70 66,50 -66,50", 10), kPink); }}, 20, 30, 26);
}

}  // namespace tinsel::art
