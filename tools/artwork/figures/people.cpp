/*
 * Draws the people as layers of flat shapes, where a later shape covers an earlier one, so the
 * order of calls decides what lies in front. The y axis points down: a figure stands on the origin
 * with its head at negative y, while a separate head is centred on the origin. Figures other than
 * the gingerbread one fill a `Build` with measurements and two callbacks, and `Assemble` calls the
 * torso and head between the limbs. The callbacks may hold references to the pose and to locals,
 * as they are called before `Assemble` returns.
 */
#include "artwork/figures/people.h"

#include "artwork/figures/face.h"
#include "artwork/figures/rig.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

// The band runs to x = ±170, beyond the coats it is used on, and clipping to `coat` trims it. It
// covers the coat's edge, so that outline is drawn again afterwards. The buckle scales with the
// belt: Santa's width of 40 gives 1, the elf's 28 gives 0.7.
void Belt(Pen pen, const Path& coat, double y, double width) {
  pen.Inside(coat, [=](Pen inside) {
    inside.Shape(Band(Curve({{-170, y - 14}, {0, y}, {170, y - 14}}), width), kNavy);
  });
  pen.Line(coat);
  const Pen buckle = pen.At(0, y, width / 40);
  buckle.Shape(Rect(-32, -27, 64, 54, 10), kGold);
  buckle.Shape(Rect(-16, -12, 32, 24, 4), kNavy);
}

// Reaches across the forehead from x = -96 to 96, so it has to come after the face and before the
// hat.
void Fringe(Pen pen, Colour hair) {
  pen.Shape(
      Blob("-96,0! -84,-60 0,-96 84,-60 96,0! 74,-16 56,-42! 30,-26 4,-24! 12,-44! -24,-26 -54,-26! -54,-42! -74,-16"),
      hair);
}

/// The slim build that elves and children share.
Build Small(Colour coat, Motif torso, Motif head) {
  // Mrs Claus starts from these values too, so a change here reaches her wherever she does not
  // override it.
  return {.shoulder = {52, -284},
          .armLength = 112,
          .armWidth = 46,
          .sleeve = coat,
          .cuff = kCream,
          .hand = Hand::Mitten,
          .handColour = kRed,
          .hip = {36, -130},
          .legWidth = 44,
          .leg = kNavy,
          .foot = Foot::Boot,
          .footColour = kBrown,
          .torso = torso,
          .head = head,
          .headY = -396};
}

// `cut` and `head` are temporaries of the caller, caught by reference below. They last until this
// call returns, and `Assemble` has finished with them by then.
void Child(Pen pen, const Pose& pose, Colour coat, const Path& cut, const Motif& head) {
  const auto torso = [&](Pen body) {
    body.Shape(cut, coat, pose.cloth);
    if (!pose.cloth)
      for (double y : {-240, -200, -160}) body.Shape(Circle(-8, y, 11), kGold);
    // The trim follows the width of the cut, ending 8 inside it on both sides. A coat reaching x =
    // ±82 gets one from about -74 to 74, which sags by 12 in the middle.
    const Box box = cut.Bounds();
    body.Shape(Tube(Curve({{box.left + 8, -128}, {0, -116}, {box.right - 8, -128}}), 28), kCream);
  };
  // The scarf goes on first, so the chin at y = 84 overlaps it. The snowman has them the other way
  // round.
  const auto muffled = [&](Pen at) {
    Scarf(at.At(0, 88, 0.8), kGold);
    head(at);
  };
  Assemble(pen, Small(coat, torso, muffled), pose);
}

}  // namespace

// `Twin` takes the right half of an outline, from top to bottom, and mirrors it. Ears and hair at
// the sides go on before this call, fringes and glasses after it.
void ChildFace(Pen pen, Mood mood, Colour skin) {
  pen.Shape(Twin("0,-84 72,-56 92,10 62,66 0,84"), skin);
  Eyes(pen.At(0, 6), 35, mood);
  Cheeks(pen.At(0, 36), 55);
  pen.Detail(Curve("-7,24 0,29 7,24"));
  Mouth(pen.At(0, 45, 0.85), mood);
}

void SantaHead(Pen pen, const Pose& pose) {
  pen.Shape(Fluffy(Twin("0,-70 92,-58 112,30 84,112 0,158"), 46, 0.28));
  // Strands in the beard appear only at a scale above 0.9; smaller heads go without them.
  if (pen.Scale() > 0.9)
    for (Pen side : pen.BothSides()) side.Detail(Curve("74,70 68,92 54,104") + Curve("30,106 26,124 14,136"));
  pen.Shape(Oval(0, -14, 80, 66), kSkin);
  Eyes(pen.At(0, -20), 32, pose.mood);
  Cheeks(pen.At(0, 8), 54);
  // Laughing or singing gives the mouth a half-height of 32, so it spans y = 22 to 86 and the
  // tongue, whose top is at y = 70, fills the lowest part. Otherwise it ends at y = 74 and has no
  // tongue.
  const double open = pose.mood == Mood::Laugh || pose.mood == Mood::Sing ? 32 : 20;
  pen.Shape(Oval(0, 54, 22, open), kWine, open > 20 ? Patch(Circle(0, 88, 18), kPink) : Ornament{});
  for (Pen side : pen.BothSides()) side.Shape(Blob("0,22! 28,18 60,32 90,24! 72,54 34,60 0,44!"));
  pen.Shape(Oval(0, 13, 21, 17), kPink);
  Headwear(pen.At(0, -68), pose.hat, Hat::Santa, pose.cloth);
}

void Santa(Pen pen, const Pose& pose) {
  const auto torso = [&](Pen body) {
    const Path coat = Twin("0,-372 82,-350 132,-250 138,-122! 0,-108");
    body.Shape(coat, kRed, pose.cloth);
    // The strip comes before the belt, which crosses it, and its lower end at y = -110 disappears
    // under the fur hem.
    body.Shape(Rect(-20, -300, 40, 190), kCream);
    Belt(body, coat, -184, 40);
    body.Shape(Fluffy(Tube(Curve("-124,-122 0,-108 124,-122"), 34), 32, 0.24), kCream);
  };
  // Arms 62 wide exceed the 48 that `Assemble` accepts on a hip, so `Arm::Hip` comes out as
  // `Arm::Down` for Santa.
  Assemble(pen,
           {.shoulder = {92, -312},
            .armLength = 112,
            .armWidth = 62,
            .sleeve = kRed,
            .cuff = kCream,
            .hand = Hand::Mitten,
            .handColour = kGreen,
            .hip = {54, -112},
            .legWidth = 66,
            .leg = kRed,
            .foot = Foot::Boot,
            .footColour = kNavy,
            .torso = torso,
            .head = [&](Pen at) { SantaHead(at, pose); },
            .headY = -410},
           pose);
}

void MrsClaus(Pen pen, const Pose& pose) {
  const auto torso = [&](Pen body) {
    body.Shape(Twin("0,-340 70,-318 96,-220 146,-76! 0,-60"), kRed, pose.cloth);
    body.Shape(Fluffy(Twin("0,-220 62,-216 82,-140 0,-108"), 26));
    Heart(body.At(0, -160, 0.32));
    body.Shape(Rect(-98, -238, 196, 26, 12), kGreen);
    body.Shape(Fluffy(Tube(Curve("-132,-76 0,-62 132,-76"), 30), 32, 0.24), kCream);
    for (Pen side : body.BothSides()) side.Shape(Blob("0,-326! 66,-326! 56,-284 18,-282"));
  };
  // The bun and the mass of hair lie behind the face; the two parted locks come after it, to cover
  // the forehead.
  const auto head = [&](Pen at) {
    at.Shape(Circle(0, -112, 46), kSilver, Rings(kWhite, {0, -80}, 22));
    at.Shape(Fluffy(Oval(0, -18, 102, 80), 48), kSilver);
    ChildFace(at, pose.mood);
    for (Pen side : at.BothSides()) {
      side.Shape(Blob("0,-88! 66,-72 96,-4! 44,-28 0,-62!"), kSilver);
      // The lens has radius 24 round x = 35, where `ChildFace` puts the eye, so its inner rim is
      // at x = 11. The bridge runs from the middle to that rim, and the mirrored pen adds the
      // other half.
      side.Detail(Circle(35, 4, 24) + Curve("0,-1 6,0 11,3"));
    }
    pose.hat == Hat::Own ? Holly(at.At(58, -80, 0.5, 25)) : Headwear(at.At(0, -66), pose.hat);
  };
  Build build = Small(kRed, torso, head);
  build.shoulder = {66, -290};
  // Raising this from -130 to -84 shortens the legs to suit the long skirt, whose hem hangs at y =
  // -76 to -62.
  build.hip = {40, -84};
  build.handColour = kSkin;
  Assemble(pen, build, pose);
}

void ElfHead(Pen pen, const Pose& pose) {
  // The ears start at x = 84 and the face reaches 92, so drawing the face second hides their
  // roots.
  for (Pen side : pen.BothSides()) {
    side.Shape(Blob("84,-14! 116,-22 150,-42! 130,14 84,40!"), kSkin);
    side.Detail(Curve("98,14 112,2 126,-12"));
  }
  ChildFace(pen, pose.mood);
  Fringe(pen, kOrange);
  Headwear(pen.At(0, -64), pose.hat, Hat::Elf);
}

void Elf(Pen pen, const Pose& pose) {
  const auto torso = [&](Pen body) {
    const Path tunic = Twin("0,-324 56,-306 78,-210 100,-116! 60,-138! 36,-106! 0,-134!");
    body.Shape(tunic, kGreen, pose.cloth);
    Belt(body, tunic, -184, 28);
    body.Shape(Twin("0,-330 60,-318! 88,-272! 46,-282! 38,-244! 0,-274!"), kRed);
  };
  Build build = Small(kGreen, torso, [&](Pen at) { ElfHead(at, pose); });
  // The colour alone turns mittens into bare hands, as `DrawHand` gives both the same outline.
  build.handColour = kSkin;
  build.legWidth = 36;
  build.leg = kWhite;
  build.stockings = Stripes(kRed, 18);
  build.foot = Foot::Slipper;
  build.footColour = kPine;
  Assemble(pen, build, pose);
}

void Girl(Pen pen, const Pose& pose) {
  Child(pen, pose, kPurple, Twin("0,-324 56,-306 76,-220 106,-126! 0,-114"), [&](Pen head) {
    // Hair takes two passes: bunches and their ties behind the face, then the parting over it.
    for (Pen side : head.BothSides()) {
      side.Shape(Blob("80,0! 126,6 146,54 136,100! 104,72 84,36!"), kBrown);
      side.Shape(Oval(98, 18, 13, 22, 30), kRed);
    }
    ChildFace(head, pose.mood);
    for (Pen side : head.BothSides()) side.Shape(Blob("0,-94! 72,-70 96,10! 50,-22 0,-52!"), kBrown);
    Headwear(head.At(0, -62), pose.hat, Hat::Bobble, Hearts(kWhite, 48));
  });
}

void Boy(Pen pen, const Pose& pose) {
  Child(pen, pose, kTeal, Twin("0,-324 58,-306 80,-220 82,-126! 0,-114"), [&](Pen head) {
    for (Pen side : head.BothSides()) side.Shape(Circle(92, 16, 19), kTan);
    ChildFace(head, pose.mood, kTan);
    Fringe(head, kNavy);
    Headwear(head.At(0, -64), pose.hat, Hat::Bobble);
  });
}

void SnowmanHead(Pen pen, const Pose& pose) {
  pen.Shape(Oval(0, 0, 100, 90));
  Eyes(pen.At(0, -14), 35, pose.mood);
  Cheeks(pen.At(0, 32), 62);
  Mouth(pen.At(0, 44), pose.mood);
  pen.Shape(Blob("-2,-2 30,2 76,8! 32,22 0,28 -12,13"), kOrange);
  Headwear(pen.At(0, -64), pose.hat, Hat::Top);
}

void Snowman(Pen pen, const Pose& pose) {
  const auto torso = [&](Pen body) {
    body.Shape(Twin("0,-230 112,-190 148,-94 100,-16 0,6"));
    const Path chest = Oval(0, -256, 112, 96);
    body.Shape(chest, pose.cloth ? kRed : kWhite, pose.cloth);
    // The chest ends at y = -160. With a cloth it counts as clothing and loses its two buttons,
    // while those at -118 and -62 stay on the snow below.
    for (double y : {-254, -204, -118, -62})
      if (!pose.cloth || y > -150) body.Shape(Circle(-6, y, 15), kRed);
  };
  const auto head = [&](Pen at) {
    SnowmanHead(at, pose);
    Scarf(at.At(0, 88));
  };
  // No foot is given, so `foot` stays `Foot::None` and `Assemble` draws no legs, whatever the pose
  // asks for.
  Assemble(pen,
           {.shoulder = {96, -282},
            .armLength = 112,
            .armWidth = 22,
            .sleeve = kBrown,
            .cuff = kCream,
            .hand = Hand::Mitten,
            .handColour = kRed,
            .torso = torso,
            .head = head,
            .headY = -420},
           pose);
}

// Does without `Assemble`, since body and limbs are one biscuit with a single outline. Of the legs
// only `Leap` makes a difference, and of the arms only `Wave` and `Cheer`, which raise the hand
// from y = -262 to -350.
void Gingerbread(Pen pen, const Pose& pose) {
  const auto armOf = [](Arm arm) {
    return Segment({40, -290}, arm == Arm::Wave || arm == Arm::Cheer ? Point{168, -350} : Point{172, -262});
  };
  const Path leg = Segment({32, -180}, pose.legs == Legs::Leap ? Point{124, -60} : Point{80, -48});
  const Path limbs[] = {armOf(pose.right), armOf(pose.left).Flipped(), leg, leg.Flipped()};
  Path biscuit = Oval(0, -424, 114, 104) + Rect(-84, -340, 168, 210, 40);
  for (const Path& limb : limbs) biscuit = biscuit + Tube(limb, 94);
  // Drawn before the biscuit, so the hand covers part of whatever it carries.
  if (pose.inRight) pose.inRight(pen.At(limbs[0].Along(1).at + Point{24, 0}));
  pen.Merged(biscuit, kTan, pose.cloth ? Patch(Fluffy(Twin("0,-200 90,-200 110,-130 0,-110"), 34), kPink) : Ornament{});
  for (const Path& limb : limbs) {
    // The pen is turned to the heading of the limb, which makes the squiggle run across it, near
    // the end.
    const Station icing = limb.Along(0.88);
    pen.At(icing.at, 1, icing.heading).Fine().Swollen(Curve("0,-36 7,-18 -5,0 7,18 0,36"), 6);
  }
  // The second button would sit at y = -240 + 52 = -188, on the pink patch that a cloth brings, so
  // it is dropped then.
  for (int i = 0; i < (pose.cloth ? 1 : 2); ++i) pen.Shape(Circle(0, -240 + 52 * i, 18), i ? kGreen : kRed);
  Bow(pen.At(0, -316, 0.52), kGreen);
  Eyes(pen.At(0, -432, 1.2), 33, pose.mood);
  Cheeks(pen.At(0, -396, 1.1), 62);
  Mouth(pen.At(0, -392, 1.2), pose.mood);
  if (pose.hat == Hat::Own) pen.Fine().Swollen(Curve("-62,-482 -42,-498 -21,-488 0,-506 21,-488 42,-498 62,-482"), 6);
  Headwear(pen.At(0, -496), pose.hat);
}

void Gnome(Pen pen, const Pose& pose) {
  const auto torso = [](Pen body) { body.Shape(Twin("0,-290 96,-256 130,-140 104,-52! 0,-42"), kPine); };
  // The beard hangs to y = -270 + 206 = -64. `Assemble` draws the head after the sleeves and
  // before the hands, so the beard hides the arms but not the hands. The brim and then the nose
  // cover the edge where hat and beard meet.
  const auto head = [&](Pen at) {
    at.Shape(Twin("0,-20 96,-14! 108,60 80,118! 68,104! 44,168! 28,152! 0,206!"));
    for (Pen side : at.BothSides()) side.Detail(Curve("62,36 66,62 58,86") + Curve("22,66 24,98 16,126"));
    at.Shape(Blob("-112,-6! -70,-130 -20,-260 40,-318 104,-296! 52,-268 54,-170 112,-6! 0,-24"), kRed,
             pose.cloth ? pose.cloth : Stripes(kWhite, 36, -12));
    at.Shape(Circle(112, -288, 22), kGold);
    at.Shape(Tube(Curve("-106,2 0,-20 106,2"), 36), kCream);
    at.Shape(Oval(0, 12, 34, 27), kSkin);
  };
  Assemble(pen,
           {.shoulder = {96, -210},
            .armLength = 90,
            .armWidth = 50,
            .sleeve = kPine,
            .cuff = kCream,
            .hand = Hand::Mitten,
            .handColour = kSkin,
            .hip = {62, -50},
            .legWidth = 40,
            .foot = Foot::Slipper,
            .footColour = kBrown,
            .torso = torso,
            .head = head,
            .headY = -270},
           pose);
}

}  // namespace tinsel::art
