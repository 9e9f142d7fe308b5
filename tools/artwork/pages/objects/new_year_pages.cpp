/*
 * Paints New Year scenes, one function to a page, and gathers them into a list of pages. A page is
 * 1000 units square with y growing downwards, and At gives a moved, scaled and turned pen, so a
 * figure can be drawn around its own origin. Later shapes cover earlier ones, so scenes work from
 * back to front and the order of their calls matters. Small helpers supply the firework filler, a
 * hand-held sparkler and tethered balloons. NewYearPages at the end pairs the scenes with their
 * borders.
 */
#include "artwork/pages/objects/workbox.h"

namespace tinsel::art {
namespace {

/// Fills the sky with bursts of up to `radius`, and stars between them.
void FireworkDisplay(Pen pen, double radius = 150) {
  // The smallest burst is 0.55 of the largest, so a radius of 120 gives bursts from 66 to 120.
  // Scenes call this last, once their main figures are in place.
  pen.Sprinkle({With(Firework, 0), With(Firework, 3), With(Firework, 2), With(Firework, 1)}, radius * 0.55, radius, 8);
  Starlight(pen);
}

/// Held at the origin.
void Sparkler(Pen pen) {
  // The stick runs from 130 above the origin to 20 below it, so a short end shows under the hand
  // that holds it. The burst sits 60 beyond the tip.
  pen.Shape(Rect(-5, -130, 10, 150, 4), kGrey);
  Firework(pen.At(0, -190, 0.95), 3);
}

/// A balloon centred on `centre`, on a string to `knot`.
Pen Tethered(Pen pen, Point centre, double scale, Point knot) {
  // A balloon straight above its knot has an angle of -90, so its lean is 0. The balloon turns by
  // only half the lean, which keeps it more upright than its string.
  const double lean = (centre - knot).Angle() + 90;
  // The neck is found with the same half lean that turns the returned pen, so string and balloon
  // still meet when tilted. For centre {500, 300}, scale 1.55 and knot {500, 860}, the neck is at
  // y 300 + 136.4 = 436.4.
  const Point neck = centre + Polar(88 * scale, 90 + lean / 2);
  // Shifting the midpoint by {8, 10} gives the string a slight bend. It is drawn here, before the
  // caller paints the balloon with the returned pen, so the balloon covers its upper end.
  pen.Detail(Curve({neck, Mix(neck, knot, 0.5) + Point{8, 10}, knot}));
  return pen.At(centre, scale, lean / 2);
}

void FireworksOverTheTown(Pen pen) {
  Rooftops(pen);
  Banner(pen.At(500, 150), "HAPPY NEW YEAR", 720);
  Firework(pen.At(500, 460, 2.1), 3);
  FireworkDisplay(pen, 120);
}

void MidnightMandala(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, With(Firework, 0), 0.85);
  // The petals and the braid share the radius 400, so the two rings meet without a gap. Change
  // both numbers together.
  PetalRing(centre, 24, 400, 490, Petal::Pointed);
  BraidRing(centre, 335, 400, Trim::Stars);
  ClockFace(centre.At(0, 0, 3.35));
}

void Toast(Pen pen) {
  for (Pen side : pen.At(500, 0).BothSides()) {
    Flute(side.At(160, 590, 3.4, -13));
    // The bow takes the same -13 tilt as the flute and is painted after it, so it lies on the
    // glass.
    Bow(side.At(185, 700, 0.7, -13));
  }
  Firework(pen.At(500, 165, 1.05), 1);
  FireworkDisplay(pen, 125);
}

void BunchOfBalloons(Pen pen) {
  const Point knot{500, 860},
      centres[] = {{330, 220}, {670, 220}, {195, 420}, {805, 420}, {500, 300}, {370, 540}, {630, 540}};
  std::vector<Pen> balloons;
  // Tethered draws each string at once and hands back the pen for its balloon. Keeping the pens
  // for a second loop puts all the strings behind all the balloons; with a single loop, later
  // strings would cross balloons already painted.
  for (const Point centre : centres) balloons.push_back(Tethered(pen, centre, 1.55, knot));
  for (size_t i = 0; i < balloons.size(); ++i) PartyBalloon(balloons[i], WrappingPaper(i, 28));
  Bow(pen.At(knot, 0.8));
  Confetti(pen);
}

void RingingAlarm(Pen pen) {
  pen.Shape(Rect(0, 850, 1000, 200), kTeal, Zigzags(kCream, 34));
  // The figures stand at about 900, some way below the table's back edge at 850, so the table
  // shows behind them.
  AlarmClock(Standing(pen, 500, 900, 4.3));
  PartyHat(Standing(pen, 150, 905, 1.1));
  Flute(Standing(pen, 865, 905, 1.4));
  Music(pen);
}

void OnIce(Pen pen) {
  pen.Shape(Rect(0, 830, 1000, 200), kCream, Stripes(kGold, 56, 90));
  Bottle(pen.At(530, 440, 3.6, 12));
  // Six cubes run from x 355 to 645, each turned 25 degrees further than the last so that they
  // look tumbled. The bucket, painted later, hides their lower parts.
  for (int i = 0; i < 6; ++i) pen.At(355 + 58 * i, 590, 1, 25 * i).Shape(Rect(-34, -34, 68, 68, 12), kIce);
  for (Pen side : pen.At(500, 0).BothSides()) {
    // Two concentric circles make a ring for the handle. Its inner side reaches 159 from the
    // middle line while the bucket is about 178 wide there, so the bucket covers the join.
    side.Shape(Circle(205, 690, 46) + Circle(205, 690, 28), kGold);
    Flute(Standing(side, 345, 900, 2.1));
  }
  pen.Shape(Polygon("310,610 690,610 645,905 355,905", 10), kSilver,
            Banded({Trim::Beads, Trim::Stars, Trim::Teeth}, 0.03));
  // The rim spans y 590 to 626 and hides the bucket's top edge at 610, so it has to follow the
  // bucket.
  pen.Shape(Rect(292, 590, 416, 36, 16), kGold);
  Confetti(pen);
}

void LiftOff(Pen pen) {
  CloudBank(pen, 790);
  Rocket(pen.At(500, 470, 3.7), Banded({Trim::Teeth, Trim::Stars, Trim::Diamonds, Trim::Beads}, 0.04));
  Rocket(pen.At(205, 560, 2, -10), Dots(kWhite, 20));
  Rocket(pen.At(795, 560, 2, 10), Zigzags(kWhite, 12));
  FireworkDisplay(pen, 135);
}

void Masquerade(Pen pen) {
  for (Pen side : pen.At(500, 0).BothSides()) {
    // The two streamers on a side tilt opposite ways, 12 for the first and -8 for the second. Like
    // the bead strings, they come before the mask, which covers whatever runs beneath it.
    for (double x : {330, 385}) Streamer(side.At(x - 10, 715, 1.35, x > 350 ? -8 : 12));
  }
  BeadString(pen, Curve("170,600 300,820 500,890 700,820 830,600"), 19);
  BeadString(pen, Curve("260,680 370,780 500,810 630,780 740,680"), 14);
  PartyMask(pen.At(500, 480, 4.15));
  Starlight(pen);
}

void PenguinDisco(Pen pen) {
  Sunburst(pen, {500, 240}, 11);
  pen.Shape(Rect(0, 770, 1000, 260), kPurple, Checks(kLilac, 84, 45));
  MirrorBall(Hanging(pen, {500, 250}, 1.7));
  Penguin(pen.At(300, 900, 0.8, -4), {.left = Arm::Cheer, .right = Arm::Hip, .mood = Mood::Laugh, .hat = Hat::Top});
  Penguin(pen.At(700, 900, 0.8, 4), {.left = Arm::Hip, .right = Arm::Cheer, .mood = Mood::Wink, .hat = Hat::Crown});
}

void HatsForEveryone(Pen pen) {
  for (int row = 0; row < 2; ++row) {
    const double board = 470 + 430 * row;
    for (int i = 0; i < 3; ++i) PartyHat(Standing(pen, 215 + 285 * i, board, 2), WrappingPaper(3 * row + i, 22));
    // The braid is 40 wide and centred 20 below the board line, so its top edge lies exactly where
    // the hats stand.
    Braid(pen, Segment({0, board + 20}, {1000, board + 20}), 40, Trim::Teeth);
  }
  Confetti(pen);
}

void SandsOfTime(Pen pen) {
  CloudBank(pen, 800);
  Hourglass(Standing(pen, 500, 900, 3.9));
  Moon(pen.At(170, 370, 0.88));
  PetalRing(pen.At(830, 370), 12, 52, 92, Petal::Flame);
  Starlight(pen);
}

void ClockTower(Pen pen) {
  for (Pen side : pen.At(500, 0).BothSides()) {
    TownHouse(side.At(205, 940, 0.75), 2, kGold);
    TownHouse(side.At(360, 940, 0.8), 1, kBrick);
  }
  // The tower is drawn from the middle of its foot, so heights are negative y values.
  const Pen tower = pen.At(500, 940);
  tower.Shape(Rect(-120, -380, 240, 380), kSand, Bricks(42));
  tower.Shape(ArchShape(-50, -150, 100, 150), kBrown, Ruled(25, 90));
  for (double x : {-75, 15}) tower.Shape(ArchShape(x, -320, 60, 120), kYellow);
  // Only the right half of the roof is listed; Twin mirrors it about x 0.
  tower.Shape(Twin("0,-840! 50,-730 155,-660! 0,-660!"), kTeal, Scales(kTeal, 44));
  tower.Shape(Rect(-150, -660, 300, 290), kSand);
  // The face is centred in the block behind it, which runs from -660 to -370 and so has its middle
  // at -515.
  ClockFace(tower.At(0, -515, 1.32));
  // These two mouldings hide the joins where the roof meets the clock block, at -660, and where
  // the block meets the shaft, at -370. They must follow all three shapes.
  for (double y : {-665, -365}) Braid(tower, Segment({-168, y}, {168, y}), 30, Trim::Ladder, kTan, kCream);
  Star(tower.At(0, -845, 0.34));
  pen.Shape(Rect(0, 940, 1000, 80));
  FireworkDisplay(pen, 140);
}

void Countdown(Pen pen) {
  for (int i = 0; i < 3; ++i) {
    // The badges go down the diagonal at 235, 500 and 765 and read 3, 2, 1. That leaves the other
    // two corners free for the rocket and the popper.
    const Pen badge = pen.At(235 + 265 * i, 235 + 265 * i);
    PetalRing(badge, 16, 135, 185, i == 1 ? Petal::Spike : Petal::Round);
    Lettering(badge, std::to_string(3 - i), 200, 190, {.ornament = WrappingPaper(i, 30)});
  }
  Rocket(pen.At(780, 230, 1.7, 40));
  Popper(pen.At(230, 770, 2));
  Confetti(pen);
}

void GoodLuck(Pen pen) {
  Horseshoe(pen.At(500, 420, 3.8));
  Clover(pen.At(500, 390, 1.55));
  for (Pen side : pen.At(500, 0).BothSides()) Clover(side.At(305, 660, 1.05, 30));
  Banner(pen.At(500, 820), "GOOD LUCK", 640);
  pen.Sprinkle({Clover}, 48, 66, 6);
  Starlight(pen);
}

void MidnightCake(Pen pen) {
  pen.Shape(Rect(0, 840, 1000, 200), kCream, Dots(kTeal, 64));
  // One number sets both place and tilt, so the sparklers fan out from x 439.2, 500 and 560.8. The
  // cake comes afterwards and covers any part of the sticks that it overlaps.
  for (double degrees : {-38, 0, 38}) Sparkler(pen.At(500 + degrees * 1.6, 400, 1.08, degrees));
  TieredCake(Standing(pen, 500, 905, 3.2));
  for (Pen side : pen.At(500, 0).BothSides())
    PartyBalloon(Tethered(side, {350, 470}, 1.05, {370, 880}), Stars(kGold, 40));
  Confetti(pen);
}

void FirstOfJanuary(Pen pen) {
  // A second sheet lies under the leaf around the same centre, turned 5 degrees against the leaf's
  // -3, so its corners peep out.
  pen.At(500, 520, 1, 5).Shape(Rect(-270, -330, 540, 690, 20), kCream);
  const Pen leaf = pen.At(500, 520, 1, -3);
  // The red patch starts 10 outside the leaf on the top and sides, so no white sliver is left
  // along those edges.
  leaf.Shape(Rect(-270, -330, 540, 690, 20), kWhite, Patch(Rect(-280, -340, 560, 200), kRed));
  // Six binding rings, from -200 to 200 in steps of 80, straddle the leaf's top edge at -330.
  for (double x = -200; x <= 200; x += 80) leaf.Shape(Rect(x - 13, -370, 26, 80, 13), kSilver);
  Lettering(leaf.At(0, -212), "JANUARY", 480, 80, {.colour = kWhite});
  PetalRing(leaf.At(0, 110), 20, 180, 232, Petal::Flame);
  Lettering(leaf.At(-8, 110), "1", 300, 260, {.ornament = Stripes(kCream, 28, 35)});
  Confetti(pen);
}

void PartyDoodle(Pen pen) { Doodle(pen, AllPartyThings(), 118, {With(Star, kGold), Streamer, Note, Sparkle}); }

void CatherineWheel(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, With(FacetedStar, 5));
  BraidRing(centre, 445, 487, Trim::Beads);
  // The rockets and bursts share the track between the two braided rings, from 215 to 445. Larger
  // scales here would run into the braids.
  RingOf(centre, 8, 325, 1.12, {With(Rocket)});
  RingOf(centre, 8, 355, 0.78, {With(Firework, 0)}, 0.5);
  BraidRing(centre, 170, 215, Trim::Chevrons);
  Firework(centre.At(0, 0, 1.6), 2);
}

void StayingUpLate(Pen pen) {
  Hills(pen, 700);
  Girl(pen.At(330, 920, 0.75), {.left = Arm::Cheer, .right = Arm::Out, .mood = Mood::Laugh});
  Boy(pen.At(660, 920, 0.75), {.left = Arm::Out, .right = Arm::Cheer, .mood = Mood::Sing});
  Firework(pen.At(500, 250, 1.8), 2);
  FireworkDisplay(pen, 130);
}

void TowerOfGlasses(Pen pen) {
  pen.Shape(Rect(0, 880, 1000, 200), kRed, Zigzags(kCream, 30));
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 4 - row; ++i) {
      // Rows are built from the bottom with 4, 3, 2 and 1 glasses. Each row moves half a spacing
      // to the right, so the first glass of the second row stands at 304, between those at 206 and
      // 402, and the top one at 500. The rise of 165 equals the height of a glass, so a foot rests
      // level with the rims below.
      const Pen glass = pen.At(206 + 98 * row + 196 * i, 905 - 165 * row);
      glass.Shape(Twin("0,-90! 8,-90! 8,-30! 18,-16 50,-9! 50,0! 0,0!"), kIce);
      glass.Shape(Twin("0,-165! 92,-165! 66,-102 0,-82"), kIce, [](Pen inside, Box) {
        // The drink is a plain rectangle wider than the bowl, cut to shape by being painted inside
        // it. Its surface lies 23 below the rim.
        inside.Shape(Rect(-100, -142, 200, 80), kYellow);
        for (double x : {-40, 0, 40}) inside.Shape(Circle(x, x == 0 ? -110 : -120, 11));
      });
    }
  }
  Firework(pen.At(500, 140, 0.98), 1);
  FireworkDisplay(pen, 140);
}

void SnowmansSparklers(Pen pen) {
  Hills(pen, 740);
  Snowman(pen.At(500, 910, 1.2),
          {.left = Arm::Wave, .right = Arm::Wave, .mood = Mood::Laugh, .inLeft = Sparkler, .inRight = Sparkler});
  for (double x : {160, 840}) PartyHat(Standing(pen, x, 915, 1.1), WrappingPaper(x < 500 ? 0 : 3, 24));
  Starlight(pen);
}

void BigGreeting(Pen pen) {
  Lettering(pen.At(500, 230), "HAPPY", 810, 200, {.ornament = Stripes(kCream, 26, 45)});
  Lettering(pen.At(500, 500), "NEW", 620, 200, {.ornament = Dots(kCream, 38)});
  Lettering(pen.At(500, 770), "YEAR", 780, 200, {.ornament = Zigzags(kCream, 22)});
  Confetti(pen);
}

void BalloonLetters(Pen pen) {
  const std::string words[] = {"NEW", "YEAR"};
  for (int row = 0; row < 2; ++row) {
    for (size_t i = 0; i < words[row].size(); ++i) {
      // The second row has one letter more, so it starts 107 further left, about half the spacing
      // of 222, and both rows stay centred. Odd letters hang 30 lower for a bobbing look.
      const Point centre{275.0 - 107 * row + 222 * i, 215.0 + 385 * row + 30 * (i % 2)};
      // The strings are 130 long before scaling. The lower row's factor of 2.2 carries them past
      // the bottom of the page, while 0.85 ends the upper ones above the middle of the balloons
      // below.
      pen.Line(Curve("0,0 -12,40 10,85 -4,130").At(centre.x, centre.y + 120, row ? 2.2 : 0.85));
      PartyBalloon(pen.At(centre, 1.4), [&](Pen inside, Box) {
        Braid(inside, Curve("-70,32 0,46 70,32"), 22, Trim::Beads);
        Lettering(inside.At(0, -28), {words[row][i]}, 90, 74, {.colour = kCream});
      });
    }
  }
  Confetti(pen);
}

void GreetingOnFlags(Pen pen) {
  const std::string words[] = {"HAPPY", "NEW", "YEAR"};
  for (int row = 0; row < 3; ++row) {
    const Path string = Curve("0,0 500,60 1000,0").At(0, 70 + 285 * row);
    for (size_t i = 0; i < words[row].size(); ++i) {
      // Flags spread evenly about the middle of the string, given as a fraction of its length.
      // Five letters hang at 0.156, 0.328, 0.5, 0.672 and 0.844, and four at 0.242, 0.414, 0.586
      // and 0.758. Dividing by 2.0 keeps the half steps that even counts need.
      const Station hook = string.Along(0.5 + 0.172 * (i - (words[row].size() - 1) / 2.0));
      const Pen flag = pen.At(hook.at, 1, hook.heading);
      flag.Shape(Polygon("-78,0 78,0 78,160 0,220 -78,160"), kTeal,
                 [](Pen inside, Box) { inside.Shape(Band(Polyline("-90,128 0,197 90,128").At(0, -8), 20), kGold); });
      Lettering(flag.At(0, 80), {words[row][i]}, 112, 96, {.colour = kCream});
    }
    // The rope comes after its flags so that it covers their top edges.
    Braid(pen, string, 20, Trim::Rope);
  }
  pen.Sprinkle({With(Firework, 3)}, 70, 95, 2);
  Confetti(pen);
}

void Cheers(Pen pen) {
  // Everything inside the medallion must use the pen it passes in, not the page's own. The
  // coordinates still centre on 500.
  Medallion(pen, Rim::Stars, [](Pen in) {
    Bottle(in.At(500, 430, 2.4));
    for (Pen side : in.At(500, 0).BothSides()) Flute(side.At(170, 470, 1.75, 14));
    Banner(in.At(500, 680, 0.9), "Cheers!", 420, Face::Script);
    Confetti(in);
  });
}

void Hooray(Pen pen) {
  const Pen centre = pen.At(500, 380);
  // Only the star is stretched. The oval and the lettering use the plain centre pen, so they keep
  // their proportions.
  centre.Stretched(1.3, 1).Shape(StarShape(0, 0, 315, 14, 0.76), kGold, Rays(kYellow, {}, 14));
  centre.Shape(Oval(0, 0, 285, 190), kCream);
  Lettering(centre, "Hooray!", 500, 140, {Face::Script});
  // The negative offset puts each popper across the middle line from its own side, which turns it
  // the other way round.
  for (Pen side : pen.At(500, 0).BothSides()) Popper(side.At(-270, 790, 1.75));
  Confetti(pen);
}

void GrandfatherClock(Pen pen) {
  Room(pen, 800);
  const Pen clock = pen.At(500, 910);
  clock.Shape(Rect(-120, -470, 240, 380), kBrown);
  clock.Shape(ArchShape(-85, -440, 170, 310), kCream);
  // The pendulum leans 14 to the right and its bob follows at 16, as if caught in mid swing.
  clock.Shape(Band(Polyline("0,-440 14,-240"), 16), kGold);
  Rosette(clock.At(16, -215, 0.6), 8, Petal::Round);
  Braid(clock, Polyline("-165,-50 165,-50"), 100, Trim::Diamonds, kBrown, kTan);
  clock.Shape(ArchShape(-180, -830, 360, 360), kBrown);
  ClockFace(clock.At(0, -650, 1.52));
  // This moulding covers the join at -470 between the case and its hood. Its ends lie at page y
  // 440 and 200 either side of the middle, just where the balloons below are tied.
  Braid(clock, Polyline("-200,-470 200,-470"), 36, Trim::Arches, kTan, kCream);
  Mouse(pen.At(200, 915, 0.62), {.right = Arm::Cheer, .mood = Mood::Laugh, .hat = Hat::Top});
  Cat(pen.At(800, 900, 0.62), {.legs = Legs::Sit, .mood = Mood::Asleep});
  for (Pen side : pen.At(500, 0).BothSides())
    PartyBalloon(Tethered(side, {320, 220}, 1.1, {200, 440}), Dots(kCream, 36));
  Confetti(pen);
}

void HarbourLights(Pen pen) {
  // The product is taken before the remainder, so the second argument runs 1, 2, 2, 1, 2, 2 across
  // the six houses.
  for (int i = 0; i < 6; ++i) TownHouse(pen.At(135 + 146 * i, 650, 0.6), 1 + i * i % 3, kGold);
  Braid(pen, Polyline("0,670 1000,670"), 44, Trim::Arches, kGrey, kNavy);
  Sea(pen, 720);
  Sailboat(pen.At(270, 745, 1.6, -4));
  Sailboat(pen.At(720, 770, 1.45, 5));
  FireworkDisplay(pen, 165);
}

void CuckooClock(Pen pen) {
  const Pen clock = pen.At(500, 500);
  // The weights, rod and bob come before the house front, which hides their upper ends: the rod
  // starts at 200 and the front reaches down to 210.
  for (const Point weight : {Point{-120, 350}, {120, 320}}) PineCone(Hanging(clock, weight, 0.8, 200));
  clock.Shape(Rect(-7, 200, 14, 130), kGold);
  Rosette(clock.At(0, 360, 0.55), 8, Petal::Round);
  clock.Shape(Polygon("-230,210 -230,-200 0,-390 230,-200 230,210"), kTan, Ruled(46, 90));
  clock.Shape(ArchShape(-70, -310, 140, 150), kNavy);
  Robin(clock.At(0, -172, 0.46), {.mood = Mood::Sing});
  // The ledge follows the robin and the doorway, covering the foot of the opening at -160.
  clock.Shape(Rect(-95, -172, 190, 20, 8), kBrown);
  ClockFace(clock.At(0, 25, 1.72));
  Braid(clock, Polyline("-255,222 255,222"), 44, Trim::Arches, kBrown, kTan);
  // Each roof edge starts 8 beyond the middle line so that the two halves overlap at the ridge,
  // where the holly then covers the crossing.
  for (Pen side : clock.BothSides()) Braid(side, Polyline("-8,-410 300,-155"), 56, Trim::Leaves, kBrown, kGreen);
  Holly(clock.At(0, -395, 0.6));
  Music(pen);
}

void PocketWatches(Pen pen) {
  // Only the first entry names its type; the other two take theirs from it.
  for (const auto& [centre, scale] : {std::pair{Point{205, 330}, 1.3}, {{815, 280}, 1.15}, {{520, 650}, 2.3}}) {
    // This is a point just above the case, whose radius is 110 times the scale. For the first
    // watch it is 330 - 148.2 = 181.8. Chain, ring and stem are measured from it unscaled, so they
    // are the same size on each watch, and the case then covers the stem's lower end.
    const double top = centre.y - 114 * scale;
    BeadString(pen, Segment({centre.x, 0}, {centre.x, top - 50}), 13);
    pen.Shape(Circle(centre.x, top - 30, 34) + Circle(centre.x, top - 30, 20), kGold);
    pen.Shape(Rect(centre.x - 24, top - 20, 48, 40, 8), kGold, Ruled(14, 90));
    pen.At(centre, scale).Shape(Fluffy(Circle(0, 0, 110), 22), kOrange);
    ClockFace(pen.At(centre, scale));
  }
  FireworkDisplay(pen, 105);
}

void RingInTheNew(Pen pen) {
  pen.Shape(Rect(0, 100, 1000, 56), kBrown, Ruled(19));
  FancyBell(pen.At(500, 135).At(0, 290, 3.1),
            Banded({Trim::Beads, Trim::Stars, Trim::Rope, Trim::Diamonds, Trim::Teeth}, -0.05));
  // The first At puts a hook on the beam and tilts it; the second moves down within that tilted
  // frame, so the bell swings about its hook.
  for (Pen side : pen.At(500, 0).BothSides()) Bell(side.At(275, 150, 1.1, -14).At(0, 92));
  Bow(pen.At(500, 140, 1.1));
  Banner(pen.At(500, 825), "Ring in the new", 700, Face::Script);
  Music(pen);
}

}  // namespace

// Pages come in the order listed. Scenes wrapped in Scene get a border; the bare ones bring their
// own edge, through Corners or a medallion.
Pages NewYearPages() {
  using enum Border;
  return {Scene(Starry, FireworksOverTheTown),
          MidnightMandala,
          Scene(Beads, Toast),
          Scene(Bunting, BunchOfBalloons),
          Scene(Plain, RingingAlarm),
          Scene(Scallops, OnIce),
          Scene(Starry, LiftOff),
          Scene(Beads, Masquerade),
          Scene(Plain, PenguinDisco),
          Scene(Candy, HatsForEveryone),
          Scene(Blocks, SandsOfTime),
          Scene(Plain, ClockTower),
          Scene(Plain, Countdown),
          Scene(Scallops, GoodLuck),
          Scene(Bunting, MidnightCake),
          Scene(Starry, FirstOfJanuary),
          Scene(Plain, PartyDoodle),
          CatherineWheel,
          Scene(Beads, StayingUpLate),
          Scene(Plain, TowerOfGlasses),
          Scene(Candy, SnowmansSparklers),
          Scene(Starry, BigGreeting),
          Scene(Plain, BalloonLetters),
          Scene(Plain, GreetingOnFlags),
          Cheers,
          Scene(Bunting, Hooray),
          Scene(Starry, GrandfatherClock),
          Scene(Blocks, HarbourLights),
          Scene(Scallops, CuckooClock),
          Scene(Plain, PocketWatches),
          Scene(Postage, RingInTheNew)};
}

}  // namespace tinsel::art
