/*
 * Paints Christmas present and toy scenes, one function to a page, and gathers them into a list of
 * pages. The scenes share the 1000-unit page and rely on later shapes covering earlier ones, so
 * contents are painted before the box, sack or belt that hides part of them. Parcels are placed by
 * the middle of their base and given a width and a height, which is how the stacks are worked out.
 * PresentPages at the end pairs the scenes with their borders.
 */
#include "artwork/pages/objects/workbox.h"

namespace tinsel::art {
namespace {

void PileOfPresents(Pen pen) {
  Room(pen, 820);
  // Each parcel's base is the one below it less that one's height: 890 - 220 = 670, then 670 - 180
  // = 490. Changing a height means moving everything above it. The small parcels at 930 come last
  // because they stand in front.
  FlatParcel(pen.At(500, 890), 400, 220, 2);
  FlatParcel(pen.At(490, 670), 320, 180, 1);
  Parcel(pen.At(505, 490), 240, 230, 0);
  Parcel(pen.At(180, 880), 170, 330, 3);
  HatBox(pen.At(815, 880), 200, 290, 8);
  Parcel(pen.At(300, 930), 160, 100, 5);
  Parcel(pen.At(700, 930), 150, 110, 4);
  FairyLights(pen, 50);
  Starlight(pen);
}

void TheBigPresent(Pen pen) {
  Sunburst(pen, {500, 560}, 16);
  pen.Shape(Rect(0, 840, 1000, 200), kSand);
  pen.Shape(Rect(190, 460, 620, 440, 8), kRed, Repeated(With(Rosette, 6, Petal::Round), 122, 0.44));
  Braid(pen, Polyline("500,900 500,460"), 110, Trim::Hearts);
  // The lid is 100 wide about y 425, so it reaches down to 475 and covers both the box's top edge
  // at 460 and the end of the upright ribbon. It juts out 30 beyond the box on either side.
  Braid(pen, Polyline("160,425 840,425"), 100, Trim::Arches, kGreen, kMint);
  GrandBow(pen.At(500, 310, 3.1));
}

void TeddyInABox(Pen pen) {
  Room(pen, 800);
  // The teddy comes before the box, whose front then hides its legs.
  Teddy(pen.At(500, 860, 1.3), {.left = Arm::Cheer, .right = Arm::Cheer, .mood = Mood::Laugh, .hat = Hat::Santa});
  OpenBox(pen.At(500, 910), 480, 260, 2);
  Ball(Standing(pen, 150, 925, 0.8));
  ToyBlock(Standing(pen, 850, 920, 0.85), 'T');
  Confetti(pen);
}

void ToyShelves(Pen pen) {
  // NestingDoll goes through With because it has an optional second argument, and a bare function
  // name does not carry a default along.
  const Motifs rows[] = {
      {ToyCar, With(NestingDoll), Drum}, {Robot, RockingHorse, JackInTheBox}, {Engine, SpinningTop, Sailboat}};
  for (int i = 0; i < 3; ++i) {
    const double board = 320 + 292 * i;
    LineUp(pen, 70, 930, board, 1.28, rows[i]);
    // Half the braid's width of 34 is added to the board line, so the top of the shelf is level
    // with the toys' feet.
    Braid(pen, Segment({0, board + 17}, {1000, board + 17}), 34, Trim::Teeth, kTan, kCream);
  }
  pen.Sprinkle({With(Star, kGold)}, 24, 34, 12);
}

void NurseryHorse(Pen pen) {
  Room(pen, 770);

  Pennants(pen, 50);
  RockingHorse(Standing(pen, 500, 905, 3.7));
  Starlight(pen);
}

void PresentExpress(Pen pen) {
  Hills(pen, 600);

  // The track is 40 wide about 885, so its top lies at 865, where the wagon and engine stand.
  Braid(pen, Polyline("0,885 1000,885"), 40, Trim::Ladder, kGrey, kBrown);
  // The load is painted before the wagon so that the wagon's side covers its base. The second
  // parcel rests at 700 - 140 = 560.
  FlatParcel(pen.At(250, 700), 240, 140, 1);
  Parcel(pen.At(250, 560), 170, 140, 2);
  Wagon(Standing(pen, 250, 865, 2.1), Hearts(kCream, 30));
  Engine(Standing(pen, 665, 865, 2.7));
  // The puffs of smoke grow from 0.7 to 1.5 as they rise and drift back over the train.
  Cloud(pen.At(790, 420, 0.7));
  Cloud(pen.At(670, 300, 1.1));
  Cloud(pen.At(430, 180, 1.5));
  Snowfall(pen);
}

void StockingsOnTheMantel(Pen pen) {
  pen.Shape(Rect(0, 360, 1000, 660), kBrick, Bricks(74));
  LineUp(pen, 70, 930, 330, 1.25, {Candle, With(LittleGift, 0), Nutcracker, With(LittleGift, 3), Candle});
  // The mantel is 60 deep about 360, so its top is at 330, level with the row of ornaments.
  Braid(pen, Polyline("0,360 1000,360"), 60, Trim::Arches, kTan, kCream);
  const Ornament knits[] = {Knit(kCream, kGreen, 19), Stars(kGold, 26), Zigzags(kCream, 13)};
  for (int i = 0; i < 3; ++i) {
    const Pen sock = Hanging(pen, {225.0 + 280 * i, 680}, 2.35, 390);
    // The cane is drawn with the stocking's own pen, so it moves with it, and before the stocking,
    // which hides its lower part.
    CandyCane(sock.At(36, -84, 0.34, 14).Flipped());
    Stocking(sock, knits[i]);
  }
  Starlight(pen);
}

void NutcrackerOnStage(Pen pen) {
  pen.Shape(Rect(0, 820, 1000, 200), kSand, Checks(kTan, 70, 45));
  for (Pen side : pen.At(500, 0).BothSides()) {
    for (int fold = 0; fold < 4; ++fold) {
      // Each fold starts further from the middle than the one before, at 170, 240, 310 and 380
      // along the top, so a strip of each earlier fold stays in view. The outer edge at 700 is
      // well off the page.
      side.Shape(Blob({{170.0 + 70 * fold, 0},
                       {250.0 + 50 * fold, 330},
                       {390.0 + 12 * fold, 520},
                       {340.0 + 28 * fold, 840},
                       {700, 850},
                       {700, 0}}),
                 kRed);
    }
    side.Shape(Tube(Polyline("380,520 500,500"), 36), kGold);
  }
  // The valance follows the curtains to hide their tops.
  pen.Shape(Fluffy(Rect(-10, -100, 1020, 190), 126, 0.3), kWine);
  Nutcracker(Standing(pen, 500, 905, 3.95));
  Drum(Standing(pen, 250, 915, 1.25));
  Mouse(pen.At(745, 915, 0.5), {.left = Arm::Wave, .hat = Hat::Crown});
  Music(pen);
}

void BulgingSack(Pen pen) {
  Hills(pen, 700);
  Sack(pen.At(500, 890, 1.95), Stars(kGold, 52));
  Robot(Standing(pen, 160, 920, 1.35));
  Sailboat(Standing(pen, 830, 920, 1.15));
  Snowfall(pen);
}

void LoadedSledge(Pen pen) {
  Forest(pen, 680);
  Sledge(pen.At(490, 910, 1.9));
  // The two lower parcels differ in width but are both 200 high, which gives the long one a level
  // base at 558. That one is 140 high, so the top parcel and the robin stand at 418.
  FlatParcel(pen.At(310, 758), 260, 200, 4);
  FlatParcel(pen.At(570, 758), 250, 200, 0);
  FlatParcel(pen.At(440, 558), 380, 140, 3);
  Parcel(pen.At(350, 418), 170, 170, 2);
  Robin(pen.At(560, 418, 0.55).Flipped(), {.hat = Hat::Santa});
  Snowfall(pen);
}

void WheelOfGifts(Pen pen) {
  const Pen centre = pen.At(500, 500);
  Corners(pen, With(Bow, kRed));
  BraidRing(centre, 444, 486, Trim::Rope);
  // Twelve places divide evenly by the three gifts, so the pattern can close without a break.
  RingOf(centre, 12, 345, 0.98, {With(LittleGift, 0), With(LittleGift, 1), With(LittleGift, 4)});
  BraidRing(centre, 205, 257, Trim::Stars);
  PetalRing(centre, 16, 130, 203, Petal::Flame);
  Bow(centre.At(0, -12, 1.1));
}

void AllWrappedUp(Pen pen) {
  // These are left, top, right and bottom edges on a grid of 10 by 10. Together they cover the
  // grid with no overlap, so moving one edge means moving its neighbours' too.
  const Box parcels[] = {{0, 0, 4, 3},      {4, 0, 7, 4},      {7, 0, 10, 2.4},     {0, 3, 4, 6.4},    {4, 4, 7, 6.4},
                         {7, 2.4, 10, 6.4}, {0, 6.4, 2.8, 10}, {2.8, 6.4, 7.4, 10}, {7.4, 6.4, 10, 10}};
  int paper = 0;
  for (const auto& [left, top, right, bottom] : parcels) {
    // One grid unit is 97. Adding 22 to the near edges but only 8 to the far ones leaves a gap of
    // 14: the first parcel ends at x 396 and the next starts at 410. The outer margin is 22 on all
    // four sides, as 10 * 97 + 8 = 978.
    ParcelFromAbove(pen, {22 + left * 97, 22 + top * 97, 8 + right * 97, 8 + bottom * 97}, paper++);
  }
}

void RobotsPresent(Pen pen) {
  Room(pen, 780);
  Robot(Standing(pen, 500, 905, 4.2));
  Parcel(pen.At(175, 920), 170, 130, 6);
  Parcel(pen.At(825, 920), 170, 130, 10);
  for (Pen side : pen.At(500, 0).BothSides()) Rocket(side.At(315, 230, 1.35, 18));
  Starlight(pen);
}

void Surprise(Pen pen) {
  Sunburst(pen, {520, 340}, 12);
  pen.Shape(Rect(0, 800, 1000, 220), kCream, Checks(kRed, 72));
  JackInTheBox(Standing(pen, 500, 900, 4.3));
  SpinningTop(Standing(pen, 170, 915, 1.1));
  Ball(Standing(pen, 830, 920, 0.95));
}

void FamilyOfDolls(Pen pen) {
  // The table is placed below the page and is wider than it, so it runs off at both sides.
  Table(pen.At(500, 1060), 1100, Zigzags(kCream, 30));
  NestingDoll(Standing(pen, 280, 870, 3.7));
  NestingDoll(Standing(pen, 632, 870, 2.3), Badge(Snowflake));
  NestingDoll(Standing(pen, 850, 870, 1.4), Badge(With(Heart, kRed), 0.7));
  FirRope(pen, Curve("420,40 700,120 1000,90"), 100);
  // The baubles follow the fir rope so that they hang in front of it.
  RoundBauble(Hanging(pen, {640, 290}, 0.8, 150));
  DropBauble(Hanging(pen, {830, 370}, 1.1, 150));
  Snowfall(pen);
}

void PuppyForChristmas(Pen pen) {
  // The scene is drawn with the medallion's own pen, still in coordinates that centre on 500.
  Medallion(pen, Rim::Peppermint, [](Pen in) {
    in.Shape(Rect(0, 730, 1000, 300), kSand);
    Puppy(in.At(500, 690, 1.05), {.legs = Legs::Sit, .hat = Hat::Santa, .hugs = Present});
    Parcel(in.At(270, 750), 110, 130, 1);
    Parcel(in.At(730, 750), 110, 130, 0);
    Sweethearts(in);
  });
}

void ParachutePost(Pen pen) {
  const auto drop = [](Pen at, int paper) {
    // The cords start at the points where the canopy's scallops meet, 34 and 100 either side, and
    // draw in to 0.3 of that width above the gift. They come first so that canopy and gift cover
    // their ends.
    for (double x : {-100, -34, 34, 100}) at.Detail(Segment({x, 0}, {x * 0.3, 110}));
    at.Shape(Twin("0,-96 72,-68 100,0! 67,-12 34,0! 0,-12"), kRed, [&](Pen inside, Box box) {
      // Odd numbers cover the canopy in the gift's own paper; even ones get cream panels instead.
      // Of the four drops, 3 and 5 are papered while 0 and 2 have panels.
      if (paper % 2) return WrappingPaper(paper, 22)(inside, box);
      inside.Shape(Oval(0, 0, 68, 97) + Oval(0, 0, 34, 97), kCream);
    });
    LittleGift(at.At(0, 116, 0.62), paper);
  };
  Rooftops(pen);
  drop(pen.At(500, 290, 1.9, -5), 0);
  drop(pen.At(190, 210, 1.15, 9), 3);
  drop(pen.At(810, 420, 1.15, -10), 5);
  drop(pen.At(200, 540, 0.9, -6), 2);
  Moon(pen.At(820, 160, 0.8));
  Starlight(pen);
}

void ElfsTower(Pen pen) {
  Room(pen, 800);
  Window(pen.At(740, 230, 0.8));
  // Each base is the previous one less its parcel's height: 910, 740, 600, 450 and 340.
  FlatParcel(pen.At(300, 910), 380, 170, 7);
  FlatParcel(pen.At(320, 740), 300, 140, 8);
  FlatParcel(pen.At(280, 600), 270, 150, 5);
  FlatParcel(pen.At(310, 450), 220, 110, 6);
  Parcel(pen.At(290, 340), 170, 150, 0);
  Elf(pen.At(700, 920, 0.85), {.left = Arm::Out, .right = Arm::Hip, .mood = Mood::Wink});
  Starlight(pen);
}

void StuffedStocking(Pen pen) {
  const Pen sock = pen.At(500, 610, 3.45);
  // The cane comes before the stocking so that it seems to stick out of it. The teddy comes after
  // and sits in front.
  CandyCane(sock.At(-22, -92, 0.42, -16));
  Stocking(sock, Banded({Trim::Hearts, Trim::Teeth, Trim::Firs, Trim::Diamonds, Trim::Stars, Trim::Beads}, 0.02));
  Teddy(pen.At(570, 345, 0.6), {.right = Arm::Wave, .legs = Legs::Sit});
  pen.Sprinkle({Drum, Engine, SpinningTop, Trumpet, Ball, Aeroplane, Lollipop}, 70, 115, 7);
  Starlight(pen);
}

void BuildingBlocks(Pen pen) {
  Room(pen, 840);
  const std::string rows[] = {"TOYS", "FUN"};
  for (int row = 0; row < 2; ++row) {
    for (size_t i = 0; i < rows[row].size(); ++i) {
      // Blocks are 207.2 apart, and the upper row, one letter shorter, starts half of that further
      // in, so both rows centre on 500. Two rows of 207 put the top at 905 - 414 = 491, where the
      // ball and spinning top stand.
      ToyBlock(Standing(pen, 189.2 + 103.6 * row + 207.2 * i, 905 - 207 * row, 1.4), rows[row][i]);
    }
  }
  Teddy(pen.At(500, 462, 0.78), {.left = Arm::Wave, .legs = Legs::Sit, .cloth = Stripes(kCream, 26)});
  Ball(Standing(pen, 255, 491, 0.7));
  SpinningTop(Standing(pen, 750, 491, 0.85));
  Starlight(pen);
}

void WrappingMachine(Pen pen) {
  // Draws a belt whose top edge is at y, with nine wheels along its middle. It is called after the
  // things that ride on it, so it covers the line of their bases.
  const auto belt = [&](double y) {
    pen.Shape(Rect(-40, y, 1080, 78), kGrey);
    for (double x = 100; x < 950; x += 100) Wheel(pen.At(x, y + 39, 0.35));
  };
  FairyLights(pen, 40);
  LineUp(pen, 70, 930, 420, 1.1, {Drum, RockingHorse, Robot, ToyCar});
  belt(420);
  // The chute starts at 498, the lower edge of the first belt, and runs 8 into the machine, which
  // is painted over it. The machine ends at 840, on the second belt.
  pen.Shape(Rect(60, 498, 60, 60), kSilver);
  pen.Shape(Rect(20, 550, 290, 290, 24), kRed);
  pen.Shape(Fluffy(Circle(185, 660, 66), 36, 0.4), kGold, Badge(Wheel, 0.7));
  for (double x : {115, 185, 255}) pen.Shape(Circle(x, 785, 22), kGreen);
  Parcel(pen.At(430, 840), 150, 190, 1);
  HatBox(pen.At(630, 840), 170, 150, 0);
  Parcel(pen.At(830, 840), 150, 130, 3);
  belt(840);
  Starlight(pen);
}

void LabelsOnALine(Pen pen) {
  const Motif pictures[] = {LittleTree,     With(FancyBell),  With(LittleGift, 0),
                            With(Stocking), With(Crystal, 1), Pudding};
  for (int row = 0; row < 2; ++row) {
    Motifs tags;
    // Each tag wraps one picture as its own argument. The index 3 * row + i takes the first three
    // for the upper line and the rest for the lower.
    for (int i = 0; i < 3; ++i) tags.push_back(With(GiftTag, pictures[3 * row + i]));
    PegUp(pen, Curve("0,0 500,34 1000,0").At(0, 85 + 435 * row), 2, tags);
  }
  Sweethearts(pen);
}

void AirMail(Pen pen) {
  CloudBank(pen, 800);
  for (const auto& [x, y] : {Point{270, 700}, {500, 790}, {730, 680}}) {
    // Cords start closer together than the gifts hang, at 0.6 of their distance from the middle: x
    // 270 starts at 362. The aeroplane is painted afterwards, over their upper ends.
    pen.Line(Segment({500 + (x - 500) * 0.6, 330}, {x, y - 70}));
    // The paper is derived from x, giving 4, 3 and 2 for 270, 500 and 730. The cast is needed
    // because % does not work on floating-point values.
    LittleGift(pen.At(x, y, 1.2), static_cast<int>(x) % 7);
  }
  Aeroplane(pen.At(500, 310, 3.5, -6));
  Cloud(pen.At(150, 520, 0.8));
  Starlight(pen);
}

void CatAndRibbon(Pen pen) {
  Room(pen, 720);
  Parcel(pen.At(720, 800), 330, 330, 9);
  Cat(pen.At(310, 810, 1.1), {.right = Arm::Wave, .legs = Legs::Sit, .cloth = Zigzags(kCream, 24)});
  pen.Shape(Band(Curve("800,880 690,850 590,900 470,915 330,905"), 30), kRed, Stripes(kCream, 30, 70));
  // The roll covers the loose end of the ribbon. Its rings are centred in page coordinates, so the
  // point has to match the circle's.
  pen.Shape(Circle(810, 850, 66), kRed, Rings(kCream, {810, 850}, 20));
  // The mouse sits on the parcel, whose top is at 800 - 330 = 470.
  Mouse(pen.At(860, 472, 0.36), {.left = Arm::Wave, .hat = Hat::Santa});
  FairyLights(pen, 50);
  Sweethearts(pen);
}

void ToyBand(Pen pen) {
  pen.Shape(Rect(0, 840, 1000, 200), kSand, Stripes(kTan, 60, 90));
  for (Pen side : pen.At(500, 0).BothSides()) Trumpet(side.At(215, 240, 1.95, -24));
  Bow(pen.At(500, 320, 0.9));
  Drum(Standing(pen, 500, 915, 2.9));
  for (double x : {165, 835}) Nutcracker(Standing(pen, x, 905, 2.3));
  Music(pen);
}

void ToyShop(Pen pen) {
  pen.Shape(Rect(0, 0, 1000, 1000), kBrick, Bricks(56));
  pen.Shape(Rect(110, 290, 780, 560), kGreen);
  pen.Shape(Rect(134, 290, 732, 540), kYellow);
  LineUp(pen, 140, 860, 590, 0.92, {Sailboat, Robot, Drum, With(NestingDoll)});
  pen.Shape(Rect(134, 590, 732, 18), kTan);
  LineUp(pen, 140, 860, 830, 1.08, {Engine, With(LittleGift, 2), RockingHorse});
  pen.Shape(Rect(85, 830, 830, 40, 10), kCream);
  for (int i = 0; i < 9; ++i) {
    // Nine stripes of 94 cover x 77 to 923, which centres the awning on 500.
    const double x = 77 + 94 * i;
    // The arch is turned upside down to hang as a scallop. Its straight edge lands at 312, just
    // behind the sloping panel that ends at 315.
    pen.Shape(ArchShape(0, -47, 94, 70).Stretched(1, -1).At(x, 335), i % 2 ? kWhite : kRed);
    // The upper corners are drawn in to 0.9 of their distance from the middle, so the stripes seem
    // to slope back. The middle one, from 453 to 547 below, runs from 457.7 to 542.3 above.
    pen.Shape(Polygon({{x, 315}, {x + 94, 315}, {500 + (x - 406) * 0.9, 225}, {500 + (x - 500) * 0.9, 225}}),
              i % 2 ? kWhite : kRed);
  }
  pen.Shape(Rect(190, 75, 620, 135, 30), kCream);
  Lettering(pen.At(500, 143), "TOY SHOP", 550, 85);
}

}  // namespace

// A new scene has to be added to this list to become a page. The three without a border fill or
// frame the page themselves: a wheel with corners, a sheet of parcels and a medallion.
Pages PresentPages() {
  using enum Border;
  return {Scene(Candy, PileOfPresents),
          Scene(Beads, TheBigPresent),
          Scene(Scallops, TeddyInABox),
          Scene(Plain, ToyShelves),
          Scene(Blocks, NurseryHorse),
          Scene(Starry, PresentExpress),
          Scene(Plain, StockingsOnTheMantel),
          Scene(Plain, NutcrackerOnStage),
          Scene(Beads, BulgingSack),
          Scene(Candy, LoadedSledge),
          WheelOfGifts,
          AllWrappedUp,
          Scene(Bunting, RobotsPresent),
          Scene(Beads, Surprise),
          Scene(Plain, FamilyOfDolls),
          PuppyForChristmas,
          Scene(Plain, ParachutePost),
          Scene(Candy, ElfsTower),
          Scene(Scallops, StuffedStocking),
          Scene(Starry, BuildingBlocks),
          Scene(Plain, WrappingMachine),
          Scene(Candy, LabelsOnALine),
          Scene(Postage, AirMail),
          Scene(Plain, CatAndRibbon),
          Scene(Bunting, ToyBand),
          Scene(Plain, ToyShop)};
}

}  // namespace tinsel::art
