/*
 * Draws Santa, his wife and their helpers at home and at work, and returns the pictures as a list
 * with their frames. Furniture and figures are separate drawings lined up by page coordinates: a
 * sitter is drawn after the chair, a cook before the table, and a dish after it. Nothing ties
 * these positions together, so moving one piece means moving those that rest on it. Where a bed,
 * box, sleigh or chimney holds somebody, it takes a function and calls it with a pen of its own.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

void ByTheFire(Pen p) {
  Room(p, 770, Stripes(kMint, 60, 90));
  Fireplace(p.At(670, 810, 1.02));
  Stocking(p.At(505, 480, 0.85), Stripes(kWhite, 26));
  Stocking(p.At(850, 480, 0.85), Dots(kWhite, 46));
  FirWreath(p.At(670, 220, 1.25));
  // The candles stand on the mantel, 420 units above the fireplace's origin before scaling: 810 -
  // 420 * 1.02 is about 382.
  for (double x : {490, 850}) Candle(Standing(p, x, 382, 0.8));
  Santa(p.At(260, 925, 1.1), {.hugs = Present, .tilt = 6});
  Cat(p.At(760, 935, 0.5), {.legs = Legs::Sit, .mood = Asleep, .hat = Hat::Santa});
}

void Lacework(Pen p) {
  PetalRing(p.At(500, 500), 20, 230, 340, Petal::Pointed);
  // Hair and face share this pen, so they stay aligned. The hair is drawn first and the face
  // covers its middle.
  const Pen head = p.At(488, 440, 1.35);
  head.Shape(Fluffy(Twin("0,-40 116,-40 158,80 120,220 0,290"), 56), kWhite, Scales(kWhite, 48));
  SantaHead(head, {.mood = Asleep, .cloth = Banded({Trim::Beads, Trim::Teeth, Trim::Hearts, Trim::Plain})});
}

void CheckingTheList(Pen p) {
  Room(p, 740);
  Window(p.At(790, 240, 0.95));
  Rug(p.At(450, 880, 1.15));
  Armchair(p.At(370, 890, 1.28));
  // Drawn after the armchair, with the origin 145 above the chair's, so that he sits on it rather
  // than behind it.
  Santa(p.At(370, 745, 1.08), {.left = Hold, .right = Out, .legs = Legs::Sit, .inRight = Scroll, .tilt = 7});
  Parcel(p.At(860, 945, 0.85), 1);
  Starlight(p);
}

void Baking(Pen p) {
  Room(p, 800, Checks(kIce, 110));
  Shelf(p.At(790, 260), 260);
  Cocoa(Standing(p, 735, 260, 0.6), Dots(kWhite, 50));
  Cupcake(Standing(p, 855, 260, 0.62));
  Santa(p.At(400, 850, 1.15),
        {.left = Wave, .right = Hold, .mood = Laugh, .hat = Hat::Chef, .inLeft = Placed(TreeBiscuit, 0, -60, 0.7)});
  // Hides Santa's legs and carries the pudding and the pie, which stand at 930 - 200 = 730, the
  // table's top at scale 1.
  Table(p.At(500, 930), 820, Checks(kRed, 50));
  Pudding(Standing(p, 760, 730, 1.3));
  MincePie(Standing(p, 190, 730, 0.85));
}

void BoxingDayNap(Pen p) {
  Room(p, 760);
  Window(p.At(720, 270, 1.05));
  // Only the head is drawn, and its origin lies in the head itself, so 0,0 on the pillow is
  // enough, without the long downward shift a whole figure needs.
  Bed(p.At(500, 880, 1.14), [](Pen pillow) { SantaHead(pillow.At(0, 0, 0.98, -18).Flipped(), {.mood = Asleep}); });
  Stocking(p.At(840, 660, 0.8), Stripes(kWhite, 26));
  // The letters climb to the right and grow: 50 high at 330,270, then 66 at 374,196 and 82 at
  // 418,122.
  for (int i = 0; i < 3; ++i) Lettering(p.At(330 + 44 * i, 270 - 74 * i, 1, -10), "Z", 100, 50 + 16 * i);
  Starlight(p);
}

void Workshop(Pen p) {
  Room(p, 790);
  Shelf(p.At(500, 250), 800);
  const Motif toys[] = {Robot, Drum, Sailboat, With(NestingDoll), JackInTheBox};
  // Toys stand at x = 180 to 820 in steps of 160, within the shelf, which spans 100 to 900.
  // Another toy needs a new step as well as a new loop limit.
  for (int i = 0; i < 5; ++i) toys[i](Standing(p, 180 + 160 * i, 250, 0.82));
  Santa(p.At(490, 880, 0.94));
  Table(p.At(490, 940, 0.9), 520, Ruled(34));
  // The table is scaled by 0.9, so its top is 180 above its origin, at 760.
  Engine(Standing(p, 490, 760, 0.95));
  Elf(p.At(165, 930, 0.72), {.hugs = Placed(Ball, 0, 0, 0.8), .tilt = 8});
  Elf(p.At(830, 930, 0.72).Flipped(), {.mood = Laugh, .hugs = With(ToyBlock, 'A'), .tilt = 8});
}

void TrimmingTheTree(Pen p) {
  Room(p, 790, Ruled(110, 90));
  GrandTree(p.At(670, 880, 1.62));
  // The bauble is shifted by 24,70 from the hand so that it hangs below the fingers instead of
  // being centred on them.
  Santa(p.At(270, 925, 1.02),
        {.left = Hip, .right = Wave, .inRight = Placed(With(DropBauble, Stripes(kGold, 28)), 24, 70, 0.62), .tilt = 6});
  Parcel(p.At(840, 935, 0.65), 3);
}

void TwoReindeer(Pen p) {
  Deer(p.At(355, 990, 1.1), {.left = Hip, .right = Hip, .mood = Wink, .cloth = Knit(kCream, kGreen, 40), .tilt = 3});
  Deer(p.At(650, 1030, 1.05), {.left = Hip, .right = Hip, .mood = Laugh, .hat = Hat::Santa, .tilt = -4});
  Snowfall(p);
}

void Visitors(Pen p) {
  Room(p, 760);
  FairyLights(p, 60);
  Armchair(p.At(500, 860, 1.15));
  Santa(p.At(500, 735, 1), {.legs = Legs::Sit, .mood = Laugh, .hugs = Book});
  Girl(p.At(190, 930, 0.76), {.left = Hip, .right = Wave, .hat = Hat::None, .tilt = 8});
  Boy(p.At(820, 930, 0.76), {.hat = Hat::Santa, .hugs = Envelope, .tilt = -8});
  Starlight(p);
}

void Surprise(Pen p) {
  Room(p, 820);
  OpenBox(p.At(500, 920, 1.1),
          [](Pen rim) { Santa(rim.At(0, 170, 1), {.left = Cheer, .right = Cheer, .mood = Laugh}); });
  p.Sprinkle({WrappedSweet, With(Star, kGold), CandyCane, Peppermint}, 34, 66, 14);
}

void OnABauble(Pen p) {
  Santa(p.At(490, 1130, 1.4),
        {.mood = Asleep, .hugs = Placed(With(Cocoa, Hearts(kWhite, 56)), 8, -6, 0.95), .tilt = -6});
  Snowfall(p);
}

void BusyNight(Pen p) {
  // Each function gets a panel with its own 1000-unit space, so the four scenes use full-page
  // coordinates. The stars afterwards go on the page's own pen, across all panels.
  Panels(p, {[](Pen q) {
               Room(q, 820);
               Santa(q.At(400, 930, 1.35), {.right = Out, .inRight = Scroll});
             },
             [](Pen q) {
               Hills(q, 700);
               Sleigh(q.At(490, 900, 1.4), [](Pen seat) { Santa(seat.At(0, 10, 0.85), {.right = Wave}); });
             },
             [](Pen q) {
               Roof(q, 860);
               Chimney(q.At(500, 980, 1.4), [](Pen rim) { Santa(rim.At(0, 200, 1), {.left = Cheer, .right = Cheer}); });
             },
             [](Pen q) {
               Room(q, 820);
               FirTree(q.At(740, 900, 1.6));
               Santa(q.At(290, 940, 1.3), {.mood = Wink, .hugs = Present});
             }});
  Starlight(p);
}

void MrsClausBakes(Pen p) {
  Room(p, 780, Hearts(kPink, 130));
  Table(p.At(700, 910), 440, Stripes(kGreen, 30, 90));
  TieredCake(Standing(p, 700, 710, 2.1));
  MrsClaus(p.At(270, 925, 1.3), {.hugs = Placed(With(Gingerbread), 0, 90, 0.33), .tilt = 6});
}

void ElfOnARockingHorse(Pen p) {
  Room(p, 780);
  Pennants(p, 70);
  RockingHorse(Standing(p, 520, 920, 3.3));
  // The elf follows the horse so that his legs fall in front of its body. His position is on the
  // page, not on the horse's pen.
  Elf(p.At(450, 640, 0.85), {.left = Cheer, .right = Hold, .legs = Legs::Sit, .mood = Laugh});
  ToyBlock(Standing(p, 130, 930, 0.62), 'X');
  Starlight(p);
}

void EveryoneAtThePole(Pen p) {
  std::vector<Motif> portraits;
  const Figure everyone[] = {Elf, Deer, Snowman, MrsClaus, Santa, Penguin, Gingerbread, PolarBear, Gnome};
  for (Figure figure : everyone) {
    // The figure is captured by value because the loop variable changes with each turn.
    portraits.push_back([=](Pen panel) {
      // Deer and Gnome reach higher than the others, so they are drawn smaller and from another
      // origin to fit the same circle. Both origins are far below the panel, which leaves a
      // portrait of the upper part.
      const bool isTall = figure == Deer || figure == Gnome;
      panel.Shape(Circle(500, 520, 440), kCream);
      figure(panel.At(500, isTall ? 1220 : 1440, isTall ? 1.85 : 2.15), {.left = Hip, .right = Hip});
    });
  }
  Panels(p, portraits);
}

void Dancing(Pen p) {
  Room(p, 760);
  for (int i = 0; i < 4; ++i)
    Hung(p, 170 + 220 * i, 170 + i % 2 * 20, 0.66, With(i % 2 ? DropBauble : OnionBauble, Stripes(kGold, 30)));

  Santa(p.At(300, 885, 0.98, -3), {.right = Cheer, .legs = Legs::Walk, .mood = Laugh});
  MrsClaus(p.At(715, 885, 1.06, 3), {.left = Cheer, .right = Hip, .legs = Legs::Leap, .mood = Laugh});
  Music(p);
}

}  // namespace

// BusyNight and EveryoneAtThePole go in without a frame function, since their panels already fill
// the page.
Pages SantaAtHome() {
  return {
      Scene(Border::Holly, ByTheFire),
      Round(Rim::Lace, Lacework),
      Scene(Border::Plain, CheckingTheList),
      Scene(Border::Scallops, Baking),
      Scene(Border::Starry, BoxingDayNap),
      Scene(Border::Bunting, Workshop),
      Scene(Border::Beads, TrimmingTheTree),
      Round(Rim::Garland, TwoReindeer),
      Scene(Border::Candy, Visitors),
      Scene(Border::Blocks, Surprise),
      Set(InBauble, OnABauble),
      BusyNight,
      Scene(Border::Holly, MrsClausBakes),
      Scene(Border::Beads, ElfOnARockingHorse),
      EveryoneAtThePole,
      Scene(Border::Scallops, Dancing),
  };
}

}  // namespace tinsel::art
