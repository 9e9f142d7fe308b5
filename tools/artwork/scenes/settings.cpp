/*
 * Sets a caller's motif in a decorated surround on a page of 1000 units. Through does the shared
 * work: it lays sky in an opening, draws the motif inside it and outlines it. The layers depend on
 * call order: the surround is painted first, often as solid shapes, the opening then covers their
 * middle, and whatever has to overlap its edge comes after. PostageStamp alone does without
 * Through and has Framed hold the subject.
 */
#include "artwork/scenes/settings.h"

#include "artwork/kit/lettering.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"
#include "artwork/scenes/borders.h"

namespace tinsel::art {
namespace {

/// Shows `subject` through an opening with sky behind it.
void Through(Pen pen, const Path& opening, const Motif& subject) {
  pen.Fill(opening, kSky);
  pen.Vacate(opening);
  pen.Inside(opening, subject);
  // The outline comes last, so the subject cannot paint over it.
  pen.Line(opening);
}

void BeadedRing(Pen centre) {
  centre.Shape(Circle(0, 0, 384), kPine);
  Around(centre, 40, 362, [](Pen at) { at.Shape(Circle(0, 0, 12), kCream); });
}

// The pen must stand at the medallion's centre. Several of these shapes are full discs, and only
// what lies beyond radius 340 is still seen once Medallion draws the opening.
void DrawRim(Pen centre, Rim rim) {
  switch (rim) {
    case Rim::Petals:
      for (int layer = 0; layer < 2; ++layer)
        Around(
            centre, 22, 370,
            [=](Pen at) {
              // The second layer is 0.86 as wide and 0.7 as long, and half a step round, so the
              // gold petals show between and beyond the red ones.
              const Path petal = Twin("0,-120! 42,-60 52,10!").Stretched(1 - 0.14 * layer, 1 - 0.3 * layer);
              at.Shape(petal, layer ? kRed : kGold);
              at.Fine().Shape(petal.At(0, 0, 0.62), kCream);
            },
            layer * 0.5);
      return BeadedRing(centre);
    case Rim::Garland:
      centre.Shape(Fluffy(Circle(0, 0, 484), 66, -0.3), kPine);
      centre.Shape(Fluffy(Circle(0, 0, 412), 60, 0.3), kGreen);
      Around(centre, 9, 412, [](Pen at) { at.Shape(Circle(0, 0, 42), kRed, Stripes(kCream, 20)); });
      return Around(
          centre, 9, 412, [](Pen at) { Star(at.At(0, 0, 0.52)); }, 0.5);
    case Rim::Holly:
      centre.Shape(Circle(0, 0, 420), kRed, Patch(Circle(0, 0, 366), kGold));
      return Around(centre, 14, 424, [](Pen at) { Holly(at.At(0, 0, 0.8, 180).At(0, -8)); });
    case Rim::Peppermint:
      centre.Shape(Fluffy(Circle(0, 0, 458), 100, 0.3), kMint);
      Around(
          centre, 28, 452, [](Pen at) { at.Shape(Circle(0, 0, 14), kWhite); }, 0.5);
      return centre.Shape(Circle(0, 0, 420), kWhite, [](Pen inside, Box) {
        Around(inside, 18, 380, [](Pen at) { at.Shape(Band(Curve("-50,56 -6,6 50,-50"), 46), kRed); });
      });
    case Rim::Rays:
      PetalRing(centre, 20, 380, 492, Petal::Spike);
      PetalRing(centre, 20, 376, 450, Petal::Flame, 0.5);
      return BraidRing(centre, 340, 384, Trim::Diamonds);
    case Rim::Lace:
      Around(centre, 20, 422, [](Pen at) {
        at.Shape(Circle(0, 0, 66), kPink);
        at.Shape(HeartShape(0, -16, 30), kRed);
      });
      return centre.Shape(Circle(0, 0, 396), kCream, Rays(kRed, {}, 30));
    case Rim::Stars:
      centre.Shape(Circle(0, 0, 486), kGold, Patch(Circle(0, 0, 464), kNavy));
      // The smaller gold disc leaves a navy band from 362 to 464, and 413 is its middle, where
      // stars and sparkles alternate.
      centre.Shape(Circle(0, 0, 362), kGold);
      Around(centre, 14, 413, [](Pen at) { Star(at.At(0, 0, 0.45)); });
      return Around(
          centre, 14, 413, [](Pen at) { Sparkle(at.At(0, 0, 0.3)); }, 0.5);
  }
}

}  // namespace

void Medallion(Pen pen, Rim rim, const Motif& subject) {
  DrawRim(pen.At(500, 500), rim);
  Through(pen, Circle(500, 500, 340), subject);
}

void SnowGlobe(Pen pen, const Motif& subject) {
  pen.Shape(Circle(500, 410, 398), kIce);
  Through(pen, Circle(500, 410, 380), [&](Pen inside) {
    inside.Shape(Blob("60,660 300,620 700,630 940,660 500,900"));
    subject(inside);
  });
  const Pen base = pen.At(500, 0);
  base.Shape(Twin("0,770 270,750! 340,930! 0,960"), kRed);
  for (int i = -2; i <= 2; ++i) Star(base.At(118 * i, 862 - 4 * i * i, 0.46));
  base.Shape(Tube(Curve("-268,742 0,772 268,742"), 46), kGold, Ruled(36, 90));
  base.Shape(Tube(Curve("-340,930 0,962 340,930"), 48), kGold);
}

void InBauble(Pen pen, const Motif& subject) {
  pen.Shape(Rect(430, 120, 140, 80, 12), kGold, Ruled(28, 90));
  pen.Shape(Circle(500, 580, 404), kRed);
  // Thirty steps round a circle of radius 377 are about 79 units each, the width of one triangle,
  // so the triangles meet at their corners.
  Around(pen.At(500, 580), 30, 377, [](Pen at) { at.Shape(Polygon("-39.5,28 0,-27 39.5,28"), kGold); });
  Through(pen, Circle(500, 580, 350), subject);
  Bow(pen.At(500, 84, 1.2));
  for (Pen side : pen.At(500, 0).BothSides()) {
    Snowflake(side.At(390, 120, 0.9));
    Sparkle(side.At(226, 110, 0.42));
    Star(side.At(420, 916, 0.6));
  }
}

void InHeart(Pen pen, const Motif& subject) {
  const Path heart = Twin("0,150! 200,50 420,170 440,430 260,740 0,950!");
  pen.Shape(Fluffy(heart.At(500, 0), 76, 0.42), kPink);
  // Beads are 38 across, so dividing the length by 38 sets them side by side. The cast rounds
  // down, which widens the gaps rather than making beads overlap.
  for (Station bead : heart.At(500, 0).Stations(static_cast<int>(heart.Length() / 38)))
    pen.Shape(Circle(bead.at.x, bead.at.y, 19), kRed);
  Through(pen, heart.At(500, 16, 0.965), subject);
  for (Pen side : pen.At(500, 0).BothSides()) Holly(side.At(378, 868, 1.05, -30));
}

void StainedGlass(Pen pen, Point light, const Motif& subject) {
  const Path outer = Twin("0,12! 290,150 390,440! 390,986!").At(500, 0);
  const Path inner = Twin("0,78! 246,196 330,446! 330,926!").At(500, 0);
  pen.Shape(outer, kGold);
  // This path runs midway between the outer and inner outlines, for instance 45 between 12 and 78,
  // so a change to either needs one here too.
  for (Station jewel : Twin("0,45! 268,173 360,443! 360,956!").At(500, 0).Stations(38))
    pen.At(jewel.at, 1, jewel.heading).Shape(Polygon("-30,0 0,-20 30,0 0,20"), kRed);
  Through(pen, inner, [&](Pen glass) {
    Rays(kLilac, light, 11)(glass, inner.Bounds());
    for (double radius = 190; radius < 900; radius += 150) glass.Line(Circle(light.x, light.y, radius));
    subject(glass);
  });
}

void AtWindow(Pen pen, const Motif& subject) {
  Framed(pen, Border::Plain, [&](Pen wall) {
    wall.Shape(Rect(0, 0, 1000, 1000), kBrick, Bricks(72));
    wall.Shape(ArchShape(140, 60, 720, 740), kCream);
    Through(wall, ArchShape(176, 96, 648, 700), subject);
    // The sill covers the lower ends of the frame, at 800, and of the opening, at 796, so it has
    // to follow them.
    wall.Shape(Rect(104, 780, 792, 56, 14), kTan);
    for (double x : {220, 780}) Holly(wall.At(x, 836, 0.95));
    Bow(wall.At(500, 836, 1.1));
  });
}

void PostageStamp(Pen pen, const char* value, const Motif& subject) {
  Framed(pen, Border::Postage, [&](Pen inside) {
    const Path seal = Circle(830, 170, 84);
    inside.Reserve(seal);
    subject(inside);
    inside.Shape(seal, kRed, Patch(Circle(830, 170, 66), kCream));
    Lettering(inside.At(830, 170), value, 96, 76);
  });
}

// The number of subjects must be a square, as across * across of them are read. Four give across =
// 2 and a pitch of 470: panels 446 wide start at 42 and 512, with 24 between them and 42 outside.
void Panels(Pen pen, const std::vector<Motif>& subjects) {
  const int across = static_cast<int>(std::lround(std::sqrt(subjects.size())));
  const double pitch = 940.0 / across;
  pen.Shape(Rect(12, 12, 976, 976, 36), kCream, Stripes(kRed, 34, 45));
  for (int i = 0; i < across * across; ++i)
    Through(pen.At(42 + pitch * (i % across), 42 + pitch * (i / across), (pitch - 24) / 1000),
            Rect(0, 0, 1000, 1000, 60), subjects[i]);
}

}  // namespace tinsel::art
