/*
 * Composes pages of Christmas trees on a sheet of 1000 x 1000 units, one function to a page.
 * Typically a page is painted back to front: the setting first, then trees and figures, and the
 * loose stars or snow at the end, since Sprinkle looks for ground that is still vacant. Pairs are
 * drawn by looping over BothSides of a pen, often on the axis x = 500, so that their x is a
 * distance from the middle. TreePages lists the functions, puts most of them in a border and fixes
 * their order, which must match that of the category's ids.
 */
#include "artwork/pages/objects/workbox.h"

namespace tinsel::art {
namespace {

// The papers are numbered on from `first`, so Papers(0, 4, 26) holds papers 0 to 3. A count of
// zero or less gives an empty list.
std::vector<Ornament> Papers(int first, int count, double size) {
  std::vector<Ornament> papers;
  for (int i = 0; i < count; ++i) papers.push_back(WrappingPaper(first + i, size));
  return papers;
}

void ChristmasMorning(Pen pen) {
  Room(pen, 810);

  GrandTree(pen.At(500, 880, 1.82));
  Parcel(pen.At(175, 915), 170, 150, 0);
  Parcel(pen.At(365, 925), 130, 90, 1);
  Parcel(pen.At(640, 925), 130, 90, 8);
  Parcel(pen.At(830, 915), 140, 190, 2);
  // The x of 310 is measured from the axis at 500, so the baubles hang at x = 190 and x = 810.
  for (Pen side : pen.At(500, 0).BothSides()) OnionBauble(HangingOnBeads(side, {310, 290}, 0.95));
  Starlight(pen);
}

void LaceTree(Pen pen) {
  Sunburst(pen, {500, 140});
  Hills(pen, 820);
  ConeTree(pen.At(500, 925, 1.9).Stretched(1.35, 1),
           Banded({Trim::Plain, Trim::Beads, Trim::Teeth, Trim::Flowers, Trim::Rope, Trim::Hearts, Trim::Leaves,
                   Trim::Diamonds, Trim::Stars, Trim::Arches, Trim::Plain},
                  0.06));
}

void ThreeTreesOnAHill(Pen pen) {
  Hills(pen, 690);
  FeatherTree(pen.At(215, 765, 1.05), 5);
  ConeTree(pen.At(790, 750, 1), Zigzags(kCream, 26));
  // The largest tree stands nearest, with its foot at 915 against 765 and 750, so it has to come
  // after the other two to overlap them.
  TieredTree(pen.At(500, 915, 1.6), Papers(0, 4, 26));
  Moon(pen.At(810, 170, 0.85));
  Snowfall(pen);
}

void ElvesTrimTheTree(Pen pen) {
  Room(pen, 790);
  FairyLights(pen, 50);
  const Pen ladder = pen.At(200, 900);
  // Three rungs, at y = -60, -140 and -220, as -300 ends the loop. They narrow with height but
  // stay centred: the lowest runs from -72.5 for 145 units, the highest from -52.5 for 105.
  for (double y = -60; y > -300; y -= 80) ladder.Shape(Rect(-80 - y / 8, y, 160 + y / 4, 20), kTan);
  // The rails lean inwards from 90 to 50 as the rungs shorten, and are drawn after them to cover
  // their ends.
  for (Pen side : ladder.BothSides()) side.Shape(Band(Polyline("90,0 50,-320"), 24), kBrown);
  ladder.Shape(Rect(-85, -335, 170, 26, 6), kTan);
  FirTree(pen.At(545, 890, 1.65));
  // The elf's foot is at the ladder's own -335, the upper edge of the top step, so it moves along
  // whenever the ladder is moved.
  Elf(ladder.At(0, -335, 0.62), {.right = Arm::Out, .inRight = Placed(With(RoundBauble), 0, 62, 0.62)});
  Elf(pen.At(830, 925, 0.62), {.mood = Mood::Laugh, .hugs = Present});
  Starlight(pen);
}

void GnomeAndCurlyTree(Pen pen) {
  Hills(pen, 760);
  CurlyTree(pen.At(385, 910, 1.88));
  Gnome(pen.At(790, 915, 0.7), {.left = Arm::Wave});
  Starlight(pen);
}

void BringingHomeTheTree(Pen pen) {
  Hills(pen, 660);
  pen.Shape(Rect(0, 830, 1000, 200), kGrey);
  // Five dashes along the road, from x = 90 to x = 810; the next would start at 990, past the
  // limit.
  for (double x = 90; x < 900; x += 180) pen.Shape(Rect(x, 895, 110, 24, 10));
  // The quarter turn lays the tree on its side with its foot at the right, x = 770. The stretch
  // follows the turn, so 1.45 lengthens the tree along its trunk and not upwards on the page.
  FirTree(pen.At(770, 385, 1, -90).Stretched(0.85, 1.45));
  for (double x : {370, 580}) pen.Shape(Rect(x - 10, 470, 20, 60), kGrey);
  pen.Shape(Rect(290, 452, 420, 24, 12), kGrey);
  // Standing lifts the pen by 90 * 3.7 = 333, to y = 537, which brings the wheels down to the road
  // at 870.
  ToyCar(Standing(pen, 500, 870, 3.7));
  Star(pen.At(580, 690, 0.42));
  Snowfall(pen);
}

void BranchesOfBaubles(Pen pen) {
  pen.Shape(Rect(0, 880, 1000, 200), kRed, Checks(kCream, 50));
  BranchTree(pen.At(500, 915, 1.9).Stretched(1.1, 1), AllBaubles());
  for (Pen side : pen.At(500, 0).BothSides()) {
    // A negative x crosses the axis, so each robin stands on the other half of the page and faces
    // the opposite way from one drawn at +270.
    Robin(side.At(-270, 905, 0.42));
    Crystal(side.At(315, 180, 1.05), 2);
  }
  Snowfall(pen);
}

void RingOfTrees(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, Holly);
  PetalRing(centre, 40, 440, 488, Petal::Round);
  Around(centre, 6, 172, [](Pen at) { FirTree(at.At(0, 0, 0.57).Stretched(1.1, 1)); });
  // The phase of half a step turns the six crystals by 30 degrees, into the gaps between the six
  // trees.
  RingOf(centre, 6, 345, 0.75, {With(Crystal, 1)}, 0.5);
  // The trees have their feet at radius 172, so a braid that reaches out to 178 covers them. It
  // must therefore be drawn after the trees.
  BraidRing(centre, 130, 178, Trim::Hearts);
  Rosette(centre.At(0, 0, 1.28));
}

void QuiltedTree(Pen pen) {
  PatchworkTree(pen.At(500, 925, 1.9).Stretched(1.3, 1), 5, Papers(0, 11, 18));
  for (Pen side : pen.At(500, 0).BothSides()) {
    HangingHeart(Hanging(side, {320, 370}, 1));
    FacetedStar(Hanging(side, {190, 170}, 0.7));
  }
  Sweethearts(pen);
}

void TreeInAGlobe(Pen pen) {
  // The scene is passed as a function and draws with the pen it is given, `in`. Anything drawn
  // with the outer `pen` would not belong to the globe's contents.
  SnowGlobe(pen, [](Pen in) {
    GrandTree(in.At(500, 700, 1.36));
    for (Pen side : in.At(500, 0).BothSides()) Parcel(side.At(130, 705), 90, 60, 1);
    Snowfall(in);
  });
}

void BaublePyramid(Pen pen) {
  // Given a wallpaper, Room does not vacate the wall, so there is no open ground here for a
  // Sprinkle to fill.
  Room(pen, 870, Stripes(kWhite, 62, 90));
  StackedTree(pen.At(500, 925, 1.92), 5, AllBaubles());
}

void PatternedForest(Pen pen) {
  int paper = 0;
  // Rows of 4, 5, 4 and 5 trees make 18, with papers 0, 5, 10 and so on up to 85. Odd rows start
  // 110 further left, at x = 60 instead of 170, which sets their trees in the gaps of the row
  // before. Trees are 250 tall but rows only 190 apart, so going from top to bottom lets each row
  // overlap the one behind.
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 4 + row % 2; ++i) {
      const Pen foot = pen.At(170 + 220 * i - 110 * (row % 2), 360 + 190 * row);
      foot.Shape(Rect(-14, -10, 28, 90), kBrown);
      foot.Shape(Twin("0,-250! 112,0! 0,12"), kGreen, WrappingPaper(paper++ * 5, 38));
      Star(foot.At(0, -255, 0.3));
    }
  }
  pen.Sprinkle({Snowball, Sparkle}, 22, 34);
}

void TreeOfRibbon(Pen pen) {
  Hills(pen, 810);
  RibbonTree(pen.At(500, 920, 1.88).Stretched(1.15, 1));
  for (Pen side : pen.At(500, 0).BothSides()) {
    DropBauble(HangingOnBeads(side, {350, 440}, 1.1));
    JingleBell(Hanging(side, {215, 190}, 0.66));
  }
  Starlight(pen);
}

void SmilingTree(Pen pen) {
  Hills(pen, 770);
  const Pen tree = pen.At(500, 900, 1.8);
  tree.Shape(Rect(-26, -70, 52, 70, 6), kBrown);
  tree.Shape(Twin("0,-390! 84,-270! 50,-268! 130,-160! 86,-158! 170,-50! 0,-36"), kGreen);
  Star(tree.At(0, -402, 0.52));
  for (Pen side : tree.BothSides()) {
    side.Shape(Oval(28, -216, 17, 21));
    // The pupil sits 2 units nearer the nose and 4 lower than the centre of the eye, and being
    // mirrored, both eyes look inwards alike.
    side.Dot(26, -212, 9);
    side.Shape(Circle(58, -182, 13), kPink);
    for (Point ball : {Point{108, -76}, {38, -70}, {66, -122}, {24, -292}})
      side.Shape(Circle(ball.x, ball.y, 17), kRed);
  }
  // The tongue is an ornament of the mouth and not a shape of its own: its circle reaches down to
  // -120, while the mouth ends at -146 and cuts it off.
  tree.Shape(Blob("-30,-178! 30,-178! 0,-146"), kWine, Patch(Circle(0, -140, 20), kPink));
  for (Pen side : pen.At(500, 0).BothSides()) {
    Gift(side.At(335, 935, 0.8));
    Cloud(side.At(290, 190, 1.25));
  }
  pen.Sprinkle({With(Star, kGold)}, 40, 60, 6);
}

void TreeByTheFire(Pen pen) {
  Room(pen, 800);
  Fireplace(pen.At(300, 830, 0.88));
  // Three motifs between 100 and 500 stand at about x = 167, 300 and 433, so the clock is centred
  // over the fireplace and under the wreath, both at x = 300.
  LineUp(pen, 100, 500, 461, 0.7, {Candle, ClockFace, Candle});
  FirWreath(Hanging(pen, {300, 190}, 1.15));
  GrandTree(pen.At(720, 890, 1.36).Stretched(1, 1.15));
  Cat(pen.At(200, 905, 0.4), {.legs = Legs::Sit, .mood = Mood::Asleep});
  Parcel(pen.At(580, 930), 130, 90, 4);
  Parcel(pen.At(850, 930), 120, 80, 5);
  Starlight(pen);
}

void TreeSampler(Pen pen) {
  // There must be a tree for each cell, as trees[i] is not checked: an area 972 units square in 3
  // columns gives 9 cells, and the list holds 9. The vectors given a bare size hold empty
  // ornaments, which leave those parts unpatterned.
  const Motifs trees = {With(FeatherTree, 4),
                        With(ConeTree, Stripes(kCream, 34, -20)),
                        CurlyTree,
                        RibbonTree,
                        With(FirTree, Fir::Trimmed),
                        With(PatchworkTree, 3, std::vector<Ornament>(1)),
                        With(TieredTree, std::vector<Ornament>(4)),
                        PlankTree,
                        With(ConeTree, Scales(kMint, 56))};
  Cells(pen, {14, 14, 986, 986}, 3, [&](Pen cell, int i) {
    // With three columns, odd and even indices alternate like a chessboard: the corners and the
    // centre get a plain ground and a fluffy frame, the other four rays and an arch.
    cell.Shape(Rect(-100, -100, 200, 200), kRed, i % 2 ? Rays(kCream, {}, 10) : nullptr);
    cell.Shape(i % 2 ? ArchShape(-82, -94, 164, 186) : Fluffy(Rect(-86, -86, 172, 172), 24.5, 0.25), kSky);
    trees[i](cell.At(0, 84, 0.38).Stretched(1.2, 1).Fine());
  });
}

void WoodlandChristmas(Pen pen) {
  Hills(pen, 590);
  for (double x : {150, 850}) FirTree(pen.At(x, 610, 0.6), Fir::Snowy);
  FirTree(pen.At(500, 790, 1.55));
  Fox(pen.At(200, 920, 0.6), {.right = Arm::Wave});
  Rabbit(pen.At(800, 920, 0.55), {.left = Arm::Cheer, .right = Arm::Cheer, .mood = Mood::Laugh});
  Robin(pen.At(420, 920, 0.42));
  Parcel(pen.At(590, 920), 110, 80, 1);
  Snowfall(pen);
}

void TreeWindow(Pen pen) {
  StainedGlass(pen, {500, 200}, [](Pen in) {
    Hills(in, 800);
    FeatherTree(in.At(500, 905, 1.72), 7);
  });
}

void TrainRoundTheTree(Pen pen) {
  Room(pen, 700);
  TieredTree(pen.At(500, 740, 1.5).Stretched(1.2, 1), {Banded({Trim::Stars}), Dots(kRed, 26), Stripes(kGold, 14, 20)});
  Braid(pen, Polyline("0,912 1000,912"), 30, Trim::Ladder, kGrey, kBrown);
  Parcel(pen.At(215, 790), 120, 80, 3);
  Ball(pen.At(445, 760, 0.5));
  Drum(pen.At(535, 750, 0.6));
  // The train comes after the parcel and toys to pass in front of them. Its ground of 897 lies 15
  // above the middle of the track, and its parts stand at x = 230, 500 and 770.
  LineUp(pen, 95, 905, 897, 1.4, {With(Wagon, WrappingPaper(0, 26)), With(Wagon, WrappingPaper(1, 26)), Engine});
  for (Pen side : pen.At(500, 0).BothSides()) Stocking(Hanging(side, {320, 250}, 1.15));
  Starlight(pen);
}

void TreeOfBoards(Pen pen) {
  Room(pen, 860, Bricks(72));
  PlankTree(pen.At(500, 915, 1.86).Stretched(1.05, 1));
  for (Pen side : pen.At(500, 0).BothSides()) CandleLantern(Hanging(side, {320, 300}, 1.45));
}

void TownSquare(Pen pen) {
  for (Pen side : pen.At(500, 0).BothSides()) {
    TownHouse(side.At(345, 770, 0.95), 4, kBrick);
  }
  pen.Shape(Rect(0, 770, 1000, 260), kSilver, Bricks(52));
  GrandTree(pen.At(500, 890, 1.42).Stretched(1, 1.2));
  Tub(pen.At(500, 925, 1.3), Zigzags(kCream, 16));
  Snowfall(pen);
}

void TreeOnASledge(Pen pen) {
  Hills(pen, 680);
  Sledge(pen.At(290, 900, 1.05));
  FirTree(pen.At(280, 770, 1.4));
  // The tub follows the tree so that it hides the foot of the trunk, which then seems to stand
  // inside it.
  Tub(pen.At(280, 816, 1.2), Dots(kCream, 26));
  pen.Line(Curve("490,820 570,800 625,745"));
  PolarBear(pen.At(750, 910, 0.85), {.right = Arm::Wave, .legs = Legs::Walk, .hat = Hat::Bobble});
  Snowfall(pen);
}

void TreeOfThings(Pen pen) {
  const Path tree = Twin("0,120! 210,380! 140,390! 340,630! 260,640! 470,890! 0,900!").At(500, 0);
  Tub(pen.At(500, 985, 1.4), Stripes(kCream, 16, 90));
  pen.Shape(tree, kMint);
  // Shape has just taken this ground, so it must be given back before Doodle can pack it. The star
  // comes between the two calls to keep its own place free of things.
  pen.Vacate(tree);
  Star(pen.At(500, 95, 0.8));
  Doodle(pen, AllChristmasThings(), 82, Twinkles(), {500, 900});
  for (Pen side : pen.At(500, 0).BothSides()) {
    Crystal(side.At(345, 150, 1.25), 0);
    Crystal(side.At(400, 440, 0.75), 3);
  }
}

void PottedTrees(Pen pen) {
  Pennants(pen, 60);
  pen.Shape(Rect(0, 850, 1000, 200), kRed, Zigzags(kCream, 34));
  for (Pen side : pen.At(500, 0).BothSides()) {
    const Pen pot = side.At(305, 870);
    pot.Shape(Rect(-11, -220, 22, 140), kBrown);
    pot.Shape(Fluffy(Circle(0, -290, 100), 42), kGreen, Dots(kRed, 58));
    pot.Shape(Fluffy(Circle(0, -455, 66), 38), kGreen, Badge(With(Star, kGold), 0.6));
    Bow(pot.At(0, -172, 0.5));
    Tub(pot.At(0, 0, 1.6), Stripes(kCream, 14, 90));
  }
  ConeTree(pen.At(500, 790, 1.3), Scales(kMint, 40));
  Tub(pen.At(500, 890, 1.9), Hearts(kCream, 30));
  Starlight(pen);
}

void PenguinsReachTheTop(Pen pen) {
  NorthernLights(pen);
  Hills(pen, 720);
  TieredTree(pen.At(380, 900, 1.75), {Dots(kRed, 40), Waves(kMint, 18), Dots(kGold, 34), Waves(kMint, 18), {}});
  FlatParcel(pen.At(790, 915), 230, 150, 2);
  // The stack depends on its heights: the lower parcel stands at 915 and is 150 high, so this one
  // stands at 765; it is 130 high, so the penguin stands at 635. A change to one must be carried
  // upwards.
  FlatParcel(pen.At(780, 765), 190, 130, 1);
  Penguin(pen.At(780, 635, 0.66),
          {.left = Arm::Wave, .hat = Hat::Santa, .inLeft = Placed(With(Star, kGold), -10, -50, 0.7)});
  Starlight(pen);
}

void TreeOfWishes(Pen pen) {
  const struct {
    const char* word;
    double width;
  } wishes[] = {{"JOY", 270}, {"LOVE", 440}, {"PEACE", 610}, {"WONDER", 780}};
  Tub(pen.At(500, 935, 1.3), Checks(kCream, 20));
  // Tiers run from the bottom up, as each one overlaps the tier below: its lower edge is 62 under
  // its pen, and the next tier's upper edge only 55 under it.
  for (int i = 3; i >= 0; --i) {
    const double half = wishes[i].width / 2;
    const Pen tier = pen.At(500, 335 + 145 * i);
    tier.Shape(Fluffy(Rect(-half - 25, 45, 2 * half + 50, 28, 14), 40), kWhite);
    // Only the top tier, i = 0, comes to a point, by letting both upper corners meet at (0, -190).
    // WONDER, with a half width of 390, reaches 435 to either side, from 65 to 935, just inside
    // what every border leaves visible.
    tier.Shape(Polygon({{-half - 45, 62},
                        {i ? 60 - half : 0, i ? -90.0 : -190},
                        {i ? half - 60 : 0, i ? -90.0 : -190},
                        {half + 45, 62}}),
               kGreen);
    Lettering(tier.At(0, 6), wishes[i].word, 2 * half - 60, 80, {.colour = kCream});
  }
  Star(pen.At(500, 135, 0.7));
  pen.Sprinkle({With(Crystal, 1), With(Crystal, 2)}, 70, 100, 4);
  Snowfall(pen);
}

}  // namespace

// Adding, dropping or moving an entry changes which id each later page gets. Entries without Scene
// have no border and fill the sheet themselves. Within this function Holly names the border, while
// elsewhere in the file it is the motif.
Pages TreePages() {
  using enum Border;
  return {Scene(Candy, ChristmasMorning),
          Scene(Beads, LaceTree),
          Scene(Scallops, ThreeTreesOnAHill),
          Scene(Plain, ElvesTrimTheTree),
          Scene(Starry, GnomeAndCurlyTree),
          Scene(Candy, BringingHomeTheTree),
          Scene(Plain, BranchesOfBaubles),
          RingOfTrees,
          Scene(Blocks, QuiltedTree),
          TreeInAGlobe,
          Scene(Holly, BaublePyramid),
          Scene(Plain, PatternedForest),
          Scene(Bunting, TreeOfRibbon),
          Scene(Plain, SmilingTree),
          Scene(Beads, TreeByTheFire),
          TreeSampler,
          Scene(Beads, WoodlandChristmas),
          TreeWindow,
          Scene(Candy, TrainRoundTheTree),
          Scene(Plain, TreeOfBoards),
          Scene(Starry, TownSquare),
          Scene(Scallops, TreeOnASledge),
          TreeOfThings,
          Scene(Plain, PottedTrees),
          Scene(Blocks, PenguinsReachTheTop),
          Scene(Postage, TreeOfWishes)};
}

}  // namespace tinsel::art
