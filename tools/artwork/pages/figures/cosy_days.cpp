/*
 * Paints a set of cosy festive pictures, each by one function that draws through a Pen, and
 * returns them as a list with their frames chosen. Later shapes cover earlier ones, so the
 * functions work from the back wall forwards and hide lower bodies, cord ends and joins behind
 * whatever comes next; changing the order of lines changes the picture. Positions are on a page
 * 1000 units square, and At yields a shifted, scaled and turned pen, so everything drawn through
 * one such pen moves together. The drawing functions are local, so a picture reaches the caller
 * only through the list at the end.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

void TeddyUnderTheTree(Pen p) {
  Room(p, 740);
  GrandTree(p.At(345, 860, 1.6));
  Parcel(p.At(170, 935, 0.75), 2);
  Teddy(p.At(745, 925, 1.05), {.legs = Legs::Sit, .hat = Hat::Santa});
  Starlight(p);
}

void MagicTrick(Pen p) {
  Room(p, 800);
  // The rabbit goes first, with its origin at 800, well below the hat's mouth at 610, so the hat
  // drawn next covers its lower half and it seems to pop out.
  Rabbit(p.At(500, 800, 1.16),
         {.left = Cheer, .right = Cheer, .mood = Laugh, .inRight = Placed(StarWand, 0, 0, 0.9, 10)});
  const Pen hat = p.At(500, 610);
  // The outline starts and ends at x = 0, the middle of the hat, and gives one side only. The red
  // band below repeats the same top edge, and the brim, from -260 to 260, comes last to cover both
  // top edges.
  hat.Shape(Twin("0,0 170,0! 186,290! 0,312"), kNavy, Stars(kGold, 96));
  hat.Shape(Twin("0,0 170,0! 175,86! 0,104"), kRed);
  hat.Shape(Tube(Curve("-260,-10 0,20 260,-10"), 46), kNavy);
  Holly(hat.At(110, 80, 0.8));
  p.Sprinkle({With(Star, kGold), CandyCane, Sparkle, Peppermint}, 30, 62, 14);
}

void CatByTheFire(Pen p) {
  Room(p, 720, Ruled(100, 90));
  Fireplace(p.At(500, 770, 1.2));
  // The pair hangs at x = 290 and 730, and the index also picks the pattern: zigzags for the
  // first, stars for the second.
  for (int i = 0; i < 2; ++i) Stocking(p.At(290 + 440 * i, 380, 0.95), i ? Stars(kGold, 50) : Zigzags(kWhite, 22));
  Spray(p.At(500, 230, 1));
  // The mantel is 420 units above the fireplace's origin before scaling: 770 - 420 * 1.2 = 266.
  // Moving or resizing the fireplace means working this out again.
  for (double x : {240, 760}) Candle(Standing(p, x, 266, 0.85));
  Rug(p.At(500, 865, 1.1));
  Cat(p.At(730, 915, 0.72), {.legs = Legs::Sit, .mood = Asleep, .tilt = 8});
}

void ElvesWrapping(Pen p) {
  Room(p, 770);
  FairyLights(p, 66);
  // Each parcel rests on the one below. The steps up are 204 = 120 * 1.7 and 169 = 130 * 1.3, so a
  // new scale for one parcel shifts all those above it.
  Parcel(p.At(500, 900, 1.7), 2);
  Parcel(p.At(500, 696, 1.3), 3);
  Parcel(p.At(500, 527, 0.95), 4);
  // The two pens mirror each other about x = 500, which puts the elves at 190 and 810 with their
  // raised arms matching.
  for (Pen side : p.At(500, 0).BothSides()) Elf(side.At(310, 920, 0.82), {.left = Cheer, .right = Hip, .mood = Laugh});
  Starlight(p);
}

void MouseInAMug(Pen p) {
  Room(p, 800, Dots(kPink, 140));
  p.Shape(Oval(480, 860, 340, 56), kCream, Patch(Oval(480, 852, 230, 30), kRed));
  // The handle is one path made of two circles on the same centre. It is drawn before the mug,
  // whose right edge at the rim is 470 + 250 = 720, so about half of the ring disappears behind
  // it.
  p.Shape(Circle(730, 680, 120) + Circle(730, 680, 70), kRed);
  Mouse(p.At(470, 790, 1.15), {.left = Wave, .right = Wave, .mood = Laugh});
  p.Shape(Twin("0,540 250,520! 226,740 140,856! 0,866").At(470, 0), kRed,
          Banded({Trim::Beads, Trim::Firs, Trim::Teeth}));
}

void SeeSaw(Pen p) {
  Room(p, 760);
  Pennants(p, 70);
  Ball(p.At(516, 868, 0.68));
  // Both riders are placed through this tilted pen at y = 0, the plank's top edge, so they lean
  // with it. The ball stays on the page's own pen and does not tilt.
  const Pen plank = p.At(500, 770, 1, -11);
  plank.Shape(Rect(-420, 0, 840, 40, 20), kWhite, Stripes(kRed, 36, 50));
  PolarBear(plank.At(-240, 0, 1), {.right = Cheer, .legs = Legs::Sit, .hat = Hat::Santa, .cloth = Zigzags(kCream, 26)});
  Mouse(plank.At(250, 0, 0.76), {.left = Cheer, .right = Cheer, .legs = Legs::Sit, .mood = Laugh, .hat = Hat::Elf});
  Starlight(p);
}

void WaitingUp(Pen p) {
  Room(p, 770, Stars(kYellow, 150));
  Window(p.At(700, 250, 1.1));
  // Bed calls the function back with a pen of its own, so the girl's position is relative to the
  // pillow, not the page. A whole figure has its origin far below its head, hence the 330
  // downwards.
  Bed(p.At(500, 900, 1.18), [](Pen pillow) {
    Girl(pillow.At(110, 330, 0.92, -16), {.left = Hip, .right = Hip, .mood = Asleep, .hat = Hat::None});
  });
  Teddy(p.At(730, 600, 0.55), {.legs = Legs::Sit, .hat = Hat::Santa});
}

void GingerbreadOnAPlate(Pen p) {
  Gingerbread(p.At(500, 790, 1.08), {.left = Wave, .legs = Legs::Leap, .mood = Laugh});
  p.Sprinkle({StarBiscuit, Peppermint, TreeBiscuit}, 36, 70, 7);
}

void PuppyAndLights(Pen p) {
  Room(p, 760);
  FairyLights(p, 70);
  Puppy(p.At(480, 920, 1.42),
        {.left = Out, .right = Out, .legs = Legs::Sit, .mood = Laugh, .hat = Hat::Elf, .tilt = -8});
  const Path flex = Curve("210,680 330,742 480,756 630,742 750,680");
  p.Line(flex);
  // Seven bulbs are spread along the cord, each turned to the cord's heading at its hook. The
  // second At works in that turned and scaled space, so 96 becomes about 42 page units away from
  // the cord, at right angles to it.
  for (Station hook : flex.Stations(7)) Bulb(p.At(hook.at, 0.44, hook.heading).At(0, 96));
  Starlight(p);
}

void LittleBakers(Pen p) {
  Room(p, 800, Bricks(90));
  Girl(p.At(250, 850, 1.1),
       {.left = Hip, .right = Cheer, .mood = Laugh, .hat = Hat::Chef, .inRight = Placed(StarBiscuit, 10, -60, 0.55)});
  Boy(p.At(740, 850, 1.1), {.hat = Hat::Chef, .hugs = Placed(Cupcake, 0, -20, 0.85)});
  // Drawn after the children so that it hides their legs. A table's top is 200 units above its
  // origin at scale 1, so the cake stands at 935 - 200 = 735.
  Table(p.At(500, 935), 820, Dots(kRed, 56));
  TieredCake(Standing(p, 505, 735, 1.5));
}

void StoryTime(Pen p) {
  Room(p, 750);
  Shelf(p.At(780, 270), 250);
  CandleLantern(Standing(p, 730, 270, 0.8));
  Sailboat(Standing(p, 845, 270, 0.55));
  Armchair(p.At(360, 860, 1.25));
  // The bear's origin is 160 above the chair's, which sets it on the seat; the two need to move
  // together.
  PolarBear(p.At(360, 700, 1.05), {.legs = Legs::Sit, .cloth = Stripes(kCream, 24), .hugs = Book});
  Rabbit(p.At(780, 925, 0.8), {.left = Pray, .right = Pray, .legs = Legs::Sit, .tilt = -10});
  Starlight(p);
}

void CatAtTheWindow(Pen p) {
  Hung(p, 330, 290, 0.6, With(OnionBauble, Stripes(kGold, 30)));
  Poinsettia(p.At(290, 610, 1));
  Tub(p.At(290, 780, 1.3), Dots(kWhite, 30));
  Cat(p.At(560, 780, 1.2), {.left = Wave, .legs = Legs::Sit, .hat = Hat::Santa});
  Starlight(p);
}

void JumperDay(Pen p) {
  Room(p, 790);
  Pennants(p, 70);
  Deer(p.At(500, 900, 1.02), {.left = Wave, .right = Wave, .mood = Laugh, .cloth = Knit(kCream, kGreen, 32)});
  Cat(p.At(215, 925, 0.76), {.cloth = Checks(kGreen, 40, 45)});
  Teddy(p.At(790, 925, 0.8), {.mood = Wink, .cloth = Hearts(kWhite, 54)});
  Starlight(p);
}

void ElfAtTheEasel(Pen p) {
  Room(p, 780);
  // The legs spread from 30 to 190 units either side of x = 690, the middle of the canvas, which
  // runs from 470 to 910.
  for (Pen side : p.At(690, 0).BothSides()) side.Shape(Band(Segment({30, 130}, {190, 920}), 30), kBrown);
  // The picture on the canvas is drawn in page coordinates, not from the canvas's corner. Its
  // snowy mound spans 360 to 1020, wider than the canvas, so it relies on Shape keeping an
  // ornament within the outline.
  p.Shape(Rect(470, 200, 440, 480, 8), kWhite, [](Pen canvas, Box) {
    canvas.Shape(Oval(690, 700, 330, 100), kIce);
    FirTree(canvas.At(690, 650, 0.92));
  });
  // The ledge starts at 676, four units above the canvas's lower edge at 680, and so covers the
  // join.
  p.Shape(Rect(446, 676, 488, 34, 8), kTan);
  // Drawn around the hand at 0,0 so that it can be held like any other prop. The handle comes
  // second and reaches -96, overlapping the start of the bristles at -90 so that no gap shows.
  const auto brush = [](Pen hand) {
    hand.Shape(LeafShape({0, -90}, {0, -170}, 36), kRed);
    hand.Shape(Tube(Segment({0, 50}, {0, -96}), 18), kGold);
  };
  Elf(p.At(240, 930, 1.2),
      {.left = Hip, .right = Wave, .cloth = Dots(kGold, 50), .inRight = Placed(brush, 0, 0, 1, 30), .tilt = 6});
  Starlight(p);
}

void SwingingElf(Pen p) {
  Hung(p, 170, 330, 0.85, With(DropBauble, Zigzags(kGold, 22)));
  Hung(p, 840, 420, 0.85, With(OnionBauble, Dots(kGold, 40)));
  Bauble(p.At(500, 730, 1.9), kRed, Banded({Trim::Plain, Trim::Beads, Trim::Stars, Trim::Teeth, Trim::Plain}));
  // The cord ends at 470, behind the elf, who is drawn afterwards and seems to hold it while
  // sitting on the bauble.
  p.Line(Polyline("500,0 500,470"));
  Elf(p.At(500, 570, 0.92), {.left = Cheer, .right = Cheer, .legs = Legs::Sit, .mood = Laugh});
  Starlight(p);
}

void ChristmasDinner(Pen p) {
  Room(p, 800);
  FairyLights(p, 60);
  Fox(p.At(230, 830, 0.95).Flipped(), {.hat = Hat::Crown});
  Teddy(p.At(500, 800, 1), {.left = Cheer, .right = Cheer, .mood = Laugh, .hat = Hat::Crown});
  Rabbit(p.At(790, 830, 0.92), {.mood = Wink});
  Table(p.At(500, 930, 1.05), 820, Checks(kRed, 50, 45));
  // The table is scaled by 1.05, so its top is at about 930 - 210 = 720, and the three dishes
  // share a y of 722, just over the edge.
  Pudding(Standing(p, 500, 722, 1));
  Cocoa(Standing(p, 330, 722, 0.55), Dots(kWhite, 50));
  MincePie(Standing(p, 670, 722, 0.6));
  Starlight(p);
}

void PullingACracker(Pen p) {
  Room(p, 760);
  // left and right mean sides of the picture: the penguin at 255 reaches right and the cat at 740
  // reaches left, both towards the cracker. Flipped swaps the sides.
  Penguin(p.At(255, 900, 0.9, -5), {.right = Out, .mood = Laugh, .hat = Hat::Crown});
  Cat(p.At(740, 900, 0.9, 4), {.left = Out, .mood = Wink, .hat = Hat::Crown});
  Cracker(p.At(505, 660, 1), Stripes(kWhite, 20, 60));
  Lettering(p.At(500, 210, 1, -5), "POP!", 440, 170, {Face::Round, kGold, 0, Dots(kRed, 40)});
  p.Sprinkle({With(Star, kGold), WrappedSweet, Sparkle}, 26, 54, 14);
}

void AngelOnTop(Pen p) {
  p.Shape(Fluffy(Polygon("500,560 760,900 240,900"), 56, -0.25), kGreen, Dots(kRed, 90));
  Angel(p.At(500, 730, 0.96),
        {.left = Hold, .right = Wave, .cloth = Zigzags(kSky, 24), .inRight = Placed(StarWand, 0, 0, 0.7)});
  Starlight(p);
}

void OpeningPresents(Pen p) {
  Room(p, 740);
  FairyLights(p, 60);
  OpenBox(p.At(700, 900, 0.74), [](Pen rim) { Robot(rim.At(0, -130, 2.5)); });
  Boy(p.At(290, 915, 1.05), {.left = Cheer,
                             .right = Cheer,
                             .legs = Legs::Leap,
                             .mood = Laugh,
                             .hat = Hat::Santa,
                             .cloth = Stars(kYellow, 50)});
  Starlight(p);
}

void FriendsInStockings(Pen p) {
  // The floor line is placed below the 1000-unit page, so only wall is seen behind the hanging
  // stockings.
  Room(p, 1100);
  Shelf(p.At(500, 150), 860);
  const Figure sleepers[] = {Mouse, Teddy, Puppy};
  const Ornament wool[] = {Stripes(kWhite, 34), Stars(kGold, 66), Knit(kCream, kGreen, 46)};
  for (int i = 0; i < 3; ++i) {
    // The modulo binds before the product, so only the middle stocking drops by 70: the cuffs are
    // at 230,470, 510,540 and 790,470.
    const Pen cuff = p.At(230 + 280 * i, 470 + i % 2 * 70);
    // The middle cord is 70 longer to make up for its lower cuff, so all three end at y = 174,
    // under the shelf. The .0 keeps the sum a double; an int computed at run time would be a
    // narrowing error inside the braces.
    cuff.Line(Segment({96, 0}, {96, -296.0 - i % 2 * 70}));
    sleepers[i](cuff.At(-6, 170, 0.7),
                {.left = Pray, .right = Pray, .mood = i == 1 ? Smile : Asleep, .hat = Hat::None});
    // The sock covers the sleeper's body, and the fluffy cuff after it covers the sock's top edge.
    cuff.Shape(Blob("-86,0! 86,0! 88,220 50,320 -80,350 -146,300 -126,236 -86,196"), kRed, wool[i]);
    cuff.Shape(Fluffy(Rect(-104, -20, 208, 66, 24), 36), kCream);
  }
  Starlight(p);
}

void SnowmanBauble(Pen p) {
  Hills(p, 740);
  Snowman(p.At(420, 870, 0.95), {.left = Hip, .right = Out, .hat = Hat::Santa});
  Robin(p.At(640, 570, 0.5).Flipped());
  FirTree(p.At(690, 830, 0.46));
  Snowfall(p);
}

void TheBand(Pen p) {
  Room(p, 770);
  Pennants(p, 70);
  Cat(p.At(210, 910, 0.88), {.mood = Sing, .hat = Hat::Top, .hugs = Book});
  Mouse(p.At(780, 915, 0.8), {.mood = Laugh, .hugs = Placed(With(Bell, kGold), 0, 10, 0.85)});
  Teddy(p.At(490, 925, 1), {.legs = Legs::Walk, .mood = Laugh, .hat = Hat::Elf, .hugs = Placed(Drum, 0, 10, 1.05)});
  Music(p);
}

void AdventCalendar(Pen p) {
  // Every entry must be callable with just a pen. With binds the further arguments, or none, as
  // for Robin, which can also take a pose. Placed evens out the motifs, since all doors draw them
  // at the same spot and scale: an offset of 36 becomes about 137 units at 3.8.
  const Motif surprises[] = {With(Bell, kGold),
                             Placed(With(SnowmanHead), 0, 36, 0.62),
                             Holly,
                             Pudding,
                             Placed(With(SantaHead), -10, 14, 0.54),
                             With(Stocking, Stripes(kWhite, 26)),
                             Placed(With(Robin), 10, 80, 0.6),
                             Candle,
                             Placed(With(DeerHead), 0, 46, 0.56)};
  std::vector<Motif> doors;
  for (const Motif& surprise : surprises) {
    // The number is taken before the push, so the doors count from 1 to 9. Surprise and number are
    // captured by value, which leaves each door independent of this loop.
    doors.push_back([surprise, number = std::to_string(doors.size() + 1)](Pen door) {
      surprise(door.At(540, 540, 3.8));
      door.Shape(Circle(110, 110, 190), kGold);
      Lettering(door.At(136, 140), number, 160, 160);
    });
  }
  Panels(p, doors);
}

void KnittingGran(Pen p) {
  Room(p, 760);
  Window(p.At(810, 250, 0.85));
  Armchair(p.At(400, 880, 1.3));
  MrsClaus(p.At(400, 720, 1.08),
           {.legs = Legs::Sit, .hugs = Placed(With(Jumper, Knit(kCream, kGreen, 34)), 0, 20, 0.95)});
  // The yarn ends at 690,915, which is 50 units from the centre of the ball. The ball's radius is
  // 56 and it is drawn next, so the loose end is hidden.
  p.Line(Curve("490,620 600,760 560,900 690,915"));
  p.Shape(Circle(730, 885, 56), kRed, Rings(kWine, {680, 820}, 22));
  Cat(p.At(840, 860, 0.56).Flipped(), {.right = Wave, .legs = Legs::Sit, .mood = Laugh});
  Sweethearts(p);
}

void GnomesInLove(Pen p) {
  Gnome(p.At(345, 720, 0.92), {.cloth = Dots(kWhite, 60)});
  Gnome(p.At(655, 720, 0.92).Flipped(), {.cloth = Knit(kCream, kGreen, 44)});
  Heart(p.At(500, 780, 0.9));
  Sweethearts(p);
}

void OwlPost(Pen p) {
  Hills(p, 740);
  Signpost(p.At(480, 925, 1), "AIR MAIL");
  // Owl and envelope share this pen, so the letter stays at the owl's beak if the bird is moved or
  // resized.
  const Pen perch = p.At(480, 450, 1.02);
  Owl(perch);
  Envelope(perch.At(0, -76, 0.9, -6));
  Sack(p.At(210, 925, 0.8));
  Parcels(p.At(750, 925, 0.9));
  p.Sprinkle({Envelope, Snowflake, Snowflake}, 40, 76, 8);
}

void TowingASnowman(Pen p) {
  Mountains(p, 600);
  Sledge(p.At(270, 900, 1));
  Snowman(p.At(255, 820, 0.92, -3), {.left = Hip, .right = Cheer, .mood = Laugh, .hat = Hat::Bobble});
  // Both ends are page positions and do not follow the sledge or the puppy; move them by hand if
  // either changes place.
  Rein(p, {480, 830}, {590, 760});
  Puppy(p.At(710, 915, 1.02), {.right = Wave, .legs = Legs::Walk, .hat = Hat::Santa});
  Snowfall(p);
}

}  // namespace

// AdventCalendar stands without a frame function because its panels already fill the page. The
// drawings given to Round paint no room, as they have a round rim rather than a scene around them.
Pages CosyDays() {
  return {
      Scene(Border::Holly, TeddyUnderTheTree),
      Scene(Border::Candy, MagicTrick),
      Scene(Border::Beads, CatByTheFire),
      Scene(Border::Bunting, ElvesWrapping),
      Scene(Border::Scallops, MouseInAMug),
      Scene(Border::Blocks, SeeSaw),
      Scene(Border::Plain, WaitingUp),
      Round(Rim::Lace, GingerbreadOnAPlate),
      Scene(Border::Starry, PuppyAndLights),
      Scene(Border::Candy, LittleBakers),
      Scene(Border::Beads, StoryTime),
      Set(AtWindow, CatAtTheWindow),
      Scene(Border::Bunting, JumperDay),
      Scene(Border::Plain, ElfAtTheEasel),
      Scene(Border::Scallops, SwingingElf),
      Scene(Border::Holly, ChristmasDinner),
      Scene(Border::Blocks, PullingACracker),
      Round(Rim::Rays, AngelOnTop),
      Scene(Border::Candy, OpeningPresents),
      Scene(Border::Beads, FriendsInStockings),
      Set(InBauble, SnowmanBauble),
      Scene(Border::Scallops, TheBand),
      AdventCalendar,
      Scene(Border::Plain, KnittingGran),
      Set(InHeart, GnomesInLove),
      Scene(Border::Blocks, OwlPost),
      Scene(Border::Starry, TowingASnowman),
  };
}

}  // namespace tinsel::art
