/*
 * Builds houses, street furniture and a small town from layered shapes, with the ground at y = 0
 * and heights negative. The helpers at the top supply windows, doors, flues and snow in local
 * coordinates, and the buildings place them by moving the pen. Painting runs from back to front,
 * so flues and visitors go in before the walls or roofs that hide their feet. Symmetrical parts
 * are written once for the right and repeated through the mirrored pens of BothSides.
 */
#include "artwork/motifs/buildings.h"

#include "artwork/kit/lettering.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

// The bars cross at the centre of the opening's bounding box and are drawn as its ornament, so the
// same code fits rectangles, arches and circles.
void Panes(Pen pen, const Path& opening) {
  pen.Shape(opening, kYellow, [](Pen inside, Box box) {
    const Point middle = box.Centre();
    inside.Line(Segment({middle.x, box.top}, {middle.x, box.bottom}) +
                Segment({box.left, middle.y}, {box.right, middle.y}));
  });
}

// (x, y) is the centre of the glass, not of the whole window; the sill overlaps the lowest 4 units
// of the glass.
void SilledWindow(Pen pen, double x, double y) {
  Panes(pen, Rect(x - 34, y - 38, 68, 76, 3));
  pen.Shape(Rect(x - 42, y + 34, 84, 18, 9));
}

// The round light is centred half a width below the top. For a door of 84 by 150 it sits at y =
// -150 + 42 = -108 with a radius of 21.
void ArchedDoor(Pen pen, double width, double height) {
  pen.Shape(ArchShape(-width / 2, -height, width, height), kGreen);
  pen.Shape(Circle(0, -height + width / 2, width / 4), kYellow);
  pen.Dot(width * 0.28, -height * 0.38, 5);
}

void SnowCap(Pen pen, double halfWidth) {
  // The outline is drawn for a half width of 100 and stretched sideways only, so the snow keeps
  // its depth on any roof: 204 gives a factor of 2.04.
  pen.Stretched(halfWidth / 100, 1)
      .Shape(Blob("-100,-6 -70,-22 0,-24 70,-22 100,-6 92,20 70,14 48,30 20,14 -10,26 -40,14 -66,32 -88,18"));
}

void Flue(Pen pen) {
  pen.Shape(Rect(-28, -120, 56, 120), kBrick, Bricks(24));
  pen.Shape(Rect(-38, -138, 76, 26, 13));
}

void SnowyGable(Pen pen, double halfWidth, double height) {
  const std::vector<Point> ridge{{-halfWidth, 0}, {0, -height}, {halfWidth, 0}};
  // The brown shadow line is left out on small drawings, where the scale is 0.75 or less.
  if (pen.Scale() > 0.75) pen.At(0, 25).Swollen(Polyline(ridge), 11, kBrown);
  pen.Swollen(Polyline(ridge), 16);
}

}  // namespace

void Cottage(Pen pen, Colour walls, const Ornament& cladding) {
  Flue(pen.At(92, -250));
  pen.Shape(Polygon("-150,0 -150,-210 0,-360 150,-210 150,0"), walls, cladding);
  ArchedDoor(pen.At(-58, 0), 84, 150);
  SilledWindow(pen, 66, -110);
  Panes(pen, Circle(0, -240, 36));
  // Equal half width and height give the roof line the same slope as the walls, 20 units above
  // them: its peak is at -204 - 176 = -380 and theirs at -360. Change the two arguments together.
  SnowyGable(pen.At(0, -204), 176, 176);
}

void LogCabin(Pen pen) {
  Flue(pen.At(-110, -250));
  pen.Shape(Rect(-200, -204, 400, 204), kTan, Ruled(34));
  for (Pen side : pen.BothSides()) {
    // Six log ends of 34 add up to the wall's 204, and the wall is ruled at the same pitch, so
    // ends and logs line up.
    for (int log = 0; log < 6; ++log) side.Shape(Circle(200, -17 - 34 * log, 17), kSand);
    SilledWindow(side, 116, -108);
  }
  ArchedDoor(pen, 88, 152);
  pen.Shape(Polygon("-250,-186 -180,-316 180,-316 250,-186", 8), kRed, Scales(kRed, 50));
  SnowCap(pen.At(0, -304), 204);
}

void TownHouse(Pen pen, int storeys, Colour walls) {
  // Needs at least one storey, since the door and the ground-floor window take up the first 130
  // units. Three storeys put the eaves at -390 and the peak of the walls at -500.
  const double eaves = -130.0 * storeys;
  pen.Shape(Polygon({{-96, 0}, {-96, eaves}, {0, eaves - 110}, {96, eaves}, {96, 0}}), walls);
  ArchedDoor(pen.At(-42, 0), 58, 100);
  Panes(pen, Rect(14, -98, 56, 60));
  // Floor 0 has its own window beside the door, so a house of one storey skips this loop. Houses
  // with an odd number of storeys get arched windows, the others square ones.
  for (int floor = 1; floor < storeys; ++floor)
    for (Pen side : pen.BothSides())
      Panes(side, storeys % 2 ? ArchShape(14, -130.0 * floor - 96, 56, 80) : Rect(14, -130.0 * floor - 96, 56, 72));
  pen.Shape(Circle(0, eaves - 34, 20), kYellow);
  pen.Swollen(Polyline({{-104, eaves + 4}, {0, eaves - 114}, {104, eaves + 4}}), 13);
}

void Church(Pen pen) {
  for (Pen side : pen.BothSides()) {
    side.Shape(Rect(60, -190, 130, 190), kSand);
    Panes(side, ArchShape(106, -146, 56, 104));
    side.Shape(Polygon("60,-270 160,-270 214,-176 60,-176", 10));
  }
  // Merging the two bars gives the cross one outline. It is painted before the spire, which covers
  // its foot from y = -578 down.
  pen.Merged(Rect(-7, -640, 14, 80) + Rect(-26, -620, 52, 14), kGold);
  pen.Shape(Rect(-80, -420, 160, 420), kCream);
  pen.Shape(Twin("0,-578! 44,-480 100,-412!"), kBlue, Scales(kBlue, 40));
  pen.Shape(ArchShape(-44, -398, 88, 104), kNavy);
  Bell(pen.At(0, -340, 0.4));
  pen.Shape(Circle(0, -228, 42), kYellow, Rays(kRed, {0, -228}, 4));
  pen.Shape(ArchShape(-54, -156, 108, 156), kBrown, Ruled(27, 90));
}

void Igloo(Pen pen) {
  pen.Shape(Twin("0,-250 160,-180 230,0!"), kIce, Bricks(50));
  pen.Shape(ArchShape(-100, -160, 200, 166), kWhite, Rays(kIce, {0, -40}, 7));
  // The dark opening is 40 units smaller than the white arch at the top and at each side, which
  // leaves an even rim.
  pen.Shape(ArchShape(-60, -120, 120, 126), kNavy);
}

void Chimney(Pen pen, const Motif& visitor) {
  // The region ends at y = -240, so only 10 units below the visitor's origin survive, and the
  // brick rim that starts at -250 hides those.
  if (visitor) pen.Inside(Rect(-600, -1000, 1200, 760), [&](Pen inside) { visitor(inside.At(0, -250)); });
  pen.Shape(Rect(-140, -200, 280, 200), kBrick, Bricks(40));
  pen.Shape(Rect(-164, -250, 328, 58, 6), kBrick, Bricks(58));
  SnowCap(pen.At(0, -250), 176);
}

void LampPost(Pen pen) {
  pen.Shape(Rect(-14, -470, 28, 420), kPine);
  pen.Shape(Twin("0,-130! 22,-130! 26,-50 52,0!"), kPine);
  pen.Shape(Rect(-32, -142, 64, 22, 10), kGold);
  pen.Shape(Polygon("-64,-570 64,-570 42,-460 -42,-460"), kYellow);
  pen.Shape(Twin("0,-548! 18,-502 0,-480"), kOrange);
  pen.Shape(Rect(-52, -468, 104, 22, 8), kPine);
  pen.Shape(Circle(0, -628, 14), kGold);
  pen.Shape(Twin("0,-620 46,-602 84,-562!"), kPine);
  Bow(pen.At(0, -396, 0.68));
}

void Signpost(Pen pen, const char* text) {
  pen.Shape(Rect(-22, -440, 44, 440), kWhite, Stripes(kRed, 28, -35));
  pen.Shape(Circle(0, -456, 32), kGold);
  pen.Shape(Polygon("-170,-400 130,-400 184,-346 130,-292 -170,-292", 8), kSand);
  Lettering(pen.At(-6, -344), text, 290, 60);
}

void PostBox(Pen pen) {
  pen.Shape(Rect(-80, -370, 160, 340), kRed);
  pen.Shape(Rect(-96, -54, 192, 54, 8), kNavy);
  pen.Shape(Twin("0,-440 70,-416 94,-366!"));
  pen.Shape(Rect(-102, -376, 204, 30, 14), kRed);
  pen.Shape(Rect(-54, -316, 108, 28, 8), kNavy);
  pen.Shape(Rect(-54, -256, 108, 170, 8), kRed);
  Holly(pen.At(0, -178, 0.52));
}

void Stable(Pen pen) {
  pen.Shape(Polygon("-370,0 -370,-420 0,-600 370,-420 370,0"), kSand);
  for (Pen side : pen.BothSides()) {
    side.Shape(Band(Segment({362, -330}, {252, -470}), 26), kBrown);
    side.Shape(Rect(344, -440, 44, 440), kTan);
  }
  // The roof goes on after the posts and braces, because it has to cover their upper ends.
  for (Pen side : pen.BothSides()) side.Shape(Polygon("0,-646 432,-440 412,-384 0,-578", 4), kStraw, Ruled(34, 106));
}

void Town(Pen pen) {
  struct House {
    double x, width, height;
    bool domed;
  };
  // The order is the depth: the three tall houses come first and the low ones stand in front of
  // them.
  constexpr House kHouses[] = {{-150, 80, 250, true},   {30, 150, 210, true},  {170, 100, 230, false},
                               {-240, 140, 140, false}, {250, 120, 120, true}, {-70, 130, 150, false},
                               {110, 130, 110, false}};
  int turn = 0;
  for (const House& house : kHouses) {
    const Pen plot = pen.At(house.x, 0);
    const double half = house.width / 2;
    // The dome is drawn for a half width of 100 and scaled to the house. A width of 80 gives 0.4,
    // so it rises about 45 units; the parapet painted later covers its foot.
    if (house.domed) plot.Shape(Twin("0,-112! 30,-88 82,-52 88,4!").At(0, -house.height - 12, half / 100), kGold);
    plot.Shape(Rect(-half, -house.height, house.width, house.height), ++turn % 2 ? kSand : kCream);
    plot.Shape(Rect(-half - 6, -house.height - 14, house.width + 12, 20, 4), kTan);
    for (Pen side : plot.BothSides()) side.Shape(ArchShape(half * 0.45 - 11, -house.height + 22, 22, 32), kYellow);
    // The limit of 150 gives doors to just the four low houses in front.
    if (house.height <= 150) plot.Shape(ArchShape(-19, -50, 38, 50), kBrown);
  }
}

void Palm(Pen pen) {
  pen.Shape(Band(Curve("0,0 -4,-200 30,-400"), 54, 30), kTan, Ruled(42, -8));
  // The fronds grow from (30, -400), where the trunk's curve ends; move both together. The pair at
  // -12 degrees is full size and painted last, over the shorter ones.
  const Path frond = Blob("0,0! 70,-56 150,-50 206,10! 160,-2! 150,18! 116,-4! 100,20! 70,-2! 50,18!");
  for (double turn : {-58, 34, -12})
    for (Pen side : pen.At(30, -400).BothSides()) side.At(0, 0, turn == -12 ? 1 : 0.84, turn).Shape(frond, kGreen);
  for (double x : {12, 48}) pen.Shape(Circle(x, -388, 19), kBrown);
}

}  // namespace tinsel::art
