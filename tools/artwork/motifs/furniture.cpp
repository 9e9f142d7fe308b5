/*
 * Draws the furnishings of a room from layered shapes, most of them standing on y = 0. Back parts
 * and legs are painted before the seats, cloths and slabs that cover their ends. Widths passed in
 * are spread evenly about the origin, and paired parts are drawn through mirrored pens. The bed
 * also runs a callback for its sleeper between the pillow and the quilt.
 */
#include "artwork/motifs/furniture.h"

#include "artwork/motifs/props.h"

namespace tinsel::art {

void Fireplace(Pen pen) {
  pen.Shape(Rect(-230, -384, 460, 354), kBrick, Bricks(50));
  pen.Shape(Twin("0,-290 96,-266 136,-190! 136,-30!"), kNavy);
  // The flame's foot is on its own origin, so the yellow copy shrinks to 0.52 without leaving the
  // logs.
  const Path flame = Blob("-70,0 -92,-60 -70,-124! -46,-84! -34,-140 6,-190! 20,-140 44,-92! 70,-132! 92,-60 70,0");
  pen.Shape(flame.At(0, -64), kOrange);
  pen.Shape(flame.At(0, -64, 0.52), kYellow);
  for (Pen side : pen.BothSides()) {
    // The mirrored pass lays a second log across the first. The cut end's radius of 17 is half the
    // log's thickness.
    side.Shape(Tube(Segment({-70, -70}, {84, -48}), 34), kBrown);
    side.Shape(Circle(84, -48, 17), kSand);
  }
  pen.Shape(Rect(-256, -32, 512, 32, 6), kGrey);
  pen.Shape(Rect(-262, -420, 524, 40, 8), kBrown);
}

void Armchair(Pen pen) {
  pen.Shape(Twin("0,-520 140,-490 180,-380 166,-140!"), kGreen, Checks(kPine, 64, 45));
  for (Pen side : pen.BothSides()) side.Shape(Polygon("130,-50 180,-50 168,0 142,0", 4), kBrown);
  pen.Shape(Rect(-170, -110, 340, 70, 10), kPine);
  pen.Shape(Rect(-156, -164, 312, 62, 28), kGreen);
  for (Pen side : pen.BothSides()) {
    side.Merged(Rect(146, -230, 58, 190, 12) + Circle(182, -232, 42), kGreen);
    // The spiral shares the centre (182, -232) with the round arm front; move both together.
    side.Detail(Spiral(182, -232, 26, 1.5));
  }
}

void Table(Pen pen, double width, const Ornament& cloth) {
  for (Pen side : pen.BothSides())
    side.Shape(Band(Segment({width / 2 - 56, -140}, {width / 2 - 48, 0}), 44, 28), kBrown);
  pen.Shape(Rect(-width / 2, -200, width, 100, 10), kCream, cloth);
  // The count is rounded down and the scallops widen to fill the cloth: 620 gives 12 of about
  // 51.7. Below a width of 50 there are none, and the division in the loop is never reached.
  const int scallops = static_cast<int>(width / 50);
  for (int i = 0; i < scallops; ++i)
    pen.Shape(ArchShape(0, 0, width / scallops, 34).Stretched(1, -1).At(width * i / scallops - width / 2, -76), kRed);
}

void Door(Pen pen) {
  pen.Shape(ArchShape(-200, -700, 400, 680), kSand, Rays(kCream, {0, -400}, 15));
  pen.Shape(ArchShape(-160, -660, 320, 640), kRed);
  for (Pen side : pen.BothSides())
    side.Shape(Rect(18, -270, 106, 196, 8), kWine, Patch(Rect(42, -246, 58, 148, 4), kRed));
  pen.Shape(Circle(126, -316, 17), kGold);
  pen.Shape(Rect(-230, -34, 460, 34, 6), kGrey);
}

void Bed(Pen pen, const Motif& sleeper) {
  pen.Shape(Oval(-210, -280, 120, 70, 20));
  // The region ends at y = -180, 150 below the sleeper's origin. Mattress and quilt are painted
  // later and hide the cut. The motif is called untested, so it must not be empty.
  pen.Inside(Rect(-600, -900, 1200, 720), [&](Pen inside) { sleeper(inside.At(-170, -330)); });
  pen.Shape(Rect(-330, -200, 660, 130, 8), kTan);
  pen.Shape(Blob("-260,-96! -250,-200 -110,-256 20,-310 170,-290 320,-240! 320,-96!"), kBlue,
            [](Pen inside, Box box) { Checks(kCream, 76, 45)(inside, box); });
  pen.Shape(Tube(Curve("-252,-116 -236,-200 -110,-250 -40,-290"), 48));
  // Here a Point holds a position and a height, not a coordinate pair: the left post is 440 high,
  // the right one 320.
  for (Point post : {Point{-336, 440}, {336, 320}}) {
    pen.Shape(Rect(post.x - 22, -post.y, 44, post.y, 6), kWhite, Stripes(kRed, 30, -30));
    pen.Shape(Circle(post.x, -post.y - 20, 32), kGold);
  }
}

void Rug(Pen pen) {
  pen.Shape(Fluffy(Oval(0, 0, 340, 62), 44, 0.25), kGold);
  pen.Shape(Oval(0, 0, 316, 46), kRed);
  pen.Shape(Oval(0, 0, 240, 26), kCream);
}

void Shelf(Pen pen, double width) {
  for (Pen side : pen.BothSides()) side.At(width / 2 - 50, 22).Shape(Blob("-16,0! 16,0! 12,34 0,50 -12,34"), kBrown);
  pen.Shape(Rect(-width / 2, 0, width, 26, 6), kTan);
}

void Window(Pen pen) {
  pen.Shape(Rect(-140, -150, 280, 300), kCream);
  for (Pen side : pen.BothSides())
    for (double top : {-130, 8}) side.Shape(Rect(9, top, 112, 120), kNavy);
  for (Point star : {Point{-46, -60}, {44, -84}, {-50, 78}, {58, 56}})
    pen.Shape(StarShape(star.x, star.y, 22), kYellow);
  pen.Shape(Rect(-160, 144, 320, 26, 8), kTan);
  for (Pen side : pen.BothSides()) {
    side.Shape(Blob("64,-160! 168,-160! 168,130! 112,130! 134,30! 88,-50"), kRed, Rays(kWine, {156, 34}, 10));
    side.Shape(Rect(122, 18, 54, 24, 10), kGold);
  }
  // The rod is last so that it covers the upper edges of the curtains.
  pen.Shape(Tube(Segment({-178, -164}, {178, -164}), 22), kBrown);
}

}  // namespace tinsel::art
