/*
 * Paints the settings that pages start from, and the scatter that ends them. Grounds are outlines
 * closed far below the page and are stacked from far to near, each hiding the lower part of the
 * last. The scatter at the end of the file relies on vacant ground, so a page calls it after its
 * figures.
 */
#include "artwork/scenes/scenery.h"

#include "artwork/figures/face.h"
#include "artwork/motifs/buildings.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

constexpr Colour kFestive[] = {kRed, kGold, kGreen, kBlue};

/// Everything below a line that crosses the page.
Path Below(const Path& skyline) {
  // Only the first contour is used. The skyline has to run from left to right and past both edges,
  // since the added corners at x = 1050 and x = -50 close the shape and its sides would otherwise
  // show.
  std::vector<Point> outline = skyline.contours.front().points;
  outline.push_back({1050, 1050});
  outline.push_back({-50, 1050});
  return Polygon(outline);
}

void Swags(Pen pen, double y, int count, const std::function<void(Pen, Colour)>& hanging) {
  // The count carries over from the first swag to the second, so with 5 hangings each the second
  // starts on gold and not on red again.
  int turn = 0;
  for (double left : {20, 500}) {
    const Path swag = Curve("0,0 240,62 480,0").At(left, y);
    for (int i = 0; i < count; ++i) {
      const Station hook = swag.Along((i + 0.7) / (count + 0.4));
      hanging(pen.At(hook.at, 1, hook.heading), kFestive[turn++ % 4]);
    }
    // The cord comes last, over the tops of what hangs from it.
    pen.Line(swag);
  }
}

// A Motif is called with a pen alone, and a function's default arguments are lost when it is
// passed as a value, so Star needs this wrapper.
void PlainStar(Pen pen) { Star(pen); }

}  // namespace

void Hills(Pen pen, double horizon, Colour near, Colour far) {
  // The far hill goes first; the near one starts 70 to 130 below the horizon and leaves only a
  // strip of it in view.
  pen.Shape(Below(Curve("-50,10 180,-30 520,30 820,-24 1050,0").At(0, horizon)), far);
  pen.Shape(Below(Curve("-50,130 260,86 640,104 1050,70").At(0, horizon)), near);
}

void Slope(Pen pen, double left, double right) {
  // The heights apply at x = 0 and x = 1000, and the line is carried on 50 units past each edge.
  // Slope(pen, 700, 800) runs from 695 to 805.
  pen.Shape(Below(Segment({-50, left - (right - left) / 20}, {1050, right + (right - left) / 20})));
}

void Dunes(Pen pen, double horizon) { Hills(pen, horizon, kSand, kStraw); }

void Mountains(Pen pen, double foot) {
  for (Point peak : {Point{500, 300}, {150, 360}, {860, 330}}) {
    const Pen top = pen.At(peak.x, foot - peak.y);
    top.Shape(Polygon("0,0 400,500 -400,500", 24), kLilac,
              Patch(Polygon("0,-40 140,120 64,104 36,146 0,106 -44,140 -66,102 -140,120"), kWhite));
  }
  // The mountains' bases lie 140 to 200 below `foot`, and the hills drawn here hide them.
  Hills(pen, foot);
}

void Forest(Pen pen, double foot) {
  constexpr double kSizes[] = {0.66, 0.5, 0.6, 0.46, 0.56, 0.68};
  pen.Shape(Below(Curve("-50,-20 300,-40 700,-24 1050,-44").At(0, foot)), kIce);
  for (int i = 0; i < 6; ++i) FirTree(pen.At(100 + 160 * i, foot, kSizes[i]), Fir::Snowy);
  pen.Shape(Below(Curve("-50,50 300,30 700,56 1050,30").At(0, foot)));
}

void Pond(Pen pen, double top) {
  pen.Shape(Blob("70,130 220,26 520,0 800,24 936,120 800,250 200,250").At(0, top), kSky);
}

void Sea(Pen pen, double top) {
  // Each row lies 70 lower and covers the one before. Odd rows shift by 55, half a wave, so that
  // crests fall between crests. A top of 700 gives four rows, the last at 910.
  for (int row = 0; top + 70 * row < 960; ++row)
    pen.Shape(
        Below(Fluffy(Segment({-60.0 - row % 2 * 55, 0}, {1160.0 - row % 2 * 55, 0}), 110, -0.18).At(0, top + 70 * row)),
        row % 2 ? kBlue : kTeal);
}

void Roof(Pen pen, double ridge) {
  pen.Shape(Rect(-20, ridge, 1040, 1020 - ridge), kRed, Scales(kRed, 104));
  pen.Shape(Fluffy(Rect(-90, ridge - 12, 1180, 40), 84, 0.16));
}

void Rooftops(Pen pen) {
  pen.Shape(Below(Curve("-50,880 300,862 700,884 1050,866")));
  for (int i = 0; i < 5; ++i) {
    const Pen plot = pen.At(160 + 170 * i, 920, 0.44).Fine();
    if (i == 2) {
      LogCabin(plot.At(0, 0, 0.86));
    } else {
      // The colour is read only for i = 1 and i = 3, gold and blue, so the index stays within the
      // four colours although the loop reaches 4.
      i % 2 ? TownHouse(plot.At(0, 0, 1.1), 2, kFestive[i]) : Cottage(plot);
    }
  }
}

void CloudBank(Pen pen, double top) {
  pen.Shape(Below(Fluffy(Curve("-60,-40 300,20 700,20 1060,-40"), 150, 0.3).At(0, top)), kIce);
  pen.Shape(Below(Fluffy(Curve("-120,70 300,120 700,120 1120,70"), 176, 0.26).At(0, top)));
}

void NorthernLights(Pen pen) {
  constexpr Colour kGlow[] = {kMint, kLilac, kPink};
  for (int i = 0; i < 3; ++i)
    pen.Shape(Band(Curve("-60,230 200,130 480,210 760,110 1060,170").At(0, 50 * i), 56), kGlow[i]);
}

void Fence(Pen pen, double foot) {
  for (double rail : {-140, -66}) pen.Shape(Rect(-20, foot + rail, 1040, 26), kTan);
  for (int i = 0; i < 11; ++i) pen.Shape(Polygon("-26,0 -26,-166 0,-200 26,-166 26,0", 5).At(40 + 92 * i, foot), kSand);
}

void Room(Pen pen, double floor, const Ornament& wallpaper) {
  // The wall starts at -20 and is `floor` high, so it ends 20 above the floor. The skirting, 36
  // high and drawn last, closes that gap.
  pen.Shape(Rect(-20, -20, 1040, floor), kCream, wallpaper);
  // A plain wall is given back as vacant ground, so stars can be scattered on it; a patterned one
  // stays taken.
  if (!wallpaper) pen.Vacate(Rect(-20, -20, 1040, floor));
  pen.Shape(Rect(-20, floor, 1040, 1020 - floor), kSand, Rays(kStraw, {500, floor - 620}, 20));
  pen.Shape(Rect(-20, floor - 36, 1040, 36), kTan);
}

void Sunburst(Pen pen, Point centre, int rays) {
  pen.Shape(Rect(-20, -20, 1040, 1040), kSky, Rays(kIce, centre, rays));
}

void FairyLights(Pen pen, double y) {
  Swags(pen, y, 5, [](Pen hook, Colour colour) {
    hook.Shape(Twin("0,14 18,34 13,58 0,74!"), colour);
    hook.Shape(Rect(-10, 0, 20, 20, 3), kPine);
  });
}

void Pennants(Pen pen, double y) {
  Swags(pen, y, 5, [](Pen hook, Colour colour) {
    hook.Shape(Polygon("-38,0 38,0 0,88"), colour);
    hook.Shape(Circle(0, 29, 13), kCream);
  });
}

void Branch(Pen pen, const Path& line) {
  // One sprig for each full 210 units, so a shorter branch stays bare. A length of 700 gives
  // three, at 0.2, 0.53 and 0.87 of the line.
  const int sprigs = static_cast<int>(line.Length() / 210);
  pen.Shape(Tube(line, 40, 22), kBrown);
  for (int i = 0; i < sprigs; ++i)
    Holly(pen.At(line.Along((i + 0.6) / sprigs).at + Point{0, 50}, 0.78, i % 2 ? 8 : -10).At(0, -16));
}

void Moon(Pen pen) {
  pen.Shape(Blob("30,-96! -60,-80 -100,0 -56,84 30,96 88,48! 30,52 -10,24! -2,6! -20,-8! -14,-54"), kYellow);
  Cheeks(pen.At(-68, 14, 0.8), 0);
  pen.Detail(Curve("-62,-18 -50,-10 -38,-18") + Curve("-48,34 -34,44 -18,42"));
}

void GuidingStar(Pen pen) {
  pen.Shape(StarShape(0, 0, 76, 4, 0.42).At(0, 0, 1, 45), kOrange);
  const Path cross = Twin("0,-104! 23,-23! 100,0! 23,23! 0,140!");
  pen.Shape(cross, kYellow);
  pen.Detail(Polyline("0,-102 0,138") + Polyline("-98,0 98,0"));
}

void Banner(Pen pen, const std::string& text, double width, Face face) {
  constexpr double kBend = 3200;
  // Half the width divided by the radius is an angle in radians, turned into degrees here: a width
  // of 640 gives 0.1 radians, or about 5.7 degrees.
  const double sweep = width / 2 / kBend / Radians(1);
  for (Pen side : pen.BothSides()) {
    // Moving to the centre of the bend, turning and moving back puts the pen on the end of the
    // arc, tilted to match it.
    const Pen end = side.At(0, kBend, 1, sweep).At(0, -kBend);
    end.Shape(Polygon("-44,-26 76,-26 44,30 76,86 -44,86", 3), kRed);
    end.Shape(Polygon("-44,56 0,56 -44,86"), kWine);
  }
  // The band covers the inner ends of the tails, so it follows them.
  pen.Shape(Band(Arc(0, kBend, kBend, -90 - sweep, -90 + sweep), 120), kCream);
  Lettering(pen.At(0, face == Face::Round ? 0 : -4), text, width - 50, 72, {face, kRed, kBend});
}

void Snowfall(Pen pen) {
  // The large flakes go first, while there is room for them, and the snowballs fill smaller gaps.
  pen.Sprinkle({Snowflake}, 37, 56, 9);
  pen.Sprinkle({Snowball}, 22, 30, 12);
}

void Starlight(Pen pen) { pen.Sprinkle({PlainStar, Sparkle, PlainStar}, 22, 46, 18); }

void Music(Pen pen) { pen.Sprinkle({Note, Note, PlainStar}, 30, 48, 13); }

void Sweethearts(Pen pen) {
  pen.Sprinkle({[](Pen at) { Heart(at); }, Sparkle}, 24, 48, 16);
}

}  // namespace tinsel::art
