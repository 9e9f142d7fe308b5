/*
 * Draws the robed people of the nativity, the manger with its baby, and the things they hold. Each
 * person supplies colours and a head motif to Robed, which builds the gown and optional cloak and
 * passes them to Assemble; the kings go through King first, which may put a gift in their arms.
 * Layers run from back to front, so halos, wings and head cloths precede the faces, and bands and
 * fringes follow them. The head motifs here take the mood from the pose but not its hat.
 */
#include "artwork/figures/nativity.h"

#include "artwork/figures/face.h"
#include "artwork/figures/people.h"
#include "artwork/figures/rig.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

// An empty `cloak` means no cloak, and the sleeves then take the gown's colour. `pattern` is used
// only when the pose brings no cloth.
struct Robes {
  Colour gown, trim;
  std::optional<Colour> cloak;
  Ornament pattern = {};
  Colour skin = kSkin;
};

void Robed(Pen pen, const Pose& pose, const Robes& robes, const Motif& head, const Motif& behind = {}) {
  const bool kneels = pose.legs == Legs::Kneel;
  // Kneeling shortens and widens the gown, and the whole figure moves down by 90. The hem at -96
  // therefore lands at -6, near the ground, where a standing one hangs at -20.
  const double hem = kneels ? -96 : -20, flare = kneels ? 128 : 112;
  const Pen figure = pen.At(0, kneels ? 90 : 0);
  if (behind) behind(figure);
  // Joins three curves into one closed outline: down the right side, back along the hem, up the
  // left side. Each starts where the last one ended, and keeping them separate leaves the corners
  // at the hem sharp. `width` is half the width at the hem, which sags by 12 in the middle.
  const auto skirt = [&](double width, double y) {
    const Path side = Curve({{50, -336}, {width * 0.78, -220}, {width, y - 6}});
    std::vector<Point> outline = side.contours[0].points;
    for (const Path& next : {Curve({{width, y - 6}, {0, y + 6}, {-width, y - 6}}),
                             Curve({{-width, y - 6}, {-width * 0.78, -220}, {-50, -336}})})
      outline.insert(outline.end(), next.contours[0].points.begin(), next.contours[0].points.end());
    return Polygon(outline);
  };
  // The cloak is the same shape, 40 wider on each side at the hem and 4 shorter. The gown drawn
  // over it leaves only its borders in view.
  if (robes.cloak) figure.Shape(skirt(flare + 40, hem - 4), *robes.cloak);
  const auto torso = [&](Pen body) {
    // Shoes show below a standing hem only, and are drawn first so that the gown overlaps them.
    if (!kneels)
      for (Pen side : body.BothSides()) side.Shape(Oval(42, -14, 34, 16), kBrown);
    body.Shape(skirt(flare, hem), robes.gown, [&](Pen inside, Box box) {
      if (const Ornament& cloth = pose.cloth ? pose.cloth : robes.pattern) cloth(inside, box);
      // In the middle this band covers hem - 32 to hem + 8, past the gown's edge at hem + 6, so no
      // strip of gown is left beneath it. It follows the pattern so that the trim stays plain.
      inside.Shape(Band(Curve({{-150, hem - 32}, {0, hem - 12}, {150, hem - 32}}), 40), robes.trim);
      inside.Shape(Band(Curve("-120,-224 0,-210 120,-224"), 24), robes.trim);
    });
  };
  Assemble(figure,
           {.shoulder = {62, -298},
            .armLength = 104,
            .armWidth = 50,
            .sleeve = robes.cloak.value_or(robes.gown),
            .cuff = robes.trim,
            .hand = Hand::Bare,
            .handColour = robes.skin,
            .torso = torso,
            .head = head,
            .headY = -406,
            .headScale = 0.94},
           pose);
}

void Halo(Pen head) { head.Shape(Circle(0, -22, 140), kYellow); }

void HeadCloth(Pen head, Colour colour, const Ornament& ornament = {}) {
  head.Shape(Twin("0,-108 86,-72 112,20 120,112! 0,96"), colour, ornament);
}

// Goes on after the face to bring the cloth down over the forehead; its colour should match the
// HeadCloth behind.
void HeadBand(Pen head, Colour cloth, Colour band) {
  head.Shape(Twin("0,-108 76,-80 102,-26! 0,-46"), cloth);
  head.Shape(Tube(Curve("-96,-30 0,-50 96,-30"), 24), band, Stripes(kCream, 20, 70));
}

void BeardedFace(Pen head, Mood mood, Colour skin, Colour hair, double length) {
  head.Shape(Twin("0,-84 72,-56 92,10 62,66 0,84"), skin);
  // Shifting by -14 and back makes the stretch work from y = 14, so the corners at the cheeks stay
  // put while the chin end moves. A length of 128 takes the lowest point from 116 to 14 + 102 *
  // 128 / 110, about 133.
  const Path beard = Twin("0,34 46,40 82,14! 90,50 58,96 0,116").At(0, -14).Stretched(1, length / 110).At(0, 14);
  head.Shape(Fluffy(beard, 36, 0.24), hair);
  head.Shape(Oval(0, 58, 17, 17), kWine);
  // The moustache overlaps the top of the mouth, and the nose then overlaps the moustache. The
  // mood reaches only the eyes.
  for (Pen side : head.BothSides()) side.Shape(Blob("0,30! 26,28 62,54! 26,60 0,48!"), hair);
  head.Shape(Oval(0, 24, 15, 13), skin);
  Eyes(head.At(0, -2), 35, mood);
}

// Takes the pose by value because it may add the gift, leaving the caller's pose unchanged. The
// gift appears only if nothing is hugged and both arms are down; raising one arm is enough to lose
// it.
void King(Pen pen, Pose pose, const Robes& robes, const Motif& gift, const Motif& head) {
  if (!pose.hugs && pose.left == Arm::Down && pose.right == Arm::Down) pose.hugs = Placed(gift, 0, -2, 1.05);
  Robed(pen, pose, robes, head);
}

}  // namespace

void Mary(Pen pen, const Pose& pose) {
  Robed(pen, pose, {kIce, kSky, kBlue}, [&](Pen head) {
    Halo(head);
    head.Shape(Twin("0,-116 88,-78 116,20 96,94 0,122!"), kBlue);
    ChildFace(head.At(0, 4, 0.96), pose.mood);
    // The hair comes last, over the forehead, since the face would cover it.
    for (Pen side : head.BothSides()) side.Shape(Blob("0,-84! 66,-60 90,14! 48,-20 0,-50!"), kBrown);
  });
}

void Joseph(Pen pen, const Pose& pose) {
  Robed(pen, pose, {kSand, kBrown, kGreen}, [&](Pen head) {
    Halo(head);
    HeadCloth(head, kOrange);
    BeardedFace(head, pose.mood, kSkin, kBrown, 116);
    HeadBand(head, kOrange, kBrown);
  });
}

void Shepherd(Pen pen, const Pose& pose) {
  Robed(pen, pose, {kCream, kBrown, {}, Stripes(kTeal, 26, 90)}, [&](Pen head) {
    HeadCloth(head, kStraw, Stripes(kRed, 22));
    ChildFace(head, pose.mood);
    HeadBand(head, kStraw, kRed);
  });
}

void Angel(Pen pen, const Pose& pose) {
  const auto wings = [](Pen figure) {
    for (Pen side : figure.BothSides()) {
      const Pen wing = side.At(56, -286);
      // Five feathers fan out from the shoulder, turned from 56 to -32 degrees in steps of 22,
      // their ends moving from 110 out to 178. Writing 110.0 keeps the sum a double, as braces do
      // not allow an int variable to become one.
      for (int i = 0; i < 5; ++i) wing.Turned(56 - 22 * i).Shape(Tube(Segment({20, 0}, {110.0 + 17 * i, 0}), 26, 54));
      wing.Shape(Fluffy(Blob("0,-30 104,-84 116,-20 70,56 0,50"), 36), kIce);
    }
  };
  const auto head = [&](Pen at) {
    at.Shape(Oval(0, -138, 74, 25) + Oval(0, -139, 50, 10), kGold);
    at.Shape(Fluffy(Twin("0,-96 84,-62 108,20 96,80 0,70"), 46), kGold);
    ChildFace(at, pose.mood);
    for (Pen side : at.BothSides()) side.Shape(Blob("0,-94! 70,-72 96,4! 66,-14 52,-34! 22,-34 0,-54!"), kGold);
  };
  Robed(pen, pose, {kWhite, kGold, {}, Stars(kYellow, 60)}, head, wings);
}

void Melchior(Pen pen, const Pose& pose) {
  King(pen, pose, {kGold, kCream, kRed, Checks(kOrange, 36, 45)}, Casket, [&](Pen head) {
    head.Shape(Fluffy(Oval(0, 0, 102, 66), 40));
    BeardedFace(head, pose.mood, kSkin, kWhite, 128);
    // The crown is fixed, whatever hat the pose names.
    Headwear(head.At(0, -56, 1.06), Hat::Crown);
  });
}

void Caspar(Pen pen, const Pose& pose) {
  King(pen, pose, {kMint, kGold, kPine, Dots(kGreen, 44), kSand}, Censer, [&](Pen head) {
    HeadCloth(head, kCream);
    BeardedFace(head, pose.mood, kSand, kBrown, 108);
    // The ball reaches down to y = -161 and the cap's tip is at -166, so the cap drawn next
    // overlaps it and they look joined.
    head.Shape(Circle(0, -176, 15), kGold);
    head.Shape(Twin("0,-166! 62,-132 88,-60!"), kRed, Rays(kGold, {0, -190}, 14));
    head.Shape(Twin("0,-78 96,-66! 96,-28! 0,-40"), kGold, Repeated(Sparkle, 44, 0.3));
  });
}

void Balthazar(Pen pen, const Pose& pose) {
  King(pen, pose, {kLilac, kGold, kPurple, Zigzags(kCream, 26), kTan}, MyrrhJar, [&](Pen head) {
    for (Pen side : head.BothSides()) side.Shape(Circle(92, 38, 15), kGold);
    ChildFace(head, pose.mood, kTan);
    head.Shape(Oval(0, -104, 76, 52), kTeal);
    for (Pen side : head.BothSides())
      side.Shape(Blob("-10,-50! 30,-106 96,-104 116,-54 92,-14! 44,-32"), kCream, Rings(kTeal, {130, 20}, 30));
    head.Shape(LeafShape({0, -70}, {14, -186}, 40), kRed);
    // The jewel spans y = -90 to -38 and hides the root of the feather at -70, so it has to be
    // drawn after it.
    head.Shape(Oval(0, -64, 21, 26), kGold, Patch(Oval(0, -64, 10, 14), kRed));
  });
}

void Baby(Pen pen) {
  pen.Shape(Circle(-60, -18, 68), kYellow);
  pen.Shape(Blob("-112,-10 -74,-68 -10,-48 70,-28 112,6 76,42 -60,46"), kWhite, [](Pen inside, Box) {
    inside.Line(Curve("10,-50 4,0 -24,50") + Curve("6,-6 40,14 56,50") + Curve("64,-34 58,0 46,22"));
  });
  // Half scale fits a full-sized face to the bundle, laid on top of it and inside the halo.
  const Pen head = pen.At(-58, -12, 0.5, -22);
  ChildFace(head, Mood::Asleep);
  head.Detail(Curve("0,-82 -14,-58 2,-44 14,-56"));
}

void Manger(Pen pen) {
  for (Pen side : pen.BothSides()) side.Shape(Band(Segment({116, -4}, {40, -110}), 28), kBrown);
  pen.Shape(Fluffy(Oval(0, -140, 148, 36), 30, -0.35), kStraw);
  // The baby lies on the back straw and before the trough is drawn. Its lowest edge, about 48
  // below y = -184, falls behind the rim at -142, and the front straw hides the rim itself, so it
  // seems to lie inside.
  Baby(pen.At(0, -184, 1.05, 4));
  pen.Shape(Polygon("-144,-142 144,-142 112,-56 -112,-56", 6), kTan, Ruled(30));
  pen.Shape(Blob("-150,-152! 0,-146 150,-152! 134,-116! 108,-130! 84,-108! 58,-128! 30,-106! 0,-126! -30,-106! "
                 "-58,-128! -84,-108! -108,-130! -134,-116!"),
            kStraw);
}

void Crook(Pen pen) { pen.Shape(Tube(Curve("0,254 0,0 0,-190 34,-246 76,-222 70,-176"), 19), kBrown); }

void Casket(Pen pen) {
  pen.Shape(Twin("0,-56 52,-42 66,-6!"), kRed, Stripes(kGold, 22, 90));
  // The box starts at y = -8, just above the lid's lower edge at -6, so no gap shows between them.
  pen.Shape(Rect(-66, -8, 132, 62, 6), kGold, Patch(Rect(-48, 8, 96, 30, 4), kOrange));
  pen.Shape(Circle(0, -4, 14), kTeal);
}

void Censer(Pen pen) {
  pen.Shape(Circle(0, -62, 12), kGold);
  pen.Shape(Twin("0,20 14,30! 36,62! 0,62!"), kGold);
  // The bowl is drawn over the foot and the knob to hide where they join. Its gold belt is 140
  // wide, more than the bowl, so that it reaches both sides.
  pen.Shape(Twin("0,-56! 34,-34 58,0 36,34 0,42"), kTeal, Patch(Rect(-70, -12, 140, 22), kGold));
}

void MyrrhJar(Pen pen) {
  pen.Shape(Twin("0,-50! 20,-50! 22,-26 54,6 32,60! 0,60!"), kOrange, Zigzags(kGold, 18));
  // The lid spans y = -64 to -44 and covers the jar's open top at -50.
  pen.Shape(Rect(-30, -64, 60, 20, 8), kGold);
}

}  // namespace tinsel::art
