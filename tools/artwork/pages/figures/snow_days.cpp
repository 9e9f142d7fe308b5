/*
 * Draws snowy scenes with animals, children and snowmen, and returns them as the outdoor half of
 * the daily pages. SnowDays wraps most of its drawing functions in a frame and passes one on as it
 * is. When a page is called, its function paints from back to front on the pen it receives, and
 * shares no state with the other scenes. Things that belong together are either placed from a
 * common pen and move as one, or set by matching page numbers that must be kept in step by hand.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

void SnowmanAndTree(Pen p) {
  Hills(p, 620);
  FirTree(p.At(770, 800, 1.1));
  Snowman(p.At(370, 905, 1.25), {.left = Cheer, .right = Cheer});
  Parcel(p.At(690, 920, 0.8), 0);
  Parcel(p.At(850, 925, 0.6), 2);
  Snowfall(p);
}

void PenguinsAtTheIgloo(Pen p) {
  NorthernLights(p);
  Hills(p, 640);
  Igloo(p.At(660, 730, 1.2));
  Penguin(p.At(240, 920, 1), {.mood = Laugh});
  Penguin(p.At(540, 945, 0.52), {.left = Cheer, .right = Cheer, .hat = Hat::None});
  Penguin(p.At(810, 945, 0.56), {.hat = Hat::Santa, .hugs = Present});
  Starlight(p);
}

void ReindeerInTheForest(Pen p) {
  Forest(p, 660);
  Reindeer(p.At(420, 915, 1.3), Gait::Stand, {.cloth = Zigzags(kCream, 18)});
  Rabbit(p.At(820, 920, 0.6), {.left = Wave, .legs = Legs::Sit});
  Snowfall(p);
}

void BearOnAFloe(Pen p) {
  Sea(p, 640);
  // At scale 1.15 the floe's top face reaches from y 716 to about 837 and from x 155 to 845. Bear
  // and penguin stand at y 800, inside that face, and are drawn after it.
  Floe(p.At(500, 780, 1.15));
  PolarBear(p.At(420, 800, 1.18), {.right = Wave, .hat = Hat::Santa});
  Penguin(p.At(690, 800, 0.5), {.left = Cheer, .hat = Hat::Muffs});
  Moon(p.At(820, 190, 0.85));
  Starlight(p);
}

void GirlOnASledge(Pen p) {
  Mountains(p, 560);
  Slope(p, 680, 920);
  // Sledge, puppy and girl share this pen, and both riders sit at -82 in its units, so the group
  // can be moved or turned as a whole.
  const Pen ride = p.At(480, 820, 1.45, 13);
  Sledge(ride);
  Puppy(ride.At(-140, -82, 0.5), {.left = Cheer, .legs = Legs::Sit, .mood = Laugh});
  Girl(ride.At(50, -82, 0.86), {.left = Hold, .right = Cheer, .legs = Legs::Sit, .mood = Laugh});
  Snowfall(p);
}

void FoxWithALantern(Pen p) {
  Hills(p, 660);
  Fox(p.At(490, 790, 1.05).Flipped(), {.left = Out, .inLeft = HandLantern});
  Starlight(p);
}

void RobinsAtTheLamp(Pen p) {
  Hills(p, 560);
  Fence(p, 880);
  LampPost(p.At(200, 920, 1.3));
  // Both robins are set at fixed heights, near 685, that do not follow from the 880 passed to
  // Fence. If the fence moves, they have to be moved too.
  Robin(p.At(500, 684, 0.95), {.mood = Sing, .hat = Hat::Bobble});
  Robin(p.At(790, 686, 0.72).Flipped(), {.hat = Hat::Santa});
  Music(p);
}

void SnowballFight(Pen p) {
  Hills(p, 640);
  Boy(p.At(270, 900, 1.08, 4),
      {.left = Cheer, .right = Out, .legs = Legs::Walk, .mood = Laugh, .inLeft = Placed(Snowball, 0, -40, 0.8)});
  Girl(p.At(750, 860, 1.02),
       {.left = Wave, .right = Hip, .mood = Wink, .hat = Hat::Muffs, .inLeft = Placed(Snowball, 0, -40, 0.8)});
  // The wall comes after the children so that the girl, whose x of 750 falls between its ends at
  // 570 and 970, stands behind it. The boy at 270 is clear of it.
  p.Shape(Rect(570, 730, 400, 190, 16), kIce, Bricks(63));
  // Naming Point in the first entry fixes the type of the list, which lets the others be bare
  // braces. Two balls lie 70 apart and the third rests midway between them, at 490, and 59 higher.
  for (Point ball : {Point{455, 895}, {525, 895}, {490, 836}}) Snowball(p.At(ball, 0.74));
  Snowfall(p);
}

void VillageUnderGlass(Pen p) {
  Mountains(p, 560);
  TownHouse(p.At(500, 670, 0.8), 3, kMint);
  Cottage(p.At(300, 680, 0.56));
  LogCabin(p.At(700, 690, 0.5));
  Snowfall(p);
}

void SkiingPenguin(Pen p) {
  Mountains(p, 580);
  // The two numbers fall from 900 to 700, the reverse of the slope under the girl's sledge. The
  // penguin's negative turn and flipped pen go with that direction.
  Slope(p, 900, 700);
  Penguin(p.At(540, 800, 1.2, -11).Flipped(),
          {.left = Out, .right = Out, .legs = Legs::Ski, .mood = Laugh, .cloth = Zigzags(kWhite, 26)});
  Snowfall(p);
}

void CabinInTheMountains(Pen p) {
  Mountains(p, 620);
  LogCabin(p.At(560, 830, 1.15));
  FirTree(p.At(150, 860, 0.85), Fir::Snowy);
  Snowman(p.At(850, 945, 0.46), {.left = Wave});
  Sledge(p.At(400, 945, 0.7));
  Starlight(p);
}

void SweepingSnowman(Pen p) {
  Hills(p, 660);
  Snowman(p.At(460, 820, 1.02),
          {.left = Hip, .right = Out, .mood = Wink, .hat = Hat::Bobble, .inRight = Placed(Broom, 0, 0, 0.85)});
  Snowfall(p);
}

void ReachingForTheCarrot(Pen p) {
  Hills(p, 660);
  Snowman(p.At(350, 900, 1.24), {.left = Hip, .right = Hip, .mood = Sing, .tilt = 7});
  Parcel(p.At(740, 920, 1.4), 2);
  // This parcel stands on the one below: look 2 is 120 high, times 1.4 makes 168, and 920 - 168 =
  // 752. Changing the look or scale of the lower one shifts this height, and the rabbit's above
  // it.
  Parcel(p.At(740, 752, 1.2), 3);
  Rabbit(p.At(735, 600, 0.85), {.left = Cheer, .mood = Laugh});
  Snowfall(p);
}

void OwlFamily(Pen p) {
  Moon(p.At(190, 190, 1));
  Branch(p, Curve("-30,760 500,740 1000,750"));
  Owl(p.At(500, 728, 1.25), {.hat = Hat::Bobble});
  Owl(p.At(200, 734, 0.8), {.mood = Asleep});
  Owl(p.At(800, 732, 0.8), {.hat = Hat::Santa});
  Starlight(p);
}

void CarolsInTheStreet(Pen p) {
  Hills(p, 700);
  Cottage(p.At(790, 700, 0.66), kMint);
  Girl(p.At(230, 915, 1.05), {.mood = Sing, .hugs = Book, .tilt = -7});
  Boy(p.At(490, 920, 1.05), {.left = Hip, .right = Out, .mood = Sing, .hat = Hat::Top, .inRight = HandLantern});
  Puppy(p.At(820, 925, 0.52), {.legs = Legs::Sit, .mood = Sing});
  Music(p);
}

void SleepingReindeer(Pen p) {
  Hills(p, 620);
  Reindeer(p.At(460, 750, 1.1), Gait::Lie, {.mood = Asleep, .cloth = Hearts(kWhite, 44), .tilt = 6});
  Starlight(p);
}

void BalloonRide(Pen p) {
  CloudBank(p, 850);
  HotAirBalloon(p.At(500, 760, 0.95), [](Pen rim) {
    Fox(rim.At(-66, 120, 0.62).Flipped(), {.right = Wave});
    Penguin(rim.At(70, 110, 0.58), {.right = Wave, .mood = Laugh});
  });
  p.Sprinkle({Cloud, Snowflake}, 46, 86, 8);
}

void SkatingDeer(Pen p) {
  Hills(p, 600);
  Pond(p, 680);
  Deer(p.At(480, 880, 1.26, 5),
       {.left = Out, .right = Cheer, .legs = Legs::Skate, .mood = Laugh, .cloth = Stars(kCream, 50)});
  Snowfall(p);
}

void GnomeAtHome(Pen p) {
  Hills(p, 700);
  const Pen house = p.At(670, 860);
  house.Shape(Twin("0,-380 120,-380! 160,-120 150,0!"), kCream);
  house.Shape(ArchShape(-66, -220, 132, 220), kGreen, Ruled(33, 90));
  // The rays take the same centre as the window circle, (0, -282), and the two must be changed
  // together.
  house.Shape(Circle(0, -282, 38), kYellow, Rays(kGold, {0, -282}, 4));
  // The roof is drawn last because its lower edge, near -350, hangs over the top of the wall at
  // -380 and hides it.
  house.Shape(Twin("0,-660 190,-580 280,-390 220,-350 0,-346"), kRed, Dots(kWhite, 130));
  Gnome(p.At(230, 930, 0.95), {.right = Out, .inRight = HandLantern});
  Snowfall(p);
}

void PostingCards(Pen p) {
  Hills(p, 700);
  PostBox(p.At(640, 900, 1.3));
  Teddy(p.At(290, 915, 1.1), {.right = Wave, .hat = Hat::Bobble, .inRight = Placed(Envelope, 20, -40, 0.7, -14)});
  Robin(p.At(830, 915, 0.5).Flipped());
  Snowfall(p);
}

void IceFishing(Pen p) {
  Mountains(p, 600);
  // Ice and water share their lowest point, 850 + 52 and 862 + 40 both being 902. The band of ice
  // left showing is therefore widest at the far side, 24 high, which gives the hole its depth.
  p.Shape(Oval(750, 850, 140, 52), kIce, Patch(Oval(750, 862, 118, 40), kBlue));
  p.Swollen(Curve("490,730 620,460 750,370"), 7, kBrown);
  p.Detail(Polyline("750,378 750,560"));
  Parcel(p.At(750, 700, 0.8), 3);
  // The bear follows the rod, so that it covers the rod's near end wherever the two overlap.
  PolarBear(p.At(290, 900, 1.2), {.right = Out, .legs = Legs::Sit, .mood = Laugh, .hat = Hat::Muffs});
  Snowfall(p);
}

void SnowmanInAWreath(Pen p) {
  Snowman(p.At(510, 1110, 1.42), {.mood = Laugh, .cloth = Knit(kCream, kGreen, 34), .tilt = -5});
  Snowfall(p);
}

void FlyingElf(Pen p) {
  Rooftops(p);
  Plane(p.At(500, 420, 0.94, 6).Flipped(),
        [](Pen seat) { Elf(seat.At(0, 30, 0.84), {.left = Cheer, .right = Cheer, .mood = Laugh}); });
  Starlight(p);
}

void SheepInScarves(Pen p) {
  Hills(p, 560);
  Cottage(p.At(220, 570, 0.7));
  FirTree(p.At(810, 590, 0.75), Fir::Snowy);
  // Scarf and hat are placed from the sheep's own pen, so they take on its scale and its flip. The
  // scarf's offset of 104 lands near x 383 for the first sheep and near 638 for the flipped one,
  // which makes the two face each other.
  for (Pen sheep : {p.At(260, 880, 1.18), p.At(750, 910, 1.08).Flipped()}) {
    Sheep(sheep);
    Scarf(sheep.At(104, -140, 0.66).Flipped(), kRed);
    Headwear(sheep.At(116, -268, 0.56, 8).Flipped(), Hat::Santa);
  }
  Snowfall(p);
}

void PenguinTower(Pen p) {
  Hills(p, 760);
  TieredTree(p.At(680, 900, 1.5), {Dots(kGold, 44), Zigzags(kMint, 20), Stripes(kMint, 18, 60), Dots(kRed, 36)});
  // The lower penguin goes without a hat because the upper one stands on its head, 401 higher. The
  // two are placed separately, so a change of scale here needs a new height there.
  Penguin(p.At(270, 925, 0.86), {.mood = Wink, .hat = Hat::None});
  Penguin(p.At(275, 524, 0.7), {.left = Out,
                                .right = Cheer,
                                .mood = Laugh,
                                .hat = Hat::Santa,
                                .inRight = Placed(With(Star, kGold), 30, -50, 0.7)});
  Snowfall(p);
}

void DeerInGlass(Pen p) {
  Hills(p, 730);
  Reindeer(p.At(450, 890, 1.12), Gait::Walk, {.mood = Asleep, .cloth = Checks(kGold, 28, 45)});
}

void WoodlandFriends(Pen p) {
  // Returns a motif that draws one friend in its panel. The inner lambda must copy what it
  // captures, since it is called after friendOf has returned and its parameters are gone. The
  // coordinates are those of a full page, as Panels supplies a pen for the single panel.
  const auto friendOf = [](Figure figure, Hat hat, Motif hugs) -> Motif {
    return [=](Pen panel) {
      Hills(panel, 700);
      figure(panel.At(480, 930, 1.6), {.legs = Legs::Sit, .hat = hat, .hugs = hugs});
    };
  };
  Panels(p, {friendOf(Fox, Hat::Santa, Present), friendOf(Rabbit, Hat::Muffs, With(Heart, kRed)),
             friendOf(Mouse, Hat::Bobble, Peppermint), friendOf(Teddy, Hat::Elf, With(Star, kGold))});
  Snowfall(p);
}

void DonkeyWithPresents(Pen p) {
  Hills(p, 680);
  Signpost(p.At(815, 760, 0.66), "HOME");
  Parcel(p.At(330, 600, 0.95), 2);
  Parcel(p.At(326, 488, 0.85, -3), 1);
  Donkey(p.At(400, 915, 1.25), Gait::Walk);
  Snowfall(p);
}

}  // namespace

// DailyPages puts the cosy page with the same index after each page here, so inserting or moving
// an entry changes the pairs from that point on. WoodlandFriends needs no frame helper: it already
// takes a pen, as a page does, and lays out its own panels.
Pages SnowDays() {
  return {
      Scene(Border::Candy, SnowmanAndTree),
      Scene(Border::Plain, PenguinsAtTheIgloo),
      Scene(Border::Beads, ReindeerInTheForest),
      Scene(Border::Scallops, BearOnAFloe),
      Scene(Border::Bunting, GirlOnASledge),
      Round(Rim::Stars, FoxWithALantern),
      Scene(Border::Holly, RobinsAtTheLamp),
      Scene(Border::Blocks, SnowballFight),
      Set(SnowGlobe, VillageUnderGlass),
      Scene(Border::Candy, SkiingPenguin),
      Scene(Border::Plain, CabinInTheMountains),
      Round(Rim::Peppermint, SweepingSnowman),
      Scene(Border::Beads, ReachingForTheCarrot),
      Scene(Border::Starry, OwlFamily),
      Scene(Border::Scallops, CarolsInTheStreet),
      Round(Rim::Petals, SleepingReindeer),
      Scene(Border::Bunting, BalloonRide),
      Scene(Border::Holly, SkatingDeer),
      Scene(Border::Plain, GnomeAtHome),
      Postage("5", PostingCards),
      Scene(Border::Blocks, IceFishing),
      Round(Rim::Garland, SnowmanInAWreath),
      Scene(Border::Candy, FlyingElf),
      Scene(Border::Beads, SheepInScarves),
      Scene(Border::Scallops, PenguinTower),
      Glass({500, 300}, DeerInGlass),
      WoodlandFriends,
      Scene(Border::Holly, DonkeyWithPresents),
  };
}

}  // namespace tinsel::art
