/*
 * Builds presents from flat shapes, where what is drawn later covers what came before, so the
 * order of calls matters. One paper number picks both the ground colour and the pattern on it,
 * which keeps the pair together across the different boxes. Gift and Bow from the props do the
 * work where a present has the usual form.
 */
#include "artwork/motifs/parcels.h"

#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

// The number must be zero or more, since the remainder of a negative one would be a negative
// index.
Colour PaperColour(int paper) {
  constexpr Colour kColours[] = {kRed, kGreen, kBlue, kPurple};
  return kColours[paper % 4];
}

}  // namespace

// Twelve is a multiple of the four ground colours, so the pairs repeat every twelve numbers: 14
// gives yellow stars on blue, just as 2 does.
Ornament WrappingPaper(int which, double size) {
  const Ornament papers[] = {
      Dots(kWhite, size),           Stripes(kCream, size * 0.55, 45), Stars(kYellow, size * 1.3),
      Zigzags(kCream, size * 0.65), Checks(kCream, size * 0.85, 45),  Hearts(kPink, size * 1.3),
      Waves(kSky, size * 0.65),     Scales(kLilac, size * 1.1),       Stripes(kWhite, size * 0.55, 90),
      Swirls(size * 1.3),           Checks(kSky, size * 0.85),        Stripes(kGold, size * 0.55, -45)};
  return papers[which % std::size(papers)];
}

// The square root lets ribbon and bow grow more slowly than the box. At width 640 the scale is 2
// and the Gift is asked for 320, which comes out as 640 again.
void Parcel(Pen pen, double width, double height, int paper) {
  const double scale = std::sqrt(width / 160);
  Gift(pen.At(0, 0, scale), {PaperColour(paper), kGold, WrappingPaper(paper), width / scale, height / scale});
}

void FlatParcel(Pen pen, double width, double height, int paper) {
  pen.Shape(Rect(-width / 2, -height, width, height, 5), PaperColour(paper), WrappingPaper(paper, 42));
  pen.Shape(Rect(-19, -height, 38, height), kGold);
}

void HatBox(Pen pen, double width, double height, int paper) {
  // Follows the lower half of a flat oval from right to left, then adds the two top corners.
  const auto drum = [](double half, double top, double bottom) {
    std::vector<Point> outline = Arc(0, 0, half, 0, 180).Stretched(1, 0.2).At(0, bottom).contours.front().points;
    outline.insert(outline.end(), {{-half, top}, {half, top}});
    return Polygon(outline);
  };
  const double half = width / 2;
  // With half at 100 the sides stop at -20 and the curve dips 20 further, so the box rests on y =
  // 0.
  pen.Shape(drum(half, -height, -half * 0.2), PaperColour(paper), WrappingPaper(paper));
  pen.Shape(drum(half + 7, -height, 32 - height), kGold);
  pen.Shape(Oval(0, -height, half + 7, half * 0.2 + 1), kCream);
  Bow(pen.At(0, -height - half * 0.22, half / 150));
}

void ParcelFromAbove(Pen pen, Box area, int paper) {
  const Point knot = area.Centre();
  pen.Shape(Rect(area.left, area.top, area.Width(), area.Height(), 8), PaperColour(paper), WrappingPaper(paper, 46));
  pen.Shape(Rect(area.left, knot.y - 16, area.Width(), 32), kGold);
  pen.Shape(Rect(knot.x - 16, area.top, 32, area.Height()), kGold);
  const Pen centre = pen.At(knot, std::min(area.Width(), area.Height()) / 290);
  paper % 2 ? Rosette(centre.At(0, 0, 0.9), 8, Petal::Round) : Bow(centre);
}

void OpenBox(Pen pen, double width, double height, int paper) {
  for (Pen side : pen.At(0, -height).BothSides()) {
    side.At(width / 2, 0).Shape(Polygon("0,0 110,50 84,104 0,64"), kCream);
  }
  pen.Shape(Rect(-width / 2, -height, width, height, 5), PaperColour(paper), WrappingPaper(paper, 52));
  Braid(pen, Segment({0, 0}, {0, -height}), 64, Trim::Diamonds);
}

void LittleGift(Pen pen, int paper) {
  // The foot is at 90, and 140 of box plus about 55 of bow at 0.86 puts the top near -78.
  Gift(pen.At(0, 90, 0.86), {PaperColour(paper), kGold, pen.Scale() > 0.6 ? WrappingPaper(paper) : nullptr, 140, 140});
}

void GrandBow(Pen pen) {
  for (Pen side : pen.BothSides()) {
    side.Shape(Blob("-2,0! 14,44 50,92! 56,72! 78,70! 42,34 16,-6!"), kRed, Stripes(kCream, 10, -10));
    // The full-size loop comes last to lie in front, and it alone has dots.
    for (const auto& [degrees, scale] : {std::pair{-38.0, 0.8}, {22.0, 0.78}, {-4.0, 1.0}}) {
      const Pen loop = side.At(0, 0, scale, degrees);
      loop.Shape(Blob("6,-8! 48,-36 88,-38 98,-8 78,18 6,8!"), kRed, scale == 1 ? Dots(kCream, 15) : nullptr);
      loop.Shape(Blob("12,0! 46,-14 68,-10 54,4"), kWine);
    }
  }
  pen.Shape(Rect(-14, -16, 28, 32, 11), kGold);
}

void GiftTag(Pen pen, const Motif& picture) {
  const Path tag = Polygon("-26,-92 26,-92 58,-52 58,92 -58,92 -58,-52", 7);
  pen.Shape(tag, kCream, [](Pen inside, Box) {
    inside.Shape(Fluffy(Rect(-70, -130, 140, 74), 19), kRed);
    Braid(inside, Polyline("-60,82 60,82"), 20, Trim::Teeth);
  });
  pen.Shape(Circle(0, -75, 8), kWhite);
  pen.Line(Polyline("0,-100 0,-83"));
  // Half size keeps a picture of radius 100 between -38 and 62, clear of the red top and the
  // teeth.
  picture(pen.At(0, 12, 0.5));
}

}  // namespace tinsel::art
