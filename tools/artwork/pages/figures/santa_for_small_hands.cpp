/*
 * Draws six simple pictures with one large subject each, and returns them all in the plain border.
 * They keep to few pieces at large scales, with loose motifs sprinkled last.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

void BigFace(Pen p) {
  SantaHead(p.At(470, 550, 2.35), {.mood = Laugh, .cloth = Stripes(kWhite, 30, -20)});
  p.Sprinkle({With(Star, kGold)}, 44, 80, 7);
}

void BigPresent(Pen p) {
  Hills(p, 760);
  Santa(p.At(500, 930, 1.6), {.legs = Legs::Sit, .hugs = Present});
  // The candy canes are mirrored by a negative horizontal stretch on the right-hand one, so their
  // hooks match.
  for (double x : {120, 880}) CandyCane(p.At(x, 730, 1.5).Stretched(x < 500 ? 1 : -1, 1));
  p.Sprinkle({Snowflake}, 60, 90, 5);
}

void JollyElf(Pen p) {
  Hills(p, 760);
  Elf(p.At(500, 945, 1.42), {.left = Cheer, .right = Cheer, .legs = Legs::Leap, .mood = Laugh});
  p.Sprinkle({With(Star, kGold), With(Heart, kRed)}, 50, 84, 7);
}

void ReindeerFace(Pen p) {
  // The neck comes first, then the scarf over it, then the head over both, which hides the joins.
  p.Shape(Twin("0,700 130,760 200,1020!").At(500, 0), kTan);
  Scarf(p.At(500, 820, 2));
  DeerHead(p.At(500, 620, 2.25));
  for (double x : {190, 810}) RoundBauble(p.At(x, 305, 0.62), Stripes(kWhite, 44));
  p.Sprinkle({Snowflake}, 56, 86, 4);
}

void FullSleigh(Pen p) {
  Hills(p, 740);
  Sleigh(p.At(490, 910, 1.42),
         [](Pen seat) { Santa(seat.At(-10, 30, 0.88), {.left = Wave, .right = Wave, .hat = Hat::Santa}); });
  p.Sprinkle({Cloud, With(Star, kGold)}, 50, 90, 6);
}

void InTheSack(Pen p) {
  Hills(p, 780);
  Santa(p.At(290, 920, 1.16), {.left = Hip, .right = Hip, .mood = Wink, .tilt = 8});
  Teddy(p.At(730, 760, 0.85), {.left = Wave, .right = Wave});
  // The sack's top is at about 925 - 250 * 1.3 = 600, above the teddy's origin at 760, so the bear
  // drawn before it peeps out from inside.
  p.At(730, 925, 1.3).Shape(Twin("0,-250 110,-264! 96,-220! 146,-120 130,-16 0,0"), kTan, Dots(kSand, 84));
  p.Sprinkle({With(Heart, kRed)}, 44, 76, 5);
}

}  // namespace

Pages SantaForSmallHands() {
  return {
      Scene(Border::Plain, BigFace),      Scene(Border::Plain, BigPresent), Scene(Border::Plain, JollyElf),
      Scene(Border::Plain, ReindeerFace), Scene(Border::Plain, FullSleigh), Scene(Border::Plain, InTheSack),
  };
}

}  // namespace tinsel::art
