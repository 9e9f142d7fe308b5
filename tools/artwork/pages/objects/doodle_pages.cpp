/*
 * Draws the densely filled pages, where many small motifs cover the sheet. One group places a few
 * large pieces and then hands Doodle a list of motifs for the rest; the other lays out grids,
 * rings or rows by arithmetic and picks motifs and trims with running counters or the cell index.
 * Doodle therefore comes after the large pieces, and an area that has been painted but should
 * still be filled is vacated first. Several pages index the shared motif lists without wrapping
 * round, so those lists must stay long enough. DoodlePages is the one way in from outside.
 */
#include "artwork/pages/objects/workbox.h"

namespace tinsel::art {
namespace {

constexpr Trim kEveryTrim[] = {Trim::Stars, Trim::Teeth,  Trim::Hearts,   Trim::Rope,  Trim::Flowers, Trim::Diamonds,
                               Trim::Firs,  Trim::Arches, Trim::Chevrons, Trim::Beads, Trim::Leaves};

// Wraps round the eleven trims, so 11 gives Stars again and 13 gives Hearts. Pass n as zero or
// more: a negative int turns into a huge unsigned number before the remainder is taken, and the
// result, though in range, does not count backwards.
Trim NthTrim(int n) { return kEveryTrim[n % std::size(kEveryTrim)]; }

void BitOfEverything(Pen pen) { Doodle(pen, AllChristmasThings(), 112, Twinkles()); }

void ToyBoxTippedOut(Pen pen) {
  // Designated initialisers must follow the order in which Pose declares its fields; those left
  // out keep their defaults.
  Teddy(pen.At(500, 610, 0.72), {.left = Arm::Cheer, .right = Arm::Cheer, .legs = Legs::Sit, .hat = Hat::Santa});
  Doodle(pen, AllToys(), 110, {With(Star, kGold), Note, With(Heart, kRed)});
}

void SweetHeart(Pen pen) {
  const Path heart = HeartShape(500, 490, 465);
  for (Pen side : pen.At(500, 0).BothSides()) CandyCane(side.At(370, 840, 1.35, 35).Flipped());
  // The canes are already drawn, so the heart covers their inner parts. The red heart is slightly
  // larger (484 against 465) and goes under the pink one, which leaves a red edge.
  pen.Shape(Fluffy(HeartShape(500, 488, 484), 50), kRed);
  pen.Shape(heart, kPink);
  // The fill has taken up this area, so it has to be freed between painting the heart and calling
  // Doodle, which is to put the sweets on it.
  pen.Vacate(heart);
  Doodle(pen, AllSweets(), 92, {With(Heart, kRed), With(Star, kGold)});
}

void WinterGarden(Pen pen) {
  Poinsettia(pen.At(310, 320, 2.2));
  Poinsettia(pen.At(700, 690, 2.2, 20));
  Doodle(pen, AllGreenery(), 105, {HollyLeaf, Snowflake});
}

void Bubbles(Pen pen) {
  constexpr Petal kPetals[] = {Petal::Pointed, Petal::Round, Petal::Flame};
  int next = 0;
  // The counter is captured by reference, so each call makes a different ball, whether it comes
  // from the loop below or from Doodle. The order of calls thus decides the patterns. The captures
  // are to locals of this function, so the motif must not be kept after it returns.
  const Motif ball = [&](Pen at) {
    const int n = next++;
    const Motif medallion = [&](Pen glass) {
      BraidRing(glass, 74, 100, NthTrim(n));
      Rosette(glass.At(0, 0, 0.74), 8, kPetals[n % 3]);
    };
    // Odd balls get bands of four successive trims, for example 1 to 4 for ball 1; even ones get a
    // medallion.
    const Ornament rich =
        n % 2 ? Banded({NthTrim(n), NthTrim(n + 1), NthTrim(n + 2), NthTrim(n + 3)}) : Badge(medallion, 1);
    // Only a ball placed at a scale above 1.1 shows the rich pattern, as its detail would be lost
    // on a small one. The test reads the caller's pen, before the extra 1.08.
    RoundBauble(at.At(0, -3, 1.08), at.Scale() > 1.1 ? rich : WrappingPaper(n));
  };
  // The tilt comes from the height: y 260 gives -12 degrees, 420 gives -4 and 740 gives 12.
  for (Point centre : {Point{255, 260}, {745, 420}, {340, 740}}) ball(pen.At(centre, 1.95, centre.y / 20 - 25));
  Doodle(pen, {ball}, 120, {ball, With(Star, kGold)}, {900, 100});
}

void KnittedSampler(Pen pen) {
  const Motifs rows[] = {{With(Crystal, 1), LittleTree},
                         {Placed([](Pen at) { Reindeer(at.Fine()); }, 0, 90, 0.3)},
                         {With(Mitten), With(HangingHeart)}};
  for (int row = 0; row < 4; ++row) {
    const double y = 62 + 292 * row;
    // The two braids are 44 wide and lie 22 above and below y, so they touch along it. Over the
    // four bands the trims run through 0 to 7 without a repeat.
    Braid(pen, Segment({0, y - 22}, {1000, y - 22}), 44, NthTrim(2 * row + 1));
    Braid(pen, Segment({0, y + 22}, {1000, y + 22}), 44, NthTrim(2 * row));
    // There are four bands but only three rows of pictures between them. The test on row stops the
    // loop before rows[3] is read. The 146 is half the band spacing of 292.
    for (int i = 0; row < 3 && i < 5; ++i) rows[row][i % rows[row].size()](pen.At(130 + 185 * i, y + 146, 0.9));
  }
}

void Quilt(Pen pen) {
  const Motifs things = AllChristmasThings();
  Cells(pen, {16, 16, 984, 984}, 4, [&](Pen cell, int i) {
    // Adding the row number i / 4 shifts alternate rows by one, which makes a chequerboard. With i
    // alone, a grid four wide would give plain columns, since i and i + 4 are both even or both
    // odd.
    if ((i + i / 4) % 2) {
      int paper = i;
      // A patchwork cell is two half-square triangles or, when i divides by 3, four quarters
      // meeting at the centre. The paper number starts at i and rises by 5 before each use, so
      // cell 3 takes 8, 13, 18 and 23.
      return Around(cell, i % 3 ? 2 : 4, 0, [&](Pen half) {
        half.Shape(Polygon(i % 3 ? "-100,-100 100,-100 -100,100" : "-100,-100 100,-100 0,0"), kGreen,
                   WrappingPaper(paper += 5, 30));
      });
    }
    cell.Shape(Rect(-100, -100, 200, 200), kRed);
    cell.Shape(Fluffy(Circle(0, 0, 87), 22), kCream);
    // The picture cells are 0, 2, 5, 7, 8, 10, 13 and 15, and halving them gives 0 to 7 exactly
    // once each. The list needs at least eight entries.
    things[i / 2](cell.At(0, 0, 0.72));
  });
}

void FrostMandala(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, With(Crystal, 3), 0.9);
  PetalRing(centre, 24, 400, 490, Petal::Flame);
  RingOf(centre, 12, 325, 0.7, {With(Crystal, 1), With(Crystal, 2)});
  BraidRing(centre, 210, 250, Trim::Diamonds);
  PetalRing(centre, 12, 125, 210, Petal::Pointed);
  Crystal(centre.At(0, 0, 1.18), 0);
}

void CandleMandala(Pen pen) {
  const Pen centre = pen.At(500, 500);
  centre.Shape(Rect(-484, -484, 968, 968, 20), kGreen, Scales(kMint, 64));
  BraidRing(centre, 436, 484, Trim::Teeth);
  Around(centre, 8, 225, [](Pen at) { Pillar(at.At(0, 0, 1.15), 50, 112, Stripes(kCream, 18, 30)); });
  RingOf(centre, 8, 345, 0.8, {With(FancyBell)}, 0.5);
  // The holly sits at almost the same radius as the candles (228 and 225) and is drawn later, so
  // it covers their feet. The bells above are half a step round, between the candles.
  RingOf(centre, 8, 228, 0.55, {Holly});
  PetalRing(centre, 16, 115, 180, Petal::Round);
  FacetedStar(centre.At(0, 0, 1.1), 8);
}

void BakingDay(Pen pen) {
  const Pose poses[] = {{.left = Arm::Cheer, .right = Arm::Cheer, .mood = Mood::Laugh},
                        {.left = Arm::Hip, .right = Arm::Wave, .hat = Hat::Santa},
                        {.left = Arm::Out, .right = Arm::Out, .mood = Mood::Wink, .hat = Hat::Chef}};
  Gingerbread(pen.At(300, 420, 0.66, -14), poses[0]);
  Gingerbread(pen.At(690, 590, 0.66, 12), poses[1]);
  Gingerbread(pen.At(310, 930, 0.62, -6), poses[2]);
  Doodle(pen, AllSweets(), 92, {With(Heart, kRed), With(Star, kGold)}, {800, 800});
}

void FriendlyFaces(Pen pen) {
  const auto head = [](Figure figure, Pose pose, double y, double scale) {
    return Placed(With(figure, pose), 0, y, scale);
  };
  Doodle(pen,
         {head(SantaHead, {}, 0, 0.45), head(DeerHead, {}, 34, 0.48), head(SnowmanHead, {}, 26, 0.55),
          head(ElfHead, {}, 26, 0.5), head(SnowmanHead, {.mood = Mood::Laugh, .hat = Hat::Bobble}, 26, 0.55)},
         150, Twinkles());
}

void StarOfThings(Pen pen) {
  const Path star = StarShape(500, 530, 440, 5, 0.6);
  Sunburst(pen, {500, 530}, 20);
  // The swollen red star must come before the yellow one, which then leaves a red rim 22 wide.
  pen.Swollen(star, 22, kRed);
  pen.Shape(star, kYellow);
  pen.Vacate(star);
  Doodle(pen,
         {With(FancyBell), With(LittleGift, 0), With(RoundBauble), Candle, With(Stocking), Holly, LittleTree, Drum}, 84,
         Twinkles());
}

void PatternedHills(Pen pen) {
  Moon(pen.At(830, 160, 1));
  FirTree(pen.At(200, 365, 0.68));
  Cottage(pen.At(490, 435, 0.66));
  FirTree(pen.At(720, 455, 0.5), Fir::Snowy);
  for (int row = 0; row < 5; ++row) {
    // Odd rows are mirrored, so the bumps of one ridge do not line up with those of the next.
    const Pen level = pen.At(500, 420 + 125 * row).Stretched(row % 2 ? -1 : 1, 1);
    const Path ridge = Curve("-560,0 -260,-50 200,45 560,-10");

    // The band is 300 wide and centred 150 below the ridge, so its top edge follows the ridge.
    // Rows are only 125 apart, so each hill reaches well under the next and no gap shows.
    level.Shape(Band(ridge.At(0, 150), 300), kIce, WrappingPaper(row * 2, 44));
    Braid(level, ridge, 48, NthTrim(row));
  }
  Starlight(pen);
}

void Honeycomb(Pen pen) {
  Motifs things = AllChristmasThings();
  size_t next = 0;
  for (int row = -3; row <= 3; ++row) {
    for (int column = -3; column <= 2; ++column) {
      // The steps fit a hexagon of radius 131.6: its width is 2 * 0.866 * 131.6, about 228, and
      // rows lie 1.5 radii apart, about 197.5. Change them together. The row & 1 also gives 1 for
      // negative odd rows, where % would give -1.
      const Point offset{228 * (column + (row & 1) * 0.5), 197.5 * row};
      const Pen cell = pen.At(500, 500, 0.9).At(offset);
      const auto hexagon = [](double radius) {
        return Polygon("0,-100 86.6,-50 86.6,50 0,100 -86.6,50 -86.6,-50").At(0, 0, radius / 100);
      };
      // Three cells pass in each of rows -2, 0 and 2 and four in rows -1 and 1, which makes 17.
      // The others are cut by the edge and get wrapping paper; the + 6 keeps its number between 0
      // and 11.
      const bool isWhole = std::abs(offset.x) < 400 && std::abs(row) < 3;
      cell.Shape(hexagon(131.6), kGold, isWhole ? nullptr : WrappingPaper(row + column + 6));
      if (!isWhole) continue;
      cell.Fine().Shape(hexagon(114), kCream);
      // Takes the things from the end of the list backwards. At least 17 are needed, since the
      // unsigned index would wrap below zero.
      things[things.size() - 1 - next++](cell.At(0, 0, 0.8));
    }
  }
}

void Blizzard(Pen pen) {
  Crystal(pen.At(330, 340, 2.6, 10), 3);
  Crystal(pen.At(720, 720, 2.05, -8), 2);
  Doodle(pen, {With(Crystal, 0), With(Crystal, 1), With(Crystal, 2), With(Crystal, 3)}, 135, {Snowflake}, {900, 100});
}

void CrowdedVillage(Pen pen) {
  for (int row = 0; row < 3; ++row) {
    const double street = 345 + 295 * row;
    for (int i = 0; i < 5; ++i) {
      const Pen plot = pen.At(130 + 185 * i, street);
      // Shifting by two for each row puts all five kinds in each street but never the same kind
      // twice in a column: the first column has 0, 2 and 4.
      const int kind = (i + 2 * row) % 5;
      if (kind == 0) Cottage(plot.At(0, 0, 0.52));
      if (kind == 1) TownHouse(plot.At(0, 0, 0.66), 2, kGold);
      if (kind == 2) FirTree(plot.At(0, 0, 0.58));
      if (kind == 3) Church(plot.At(0, 0, 0.42));
      if (kind == 4) row % 2 ? TownHouse(plot.At(0, 0, 0.5), 3, kBrick) : Snowman(plot.At(0, 0, 0.36));
    }
    // Drawn after the houses of its row, so the snow covers their feet.
    pen.Shape(Fluffy(Rect(-40, street, 1080, 14), 60, 0.14));
  }
  Starlight(pen);
}

void Fans(Pen pen) {
  const Motifs things = AllChristmasThings();
  size_t next = 0;
  for (int row = 0; row < 6; ++row) {
    for (int i = 0; i < 3 + row % 2; ++i) {
      // Even rows have three fans, odd rows four, moved half a step to the left. Rows are 160
      // apart, the same as the outer radius, so each row overlaps the lower half of the one
      // before. This is why the pictures sit 42 above the centre.
      const Pen fan = pen.At(180 + 320 * i - 160 * (row % 2), 185 + 160 * row);
      BraidRing(fan, 122, 160, NthTrim(row * 2 + i));
      if (row % 2) {
        Rosette(fan.At(0, 0, 1.2).Fine(), 12, Petal::Round);
      } else {
        things[next++](fan.At(0, -42, 0.7).Fine());
      }
    }
  }
}

void Whirl(Pen pen) {
  const Pen centre = pen.At(500, 500);
  std::vector<Point> coil;
  // The radius grows by 180 a turn, which leaves 132 between the edges of a ribbon 48 wide. It
  // ends at 850, past the page corners at about 707, so the loose end is out of sight.
  for (double degrees = 0; degrees < 1500; degrees += 10) coil.push_back(Polar(105 + degrees * 0.5, degrees));
  const Path ribbon = Curve(coil);
  Braid(centre, ribbon, 48, Trim::Rope);
  Poinsettia(centre.At(30, 0, 1.05));
  Doodle(pen,
         {With(RoundBauble), StarBiscuit, With(Bell, kGold), With(LittleGift, 0), Holly, Peppermint, With(Mitten),
          LittleTree},
         55, Twinkles());
}

void OverlappingDoilies(Pen pen) {
  const Point centres[] = {{120, 130}, {880, 140}, {500, 60},  {100, 860},
                           {900, 850}, {500, 950}, {130, 500}, {870, 500}};
  const Petal petals[] = {Petal::Round, Petal::Flame, Petal::Pointed};
  const Motif hearts[] = {With(FacetedStar, 8), Poinsettia, With(Crystal, 2), Peppermint};
  for (int i = 0; i < 8; ++i) {
    const Pen doily = pen.At(centres[i]);
    PetalRing(doily, 16, 170, 255, petals[i % 3]);
    BraidRing(doily, 118, 170, NthTrim(i));
    hearts[i % 4](doily.At(0, 0, 1.08));
  }
  // The middle doily is drawn after the eight others, so it lies whole on top of them.
  PetalRing(pen.At(500, 500), 20, 225, 310, Petal::Flame);
  BraidRing(pen.At(500, 500), 170, 225, Trim::Firs);
  FancyBell(pen.At(500, 492, 1.45));
}

void MerryAndBright(Pen pen) {
  pen.Shape(Fluffy(Oval(500, 500, 290, 235), 56), kCream);
  Lettering(pen.At(500, 395), "Merry", 400, 115, {Face::Script});
  Lettering(pen.At(500, 505), "&", 100, 65, {Face::Round, kGold});
  Lettering(pen.At(500, 605), "Bright", 400, 115, {Face::Script, kGreen});
  Doodle(pen,
         {With(Bulb, kYellow), Candle, With(FacetedStar, 5), CandleLantern, With(DropBauble), With(Cracker), JingleBell,
          With(RoundBauble)},
         98, {Sparkle, With(Star, kGold)});
}

void Argyle(Pen pen) {
  const Motifs things = {With(Stocking), With(BobbleHat), With(Skate), With(Cocoa),    With(Jumper),
                         Candle,         With(Mitten),    LittleTree,  With(FancyBell)};
  for (int row = 0; row < 7; ++row) {
    // Only cells where row and column are both even or both odd get a diamond. Its half-diagonal
    // equals the step of 160, so the diamonds meet without gaps.
    for (int column = row % 2; column < 7; column += 2) {
      const Pen cell = pen.At(20 + 160 * column, 20 + 160 * row);
      const bool isPicture = row % 2;
      cell.Shape(Polygon("0,-160 160,0 0,160 -160,0"), isPicture ? kCream : kGreen,
                 isPicture ? nullptr : WrappingPaper(row + column / 2 * 3, 40));
      // Rows 1, 3 and 5 with columns 1, 3 and 5 give indices 0 to 8, the nine things exactly. Row
      // 5, column 3 gives 2 * 3 + 1 = 7.
      if (isPicture) things[row / 2 * 3 + column / 2](cell.At(0, 0, 0.92));
    }
  }
  // The rosettes cover the points left out above, where the corners of the diamonds meet. They
  // need a pass of their own, or later diamonds would paint over them.
  for (int row = 0; row < 7; ++row) {
    for (int column = 1 - row % 2; column < 7; column += 2)
      Rosette(pen.At(20 + 160 * column, 20 + 160 * row, 0.38), 6, Petal::Round);
  }
}

}  // namespace

Pages DoodlePages() {
  using enum Border;
  // The four pages without a Scene reach the edges or corners of the sheet by themselves. A new
  // page function has to be listed here, as it is invisible outside this file.
  return {Scene(Plain, BitOfEverything),
          Scene(Candy, ToyBoxTippedOut),
          SweetHeart,
          Scene(Plain, WinterGarden),
          Scene(Plain, Bubbles),
          Scene(Plain, KnittedSampler),
          Quilt,
          FrostMandala,
          CandleMandala,
          Scene(Plain, BakingDay),
          Scene(Scallops, FriendlyFaces),
          Scene(Plain, StarOfThings),
          Scene(Plain, PatternedHills),
          Scene(Plain, Honeycomb),
          Scene(Plain, Blizzard),
          Scene(Plain, CrowdedVillage),
          Scene(Plain, Fans),
          Scene(Plain, Whirl),
          Scene(Plain, OverlappingDoilies),
          Scene(Plain, MerryAndBright),
          Scene(Plain, Argyle)};
}

}  // namespace tinsel::art
