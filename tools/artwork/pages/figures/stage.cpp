/*
 * Supplies the props shared by the character pages and joins their lists into the runs used
 * elsewhere. The props draw around the origin of the pen they are given, and the joining functions
 * keep the order of their parts.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {

void Parcel(Pen pen, int look) {
  const Wrapping looks[] = {{kRed, kGold, Dots(kWhite, 40)},
                            {kGreen, kRed, Stripes(kCream, 22, 45), 130, 170},
                            {kBlue, kWhite, Stars(kYellow, 52), 200, 120},
                            {kGold, kGreen, Checks(kOrange, 32)},
                            {kPurple, kPink, Zigzags(kLilac, 22), 150, 150}};
  // The remainder wraps larger looks round, so 7 gives look 2. Rows without the last two numbers
  // keep the default size.
  Gift(pen, looks[look % std::size(looks)]);
}

void Parcels(Pen pen) {
  Parcel(pen.At(-96, 0), 1);
  Parcel(pen.At(66, 0), 2);
  Parcel(pen.At(70, -120, 0.85), 0);
}

void Hung(Pen pen, double x, double y, double scale, const Motif& motif) {
  // The thread ends 20 * scale inside the object's edge, and the motif, drawn next, covers its
  // end.
  pen.Detail(Segment({x, 0}, {x, y - 80 * scale}));
  motif(pen.At(x, y, scale));
}

void Rein(Pen pen, Point from, Point to) { pen.Line(Curve({from, Mix(from, to, 0.5) + Point{0, 24}, to})); }

void Floe(Pen pen) {
  pen.Shape(Polygon("-300,0 300,0 290,70 180,104 -170,108 -292,66", 10), kIce, Ruled(96, 86));
  pen.Shape(Polygon("-300,0 -200,-52 190,-56 300,0 186,46 -176,50", 14));
}

void OpenBox(Pen pen, const Motif& surprise) {
  for (Pen side : pen.BothSides()) side.Shape(Polygon("200,-300 330,-370 290,-420 150,-330", 6), kMint);
  // The surprise is cut off at y -280, 20 below the rim, and the front drawn afterwards from -300
  // hides the cut.
  pen.Inside(Rect(-600, -1200, 1200, 920), [&](Pen inside) { surprise(inside.At(0, -300)); });
  pen.Shape(Rect(-210, -300, 420, 300, 8), kGreen, Stars(kCream, 84));
  pen.Shape(Rect(-36, -300, 72, 300), kRed);
  Bow(pen.At(0, -200, 1.3));
}

Pages Joined(std::initializer_list<Pages> parts) {
  Pages pages;
  for (const Pages& part : parts) pages.insert(pages.end(), part.begin(), part.end());
  return pages;
}

Pages CardPages() { return Joined({BannerCards(), LetteredCards()}); }
Pages DailyPages() {
  // Outdoors and indoors take turns from day to day.
  const Pages snow = SnowDays(), cosy = CosyDays();
  Pages pages;
  // Snow sets the number of turns: three snow and two cosy pages give s0 c0 s1 c1 s2.
  for (size_t i = 0; i < snow.size(); ++i) {
    pages.push_back(snow[i]);
    if (i < cosy.size()) pages.push_back(cosy[i]);
  }
  return pages;
}
Pages SantaPages() { return Joined({SantaOutAndAbout(), SantaAtHome(), SantaForSmallHands()}); }

}  // namespace tinsel::art
