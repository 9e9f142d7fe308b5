/*
 * Builds the pages that show Santa outdoors and returns them as one list. SantaOutAndAbout pairs
 * drawing functions with frames; the helpers for rounds, settings, glass and stamps keep a copy of
 * the function, so nothing is drawn until the finished page is called with a pen. A scene then
 * works from back to front on that pen: backdrop first, then props and figures, and often a
 * scatter such as Snowfall or Starlight at the end. Later shapes cover earlier ones, so the order
 * of calls decides what stands in front. Positions are plain numbers in a space about 1000 wide,
 * with y growing downwards.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

// The origin at y 1120 lies well below the 900s where standing figures are usually placed, and the
// scale is 1.5, so the round shows Santa's upper part and his feet fall out of view.
void Portrait(Pen p) {
  Sunburst(p, {500, 500}, 12);
  Santa(p.At(480, 1120, 1.5), {.mood = Laugh, .cloth = Stars(kGold, 58)});
}

void WavingByTheTree(Pen p) {
  Hills(p, 640);
  FirTree(p.At(772, 810, 1.14));
  Santa(p.At(310, 915, 1.2), {.right = Cheer});
  Parcel(p.At(640, 915, 0.85), 0);
  Parcel(p.At(826, 922, 0.8), 2);
  Snowfall(p);
}

void OverTheRooftops(Pen p) {
  Rooftops(p);
  Moon(p.At(160, 160, 0.75));
  // Rein, reindeer and sleigh are all placed from this one pen, so changing its numbers moves the
  // whole team together and keeps the rein joined to both ends.
  const Pen flight = p.At(535, 650, 0.8, -10);
  // The rein sags through a point 24 below its middle, here (200, -286) in the flight pen's own
  // units.
  Rein(flight, {0, -310}, {400, -310});
  Reindeer(flight.At(310, -30, 0.86), Gait::Fly);
  Sleigh(flight.At(-230, 0, 0.96), [](Pen seat) {
    Sack(seat.At(-140, -90, 0.72));
    Santa(seat.At(30, 10, 0.85), {.left = Hip, .right = Out, .mood = Laugh});
  });
  Starlight(p);
}

void DownTheChimney(Pen p) {
  Roof(p, 790);
  Moon(p.At(840, 170, 1.05));
  Sack(p.At(810, 800, 0.92));
  // Santa is handed over as a callback so that Chimney chooses when he is drawn among its own
  // parts. Since y grows downwards, 150 sets his origin below that of the rim pen.
  Chimney(p.At(380, 900, 1.3),
          [](Pen rim) { Santa(rim.At(0, 150, 0.9), {.left = Cheer, .right = Wave, .mood = Laugh}); });
  Starlight(p);
}

void ByLanternLight(Pen p) {
  Hills(p, 720);

  Sack(p.At(350, 740, 1.1, -18), Dots(kSand, 56));
  // C++20 wants these fields named in the order the pose type declares them, so left and right
  // come before legs, and legs before inRight. A field that is left out keeps its default.
  Santa(p.At(530, 910, 1.2), {.left = Hold, .right = Out, .legs = Legs::Walk, .inRight = HandLantern});
  Rabbit(p.At(150, 925, 0.42), {.right = Wave});
  Starlight(p);
}

void UnderGlass(Pen p) {
  FirTree(p.At(250, 660, 0.75), Fir::Snowy);
  Sack(p.At(740, 680, 0.6));
  Santa(p.At(490, 715, 0.95), {.right = Wave, .inRight = Placed(CandyCane, -14, -40, 0.8)});
  Snowfall(p);
}

void UnderTheMistletoe(Pen p) {
  Hung(p, 500, 270, 0.8, Mistletoe);
  Santa(p.At(325, 850, 1.08).Flipped(), {.left = Hip, .right = Hip, .mood = Wink, .tilt = -8});
  MrsClaus(p.At(665, 860, 1.14), {.left = Pray, .right = Pray, .tilt = -10});
  Sweethearts(p);
}

void Skiing(Pen p) {
  Mountains(p, 600);
  FirTree(p.At(830, 760, 0.7), Fir::Snowy);
  Slope(p, 730, 920);
  // One motif serves both hands, drawn with the hand as origin. The pole runs from 40 above the
  // hand to 240 below it, and the ring sits on it: at y 206 the pole has reached x = 6 - 46 * 246
  // / 280, about -34, which is the oval's centre.
  const auto pole = [](Pen hand) {
    hand.Shape(Tube(Segment({6, -40}, {-40, 240}), 14), kGold);
    hand.Shape(Oval(-34, 206, 30, 11, 10), kRed);
  };
  Santa(p.At(430, 850, 1.12, 11), {.left = Out,
                                   .right = Out,
                                   .legs = Legs::Ski,
                                   .mood = Laugh,
                                   .cloth = Zigzags(kWhite, 30),
                                   .inLeft = pole,
                                   .inRight = pole});
  Snowfall(p);
}

void Flying(Pen p) {
  CloudBank(p, 820);
  Cloud(p.At(830, 170, 1.2));
  Plane(p.At(510, 540, 1.12, -8), [](Pen seat) {
    Parcel(seat.At(-210, -110, 0.8, -8), 1);
    Santa(seat.At(-10, 10, 0.86), {.left = Hip, .right = Cheer, .mood = Laugh});
  });
  p.Sprinkle({Cloud, Sparkle}, 36, 90, 8);
}

void Ballooning(Pen p) {
  Mountains(p, 900);
  HotAirBalloon(p.At(500, 770, 0.97), [](Pen rim) { Santa(rim.At(-6, 120, 0.66), {.left = Hip, .right = Out}); });
  // The two parcels lie 182 to either side of x 500, and the test on x gives the left one look 0
  // and the right one look 3.
  for (double x : {318, 682}) Parcel(p.At(x, 925, 0.5), x < 500 ? 0 : 3);
  p.Sprinkle({Cloud}, 60, 90, 4);
  Starlight(p);
}

void OnTheIce(Pen p) {
  Forest(p, 560);
  Pond(p, 670);
  Santa(p.At(370, 880, 1.1, 6), {.left = Cheer, .right = Out, .legs = Legs::Skate, .mood = Asleep});
  Penguin(p.At(780, 860, 0.62, -5), {.left = Cheer, .right = Cheer, .legs = Legs::Skate, .hat = Hat::Muffs});
  Snowfall(p);
}

void BuildingASnowman(Pen p) {
  Hills(p, 620);

  Snowman(p.At(725, 905, 1.1), {.left = Hip, .mood = Laugh});
  Santa(p.At(285, 915, 1.05), {.right = Wave, .inRight = Placed(Snowball, 0, -44, 0.9), .tilt = 6});
  Snowfall(p);
}

void AtThePole(Pen p) {
  NorthernLights(p);
  Hills(p, 660);
  Signpost(p.At(770, 790, 1.02), "NORTH POLE");
  Santa(p.At(300, 930, 1.16), {.left = Hip, .right = Out, .mood = Wink});
  PolarBear(p.At(660, 945, 0.68), {.right = Wave, .legs = Legs::Sit});
  Starlight(p);
}

void FetchingThePost(Pen p) {
  Hills(p, 680);
  Cottage(p.At(190, 690, 0.62));
  PostBox(p.At(790, 900, 1.2));
  // The robin shares the post box's x of 790, and its height is a separate number, so it has to be
  // moved by hand whenever the box is moved or resized.
  Robin(p.At(790, 374, 0.55).Flipped());
  Santa(p.At(440, 915, 1.22), {.legs = Legs::Walk, .hugs = Envelope});
  Envelope(p.At(150, 850, 0.75, -14));
  Snowfall(p);
}

void OnTheMoon(Pen p) {
  Moon(p.At(470, 520, 2.85, -22));
  Santa(p.At(590, 652, 0.76),
        {.left = Hip, .right = Wave, .legs = Legs::Sit, .inRight = Placed(StarWand, 0, 0, 0.7, -22)});
  Starlight(p);
}

void Sledging(Pen p) {
  Hills(p, 500);
  // The list holds integers but x is a double, so x / 3 keeps its fraction. The trees stand at y
  // 640 and about 686.7, the right one lower, as the ground falls that way.
  for (double x : {720, 860}) FirTree(p.At(x, 400 + x / 3, 0.7), Fir::Snowy);
  Slope(p, 660, 930);
  // The sledge and both riders hang on this pen. The riders share the height -80 in its units, so
  // they stay seated when the ride is moved or turned.
  const Pen ride = p.At(440, 830, 1.35, 15);
  Sledge(ride);
  Elf(ride.At(-150, -80, 0.56), {.left = Cheer, .legs = Legs::Sit, .mood = Laugh, .tilt = -10});
  Santa(ride.At(30, -80, 0.8), {.left = Hip, .right = Cheer, .legs = Legs::Sit, .mood = Laugh});
  Snowfall(p);
}

void OnHoliday(Pen p) {
  p.Shape(StarShape(170, 170, 96, 12, 0.72), kOrange);
  p.Shape(Circle(170, 170, 56), kYellow);
  Sea(p, 560);
  p.Shape(Blob("-60,820 300,750 760,740 1060,800 500,1200"), kSand);
  Palm(p.At(740, 850, 1.4));
  for (double x : {640, 880}) RoundBauble(p.At(x, 420, 0.45), Stripes(kWhite, 36));
  Santa(p.At(360, 890, 1.15), {.left = Wave,
                               .right = Hold,
                               .legs = Legs::Sit,
                               .mood = Wink,
                               .cloth = Repeated([](Pen at) { Rosette(at, 5, Petal::Round); }, 84, 0.42)});
  Ball(Standing(p, 680, 925, 0.85));
  Star(p.At(850, 890, 0.42, 20), kOrange);
  p.Sprinkle({Cloud}, 50, 80, 3);
}

void RingingInTheSquare(Pen p) {
  // The houses stand 196 apart, from x 108 to 892, and the colours alternate from mint. The % and
  // * bind from left to right, so the second argument becomes 4, 3, 3, 3, 4: the outer two get one
  // more, and the test on i keeps the middle one at 3.
  for (int i = 0; i < 5; ++i) TownHouse(p.At(108 + 196 * i, 740), 3 + (i + 1) % 2 * (i != 2), i % 2 ? kPink : kMint);
  p.Shape(Rect(0, 740, 1000, 280), kSilver, Bricks(70));
  Santa(p.At(480, 945, 1.15), {.left = Hip, .right = Wave, .mood = Sing, .inRight = Placed(HandBell, 0, 0, 1, -150)});
  Sack(p.At(170, 950, 0.75));
  Snowfall(p);
}

void AtTheDoor(Pen p) {
  p.Shape(Rect(0, 0, 1000, 840), kBrick, Bricks(70));
  p.Shape(Rect(-20, 840, 1040, 200));
  Door(p.At(680, 860, 1.1));
  FirWreath(p.At(680, 370, 1.3));
  Santa(p.At(290, 925, 1.1), {.left = Hip, .right = Wave, .tilt = 5});
  Parcel(p.At(820, 925, 0.8), 4);
}

void Sailing(Pen p) {
  p.Shape(Rect(590, 110, 22, 620, 8), kBrown);
  p.Shape(Polygon("612,112 730,142 612,176"), kGreen);
  p.Shape(Blob("622,190! 810,380 890,620! 622,620!"), kWhite, Stripes(kRed, 54, -8));
  // Santa is drawn before the hull, which then covers him below the rim. The hull also hides the
  // foot of the mast, which ends at y 730, beneath the rim's lowest point of 716.
  Santa(p.At(370, 810, 1), {.left = Cheer, .right = Out, .mood = Laugh});

  p.Shape(Blob("110,670! 500,716 900,670! 780,860! 220,860!"), kTan, Ruled(46));
  // The rim follows the same three points as the top edge of the hull, so the two strings must be
  // changed together.
  p.Shape(Tube(Curve("110,670 500,716 900,670"), 34), kRed);
  FirWreath(p.At(500, 770, 0.62));
  // The sea comes after the hull and starts at y 820, while the hull reaches 860, so the boat sits
  // in the water.
  Sea(p, 820);
  p.Sprinkle({Cloud}, 56, 80, 3);
}

void DrivingTheTrain(Pen p) {
  Mountains(p, 620);
  p.Shape(Rect(-20, 880, 1040, 26), kGrey);
  // The sleepers begin at y 906, exactly where the rail ends (880 + 26). Eleven of them, 90 apart,
  // run from x 26 to 976.
  for (int i = 0; i < 11; ++i) p.Shape(Rect(26 + 90 * i, 906, 50, 26, 4), kBrown);
  // Santa goes in before the wagon so that its side covers his lower half. Wagon and engine both
  // stand at y 880, the top of the rail.
  Santa(p.At(260, 810, 0.92), {.right = Cheer, .mood = Laugh});
  Wagon(Standing(p, 265, 880, 2.1), Stars(kGold, 34));
  Engine(Standing(p, 700, 880, 2.3));
  Snowfall(p);
}

void RidingBareback(Pen p) {
  Hills(p, 680);
  FirTree(p.At(150, 720, 0.6), Fir::Snowy);
  Reindeer(p.At(510, 920, 1.33), Gait::Walk);
  // Santa is placed from the page and not from the reindeer, so his seat at y 590 must be adjusted
  // by hand if the reindeer moves or changes scale.
  Santa(p.At(380, 590, 0.84), {.left = Cheer, .right = Hold, .legs = Legs::Sit, .mood = Laugh, .tilt = -6});
  Snowfall(p);
}

void LoadingTheSleigh(Pen p) {
  Hills(p, 600);

  // The second parcel rests on the first. Look 2 is 120 high, and at scale 0.9 that makes 108, the
  // difference between -100 and -208. Another look or scale for the lower parcel needs a new
  // height here.
  Sleigh(p.At(610, 915, 1.05), [](Pen seat) {
    Parcel(seat.At(100, -100, 0.9, 6), 2);
    Parcel(seat.At(104, -208, 0.8, 2), 1);
    Sack(seat.At(-90, -70, 1.15));
  });
  Santa(p.At(225, 880, 0.98), {.legs = Legs::Walk, .hugs = Present, .tilt = 5});
  Starlight(p);
}

void Stamped(Pen p) {
  Sunburst(p, {440, 520}, 16);
  Santa(p.At(410, 1330, 1.9), {.right = Wave, .mood = Wink});
}

void MarchingBand(Pen p) {
  Hills(p, 680);
  Pennants(p, 70);
  Nutcracker(Standing(p, 150, 890, 2.2));
  Elf(p.At(800, 900, 0.8), {.legs = Legs::Walk, .mood = Sing, .hugs = Placed(JingleBell, 0, 0, 0.85)});
  Santa(p.At(460, 915, 1.1), {.legs = Legs::Walk, .mood = Laugh, .hugs = Placed(Drum, 0, 10, 1.05)});
  Music(p);
}

void AtTheStall(Pen p) {
  Forest(p, 600);
  Reindeer(p.At(730, 930, 1.12).Flipped(), Gait::Stand, {.mood = Laugh, .cloth = Checks(kGreen, 30, 45)});
  Santa(p.At(225, 935, 1.08), {.left = Hip, .right = Out, .inRight = Placed(StarBiscuit, 10, -50, 0.55), .tilt = 6});
  Snowfall(p);
}

void FatherChristmas(Pen p) {
  Hills(p, 780);
  Santa(p.At(460, 900, 1.12), {.right = Out, .cloth = Checks(kWine, 54, 45), .inRight = HandLantern});
}

void WashingDay(Pen p) {
  Hills(p, 680);
  const Path line = Curve("40,110 500,190 960,110");
  const Motif washing[] = {With(Stocking, Stripes(kWhite, 26)), With(Mitten, Dots(kWhite, 44)),
                           With(Jumper, Knit(kCream, kGreen, 34)), With(Mitten, Zigzags(kWhite, 22)),
                           With(Stocking, Stars(kGold, 50))};
  p.Line(line);
  // The pegs sit at 0.14, 0.32, 0.5, 0.68 and 0.86 along the same path that was drawn as the line,
  // so the washing follows its sag. Offsets push the pieces down from the line: 66 for the jumper
  // in the middle, 82 for the others. The count of 5 must match the array.
  for (int i = 0; i < 5; ++i) washing[i](p.At(line.Along(0.14 + 0.18 * i).at + Point{0, i == 2 ? 66.0 : 82.0}, 0.88));
  Santa(p.At(310, 925, 0.94), {.left = Hip, .right = Wave, .hat = Hat::Bobble});
  MrsClaus(p.At(730, 920, 0.98), {.left = Out, .right = Hip, .mood = Laugh});
  Snowfall(p);
}

void CarolSingers(Pen p) {
  Hills(p, 660);
  LampPost(p.At(850, 800, 1.08));
  Santa(p.At(470, 830, 1.14), {.mood = Sing, .hugs = Book});
  Elf(p.At(200, 925, 0.8), {.mood = Sing, .hugs = Book, .tilt = -8});
  Deer(p.At(710, 930, 0.74), {.mood = Sing, .hugs = Book, .tilt = 8});
  Music(p);
}

void Juggling(Pen p) {
  Sunburst(p, {500, 620}, 13);
  Hills(p, 800);
  Santa(p.At(500, 930, 1.02), {.left = Wave, .right = Wave, .legs = Legs::Leap, .mood = Laugh});
  const Motif toys[] = {Ball,
                        With(ToyBlock, 'A'),
                        Pudding,
                        With(FacetedStar, 5),
                        Present,
                        SpinningTop,
                        With(RoundBauble, Zigzags(kGold, 26))};
  // The angles run from 186 to 354 in steps of 28 and the turns from -36 to 36 in steps of 12.
  // Both are balanced around the fourth toy, i = 3, which gets 270 and no turn. Adding a toy means
  // reworking both ranges as well as the count.
  for (int i = 0; i < 7; ++i) toys[i](p.At(Point{500, 490} + Polar(365, 186 + 28 * i), 0.76, 12 * i - 36));
}

void PeepingIn(Pen p) {
  Santa(p.At(470, 1040, 1.36), {.left = Hip, .right = Wave, .tilt = -7});
  Snowfall(p);
}

void SpecialDelivery(Pen p) {
  Hills(p, 720);
  // The stack grows upwards in steps of 108, with x swinging between 720 and 734, the turn between
  // -3 and 4, and the scale shrinking from 0.96 to 0.84. For i = 1 this gives (734, 422), scale
  // 0.92, turn 4 and look 3.
  for (int i = 0; i < 4; ++i)
    Parcel(p.At(720 + i % 2 * 14, 530 - 108 * i, 0.96 - 0.04 * i, i % 2 ? 4 : -3), std::array{2, 3, 0, 3}[i]);
  Santa(p.At(405, 915, 1.22), {.left = Out, .right = Out, .legs = Legs::Walk, .mood = Sing, .tilt = -8});
  Puppy(p.At(790, 925, 0.55), {.left = Cheer, .right = Cheer, .mood = Laugh});
  Snowfall(p);
}

void BringingTheTree(Pen p) {
  Mountains(p, 640);
  Sledge(p.At(270, 900, 0.98));
  FirTree(p.At(265, 818, 1.15), Fir::Snowy);
  // The rein links the sledge to Santa through fixed page points, so it must follow when either of
  // them is moved. It is drawn before Santa, who covers its end where they meet.
  Rein(p, {470, 830}, {530, 720});
  Santa(p.At(690, 915, 1.05), {.legs = Legs::Walk, .cloth = Dots(kWhite, 52)});
  Snowfall(p);
}

}  // namespace

// The order of this list is the order of the pages, and SantaPages puts the whole run ahead of its
// other two lists.
Pages SantaOutAndAbout() {
  return {
      Round(Rim::Petals, Portrait),
      Scene(Border::Candy, WavingByTheTree),
      Scene(Border::Starry, OverTheRooftops),
      Scene(Border::Plain, DownTheChimney),
      Scene(Border::Beads, ByLanternLight),
      Set(SnowGlobe, UnderGlass),
      Set(InHeart, UnderTheMistletoe),
      Scene(Border::Bunting, Skiing),
      Scene(Border::Plain, Flying),
      Scene(Border::Scallops, Ballooning),
      Scene(Border::Holly, OnTheIce),
      Scene(Border::Blocks, BuildingASnowman),
      Scene(Border::Plain, AtThePole),
      Scene(Border::Candy, FetchingThePost),
      Round(Rim::Stars, OnTheMoon),
      Scene(Border::Beads, Sledging),
      Scene(Border::Bunting, OnHoliday),
      Scene(Border::Plain, RingingInTheSquare),
      Scene(Border::Scallops, AtTheDoor),
      Scene(Border::Blocks, Sailing),
      Scene(Border::Holly, DrivingTheTrain),
      Scene(Border::Candy, RidingBareback),
      Scene(Border::Beads, LoadingTheSleigh),
      Postage("25", Stamped),
      Scene(Border::Bunting, MarchingBand),
      Scene(Border::Plain, AtTheStall),
      Glass({500, 400}, FatherChristmas),
      Scene(Border::Scallops, WashingDay),
      Scene(Border::Starry, CarolSingers),
      Scene(Border::Plain, Juggling),
      Set(AtWindow, PeepingIn),
      Scene(Border::Candy, SpecialDelivery),
      Scene(Border::Blocks, BringingTheTree),
  };
}

}  // namespace tinsel::art
