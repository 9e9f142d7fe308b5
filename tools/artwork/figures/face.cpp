/*
 * Draws the eyes, cheeks, mouths, hats and scarves that figures share, each placed by the pen it
 * is given. Headwear settles which hat is meant and passes the ornament to those hats that can
 * carry one. Shapes are laid from back to front, so brims and bands come after the crowns whose
 * edges they hide. Some small details depend on the pen's scale.
 */
#include "artwork/figures/face.h"

#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

void Pompom(Pen pen, double x, double y) { pen.Shape(Fluffy(Circle(x, y, 25), 19), kCream); }

void SantaHat(Pen pen, const Ornament& ornament) {
  pen.Shape(Blob("-92,-6! -68,-84 0,-134 86,-122 148,-44! 124,-30! 82,-72! 94,-6!"), kRed, ornament);
  Pompom(pen, 142, -24);
  pen.Shape(Fluffy(Tube(Curve("-84,2 0,-10 84,2"), 40), 32, 0.24), kCream);
}

void BobbleHat(Pen pen, const Ornament& ornament) {
  Pompom(pen, 0, -126);
  // An empty ornament falls back to the hat's own zigzags. The bobble is already down, so the cap
  // covers its underside.
  pen.Shape(Twin("0,-110 66,-82 92,-4!"), kBlue, ornament ? ornament : Zigzags(kWhite, 22));
  pen.Shape(Twin("0,-32 94,-18! 100,22! 0,10"), kRed, Ruled(24, 90));
}

void TopHat(Pen pen, const Ornament& ornament) {
  pen.Shape(Oval(0, -4, 122, 25), kNavy);
  pen.Shape(Twin("0,-142 76,-134! 66,-12! 0,-2"), kNavy, ornament);
  pen.Shape(Twin("0,-38 69,-48! 66,-12! 0,-2"), kRed);
  Holly(pen.At(44, -40, 0.48, 15));
}

void ElfHat(Pen pen, const Ornament& ornament) {
  pen.Shape(Blob("-86,-6! -52,-92 6,-156 72,-166 120,-122! 68,-126 56,-84 86,-6!"), kGreen,
            ornament ? ornament : Stripes(kMint, 26, 18));
  pen.Shape(Circle(126, -112, 18), kGold);
  pen.Shape(Blob("-94,20! -100,-40! -64,-22! -44,-56! -18,-28! 0,-60! 18,-28! 44,-56! 64,-22! 100,-40! 94,20! 0,6"),
            kRed);
}

void EarMuffs(Pen pen) {
  // The origin is the brim, not the ears, hence the centre at y = 62. PerchedHat's pen at -62 with
  // scale 1.02 brings the cups to about y = 1 on the head.
  pen.Shape(Band(Arc(0, 62, 96, 185, 355), 26), kPurple);
  for (Pen side : pen.BothSides()) side.Shape(Fluffy(Oval(102, 62, 25, 36), 22), kPink);
}

void ChefHat(Pen pen) {
  pen.Shape(Twin("0,-150 44,-122! 90,-122 108,-78 72,-46! 72,-10!"));
  for (double x : {-34, 0, 34}) pen.Detail(Segment({x, -30}, {x * 1.2, -76}));
  pen.Shape(Twin("0,-40 78,-32! 80,10! 0,2"), kRed);
}

void Crown(Pen pen) {
  pen.Shape(Twin("0,-104! 26,-52! 50,-92! 64,-44! 98,-78! 80,0!"), kGold);
  for (Point tip : {Point{0, -106}, {50, -94}, {-50, -94}, {98, -80}, {-98, -80}})
    pen.Shape(Circle(tip.x, tip.y, 12), kRed);
  pen.Shape(Twin("0,-26 86,-18! 84,16! 0,8"), kOrange);
  // Stones away from the middle sit lower to follow the curved band: at x = 50 the offset is 50 /
  // 16, so y is about -5.9 instead of -9.
  for (double x : {-50, 0, 50}) pen.Shape(Circle(x, -9 + std::abs(x) / 16, 10), kTeal);
}

}  // namespace

void Eyes(Pen pen, double spread, Mood mood) {
  // Looping over x rather than mirroring keeps the highlight on the left of both eyes. A wink
  // closes the eye at positive x, so `spread` must be above zero.
  for (double x : {-spread, spread}) {
    const Pen eye = pen.At(x, 0);
    if (mood == Mood::Asleep || mood == Mood::Sing) {
      eye.Line(Curve("-14,-1 0,8 14,-1"));
    } else if (mood == Mood::Wink && x > 0) {
      eye.Line(Curve("-14,4 0,-6 14,4"));
    } else {
      eye.Fill(Oval(0, 0, 10.5, 13.5), kInk);
      eye.Fill(Circle(-3, -5, 3.8), kWhite);
    }
  }
}

void Cheeks(Pen pen, double spread) {
  // Blushes are left out of small drawings; a scale of exactly 0.45 still gets them.
  if (pen.Scale() < 0.45) return;
  for (Pen side : pen.BothSides()) side.Fine().Shape(Oval(spread, 0, 16, 12), kPink);
}

void Mouth(Pen pen, Mood mood) {
  if (mood == Mood::Sing) return pen.Shape(Oval(0, 10, 12, 16), kWine);
  if (mood != Mood::Laugh) return pen.Line(Curve("-24,0 0,13 24,0"));
  // The tongue is added only above a scale of 0.7; smaller laughing mouths stay plain.
  pen.Shape(Twin("0,0 26,-3! 17,22 0,30"), kWine, pen.Scale() > 0.7 ? Patch(Circle(0, 33, 18), kPink) : Ornament{});
}

void Headwear(Pen pen, Hat hat, Hat own, const Ornament& ornament) {
  // Hat::Own is replaced by `own` just once, so None, or Own passed as `own`, ends in the default
  // and draws nothing. Muffs, chef's hat and crown ignore the ornament.
  switch (hat == Hat::Own ? own : hat) {
    case Hat::Santa:
      return SantaHat(pen, ornament);
    case Hat::Bobble:
      return BobbleHat(pen, ornament);
    case Hat::Top:
      return TopHat(pen.Turned(-6), ornament);
    case Hat::Elf:
      return ElfHat(pen, ornament);
    case Hat::Muffs:
      return EarMuffs(pen);
    case Hat::Chef:
      return ChefHat(pen);
    case Hat::Crown:
      return Crown(pen);
    default:
      return;
  }
}

void Scarf(Pen pen, Colour colour) {
  const Pen end = pen.At(46, 10, 1, -10);
  // The fringe spans y = 90 to 122 and the cloth drawn next ends at 98, which hides the join and
  // leaves 24 showing. The loop round the neck then covers the top of the hanging end.
  end.Shape(Rect(-24, 90, 48, 32, 5), kGold, Ruled(16, 90));
  end.Shape(Rect(-26, 0, 52, 98, 5), colour, Stripes(kCream, 22));
  pen.Shape(Tube(Curve("-72,-6 0,14 72,-6"), 44), colour, Stripes(kCream, 26, 90));
}

}  // namespace tinsel::art
