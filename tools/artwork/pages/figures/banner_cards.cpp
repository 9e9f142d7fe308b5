/*
 * Composes a set of greeting cards, one function to a card, from ready-made figures, scenery and
 * lettering. The coordinates belong to a page 1000 wide, with x = 500 as its middle. Within a card
 * the order of calls is the order of depth: the background comes first, then figures from back to
 * front, and as a rule snow, stars or notes last. BannerCards, the only function visible outside,
 * pairs each scene with its border or frame.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

void SnowFamily(Pen p) {
  Hills(p, 700);
  Banner(p.At(500, 150), "Merry Christmas", 700, Face::Sign);
  // Fields left out of the braces keep their defaults. Those given must follow the order in which
  // the struct declares them; this file keeps to left, right, legs, mood, hat, cloth, hugs, tilt.
  Snowman(p.At(235, 910, 1), {.left = Hip, .right = Wave});
  Snowman(p.At(770, 910, 0.94), {.left = Wave, .right = Hip, .mood = Wink, .hat = Hat::Bobble});
  // The small one is painted last and stands 20 lower than the other two, which puts it in front.
  Snowman(p.At(505, 930, 0.62), {.left = Hip, .right = Hip, .mood = Laugh, .hat = Hat::Muffs});
  Snowfall(p);
}

void RobinOnHolly(Pen p) {
  Branch(p, Curve("-30,660 400,610 1000,630"));
  // The robin's feet are at y = 596, close to the branch's 610 near the middle, so the two have to
  // be moved together.
  Robin(p.At(500, 596, 1.54), {.hat = Hat::Santa});
  Banner(p.At(500, 835), "Season's Greetings", 640, Face::Script);
  Snowfall(p);
}

void PenguinChoir(Pen p) {
  Hills(p, 680);
  Banner(p.At(500, 160), "FA LA LA", 620);
  Penguin(p.At(215, 900, 0.92), {.mood = Sing, .hat = Hat::Muffs, .hugs = Book, .tilt = -8});
  Penguin(p.At(785, 900, 0.92), {.mood = Sing, .hugs = Book, .tilt = 8});
  // The outer singers tilt by 8 degrees in opposite directions; the middle one comes last and 15
  // lower, to stand in front.
  Penguin(p.At(500, 915, 1), {.mood = Sing, .hat = Hat::Top, .hugs = Book});
  Music(p);
}

void BearHug(Pen p) {
  Teddy(p.At(500, 776, 1.24),
        {.legs = Legs::Sit, .hat = Hat::Santa, .hugs = Placed(With(Heart, kRed), 0, 0, 1), .tilt = -6});
  Sweethearts(p);
}

void CottageInTheSnow(Pen p) {
  Hills(p, 600);
  FirTree(p.At(165, 720, 0.72), Fir::Snowy);
  FirTree(p.At(835, 730, 0.76));
  Cottage(p.At(500, 740, 1.36), kRed, Ruled(42));
  // The banner is lower than the cottage's foot at 740 and is painted over the snow in front.
  Banner(p.At(500, 826), "Home for Christmas", 700, Face::Script);
  Snowfall(p);
}

void ReindeerInAWreath(Pen p) {
  Deer(p.At(500, 1030, 1.26), {.mood = Laugh, .cloth = Knit(kCream, kGreen, 36)});
  Snowfall(p);
}

void ElfPost(Pen p) {
  Hills(p, 720);
  Banner(p.At(500, 160), "Special Delivery", 680, Face::Sign);
  Parcels(p.At(700, 900, 1.25));
  Elf(p.At(280, 915, 1.06), {.legs = Legs::Walk, .mood = Laugh, .hugs = Envelope});
  Starlight(p);
}

void GingerbreadCouple(Pen p) {
  Room(p, 800);
  Banner(p.At(500, 150), "Sweet Christmas", 700, Face::Script);
  Gingerbread(p.At(285, 900, 1.02), {.left = Wave, .hat = Hat::Santa});
  Gingerbread(p.At(715, 900, 1.02), {.right = Wave, .mood = Wink, .cloth = Dots(kWhite, 30)});
  Bow(p.At(780, 385, 0.66, 24));
  p.Sprinkle({Peppermint, WrappedSweet, CandyCane}, 34, 60, 9);
}

void PeaceOnEarth(Pen p) {
  // The globe's centre is at y = 1010, so only its upper part, from y = 610, rises into view. The
  // land is the circle's ornament and not a shape of its own, as its outlines run past the rim: at
  // x = 540 the rim is at about 612 but the land starts at 600.
  p.Shape(Circle(500, 1010, 400), kBlue,
          Patch(Blob("180,700 330,660 420,720 340,790 380,900 160,900") +
                    Blob("540,600 760,640 830,800 680,790 610,730 530,700"),
                kGreen));
  BerrySprig(p.At(735, 400, 0.72, 160));
  Dove(p.At(500, 360, 1.3));
  Banner(p.At(500, 825), "Peace on Earth", 680, Face::Script);
  Starlight(p);
}

void CatInAStocking(Pen p) {
  // The cat must come before the stocking, which covers its body from y = 440 down. The cuff is
  // painted after both, from y = 410 to 494 and 20 wider on each side, to cover the stocking's top
  // edge.
  Cat(p.At(470, 690, 1.1), {.left = Wave, .right = Wave, .hat = Hat::Santa});
  p.Shape(Blob("330,440! 610,440! 610,690 560,800 330,830 230,770 260,690 330,650"), kRed, Knit(kCream, kGreen, 56));
  p.Shape(Fluffy(Rect(310, 410, 320, 84, 30), 44), kCream);
  Banner(p.At(500, 830), "MEOWY XMAS", 680);
  for (Point at : {Point{810, 320}, {170, 440}}) Hung(p, at.x, at.y, 0.9, With(RoundBauble, Stars(kGold, 60)));
  Sweethearts(p);
}

void ThreeGnomes(Pen p) {
  Hills(p, 700);
  Banner(p.At(500, 150), "Winter Wishes", 660, Face::Sign);
  // Flipping this gnome turns it the opposite way to the one on the right.
  Gnome(p.At(210, 900, 0.9).Flipped(), {.cloth = Hearts(kWhite, 66)});
  Gnome(p.At(785, 900, 0.9), {.cloth = Zigzags(kWhite, 30)});
  Gnome(p.At(500, 920, 1.06), {.cloth = Stars(kGold, 70), .hugs = Placed(Present, 0, 10, 0.9)});
  Snowfall(p);
}

void OwlAtNight(Pen p) {
  // The large disc reaches from y = 80 to 720 and forms the backdrop for the owl.
  p.Shape(Circle(500, 400, 320), kYellow);
  Branch(p, Curve("-30,720 500,690 1000,660"));
  Owl(p.At(500, 680, 1.42), {.hat = Hat::Santa});
  Banner(p.At(500, 868), "Silent Night", 620, Face::Script);
  Starlight(p);
}

void SleighBells(Pen p) {
  Hills(p, 740);
  Banner(p.At(500, 150), "JINGLE BELLS", 700);
  // `i % 3` is 0 for the first and last bell only, so the two middle ones hang 22 higher and the
  // row forms an arch. The bells are at x = 230, 410, 590 and 770.
  for (int i = 0; i < 4; ++i) Hung(p.At(0, 235 - (i % 3 != 0) * 22), 230 + 180 * i, 70, 0.5, JingleBell);
  // The riders are placed relative to the seat's pen, not the page, so they follow when the sleigh
  // is moved or resized.
  Sleigh(p.At(490, 915, 1.3), [](Pen seat) {
    Rabbit(seat.At(-90, -10, 0.62), {.left = Cheer, .mood = Laugh});
    Fox(seat.At(70, 0, 0.66), {.right = Cheer, .hat = Hat::Santa});
  });
  Snowfall(p);
}

void FromAllOfUs(Pen p) {
  Room(p, 800);
  Banner(p.At(500, 150), "From All of Us", 660, Face::Script);
  Deer(p.At(290, 790, 0.84), {.left = Wave});
  Santa(p.At(560, 780, 0.86));
  Snowman(p.At(790, 800, 0.8), {.left = Hip, .right = Hip});
  // From here on come the smaller figures of the front row, at y = 935. They follow the back row,
  // which stands at 780 to 800, and so overlap it.
  Elf(p.At(170, 935, 0.6), {.left = Hip, .right = Hip, .mood = Laugh});
  Penguin(p.At(420, 935, 0.56), {.hat = Hat::Muffs});
  Teddy(p.At(680, 935, 0.62), {.right = Wave, .legs = Legs::Sit});
}

void ChurchInAGlobe(Pen p) {
  // The trees flank the church and are painted first, so it covers them wherever they meet.
  for (double x : {240, 760}) FirTree(p.At(x, 660, 0.56), Fir::Snowy);
  Church(p.At(500, 690, 0.74));
  Lettering(p.At(500, 125), "Silver Bells", 420, 70, {Face::Script, kRed, 300});
  Snowfall(p);
}

void PuppyPresent(Pen p) {
  Room(p, 830);
  Banner(p.At(500, 150), "Just for You", 600, Face::Script);
  OpenBox(p.At(500, 920, 1.05), [](Pen rim) {
    // The puppy's foot is 200 below the rim's origin, which stands it down inside the box.
    Puppy(rim.At(0, 200, 1), {.left = Wave, .right = Wave, .mood = Laugh, .hat = Hat::Santa, .tilt = 6});
  });
  Sweethearts(p);
}

void WarmWishes(Pen p) {
  Hills(p, 760);
  Banner(p.At(500, 120), "Warm Wishes", 700, Face::Sign);
  PolarBear(p.At(400, 925, 1.45), {.legs = Legs::Sit,
                                   .mood = Asleep,
                                   .hat = Hat::Bobble,
                                   .cloth = Knit(kCream, kGreen, 30),
                                   .hugs = Placed(With(Cocoa, Hearts(kWhite, 56)), 8, -10, 0.9)});
  // The second bear is little more than half the size of the first and leans the other way from a
  // positive tilt, towards the sleeper on its left.
  PolarBear(p.At(780, 930, 0.85), {.right = Wave, .legs = Legs::Sit, .tilt = -10});
  Snowfall(p);
}

void HarkTheAngels(Pen p) {
  Angel(p.At(500, 800, 1.04), {.mood = Sing, .cloth = Scales(kIce, 44), .hugs = Placed(With(Bell, kGold), 0, 6, 0.85)});
  Music(p);
}

void StreetOfLights(Pen p) {
  // The ground overshoots the page by 20 on both sides, which keeps its side edges out of sight.
  // Its top edge at 730 is 15 above the houses' feet, so the houses cover it where they stand.
  p.Shape(Rect(-20, 730, 1040, 300));
  for (int i = 0; i < 4; ++i)
    TownHouse(p.At(185 + 210 * i, 745, 0.98), std::array{3, 4, 3, 2}[i], i % 2 ? kPink : kMint);

  Banner(p.At(500, 830), "Happy Holidays", 680, Face::Sign);
  Moon(p.At(820, 190, 0.95));
  Starlight(p);
}

void MouseAndPudding(Pen p) {
  Room(p, 800);
  Banner(p.At(500, 150), "Eat and Be Merry", 700, Face::Sign);
  Pudding(Standing(p, 640, 900, 2.9));
  Mouse(p.At(250, 915, 0.92).Flipped(), {.left = Wave, .mood = Laugh, .hat = Hat::Chef});
  Starlight(p);
}

void SkatingTogether(Pen p) {
  Hills(p, 520);
  // The pond starts at y = 660, above the skaters' feet at 880, so both stand on it; it has to
  // follow the hills and precede them.
  Pond(p, 660);
  Banner(p.At(500, 160), "Winter Fun", 600, Face::Sign);
  Girl(p.At(340, 880, 1, 4), {.left = Out, .right = Out, .legs = Legs::Skate, .mood = Laugh});
  Boy(p.At(690, 880, 1, 3), {.left = Out, .right = Cheer, .legs = Legs::Skate});
  Snowfall(p);
}

void CandleInTheWindow(Pen p) {
  Lettering(p.At(500, 210), "Merry & Bright", 560, 84, {Face::Sign, kRed, 260});
  // Both candles stand at y = 780 and the mouse at 785, so they share one ledge; move them
  // together.
  Pillar(p.At(370, 780), 100, 230, Stripes(kRed, 30, -30));
  Pillar(p.At(500, 780), 116, 350, Stars(kGold, 60));
  Mouse(p.At(680, 785, 0.66), {.left = Wave, .legs = Legs::Sit});
  Starlight(p);
}

}  // namespace

// A scene is private to this file, so a new one appears only once it is listed here. The scenes
// inside `Scene` carry their own banner. Those for the heart and the round frames have none and
// get their words from `Captioned`, while the globe and window scenes draw their own lettering.
Pages BannerCards() {
  return {
      Scene(Border::Candy, SnowFamily),
      Scene(Border::Holly, RobinOnHolly),
      Scene(Border::Beads, PenguinChoir),
      Captioned(Set(InHeart, BearHug), "With Love"),
      Scene(Border::Scallops, CottageInTheSnow),
      Captioned(Round(Rim::Garland, ReindeerInAWreath), "Be Merry"),
      Scene(Border::Postage, ElfPost),
      Scene(Border::Candy, GingerbreadCouple),
      Scene(Border::Starry, PeaceOnEarth),
      Scene(Border::Bunting, CatInAStocking),
      Scene(Border::Blocks, ThreeGnomes),
      Scene(Border::Plain, OwlAtNight),
      Scene(Border::Beads, SleighBells),
      Scene(Border::Holly, FromAllOfUs),
      Set(SnowGlobe, ChurchInAGlobe),
      Scene(Border::Scallops, PuppyPresent),
      Scene(Border::Plain, WarmWishes),
      Captioned(Round(Rim::Lace, HarkTheAngels), "Glad Tidings"),
      Scene(Border::Starry, StreetOfLights),
      Scene(Border::Candy, MouseAndPudding),
      Scene(Border::Bunting, SkatingTogether),
      Set(AtWindow, CandleInTheWindow),
  };
}

}  // namespace tinsel::art
