/*
 * Draws still lifes and scenes from around the house: baking, knitting, tea and candles. A typical
 * page starts with a ground, such as Tablecloth, Hills or Room, then builds each object from plain
 * shapes or a ready-made motif, back parts first, so that later shapes hide joints and loose ends.
 * Patterns are passed in as ornaments, either ready-made or as lambdas that draw in the
 * coordinates of the object they decorate. Scattered extras such as Snowfall or Sweethearts finish
 * many of the pages. HomelyPages gathers them in their final order.
 */
#include <utility>

#include "artwork/pages/objects/workbox.h"

// The second set of decorations: what is baked, knitted and set out at home.

namespace tinsel::art {
namespace {

/// A cloth with a lace edge over everything below `top`.
void Tablecloth(Pen pen, double top, const Ornament& pattern = {}) {
  // The cloth runs 20 past the page at the left, right and bottom, so none of those edges shows.
  // With a top of 760 it is 260 high and ends at 1020.
  pen.Shape(Rect(-20, top, 1040, 1020 - top), kCream, pattern);
  // An ornament left at its default is empty and tests as false, so the lace appears only on a
  // plain cloth.
  if (!pattern) Braid(pen, Polyline("0,945 1000,945"), 70, Trim::Arches);
}

void GingerbreadHouse(Pen pen) {
  Hills(pen, 770);
  const Pen house = pen.At(500, 890);
  // The chimney comes before the walls, so the roof covers its lower part.
  house.Shape(Rect(130, -720, 90, 220), kTan, Bricks(40));
  house.Shape(Fluffy(Rect(118, -745, 114, 34, 12), 36));
  house.Shape(Polygon("-260,0 -260,-380 0,-660 260,-380 260,0"), kTan, [](Pen wall, Box) {
    wall.Shape(Rect(-270, -680, 540, 330), kSand, Scales(kSand, 64));
    // The scales end at y -350. The braid is 52 wide about y -335, so it spans -361 to -309 and
    // hides their lower edge.
    Braid(wall, Polyline("-260,-335 260,-335"), 52, Trim::Hearts);
  });
  Peppermint(house.At(0, -480, 0.8));
  house.Shape(ArchShape(-78, -260, 156, 260), kWhite, Rays(kRed, {0, -150}, 9));
  house.Shape(ArchShape(-54, -236, 108, 236), kBrown, Checks(kTan, 38, 45));
  for (Pen side : house.BothSides()) {
    side.Shape(Fluffy(Rect(116, -250, 100, 110), 30));
    side.Shape(Rect(126, -240, 80, 90), kYellow, Checks(kGold, 45));
    side.Shape(Rect(238, -380, 34, 380, 10), kWhite, Stripes(kRed, 24, -40));
    // This snowy edge follows one slope of the roof, and the mirrored pen adds the other. The
    // sweets are strung along nearly the same line and must be drawn after it.
    side.Shape(Fluffy(Tube(Polyline("0,-680 310,-355"), 58), 44));
    for (const Station& sweet : Polyline("56,-621 300,-365").Stations(5))
      side.Shape(Circle(sweet.at.x, sweet.at.y, 18), kGreen);
    for (double x : {110, 160, 210}) side.Shape(ArchShape(x - 23, -52, 46, 52), kPink);
    Lollipop(side.At(365, -105, 1.3));
  }
  Heart(house.At(0, -715, 0.55));
  Snowfall(pen);
}

void PuddingByCandlelight(Pen pen) {
  Tablecloth(pen, 760);
  Pudding(Standing(pen, 500, 860, 3.9));
  for (Pen side : pen.At(500, 0).BothSides()) {
    Pillar(side.At(375, 740, 1.5), 36, 220, Stripes(kCream, 18, -35));
    side.Shape(Twin("0,0! 40,0! 14,40 50,70! 0,70!").At(375, 735), kGold);
  }
  Starlight(pen);
}

void MugOfCocoa(Pen pen) {
  Tablecloth(pen, 750, Checks(kRed, 70));
  pen.Shape(Oval(470, 860, 330, 58), kSky);
  Cocoa(Standing(pen, 490, 865, 4.1), Banded({Trim::Beads, Trim::Firs, Trim::Teeth, Trim::Hearts}, 0.03));
  StarBiscuit(pen.At(170, 820, 1.05, -15));
  OrangeSlice(pen.At(820, 830, 1));
  Sweethearts(pen);
}

void ChristmasJumper(Pen pen) {
  // The hanger comes first, so the jumper covers its lower end.
  pen.Shape(Tube(Curve("500,230 500,170 532,125 500,88 468,118"), 14), kSilver);
  // The pattern uses the jumper's own units, which are enlarged 4.3 times: a braid 14 wide comes
  // out about 60 wide on the page.
  Jumper(pen.At(500, 545, 4.3), [](Pen inside, Box) {
    Braid(inside, Curve("-60,-60 0,-42 60,-60"), 14, Trim::Stars);
    Braid(inside, Polyline("-60,54 60,54"), 15, Trim::Firs);
    inside.Shape(Fluffy(Circle(0, 6, 35), 9), kCream);
    DeerHead(inside.At(0, 18, 0.16));
    for (Pen side : inside.BothSides()) {
      for (double y : {-26, 34}) Snowflake(side.At(42, y, 0.09));
    }
  });
  Snowfall(pen);
}

void PairOfMittens(Pen pen) {
  // The cord is drawn before the mittens, which then cover both of its ends.
  pen.Shape(Band(Curve("320,360 360,200 500,140 640,200 680,360"), 20), kRed, Stripes(kCream, 22, 60));
  Bow(pen.At(500, 140, 1));
  Mitten(pen.At(325, 600, 3.05, 4),
         Banded({Trim::Teeth, Trim::Hearts, Trim::Diamonds, Trim::Flowers, Trim::Beads}, 0.02));
  Mitten(pen.At(675, 600, 3.05, -4).Flipped(), [](Pen inside, Box) {
    Braid(inside, Polyline("-60,-42 60,-42"), 20, Trim::Chevrons);
    Crystal(inside.At(4, 16, 0.42), 3);
    Braid(inside, Polyline("-60,72 60,72"), 20, Trim::Beads);
  });
  Snowfall(pen);
}

void SkatesOnAPeg(Pen pen) {
  pen.Shape(Rect(0, 0, 1000, 1000), kSand, Ruled(125, 90));
  for (Pen side : pen.At(500, 0).BothSides()) {
    side.Shape(Band(Polyline("0,210 -160,480"), 16), kRed);
    Skate(side.At(-218, 650, 2.4, -4), Hearts(kPink, 24));
  }
  Spray(pen.At(500, 215, 1.8));
  Bow(pen.At(500, 195, 1.15));
}

void CakeStand(Pen pen) {
  Tablecloth(pen, 850, Stripes(kRed, 50, 90));
  pen.Shape(Circle(500, 110, 40) + Circle(500, 110, 22), kGold);
  // The pole goes in before the plates, so it appears to pass behind the cakes and through the
  // plates.
  pen.Shape(Rect(488, 145, 24, 720), kGold);
  pen.Shape(Twin("0,830! 30,830! 50,880 130,905! 0,905!").At(500, 0), kGold);
  const auto plate = [&](double y, double half, const Motifs& cakes) {
    // The cakes stand at y, and the plate's braid, 36 wide about y + 18, starts exactly there. It
    // is drawn after them and reaches 10 further on each side: with a half-width of 190 the cakes
    // span 310 to 690 and the plate 300 to 700.
    LineUp(pen, 500 - half, 500 + half, y, 1.12, cakes);
    Braid(pen, Segment({490 - half, y + 18}, {510 + half, y + 18}), 36, Trim::Arches, kSky, kWhite);
  };
  plate(335, 190, {Cupcake, Cupcake});
  plate(570, 300, {MincePie, Pudding, MincePie});
  plate(810, 390, {Cupcake, TreeBiscuit, TreeBiscuit, Cupcake});
  Sweethearts(pen);
}

void PlateOfBiscuits(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, Peppermint, 0.75);
  PetalRing(centre, 36, 450, 488, Petal::Round);
  BraidRing(centre, 405, 450, Trim::Leaves);
  // Ten places for two biscuits in turn: an even count, so that no two alike meet where the ring
  // closes.
  RingOf(centre, 10, 305, 0.88, {StarBiscuit, TreeBiscuit});
  centre.Shape(Fluffy(Circle(0, 0, 195), 40), kWhite);
  Gingerbread(centre.At(0, 165, 0.62), {.left = Arm::Out, .right = Arm::Out});
}

void SweetJar(Pen pen) {
  Room(pen, 860, Stripes(kPink, 56, 90));
  // Only the right half of the outline is given, starting and ending at x 0; Twin mirrors it, and
  // At then moves the middle to 500. The lid below is made in the same way.
  const Path jar = Twin("0,250! 200,250! 210,300 310,400 320,620 310,830 240,905! 0,905!").At(500, 0);
  pen.Shape(jar, kIce);
  // Frees the glass for the sweets that Doodle adds at the end. It comes before the lid is drawn,
  // because the braid of the lid reaches down to 260, over the top of the jar at 250, and that
  // strip should stay taken.
  pen.Vacate(jar);
  pen.Shape(Circle(500, 120, 44), kRed);
  pen.Shape(Twin("0,145 150,165 225,215! 0,215!").At(500, 0), kRed, Dots(kCream, 52));
  Braid(pen, Polyline("265,235 735,235"), 50, Trim::Rope);
  Doodle(pen, {Peppermint, WrappedSweet, CandyCane, StarBiscuit, Lollipop, OrangeSlice}, 80,
         {With(Heart, kRed), With(Star, kGold)}, {500, 900});
}

void YuleLog(Pen pen) {
  Tablecloth(pen, 700);
  pen.Shape(Oval(500, 810, 420, 78), kSky);
  // The stump of the side branch reaches down to 580 and the log starts at 520, so the log, drawn
  // next, hides the join.
  pen.Shape(Rect(540, 430, 150, 150), kBrown, Ruled(30, 90));
  pen.Shape(Oval(615, 430, 75, 32), kCream, Patch(Oval(615, 430, 40, 14), kTan));
  pen.Shape(Rect(200, 520, 660, 300, 90), kBrown, Waves(kTan, 36));
  pen.Shape(Blob("260,505! 780,505 850,560 790,600 720,570 650,620 560,575 470,615 390,575 310,600!"));
  pen.Shape(Oval(260, 665, 125, 160), kTan);
  // The spiral is stretched by 1.3 to suit the cut end, an oval of 125 by 160. With half the
  // tube's width of 22 added, it reaches about 111 by 141 and stays inside the rim.
  pen.Shape(Tube(Spiral(0, 0, 100, 2.2).Stretched(1, 1.3).At(255, 660), 22), kCream);
  Holly(pen.At(770, 490, 1.05, 180));
  Robin(pen.At(400, 505, 0.8), {.hat = Hat::Santa});
  Pillar(pen.At(615, 432, 1.4), 34, 90, Stripes(kCream, 16, 30));
  Pennants(pen, 40);
  Starlight(pen);
}

void WashingDay(Pen pen) {
  Hills(pen, 800);
  PegUp(pen, Curve("0,100 500,150 1000,100"), 1.35,
        {With(Stocking), With(Mitten), With(Stocking, Dots(kCream, 26)), With(Mitten, Zigzags(kCream, 20))});
  const Path line = Curve("0,490 500,540 1000,490");
  pen.Line(line);
  Ornament knit = Knit(kCream, kGreen, 22);
  for (Pen side : pen.At(500, 0).BothSides()) {
    // std::exchange hands over the current ornament and puts the badge in its place, so the first
    // jumper is knitted and the second has the tree. The pegs follow, to lie on top of the
    // shoulders.
    Jumper(side.At(220, 672, 2, -5), std::exchange(knit, Badge(LittleTree)));
    for (const Point peg : {Point{125, 535}, {290, 520}}) side.Shape(Rect(peg.x - 9, peg.y - 20, 18, 44, 5), kTan);
  }
  Snowfall(pen);
}

void CandleArch(Pen pen) {
  Tablecloth(pen, 850, Zigzags(kRed, 36));
  const Pen foot = pen.At(500, 830);
  for (int i = -3; i <= 3; ++i) {
    // The seven holders stand 21 degrees apart from -153 to -27, with the middle one straight
    // above the foot at (500, 430). The pen is moved but not turned, so the outer candles stay
    // upright; the last is at about (856, 648).
    const Pen holder = foot.At(Polar(400, -90 + 21 * i));
    Pillar(holder.At(0, -48, 1.35), 36, 95, Stripes(kCream, 18, 30));
    holder.Shape(Polygon("-38,-52 38,-52 22,-26 22,20 -22,20 -22,-26", 4), kGold);
  }
  Church(foot.At(0, 0, 0.5));
  for (Pen side : foot.BothSides()) FirTree(side.At(215, 0, 0.55), Fir::Snowy);
  // The arch is 62 wide about radius 385, so it spans 354 to 416. The holders sit at radius 400,
  // and drawing the arch after them hides their lower ends.
  Braid(foot, Arc(0, 0, 385, 180, 360), 62, Trim::Stars, kTan, kCream);
  Braid(foot, Polyline("-435,25 435,25"), 52, Trim::Diamonds, kBrown, kTan);
  Starlight(pen);
}

void WreathOfSweets(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, WrappedSweet, 0.85);
  BraidRing(centre, 425, 475, Trim::Rope);
  // Twelve places take the four sweets three times over. A count that is not a multiple of four
  // would break the sequence where the ring closes.
  RingOf(centre, 12, 335, 0.86, {Peppermint, Cupcake, OrangeSlice, Lollipop});
  BraidRing(centre, 205, 245, Trim::Rope);
  Lettering(centre.At(0, -55), "Sweet", 300, 85, {Face::Script});
  Lettering(centre.At(0, 60), "treats", 290, 85, {Face::Script, kGreen});
}

void AdventCalendar(Pen pen) {
  Motifs things = AllChristmasThings();
  // One thing is needed for each of the 25 doors, and these four top up the shared list. It must
  // bring at least 21 itself, as the index below does not wrap.
  things.insert(things.end(), {Engine, Holly, Cupcake, With(FacetedStar, 5)});
  Cells(pen, {15, 15, 985, 985}, 5, [&](Pen cell, int i) {
    // With five cells to a row, i and i + 5 differ in parity, so i % 2 alone gives a chequerboard.
    cell.Shape(Rect(-100, -100, 200, 200), i % 2 ? kMint : kPink);
    // The picture is moved down and to the right to leave the top left corner for the number,
    // which counts from 1 although i starts at 0.
    things[i](cell.At(18, 16, 0.76).Fine());
    Lettering(cell.At(-58, -66), std::to_string(i + 1), 66, 40);
  });
}

void PottedPoinsettia(Pen pen) {
  Tablecloth(pen, 820, Dots(kRed, 70));
  // The leaves are set around a point inside the pot and drawn first, so the pot, its rim and the
  // flowers cover their lower ends.
  for (double degrees : {-78, -50, -22, 22, 50, 78}) HollyLeaf(pen.At(500, 600, 1, degrees).At(0, -290, 1.35));
  pen.Shape(Polygon("310,620 690,620 640,915 360,915", 10), kGold,
            Banded({Trim::Teeth, Trim::Hearts, Trim::Arches}, 0.02));
  pen.Shape(Rect(285, 590, 430, 60, 14), kGreen);
  Poinsettia(pen.At(500, 290, 2.05));
  for (double x : {330, 670}) Poinsettia(pen.At(x, 470, 1.85, 15));
  Starlight(pen);
}

void LanternsOnABranch(Pen pen) {
  Hills(pen, 830);
  CandleLantern(Hanging(pen, {500, 580}, 3.2, 130));
  CandleLantern(Hanging(pen, {190, 450}, 1.9, 110));
  CandleLantern(Hanging(pen, {810, 500}, 1.9, 110));
  // The branch comes after the lanterns, to cover the tops of their threads, which start between
  // 110 and 130.
  Branch(pen, Curve("-20,90 500,120 1020,80"));
  Snowfall(pen);
}

void HatAndScarf(Pen pen) {
  BobbleHat(pen.At(500, 400, 3.5), Banded({Trim::Beads, Trim::Stars, Trim::Teeth, Trim::Firs}, -0.04));
  const Path scarf = Curve("150,800 330,745 500,790 670,835 850,780");
  for (double end : {0.0, 1.0}) {
    const Station tip = scarf.Along(end);
    // The fringe has to point away from the scarf at both ends. At the start the heading leads
    // into the scarf, so 180 * (1 - 0) turns it round; at the far end the term is 0. The factor
    // 1.1 spreads the strands a little, from 45 to 49.5 at the tip.
    for (double y : {-45, -15, 15, 45})
      pen.At(tip.at, 1, tip.heading + 180 * (1 - end)).Shape(Tube(Segment({-10, y}, {48, y * 1.1}), 26), kGold);
  }
  // Drawn after the fringe, so that it covers the first 10 units of the strands.
  Braid(pen, scarf, 124, Trim::Flowers, kGreen, kCream);
  Snowfall(pen);
}

void LollipopBouquet(Pen pen) {
  Tablecloth(pen, 830);
  const Motif heads[] = {StarBiscuit, Peppermint, With(Heart, kRed), OrangeSlice, TreeBiscuit, Peppermint, StarBiscuit};
  // The order is one of depth: the even, shorter lollipops first, then the long ones, with the
  // middle one on top. The index still sets the place in the fan, from -42 degrees for 0 to 42 for
  // 6.
  for (int i : {0, 6, 2, 4, 1, 5, 3}) {
    const Pen stick = pen.At(500, 820, 1, 14 * (i - 3));
    // Odd ones are 625 long, the two outermost (0 and 6) 490, and 2 and 4 are 430, so heads next
    // to each other do not collide.
    const double length = i % 2 ? 625 : i % 6 ? 430 : 490;
    // The stick stops 100 short of the point where they all meet. That end lies behind the pot,
    // which is drawn later.
    stick.Shape(Rect(-9, -length, 18, length - 100), kCream);
    heads[i](stick.At(0, -length, i % 2 ? 1.2 : 0.95));
  }
  pen.Shape(Twin("0,610! 170,610! 190,740 120,900! 0,900!").At(500, 0), kRed,
            Banded({Trim::Beads, Trim::Diamonds, Trim::Arches}));
  Bow(pen.At(500, 625, 1.1), kGreen);
  Sweethearts(pen);
}

void TeaForTwo(Pen pen) {
  Tablecloth(pen, 720, Checks(kRed, 80, 45));
  const Pen pot = pen.At(490, 530);
  // The handle, spout and lid come before the body, which then covers their roots and makes the
  // pot look like one piece.
  pot.Shape(Tube(Curve("190,-110 340,-110 350,40 200,130"), 48), kGreen);
  pot.Shape(Blob("-200,130! -320,50 -350,-80 -410,-140! -335,-150! -285,-70 -200,-30!"), kGreen);
  pot.Shape(Circle(0, -270, 32), kGold);
  pot.Shape(Twin("0,-248 90,-230 140,-180! 0,-180!"), kGreen, Scales(kMint, 48));
  pot.Shape(Twin("0,-185! 150,-185! 255,20 160,230! 0,230!"), kRed, [](Pen inside, Box) {
    Braid(inside, Curve("-260,-165 0,-135 260,-165"), 54, Trim::Hearts);
    Braid(inside, Curve("-260,165 0,195 260,165"), 54, Trim::Arches);
    Spray(inside.At(0, 30, 1.1));
    Poinsettia(inside.At(0, 30, 1.15));
  });
  Cocoa(Standing(pen, 190, 920, 1.3));
  Cocoa(Standing(pen, 810, 920, 1.3), Stripes(kCream, 20));
  MincePie(Standing(pen, 500, 925, 1.15));
  Sweethearts(pen);
}

}  // namespace

Pages HomelyPages() {
  using enum Border;
  // The three pages without a Scene decorate their own margins: two fill the corners, and the
  // calendar runs almost to the edge.
  return {Scene(Candy, GingerbreadHouse),
          Scene(Starry, PuddingByCandlelight),
          Scene(Scallops, MugOfCocoa),
          Scene(Plain, ChristmasJumper),
          Scene(Bunting, PairOfMittens),
          Scene(Beads, SkatesOnAPeg),
          Scene(Scallops, CakeStand),
          PlateOfBiscuits,
          Scene(Candy, SweetJar),
          Scene(Plain, YuleLog),
          Scene(Plain, WashingDay),
          Scene(Plain, CandleArch),
          WreathOfSweets,
          AdventCalendar,
          Scene(Blocks, PottedPoinsettia),
          Scene(Plain, LanternsOnABranch),
          Scene(Starry, HatAndScarf),
          Scene(Beads, LollipopBouquet),
          Scene(Postage, TeaForTwo)};
}

}  // namespace tinsel::art
