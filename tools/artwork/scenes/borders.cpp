/*
 * Frames a scene by painting its ground, then the scene clipped to the border's opening, and then
 * the border on top, which hides the cut edge. Opening gives the shape that both steps share, so
 * picture and border always meet.
 */
#include "artwork/scenes/borders.h"

#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

Path Inset(double by, double rounding) { return Rect(by, by, 1000 - 2 * by, 1000 - 2 * by, rounding); }

/// Draws `motif` `count` times along each side, from one corner up to the next, with the page's edge above it.
void AlongSides(Pen pen, double inset, int count, const Motif& motif) {
  const double half = 500 - inset;
  // Each side is the top side turned about the page's centre. A side starts on its corner and
  // stops short of the next, so no corner is drawn twice, and a count of 1 draws the corners
  // alone.
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < count; ++i) motif(pen.At(500, 500, 1, 90 * side).At(half * (2.0 * i / count - 1), -half));
}

Path Opening(Border border) {
  switch (border) {
    case Border::Plain:
      return Inset(20, 44);
    case Border::Candy:
      return Inset(48, 30);
    case Border::Holly:
      return Inset(42, 10);
    default:
      return Inset(60, 6);
  }
}

void DrawBorder(Pen pen, Border border) {
  const Path opening = Opening(border), band = Inset(14, 16) + opening;
  switch (border) {
    case Border::Plain:
      return pen.Line(opening);
    case Border::Candy:
      return pen.Shape(Inset(14, 60) + opening, kWhite, Stripes(kRed, 27, 45));
    case Border::Beads:
      pen.Shape(band, kPine);
      return AlongSides(pen, 37, 17, [](Pen at) { at.Shape(Circle(0, 0, 14), kCream); });
    case Border::Scallops:
      // A side of 912 units over 15 circles gives steps of 60.8, twice the radius, so neighbours
      // just touch. A change to inset or count needs a new radius.
      AlongSides(pen, 44, 15, [](Pen at) { at.Shape(Circle(0, 0, 30.4), kRed); });
      pen.Fill(Inset(44, 6) + opening, kCream);
      return pen.Line(Inset(44, 6) + opening);
    case Border::Bunting:
      return pen.Shape(band, kGold, [](Pen inside, Box) {
        // The flags are 67.7 wide because 880 / 13 is 67.7, which makes them join in an unbroken
        // row.
        AlongSides(inside, 60, 13, [](Pen at) { at.Shape(Polygon("0,0 33.85,-46 67.7,0"), kRed); });
      });
    case Border::Starry:
      pen.Shape(Inset(8, 16) + opening, kNavy);
      return AlongSides(pen, 34, 12, [](Pen at) { at.Shape(StarShape(0, 1, 20), kGold); });
    case Border::Holly:
      pen.Shape(Inset(20, 24) + opening, kRed);
      return AlongSides(pen, 62, 1, [](Pen at) { Holly(at.At(0, 0, 0.62, 135)); });
    case Border::Blocks:
      return pen.Shape(band, kCream, [](Pen inside, Box) {
        // Each block fills half of its step of 880 / 6 = 146.7, so green and cream alternate
        // evenly.
        AlongSides(inside, 60, 6, [](Pen at) { at.Shape(Rect(0, -50, 73.3, 50), kGreen); });
      });
    case Border::Postage:
      return pen.Shape(Fluffy(Inset(10, 44), 47.7, -0.33) + opening, kCream);
  }
}

}  // namespace

void Framed(Pen pen, Border border, const Motif& scene, Colour colour) {
  const Path opening = Opening(border);
  // The scallops reach under the picture, so they come first and only the opening's outline is drawn again.
  if (border == Border::Scallops) DrawBorder(pen, border);
  pen.Fill(opening, colour);
  pen.Vacate(opening);
  // The holly is drawn only after the scene, so its corners are reserved now to keep the scene's
  // sprinkled motifs from ending up under it.
  if (border == Border::Holly) AlongSides(pen, 62, 1, [](Pen corner) { corner.Reserve(Circle(0, 0, 66)); });
  pen.Inside(opening, scene);
  if (border == Border::Scallops) return pen.Line(opening);
  DrawBorder(pen, border);
}

}  // namespace tinsel::art
