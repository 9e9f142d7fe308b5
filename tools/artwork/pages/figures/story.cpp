/*
 * Draws the Christmas story, from the annunciation to the kings, and returns the scenes as a list
 * of pages. StoryPages gives most of the functions a frame, and a function runs when its page is
 * called with a pen. Within a scene the backdrop comes first and the nearest figure late, since
 * later shapes cover earlier ones; this is how riders sit on their animals and angels stand in
 * clouds. Cradled and Kneeling hold the two bits of staging that several scenes share.
 */
#include "artwork/pages/figures/stage.h"

namespace tinsel::art {
namespace {

/// The baby as it lies in its mother's arms.
void Cradled(Pen pen) { Baby(pen.At(6, -38, 0.92, 14)); }

// Works on its own copy of the pose and overwrites both arms and the legs, so values given for
// those three are lost. Other fields pass through: Kneeling({.mood = Asleep, .tilt = -10}) keeps
// its mood and tilt.
Pose Kneeling(Pose pose) {
  pose.left = pose.right = Pray;
  pose.legs = Legs::Kneel;
  return pose;
}

void InTheStable(Pen p) {
  Dunes(p, 700);
  Stable(p.At(500, 860, 1));
  GuidingStar(p.At(500, 160, 0.9));
  Mary(p.At(300, 880, 0.92), Kneeling({.tilt = 10}));
  Joseph(p.At(690, 880, 0.9), {.left = Hold, .right = Down, .tilt = -8});
  // The manger is drawn after Mary and Joseph and lower down, at y 925 against their 880, which
  // brings it to the front.
  Manger(p.At(495, 925, 0.88));
  Starlight(p);
}

void MotherAndChild(Pen p) {
  Mary(p.At(500, 1040, 1.5), {.mood = Asleep, .hugs = Cradled, .tilt = -9});
  Starlight(p);
}

void ThreeKings(Pen p) {
  Dunes(p, 690);
  GuidingStar(p.At(500, 180, 1));
  Melchior(p.At(215, 915, 0.96), {.tilt = 5});
  Balthazar(p.At(785, 915, 0.96), {.tilt = -5});
  Caspar(p.At(500, 925, 0.96));
  Starlight(p);
}

void AngelInGlass(Pen p) {
  CloudBank(p, 790);
  Angel(p.At(500, 890, 1.24), {.left = Pray, .right = Pray, .mood = Asleep});
}

void TheAnnunciation(Pen p) {
  Room(p, 800);
  // The two windows span 110 to 470 and 530 to 890, leaving a pier of 60 centred on x 500. Their
  // rays share one centre at the top of that pier, so the light runs across both panes as if from
  // a single source.
  for (double x : {110, 530}) p.Shape(ArchShape(x, 100, 360, 664), kSky, Rays(kIce, {500, 100}, 14));
  Dove(p.At(520, 210, 0.72));
  Angel(p.At(300, 910, 0.98), {.left = Hold, .right = Out, .tilt = 6});
  Mary(p.At(740, 915, 1.1), Kneeling({.mood = Asleep, .tilt = -10}));
}

void RoadToBethlehem(Pen p) {
  Dunes(p, 640);

  GuidingStar(p.At(850, 140, 0.85));
  Donkey(p.At(330, 925, 1.15), Gait::Walk);
  // Mary comes after the donkey to sit on its back. Her place is given in page numbers, so it has
  // to follow if the donkey is moved or resized.
  Mary(p.At(255, 680, 0.88), Kneeling({.tilt = 6}));
  Joseph(p.At(770, 925, 0.98), {.left = Out, .right = Hold, .inRight = Placed(Crook, 30, -40)});
  Starlight(p);
}

void NoRoomAtTheInn(Pen p) {
  p.Shape(Rect(520, 230, 500, 640), kSand, Bricks(80));
  // The eaves overlap the top of the wall by 10, and the ground drawn next covers its lowest 20,
  // so no gap shows at either edge.
  p.Shape(Rect(496, 196, 520, 44, 6), kTan);
  p.Shape(Rect(-20, 850, 1040, 200), kStraw);
  Door(p.At(745, 866, 0.76));
  // The sign runs from x 640 to 850, so its middle is 745, the x used for both the lettering and
  // the door. Move the three together.
  p.Shape(Rect(640, 250, 210, 74, 10), kCream);
  Lettering(p.At(745, 288), "INN", 170, 50);
  Mary(p.At(205, 920, 0.92), {.left = Pray, .right = Pray, .tilt = 8});
  Joseph(p.At(450, 925, 1), {.right = Out, .inRight = HandLantern});
  Moon(p.At(190, 180, 0.9));
  Starlight(p);
}

void AwayInAManger(Pen p) {
  Sunburst(p, {500, 210}, 15);
  p.Shape(Fluffy(Oval(500, 960, 560, 150), 70, -0.25), kStraw);
  GuidingStar(p.At(500, 200, 1.2));
  Manger(p.At(500, 925, 1.9));
  // The two pens mirror each other about x 500, so the one offset of -290 puts a dove at 210 and
  // another at 790.
  for (Pen side : p.At(500, 0).BothSides()) Dove(side.At(-290, 260, 0.62, 14));
}

void WatchingTheFlock(Pen p) {
  Hills(p, 600, kMint, kGreen);
  Moon(p.At(150, 150, 0.9));
  Sheep(p.At(800, 690, 0.62).Flipped());
  Shepherd(p.At(430, 880, 1.2), {.right = Out, .inRight = Crook});
  Sheep(p.At(175, 950, 0.72));
  // The sheep in front is drawn after the shepherd and at a larger scale than the distant one,
  // 0.95 against 0.62, which gives the hill its depth.
  Sheep(p.At(790, 940, 0.95).Flipped(), Gait::Lie);
  Starlight(p);
}

void GoodTidings(Pen p) {
  Hills(p, 730, kMint, kGreen);
  Angel(p.At(650, 560, 0.84, 8), {.left = Cheer, .right = Cheer, .mood = Laugh});
  // The cloud shares the angel's height and is drawn over her, hiding the lower edge of her
  // figure.
  Cloud(p.At(640, 560, 1.9));
  Shepherd(p.At(230, 920, 0.95), {.left = Hold, .right = Wave, .legs = Legs::Kneel, .mood = Sing, .tilt = 10});
  Sheep(p.At(540, 920, 0.7));
  Sheep(p.At(810, 925, 0.66).Flipped(), Gait::Lie);
  Starlight(p);
}

void FollowingTheStar(Pen p) {
  Dunes(p, 720);
  GuidingStar(p.At(830, 170, 0.9));
  Camel(p.At(440, 920, 1.08), Gait::Walk);
  Caspar(p.At(390, 520, 0.8), {.legs = Legs::Kneel});
  Palm(p.At(830, 780, 0.5));
  Starlight(p);
}

void LittleTown(Pen p) {
  Dunes(p, 640);
  Town(p.At(500, 730, 1.02));
  GuidingStar(p.At(500, 280, 1));
  Starlight(p);
}

void OxAndAss(Pen p) {
  Room(p, 760, Ruled(96, 90));
  p.Shape(ArchShape(390, 100, 220, 260), kNavy);
  // The star has to stay inside the window, which spans 390 to 610 across and 100 to 360 down.
  GuidingStar(p.At(500, 220, 0.85));
  Ox(p.At(255, 800, 0.9));
  Donkey(p.At(755, 800, 0.9).Flipped());
  Manger(p.At(500, 935, 1.3));
}

void Gold(Pen p) {
  Dunes(p, 680);
  Palm(p.At(790, 690, 0.72));
  GuidingStar(p.At(640, 150, 0.95));
  Melchior(p.At(290, 925, 1.5), {.legs = Legs::Kneel, .tilt = 8});
  Manger(p.At(730, 935, 1.2).Flipped());
  Starlight(p);
}

void Frankincense(Pen p) {
  Dunes(p, 760);
  Caspar(p.At(500, 910, 1.3));
}

void Myrrh(Pen p) {
  Dunes(p, 620);
  Camel(p.At(590, 780, 1.02), Gait::Lie);
  Balthazar(p.At(270, 925, 1.25));
  Sheep(p.At(740, 925, 0.6).Flipped(), Gait::Lie);
  Starlight(p);
}

void HeavenlyChoir(Pen p) {
  CloudBank(p, 770);
  for (Pen side : p.At(500, 0).BothSides())
    Angel(side.At(258, 660, 0.78), {.mood = Sing, .cloth = Waves(kSky, 28), .hugs = Book, .tilt = 8});
  // The clouds must come after the side angels, which stand at x 242 and 758, so that they cover
  // their feet. The middle angel is drawn later still and stays in front of both.
  for (double x : {240, 760}) Cloud(p.At(x, 670, 1.6));
  Angel(p.At(500, 930, 0.9), {.left = Pray, .right = Pray, .mood = Sing});
  Music(p);
}

void HolyFamily(Pen p) {
  Joseph(p.At(640, 880, 1.24), {.tilt = -9});
  Mary(p.At(400, 960, 1.2), {.mood = Asleep, .hugs = Cradled, .tilt = 9});
  Starlight(p);
}

void TheLostLamb(Pen p) {
  Hills(p, 660, kMint, kGreen);
  // Sheep also takes a gait, and a pointer to a function carries no default arguments. With turns
  // it into a motif that can be called with a pen alone, even though there is nothing to bind.
  Shepherd(p.At(500, 970, 1.48), {.hugs = Placed(With(Sheep), -6, 84, 0.56), .tilt = -7});
  Starlight(p);
}

void TheKingsGifts(Pen p) {
  Sunburst(p, {500, 220}, 12);
  // Star and sunburst share the centre (500, 220), so the rays appear to come from the star;
  // change both together.
  GuidingStar(p.At(500, 220, 1.4));
  p.Shape(Rect(-20, 800, 1040, 220), kPurple, Banded({Trim::Diamonds, Trim::Arches, Trim::Plain}, 0));
  Casket(p.At(230, 690, 2.15));
  Censer(p.At(510, 650, 2.5));
  MyrrhJar(p.At(780, 656, 2.5));
}

void DoveOfPeace(Pen p) {
  Sunburst(p, {500, 500}, 10);
  BerrySprig(p.At(742, 570, 0.8, 170));
  Dove(p.At(490, 540, 1.5));
}

void CribUnderGlass(Pen p) {
  Stable(p.At(500, 690, 0.7));
  GuidingStar(p.At(500, 160, 0.85));
  // Mary and Joseph kneel 145 to either side of x 500 with opposite tilts, which keeps the small
  // crib symmetrical under the glass.
  Mary(p.At(355, 700, 0.62), Kneeling({.tilt = 8}));
  Joseph(p.At(645, 700, 0.62), Kneeling({.tilt = -8}));
  Manger(p.At(500, 730, 0.6));
  Starlight(p);
}

void TheDrummerBoy(Pen p) {
  Dunes(p, 640);
  Town(p.At(740, 650, 0.62));
  Shepherd(p.At(330, 915, 1.35), {.mood = Laugh, .cloth = Checks(kSand, 44), .hugs = Placed(Drum, 0, 10, 1.05)});
  Sheep(p.At(750, 920, 0.9).Flipped());
  Music(p);
}

void TheStoryInFour(Pen p) {
  // Each lambda draws one panel in full-page coordinates on the pen that Panels hands it. They
  // capture nothing, so they must use q and not p.
  Panels(p, {[](Pen q) {
               CloudBank(q, 820);
               Angel(q.At(500, 930, 1.45), {.left = Out, .right = Out});
             },
             [](Pen q) {
               Dunes(q, 700);
               Donkey(q.At(480, 930, 1.5), Gait::Walk);
             },
             [](Pen q) {
               Dunes(q, 740);
               GuidingStar(q.At(500, 180, 1.4));
               Manger(q.At(500, 930, 2));
             },
             [](Pen q) {
               Dunes(q, 700);
               Camel(q.At(430, 930, 1.4));
             }});
  Starlight(p);
}

void GuardianAngel(Pen p) {
  Angel(p.At(500, 880, 1.08),
        {.mood = Asleep, .cloth = Hearts(kPink, 56), .hugs = Placed(With(FacetedStar, 5), 0, 0, 0.9), .tilt = 7});
  Starlight(p);
}

void MidnightMass(Pen p) {
  Hills(p, 700);
  for (double x : {140, 860}) FirTree(p.At(x, 800, 0.66), Fir::Snowy);
  Church(p.At(500, 880, 1.26));
  // One offset of 280 sets the angels at x 220 and 780, and the mirrored pens turn them opposite
  // ways.
  for (Pen side : p.At(500, 0).BothSides())
    Angel(side.At(280, 380, 0.46, -14), {.left = Pray, .right = Pray, .mood = Sing});
  Starlight(p);
}

void Caravan(Pen p) {
  Dunes(p, 600);
  Palm(p.At(170, 600, 0.55));
  GuidingStar(p.At(520, 190, 1));
  Camel(p.At(300, 900, 0.86), Gait::Walk);
  Melchior(p.At(750, 915, 0.98), {.left = Out, .right = Hip});
  Starlight(p);
}

}  // namespace

// TheStoryInFour goes in without a frame helper because it already has the shape of a page and
// divides the sheet itself.
Pages StoryPages() {
  return {
      Scene(Border::Starry, InTheStable),
      Round(Rim::Rays, MotherAndChild),
      Scene(Border::Bunting, ThreeKings),
      Glass({500, 400}, AngelInGlass),
      Scene(Border::Beads, TheAnnunciation),
      Scene(Border::Plain, RoadToBethlehem),
      Scene(Border::Blocks, NoRoomAtTheInn),
      Scene(Border::Scallops, AwayInAManger),
      Scene(Border::Plain, WatchingTheFlock),
      Scene(Border::Starry, GoodTidings),
      Scene(Border::Beads, FollowingTheStar),
      Round(Rim::Stars, LittleTown),
      Scene(Border::Holly, OxAndAss),
      Scene(Border::Plain, Gold),
      Glass({500, 330}, Frankincense),
      Scene(Border::Scallops, Myrrh),
      Scene(Border::Candy, HeavenlyChoir),
      Set(InHeart, HolyFamily),
      Round(Rim::Holly, TheLostLamb),
      Scene(Border::Blocks, TheKingsGifts),
      Round(Rim::Petals, DoveOfPeace),
      Set(SnowGlobe, CribUnderGlass),
      Scene(Border::Bunting, TheDrummerBoy),
      TheStoryInFour,
      Set(InBauble, GuardianAngel),
      Scene(Border::Holly, MidnightMass),
      Postage("3", Caravan),
  };
}

}  // namespace tinsel::art
