/*
 * Draws greeting cards in which lettering is the main subject, and returns them as a list with
 * their frames. Words are placed by their centre and fitted to a width and height, and figures,
 * props and patterns are arranged around them by fixed page positions, so a longer word or another
 * size usually means moving its neighbours. Later shapes cover earlier ones; several cards use
 * this to put a sign in front of a figure or passengers inside a wagon. Cards made of panels draw
 * each tile in its own 1000-unit space.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

void MerryChristmas(Pen p) {
  Lettering(p.At(500, 340), "MERRY", 840, 220, {Face::Round, kRed, 0, Dots(kWhite, 40)});
  Lettering(p.At(500, 600), "Christmas", 840, 200, {Face::Script, kGreen});
  Spray(p.At(500, 830, 1.3));
  Bow(p.At(500, 830, 0.9));
  // The baubles hang at x = 320, 500 and 680, the middle one 20 lower, with stripes turned by 0,
  // 20 and 40 degrees.
  for (int i = 0; i < 3; ++i)
    Hung(p, 320 + 180 * i, 140 + i % 2 * 20, 0.56, With(RoundBauble, Stripes(kGold, 36, 20 * i)));
  Snowfall(p);
}

void HoHoHo(Pen p) {
  Santa(p.At(300, 1030, 1.3), {.mood = Laugh, .tilt = -6});
  const Ornament patterns[] = {Stripes(kWhite, 26, 45), Dots(kWhite, 44), Zigzags(kWhite, 26)};
  // Three lines of HO at y = 210, 490 and 770, tilted -7, 6 and -7. The patterns array is read by
  // the same index, so it needs an entry for each line.
  for (int i = 0; i < 3; ++i)
    Lettering(p.At(740, 210 + 280 * i, 1, i % 2 ? 6 : -7), "HO", 350, 210, {Face::Round, kRed, 0, patterns[i]});
  Starlight(p);
}

void Joy(Pen p) {
  Lettering(p.At(190, 400), "J", 220, 330, {Face::Round, kRed, 0, Stripes(kWhite, 30, 45)});
  // The wreath stands in for the letter O, level with the J and the Y at y = 400. The stripes on
  // those two lean opposite ways to frame it.
  FirWreath(p.At(480, 400, 1.7));
  Lettering(p.At(790, 400), "Y", 260, 330, {Face::Round, kRed, 0, Stripes(kWhite, 30, -45)});
  Lettering(p.At(500, 690), "to the World", 780, 130, {Face::Script, kGreen});
  for (Pen side : p.At(500, 0).BothSides()) Trumpet(side.At(170, 850, 1.05, -6));
  Starlight(p);
}

void Noel(Pen p) {
  std::vector<Motif> tiles;
  const Ornament patterns[] = {Knit(kCream, kGreen, 90), Stars(kGold, 130), Checks(kWhite, 80, 45),
                               Hearts(kWhite, 130)};
  const Motif trimmings[] = {Holly, With(Bell, kGold), Poinsettia, With(Bow, kGreen)};
  for (int i = 0; i < 4; ++i) {
    // Letter, pattern and trimming are copied into each tile, so the tiles do not depend on the
    // loop or the local arrays. The single character is turned into a string because Lettering is
    // given text.
    tiles.push_back([letter = std::string(1, "NOEL"[i]), pattern = patterns[i], trimming = trimmings[i]](Pen tile) {
      Lettering(tile.At(490, 520), letter, 700, 700, {Face::Round, kRed, 0, pattern});
      trimming(tile.At(790, 200, 1.7, 12));
    });
  }
  Panels(p, tiles);
  Snowfall(p);
}

void LetItSnow(Pen p) {
  Hills(p, 790);
  Lettering(p.At(500, 170), "Let it", 520, 150, {Face::Script, kBlue});
  Lettering(p.At(500, 380), "SNOW", 820, 210, {Face::Round, kIce, 0, Waves(kWhite, 34)});
  Snowman(p.At(500, 925, 0.68), {.left = Cheer, .right = Cheer, .mood = Laugh, .hat = Hat::Bobble});
  Crystal(p.At(200, 640, 1.1), 1);
  Crystal(p.At(800, 640, 1.1), 2);
  Snowfall(p);
}

void XmasBaubles(Pen p) {
  for (int i = 0; i < 4; ++i) {
    // The index is captured by value, so each bauble keeps its own colour and letter. The thread's
    // end becomes the origin here, and the cream disc and the letter are centred on the bauble
    // without further offsets.
    Hung(p, 155 + 230 * i, 290 + i % 2 * 150, 1.12, [=](Pen at) {
      Bauble(at, i % 2 ? kGreen : kRed, Rays(kGold, {}, 12));
      at.Shape(Circle(0, 0, 72), kCream);
      Lettering(at, std::string(1, "XMAS"[i]), 96, 84);
    });
  }
  // Comes after the baubles so that the snowy ground and the presents are in front of them.
  Hills(p, 800);
  Parcels(p.At(240, 940, 1));
  Elf(p.At(610, 945, 0.72), {.left = Cheer, .right = Cheer, .legs = Legs::Leap, .mood = Laugh});
  Parcel(p.At(850, 940, 0.9), 4);
  Starlight(p);
}

void Believe(Pen p) {
  Rooftops(p);
  Lettering(p.At(500, 175), "Believe", 660, 150, {Face::Script, kGold, 1400});
  Reindeer(p.At(470, 750, 0.72, -10), Gait::Fly);
  Starlight(p);
}

void OpenEnvelope(Pen p) {
  // The envelope is built from back to front: back with its open flap, card, words, side flaps,
  // then the front flap. The lower part of the card, which ends at 230, is tucked in only because
  // the flaps are drawn after it.
  const Pen letter = p.At(500, 560);
  letter.Shape(Polygon("-370,0 0,-250 370,0 370,340 -370,340", 14), kRed, Dots(kCream, 70));
  letter.Shape(Rect(-290, -250, 580, 480, 14), kWhite);
  Lettering(letter.At(0, -160), "Christmas", 510, 104, {Face::Sign, kRed});
  Lettering(letter.At(0, -20), "HUGS", 420, 110, {Face::Round, kGreen});
  // The inner points reach 20 units past the middle, so the two flaps overlap. The front flap
  // drawn next has its tip at 130 and hides the crossing at 190.
  for (Pen side : letter.BothSides()) side.Shape(Polygon("370,0 370,340 -20,190", 8), kCream, Stripes(kMint, 34, 60));
  letter.Shape(Polygon("-370,340 0,130 370,340", 10), kCream);
  Poinsettia(letter.At(0, 220, 1));
  Robin(p.At(620, 312, 0.74).Flipped(), {.hat = Hat::Santa});
  Sweethearts(p);
}

void TisTheSeason(Pen p) {
  Lettering(p.At(500, 290), "'Tis the", 380, 110, {Face::Script, kRed});
  Lettering(p.At(500, 690), "Season", 440, 120, {Face::Script, kRed});
  for (Pen side : p.At(500, 420).BothSides())
    FancyBell(side.At(100, 90, 1.15, -24), Banded({Trim::Plain, Trim::Beads, Trim::Teeth}));
  // Drawn after the bells to cover the place where their tops meet.
  Bow(p.At(500, 410, 0.8));
  Starlight(p);
}

void ThankYou(Pen p) {
  Room(p, 830);
  Rabbit(p.At(500, 925, 1.32), {.left = Out, .right = Out, .mood = Laugh, .cloth = Dots(kWhite, 44)});
  p.Shape(Rect(170, 590, 660, 220, 24), kCream, Patch(Rect(190, 610, 620, 180, 14), kWhite));
  Lettering(p.At(500, 690), "Thank You", 570, 120, {Face::Script, kRed});
  // The paws are centred on y = 590, the sign's top edge, and drawn last, so the rabbit seems to
  // hold the sign that covers its body.
  for (double x : {240, 760}) p.Shape(Oval(x, 590, 42, 36));
  Sweethearts(p);
}

void DearSanta(Pen p) {
  const Pen letter = p.At(470, 500, 1, -5);
  letter.Shape(Rect(-310, -370, 620, 740, 16), kCream);
  Lettering(letter.At(0, -270), "Dear Santa", 540, 110, {Face::Script, kRed});
  const Motif wishes[] = {RockingHorse, Robot, Engine, Drum, Placed(With(Teddy), 0, 96, 0.38), Aeroplane};
  // Remainder and quotient by 3 give column and row: wish 4 lands in column 1, row 1, at 0,180 on
  // the letter. Teddy is a whole figure with its origin low down, so it is shrunk and moved by 96
  // to fit its cell.
  for (int i = 0; i < 6; ++i) wishes[i](letter.At(-195 + 195 * (i % 3), -70 + 250 * (i / 3), 0.88));
  CandyCane(p.At(860, 760, 1.5, 10));
  Holly(p.At(770, 130, 0.8));
  Starlight(p);
}

void OhDeer(Pen p) {
  Lettering(p.At(500, 165), "Oh Deer!", 720, 136, {Face::Sign, kRed});
  // The origin at 1260 is below the page's lower edge at 1000, so the deer is seen only from the
  // chest or so upwards.
  Deer(p.At(500, 1260, 1.52), {.mood = Wink, .cloth = Zigzags(kCream, 26)});
  const Path flex = Curve("275,395 385,450 500,430 615,450 725,395");
  p.Line(flex);
  // The offset of 96 is applied after scaling by 0.4, which hangs each bulb about 38 units off the
  // cord.
  for (Station hook : flex.Stations(7)) Bulb(p.At(hook.at, 0.4, hook.heading).At(0, 96));
  Snowfall(p);
}

void Jolly(Pen p) {
  Hills(p, 800);
  Lettering(p.At(500, 790), "JOLLY", 820, 210, {Face::Round, kRed, 0, Stripes(kWhite, 26, 45)});
  // The word is 210 high and centred on 790, so its top is at 685. The three friends have origins
  // between 690 and 698 and are drawn later, which seats them on the letters.
  Elf(p.At(235, 690, 0.8), {.left = Cheer, .right = Cheer, .legs = Legs::Sit, .mood = Laugh});
  Penguin(p.At(530, 692, 0.66), {.right = Wave, .hat = Hat::Santa});
  Robin(p.At(812, 698, 0.6).Flipped());
  Lettering(p.At(500, 170), "Holly", 470, 150, {Face::Script, kGreen});
  for (double x : {160, 840}) Holly(p.At(x, 180, 0.85));
  Snowfall(p);
}

void Cosy(Pen p) {
  // This card frames itself, which is why it goes into the list without Scene. The trims read the
  // same from the top and from the bottom, with the stars in the middle.
  Framed(p, Border::Plain, [](Pen wool) {
    wool.Shape(Rect(0, 10, 1000, 980), kRed,
               Banded({Trim::Firs, Trim::Diamonds, Trim::Hearts, Trim::Teeth, Trim::Stars, Trim::Teeth, Trim::Hearts,
                       Trim::Diamonds, Trim::Firs},
                      0));
    wool.Shape(Fluffy(Oval(500, 500, 370, 250), 70), kGreen);
    wool.Shape(Oval(500, 500, 344, 224), kCream);
    Lettering(wool.At(500, 395), "Stay", 400, 126, {Face::Script, kRed});
    Lettering(wool.At(500, 600), "COSY", 440, 130, {Face::Round, kGreen});
  });
}

void TwentyFifth(Pen p) {
  Room(p, 840);
  // The red heading is larger than the sheet on three sides and is cut to its outline, leaving a
  // band from 230 to 390. The gold rings are spaced evenly about x = 390, the middle of the sheet.
  p.Shape(Rect(130, 230, 520, 640, 24), kWhite, Patch(Rect(100, 200, 600, 190), kRed));
  for (double x : {230, 390, 550}) p.Shape(Rect(x - 16, 190, 32, 76, 16), kGold);
  Lettering(p.At(390, 328), "December", 450, 84, {Face::Sign, kCream});
  Lettering(p.At(390, 620), "25", 440, 320, {Face::Round, kGreen, 0, Stars(kGold, 58)});
  Mouse(p.At(780, 920, 0.74), {.left = Wave, .mood = Laugh});
  Starlight(p);
}

void BestWishesTag(Pen p) {
  p.Shape(Rect(0, 0, 1000, 1000), kMint, Repeated(Holly, 190, 0.34));
  const Pen tag = p.At(510, 540, 1, -10);
  tag.Shape(Polygon("-130,-400 130,-400 280,-250 280,370 -280,370 -280,-250", 26), kRed);
  // The inner outline leaves an even border of 28. The corner points shift by only 12 along the
  // edge, because a full 28 would make the border too thin on the slanted sides.
  tag.Shape(Polygon("-118,-372 118,-372 252,-238 252,342 -252,342 -252,-238", 16), kCream);
  Bow(tag.At(0, -370, 1.2), kGreen);
  Lettering(tag.At(0, -180), "Best Wishes", 460, 100, {Face::Script, kRed});
  Fox(tag.At(-20, 315, 0.9), {.legs = Legs::Sit, .hugs = Present});
}

void HappyChristmasTrain(Pen p) {
  Hills(p, 660);
  Lettering(p.At(500, 170), "All Aboard for", 740, 110, {Face::Sign, kGreen});
  Lettering(p.At(500, 330), "Christmas", 800, 160, {Face::Script, kRed});
  p.Shape(Rect(-20, 880, 1040, 28), kGrey);
  Penguin(p.At(200, 830, 0.62), {.right = Cheer});
  Teddy(p.At(470, 820, 0.66), {.right = Wave, .hat = Hat::Santa});
  // The wagons follow their passengers and share their x, so they hide the lower bodies. All the
  // wheels stand at 880, the top of the rail.
  Wagon(Standing(p, 200, 880, 1.4), Stripes(kWhite, 20, 90));
  Wagon(Standing(p, 470, 880, 1.4), Dots(kWhite, 30));
  Engine(Standing(p, 765, 880, 1.65));
  Snowfall(p);
}

void KissMe(Pen p) {
  Hung(p, 510, 245, 0.8, Mistletoe);
  Penguin(p.At(360, 790, 0.78, 6), {.right = Out, .mood = Asleep, .hat = Hat::Santa});
  Penguin(p.At(645, 790, 0.76, -6), {.mood = Wink, .hat = Hat::Muffs});
  Sweethearts(p);
}

void WishUponAStar(Pen p) {
  const Path star = StarShape(500, 535, 470, 5, 0.62);
  // The rays are centred in page coordinates, so this point has to match the star's own centre.
  p.Shape(star, kGold, Rays(kYellow, {500, 535}, 20));
  p.Shape(StarShape(500, 535, 370, 5, 0.66), kCream);
  Lettering(p.At(500, 440), "Make a", 400, 100, {Face::Sign, kBlue});
  Lettering(p.At(500, 600), "Wish", 400, 160, {Face::Script, kRed});
  Sparkle(p.At(500, 300, 0.56));
  for (double x : {380, 620}) Star(p.At(x, 745, 0.4));
  Starlight(p);
}

void FourGreetings(Pen p) {
  // Builds one panel from a figure and a word. The inner function copies both; the word is only a
  // pointer, which stays valid because the callers below pass string literals.
  const auto greeting = [](Figure figure, const char* word) -> Motif {
    return [=](Pen panel) {
      figure(panel.At(500, 1060, 1.6), {.left = Wave, .right = Wave, .mood = Laugh});
      // The strip hides the figure below 750 and gives the word a plain ground. It runs 20 units
      // past both sides of the panel, which keeps its ends out of sight.
      panel.Shape(Rect(-20, 750, 1040, 270), kCream);
      Lettering(panel.At(500, 876), word, 860, 170);
    };
  };
  Panels(p,
         {greeting(Snowman, "PEACE"), greeting(Gingerbread, "LOVE"), greeting(Deer, "HOPE"), greeting(Penguin, "JOY")});
  Starlight(p);
}

void AVeryMerryChristmas(Pen p) {
  Lettering(p.At(500, 150), "We wish you a", 700, 100, {Face::Script, kGreen});
  Lettering(p.At(500, 340), "MERRY", 820, 190, {Face::Round, kRed, 0, Checks(kWhite, 34, 45)});
  Lettering(p.At(500, 540), "Christmas", 780, 160, {Face::Sign, kGreen});
  // All three origins are more than 200 units below the page, so the figures rise from the lower
  // edge like a row of busts.
  Snowman(p.At(190, 1215, 0.88), {.left = Hip, .right = Hip, .hat = Hat::Bobble});
  Santa(p.At(495, 1215, 0.9), {.mood = Laugh});
  Elf(p.At(800, 1205, 0.87), {.left = Hip, .right = Hip, .mood = Wink});
  Starlight(p);
}

}  // namespace

// Noel and FourGreetings have no frame function because their panels fill the page. Postage and
// Captioned add their own text, and Captioned wraps a drawing that already has its round rim.
Pages LetteredCards() {
  return {
      Scene(Border::Holly, MerryChristmas),
      Scene(Border::Candy, HoHoHo),
      Scene(Border::Beads, Joy),
      Noel,
      Scene(Border::Scallops, LetItSnow),
      Scene(Border::Plain, XmasBaubles),
      Scene(Border::Starry, Believe),
      Scene(Border::Blocks, OpenEnvelope),
      Round(Rim::Holly, TisTheSeason),
      Scene(Border::Bunting, ThankYou),
      Scene(Border::Candy, DearSanta),
      Scene(Border::Beads, OhDeer),
      Scene(Border::Scallops, Jolly),
      Cosy,
      Postage("1", TwentyFifth),
      Scene(Border::Plain, BestWishesTag),
      Scene(Border::Bunting, HappyChristmasTrain),
      Captioned(Round(Rim::Peppermint, KissMe), "Christmas Kisses"),
      Scene(Border::Scallops, WishUponAStar),
      FourGreetings,
      Scene(Border::Candy, AVeryMerryChristmas),
  };
}

}  // namespace tinsel::art
