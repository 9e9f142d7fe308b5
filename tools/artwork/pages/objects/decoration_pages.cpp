/*
 * Draws the pages of baubles, wreaths, candles and other decorations on a sheet about 1000 units
 * square. Each page function takes a Pen by value and paints from back to front, so a shape drawn
 * later covers what lies under it, and the order of calls is part of the picture. Moved, turned or
 * mirrored pens carry the layout, so a motif can be written once in its own small coordinates and
 * repeated. Scattered extras such as Snowfall, Starlight or Sprinkle come after the main pieces.
 * Only DecorationPages can be reached from outside; it fixes the order and the borders.
 */
#include "artwork/pages/objects/workbox.h"

namespace tinsel::art {
namespace {

void ThreeBaubles(Pen pen) {
  OnionBauble(HangingOnBeads(pen, {215, 370}, 1.7),
              Banded({Trim::Plain, Trim::Beads, Trim::Diamonds, Trim::Beads, Trim::Plain}));
  DropBauble(HangingOnBeads(pen, {805, 380}, 1.9), Banded({Trim::Teeth, Trim::Hearts, Trim::Rope, Trim::Beads}));
  RoundBauble(HangingOnBeads(pen, {510, 655}, 2.75),
              Banded({Trim::Arches, Trim::Beads, Trim::Stars, Trim::Leaves, Trim::Teeth}));
  Snowfall(pen);
}

void MandalaBauble(Pen pen) {
  RoundBauble(Hanging(pen, {500, 510}, 4.4), [](Pen inside, Box box) {
    // The rings below are written in large page-like units and shrunk by 0.2 to the bauble's own,
    // so radius 420 becomes 84. They share edges (420, 340, 285, 170, 130); to change one radius,
    // change its neighbour too, or a gap or overlap appears.
    const Pen centre = inside.At(box.Centre(), 0.2);
    PetalRing(centre, 24, 340, 420, Petal::Round);
    BraidRing(centre, 285, 340, Trim::Flowers);
    PetalRing(centre, 12, 170, 285, Petal::Flame);
    BraidRing(centre, 130, 170, Trim::Beads);
    Rosette(centre.At(0, 0, 1.3));
  });
  for (Pen side : pen.At(500, 0).BothSides()) Holly(side.At(345, 150, 0.95, 45));
  Starlight(pen);
}

void PairOfBells(Pen pen) {
  const Pen knot = pen.At(500, 290);
  for (Pen side : knot.BothSides()) side.Shape(Band(Polyline("0,0 124,60"), 30), kRed);
  FancyBell(knot.Turned(17).At(-105, 330, 2.55),
            Banded({Trim::Beads, Trim::Hearts, Trim::Teeth, Trim::Flowers}, -0.06));
  FancyBell(knot.Turned(-17).At(105, 330, 2.55),
            Banded({Trim::Rope, Trim::Stars, Trim::Diamonds, Trim::Leaves}, -0.06));
  // The spray and then the bow go on last, to hide where both ribbons and both bells meet at the
  // knot.
  Spray(knot.At(0, -75, 1.8));
  Bow(knot.At(0, -50, 1.4));
  Music(pen);
}

void FullWreath(Pen pen) {
  const Pen centre = pen.At(500, 480);
  // The arc runs from the bottom (90 degrees) up one side to -84, 6 degrees short of the top at
  // -90. The mirrored pen draws the other half, and the width of 215 closes the small gap.
  for (Pen side : centre.BothSides()) FirRope(side, Arc(0, 0, 305, 90, -84), 215);
  RingOf(centre, 5, 305, 1.08, {Poinsettia});
  // The closing 0.5 shifts the discs by half a step. Five flowers stand 72 degrees apart, so the
  // discs fall 36 degrees on, between them.
  Around(
      centre, 5, 305, [](Pen at) { at.Shape(Circle(0, 0, 58), kGold, Badge(With(Star, kRed))); }, 0.5);
  FancyBell(Hanging(pen, {500, 470}, 1.3, 280));
  Bow(pen.At(500, 790, 1.6));
  Starlight(pen);
}

void Candlelight(Pen pen) {
  // The larger halo must come first: both have the same colour, and the 330 circle would cover the
  // 270 one if the order were turned round.
  for (double radius : {330, 270}) pen.Shape(Fluffy(Circle(500, 410, radius), 70, 0.2), kYellow);
  pen.Shape(Rect(0, 720, 1000, 300), kRed);
  Pillar(pen.At(320, 780, 2.3), 64, 150, Stars(kGold, 30));
  Pillar(pen.At(680, 780, 2.3), 64, 125, Waves(kCream, 13));
  // The middle candle stands lower on the page (800 against 780) and is drawn after the outer two,
  // so it overlaps them as the nearest.
  Pillar(pen.At(500, 800, 2.4), 76, 205,
         Banded({Trim::Plain, Trim::Diamonds, Trim::Hearts, Trim::Teeth, Trim::Beads, Trim::Rope}));
  Spray(pen.At(500, 800, 1.75));
  Bow(pen.At(500, 790, 1.05));
  Starlight(pen);
}

void CurtainOfOrnaments(Pen pen) {
  const Motifs baubles = AllBaubles(), between = {With(FacetedStar, 5), With(HangingHeart), Icicle, JingleBell};
  // One counter serves both lists and runs on from column to column. Column 0 takes baubles 0 to
  // 3, column 1 then has next at 4, 5 and 6 and so takes entries 0, 1 and 2 of the smaller list.
  int next = 0;
  for (int column = 0; column < 5; ++column) {
    double top = 0;
    for (double y = column % 2 ? 265 : 155; y < 880; y += 228) {
      // The 144.0 keeps the braced x a double. With a plain 144 the sum would be a non-constant
      // int, and a braced list rejects that narrowing. The last argument is the height at which
      // the thread starts: 0 for the first in a column, then just under the ornament above.
      const Pen hook = Hanging(pen, {144.0 + 178 * column, y}, 0.92, top);
      column % 2 ? between[next++ % 4](hook) : baubles[next++ % baubles.size()](hook);
      // The counter has already moved on, hence next - 1: a remainder of 0 means a FacetedStar was
      // just drawn. It is shorter than the rest, so after a star at 265 the next thread starts at
      // 310, not 354.
      top = y + (column % 2 && (next - 1) % 4 == 0 ? 45 : 89);
    }
  }
  pen.Sprinkle({Sparkle}, 22, 40);
}

void LanternInTheSnow(Pen pen) {
  Hills(pen, 690);
  for (double x : {140, 870}) FirTree(pen.At(x, 690, 0.7), Fir::Snowy);
  CandleLantern(Standing(pen, 500, 890, 4.2));
  PineCone(pen.At(175, 860, 0.8, 70));
  Robin(pen.At(810, 910, 0.62).Flipped());
  Snowfall(pen);
}

void PoinsettiaMandala(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, Poinsettia, 0.72);
  RingOf(centre, 18, 405, 0.85, {HollyLeaf});
  RingOf(centre, 18, 448, 0.36, {Snowball}, 0.5);
  BraidRing(centre, 305, 355, Trim::Beads);
  Poinsettia(centre.At(0, 0, 3.02));
}

void GreatSnowflake(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Crystal(centre.At(0, 0, 4.3), 0);
  // With radius 0 the pen stays at the centre and only turns, 60 degrees for each of the six arms.
  // Negative y therefore points outwards along the arm, and the discs climb from 160 to 325.
  Around(centre, 6, 0, [](Pen arm) {
    for (double y : {-160, -215, -270, -325}) arm.Shape(Circle(0, y, 13), kSky);
    arm.Fine().Shape(Twin("0,-408! 20,-378! 0,-348!"), kSky);
  });
  Rosette(centre.At(0, 0, 1.35), 6);
  pen.Sprinkle({With(Crystal, 2), With(Crystal, 0)}, 70, 100, 4);
  Snowfall(pen);
}

void CrossedCanes(Pen pen) {
  for (Pen side : pen.At(500, 0).BothSides()) {
    // The curve starts at x -215 and ends at 350, crossing the middle line at y 545. Its mirror
    // image crosses at the same point, which the spray and bow below then cover.
    side.Shape(Tube(Curve("-215,865 0,545 135,335 260,205 375,275 350,400"), 92), kWhite, Stripes(kRed, 46, 15));
  }
  Spray(pen.At(500, 570, 1.8));
  Bow(pen.At(500, 560, 1.3));
  pen.Sprinkle({Peppermint, WrappedSweet, StarBiscuit}, 48, 85, 9);
  Starlight(pen);
}

void BoxOfBaubles(Pen pen) {
  const Motifs baubles = AllBaubles();
  Braid(pen, Rect(36, 36, 928, 928, 40), 46, Trim::Diamonds);
  Cells(pen, {59, 59, 941, 941}, 3, [&](Pen cell, int i) {
    cell.Shape(Fluffy(Rect(-86, -86, 172, 172, 40), 30, 0.2), kIce);
    // The offset of 2 skips the first two baubles. Nine cells use indices 2 to 10 with no
    // wrap-around, so AllBaubles must hold at least eleven.
    baubles[i + 2](cell.At(0, -2, 0.86, i % 2 ? 20 : -20));
  });
}

void HollyRing(Pen pen) {
  const Pen centre = pen.At(500, 500, 0.97);
  Corners(pen, Snowflake, 0.7);
  centre.Shape(Circle(0, 0, 385) + Circle(0, 0, 315), kPine);
  // Radius 350 is midway between the circles of 385 and 315, which centres the clusters on the
  // band. The turns 48 and 132 lie 42 degrees either side of 90, so each pair of leaves spreads
  // evenly about the line of the ring.
  Around(centre, 14, 350, [](Pen at) {
    for (double turn : {48, 132}) HollyLeaf(at.Turned(turn).At(0, -78, 0.88));
  });
  // The berries need a second trip round the ring. In a single loop, the leaves of the next
  // cluster would be painted over the berries of the one before.
  Around(centre, 14, 350, [](Pen at) {
    for (Point berry : {Point{-12, -16}, {-12, 16}, {16, 0}}) at.Shape(Circle(berry.x, berry.y, 19), kRed);
  });
  Lettering(centre, "Noel", 380, 150, {Face::Script});
  for (double y : {-140, 140}) Star(centre.At(0, y, 0.42));
}

void PaperStars(Pen pen) {
  FacetedStar(Hanging(pen, {200, 240}, 1.3), 6);
  FacetedStar(Hanging(pen, {790, 230}, 1.35), 8);
  const Pen great = Hanging(pen, {500, 590}, 3.5);
  int paper = 0;
  // Each arm is two mirrored triangles. The tip lies at -90 degrees and the inner corner at -54,
  // that is 36 degrees or half of a 72-degree arm, so neighbouring arms meet edge to edge. The
  // shared counter gives the ten halves papers 0 to 9.
  Around(great, 5, 0, [&](Pen arm) {
    for (Pen half : arm.BothSides())
      half.Shape(Polygon({{}, {0, -100}, Polar(50, -54)}), kGold, WrappingPaper(paper++, 11));
  });
  Rosette(great.At(0, 0, 0.24), 10, Petal::Round);
  Starlight(pen);
}

void FrontDoor(Pen pen) {
  pen.Shape(Rect(0, 0, 1000, 860), kBrick, Bricks(62));
  pen.Shape(Rect(0, 860, 1000, 200));
  Door(pen.At(500, 870, 1.02));
  FirWreath(pen.At(500, 390, 1.3));
  for (Pen side : pen.At(500, 0).BothSides()) {
    FirRope(side, Curve("235,720 235,370 165,195 20,125"), 84);
    // The first element is spelled out as Point because the loop takes the type of the list from
    // it; the bare pairs after it could not supply one.
    for (Point ball : {Point{235, 640}, {235, 500}, {235, 360}, {180, 215}})
      side.Shape(Circle(ball.x, ball.y, 21), kGold);
    CandleLantern(Hanging(side, {375, 290}, 1.05));
    LittleTree(Standing(side, 355, 840, 1.3));
    // Drawn after the tree, so the tub hides its foot.
    Tub(side.At(355, 915, 1.3), Stripes(kCream, 16, 90));
  }
  Bow(pen.At(500, 125, 0.85));
  pen.Shape(Rect(270, 870, 460, 44, 8), kGrey);
}

void Garlands(Pen pen) {
  const auto swag = [](double y) { return Curve("0,0 500,70 1000,0").At(0, y); };
  for (int i = 0; i < 5; ++i) {
    // Hooks at 0.14, 0.32, 0.5, 0.68 and 0.86 are symmetrical about the middle of the swag. The
    // ornaments are drawn before the rope, which then covers the tops of their threads.
    const Point hook = swag(90).Along(0.14 + 0.18 * i).at;
    AllBaubles()[i](Hanging(pen, hook + Point{0, 128}, 0.7, hook.y));
  }
  FirRope(pen, swag(90), 92);
  for (int i = 0; i < 6; ++i) {
    const Station hook = swag(385).Along(0.125 + 0.15 * i);
    // These pennants take the heading of the rope as well as its position, so they lean with the
    // slope, whereas the ornaments in the other two rows use only the point and hang straight
    // down.
    pen.At(hook.at, 1, hook.heading).Shape(Polygon("-68,0 68,0 68,140 0,100 -68,140"), kRed, WrappingPaper(i));
  }
  Braid(pen, swag(385), 26, Trim::Rope);
  for (int i = 0; i < 5; ++i) {
    const Point hook = swag(625).Along(0.14 + 0.18 * i).at;
    // The 100.0 makes the whole conditional a double. Two ints would give a non-constant int,
    // which is not allowed to narrow inside the braces.
    const Pen at = Hanging(pen, hook + Point{0, i % 2 ? 100.0 : 135}, 0.85, hook.y);
    i % 2 ? StarBiscuit(at) : FancyBell(at);
  }
  BeadString(pen, swag(625), 17);
  Starlight(pen);
}

void UnderTheMistletoe(Pen pen) {
  Mistletoe(Hanging(pen, {500, 385}, 3.3));
  Branch(pen, Curve("-20,900 500,868 1020,900"));
  for (Pen side : pen.At(500, 0).BothSides()) Robin(side.At(-250, 862, 0.9));
  Sweethearts(pen);
}

void FolkHeart(Pen pen) {
  HangingHeart(Hanging(pen, {500, 500}, 4.5), [](Pen inside, Box) {
    Braid(inside, HeartShape(0, 8, 70), 16, Trim::Ladder);
    Rosette(inside.At(0, 12, 0.27), 8, Petal::Pointed);
    for (Pen side : inside.BothSides()) {
      Rosette(side.At(35, -21, 0.2), 8, Petal::Round);
      // The leaf is drawn along its own x axis from the stalk point and then turned by -40, 10 and
      // 60 degrees. The mirrored pen makes six of the three.
      for (double degrees : {-30, 20, 70})
        side.At(28, 10, 1, degrees - 10).Shape(LeafShape({0, 0}, {19, 0}, 8), kGreen);
    }
    Heart(inside.At(0, 49, 0.1), kCream);
  });
  Bow(pen.At(500, 190, 1.1));
  pen.Sprinkle({With(Crystal, 2)}, 70, 100, 4);
  Sweethearts(pen);
}

void AdventWreath(Pen pen) {
  pen.Shape(Rect(0, 640, 1000, 400), kCream, Checks(kRed, 76, 45));
  pen.Shape(Oval(500, 750, 420, 165), kGold);
  for (Pen side : pen.At(500, 725).BothSides()) FirRope(side, Arc(0, 0, 310, 90, -90).Stretched(1, 0.31), 120);
  // The two feet at the back (y 650) come first, so the front candles are painted over them. The
  // back heights are 190 and 165; both front ones are 145.
  const Point feet[] = {{400, 650}, {600, 650}, {220, 745}, {780, 745}};
  for (int i = 0; i < 4; ++i) Pillar(pen.At(feet[i], 2), 62, i < 2 ? 190 - 25 * i : 145, WrappingPaper(i, 22));
  for (double x : {220, 780}) Holly(pen.At(x, 760, 0.85));
  for (double x : {350, 650}) OrangeSlice(pen.At(x, 805, 0.55));
  Bow(pen.At(500, 805, 1.05));
  Starlight(pen);
}

void StringOfLights(Pen pen) {
  int paper = 0;
  for (int row = 0; row < 3; ++row) {
    const Path wire = Curve("0,0 250,40 500,5 750,40 1000,0").At(0, 80 + 285 * row);
    for (int i = 0; i < 4 + row % 2; ++i) {
      // Rows hold 4, 5 and 4 bulbs. The two formulas keep either count centred: 0.14 to 0.86 for
      // five, 0.18 to 0.819 for four.
      const Station socket = wire.Along(row % 2 ? 0.14 + 0.18 * i : 0.18 + 0.213 * i);
      // The second At moves 100 down in the already tilted and scaled pen. The cap starts at y
      // -100, so its top lands on the wire, which is drawn afterwards and covers the join.
      const Pen bulb = pen.At(socket.at, 1.15, socket.heading * 0.7).At(0, 100);
      bulb.Shape(Twin("0,-62! 24,-60! 54,0 0,98!"), kGold, WrappingPaper(paper++, 30));
      bulb.Shape(Rect(-27, -100, 54, 44, 8), kGreen, Ruled(20));
    }
    pen.Shape(Band(wire, 16), kPine);
  }
  pen.Sprinkle({Sparkle}, 22, 40);
}

void Bough(Pen pen) {
  const Path bough = Curve("-20,170 400,235 880,200");
  PineCone(Hanging(pen, {170, 490}, 1.35, 180));
  RoundBauble(Hanging(pen, {390, 700}, 2.15, 220), Badge(With(Crystal, 3), 0.92));
  Icicle(Hanging(pen, {615, 510}, 1.6, 220));
  OnionBauble(Hanging(pen, {785, 730}, 1.65, 200));
  for (double along : {0.12, 0.36, 0.6, 0.82}) {
    for (double turn : {52, 128}) FirSprig(pen.At(bough.Along(along).at, 0.95, turn).At(0, -92));
  }
  FirSprig(pen.At(850, 202, 0.9, 84));
  // The wood is drawn last but for the snow, to cover the thread tops and the inner ends of the
  // sprigs.
  pen.Shape(Tube(Curve("-20,170 400,235 790,208"), 34, 14), kBrown);
  Snowfall(pen);
}

void SleighBells(Pen pen) {
  for (int row = 0; row < 2; ++row) {
    const Path strap = Curve("-20,0 500,110 1020,0").At(0, 130 + 420 * row);
    Braid(pen, strap, 84, row ? Trim::Firs : Trim::Flowers, kRed, kCream);
    for (int i = 0; i < 4 - row; ++i) {
      const Station hook = strap.Along(row ? 0.23 + 0.27 * i : 0.185 + 0.21 * i);
      JingleBell(pen.At(hook.at, row ? 1.35 : 1.1, hook.heading / 2).At(0, 112));
    }
  }
  Lettering(pen.At(500, 105), "Jingle", 360, 75, {Face::Script});
  Music(pen);
}

void Crackers(Pen pen) {
  const Ornament papers[] = {Stars(kGold, 17), Banded({Trim::Beads, Trim::Hearts, Trim::Beads}, 0),
                             Checks(kCream, 12, 45)};
  for (int i = 0; i < 3; ++i) {
    const Pen cracker = pen.At(500, 230 + 270 * i, 3.75, -6);
    Cracker(cracker, papers[i]);
    if (i == 2) cracker.Shape(Fluffy(Circle(0, 0, 21), 8), kCream, Badge(Holly));
  }
  Confetti(pen);
}

void BaubleRosette(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, With(FacetedStar, 8));
  PetalRing(centre, 16, 410, 490, Petal::Spike, 0.5);
  // Gives a motif a half turn, so that the end which would point away from the centre of the ring
  // points towards it.
  const auto outwards = [](Motif motif) { return Placed(std::move(motif), 0, 0, 1, 180); };
  RingOf(centre, 12, 300, 0.98, {outwards(With(OnionBauble)), outwards(With(DropBauble))});
  BraidRing(centre, 155, 205, Trim::Leaves);
  Crystal(centre.At(0, 0, 1.45), 2);
}

}  // namespace

Pages DecorationPages() {
  using enum Border;
  // The order here is the order of the pages. The four entries without a Scene bring their own
  // edging: three fill the corners and BoxOfBaubles braids a frame.
  return {Scene(Candy, ThreeBaubles),
          Scene(Plain, MandalaBauble),
          Scene(Beads, PairOfBells),
          Scene(Plain, FullWreath),
          Scene(Scallops, Candlelight),
          Scene(Plain, CurtainOfOrnaments),
          Scene(Starry, LanternInTheSnow),
          PoinsettiaMandala,
          Scene(Bunting, GreatSnowflake),
          Scene(Scallops, CrossedCanes),
          BoxOfBaubles,
          HollyRing,
          Scene(Blocks, PaperStars),
          Scene(Plain, FrontDoor),
          Scene(Plain, Garlands),
          Scene(Beads, UnderTheMistletoe),
          Scene(Postage, FolkHeart),
          Scene(Beads, AdventWreath),
          Scene(Plain, StringOfLights),
          Scene(Candy, Bough),
          Scene(Plain, SleighBells),
          Scene(Starry, Crackers),
          BaubleRosette};
}

}  // namespace tinsel::art
