/*
 * Builds Christmas trees out of simple shapes, and relies on paint order for depth. A tiered tree
 * is painted from the bottom up so that each tier covers the top of the one below, and stars are
 * painted last. All but LittleTree take y = 0 as the ground and grow towards y = -400. BranchTree,
 * StackedTree and PatchworkTree deal out the caller's list with one running counter taken modulo
 * its size, so the list must hold at least one entry. Several trees test the pen's scale and leave
 * out fine details when drawn small.
 */
#include "artwork/motifs/trees.h"

#include "artwork/motifs/decorations.h"
#include "artwork/motifs/props.h"

namespace tinsel::art {
namespace {

void Trunk(Pen pen, double height = 80) { pen.Shape(Rect(-18, -height, 36, height, 4), kBrown); }
void Topper(Pen pen) { Star(pen.At(0, -408, 0.38)); }

}  // namespace

void Tub(Pen pen, const Ornament& ornament) {
  pen.Shape(Polygon("-48,-56 48,-56 38,0 -38,0", 4), kRed, ornament);
  // The rim runs from y = -70 to -53, 3 past the pot's top edge at -56, and is painted second to
  // cover that edge.
  pen.Shape(Rect(-55, -70, 110, 17, 5), kGold);
}

void GrandTree(Pen pen) {
  constexpr Colour kBalls[] = {kRed, kGold, kSky};
  Trunk(pen);
  for (int tier = 0; tier < 5; ++tier) {
    const double half = 158 - 26 * tier;
    const Pen level = pen.At(0, -52 - 66 * tier);
    const int boughs = 6 - tier;
    const Path hem = Curve({{half, -12}, {0, 8}, {-half, -12}});
    // The top tier is cut short so that its tip lands on -400: it sits at -52 - 66 * 4 = -316 and
    // is 84 high.
    const double height = tier == 4 ? 84 : 150 - 8 * tier;
    Path skirt = Curve({{0, -height}, {half * 0.5, -height * 0.42}, {half, -12}});
    std::vector<Point>& outline = skirt.contours.front().points;
    // This copy has to be made before anything is inserted, because `outline` refers to the points
    // of `skirt` itself. The contour then runs down the right side, along the fringe from right to
    // left, and up the mirrored side in reverse.
    const std::vector<Point> left = skirt.Flipped().contours.front().points;
    const std::vector<Point> fringe = Fluffy(hem, hem.Length() / (boughs + 3.1), 0.26).contours.front().points;
    outline.insert(outline.end(), fringe.begin(), fringe.end());
    outline.insert(outline.end(), left.rbegin(), left.rend());
    level.Shape(Polygon(outline), tier % 2 ? kGreen : kPine, [&](Pen inside, Box) {
      const Path swag = Curve({{-half, -22}, {0, -26}, {half * 0.8, -64}});
      // The string changes direction from tier to tier, and the top tier has none. Bead size rises
      // as the pen shrinks, to keep beads visible: 8 at scale 1, but held at 5.5 from about scale
      // 1.45 upwards.
      if (tier < 4) BeadString(tier % 2 ? inside.Flipped() : inside, swag, std::max(5.5, 8 / pen.Scale()));
    });
    // Baubles hang between the ends of the hem, never on them: the bottom tier has 6 boughs and so
    // 5 baubles, the top tier just one in the middle. Adding `tier` to the index shifts the
    // colours from one tier to the next.
    for (int i = 0; i < boughs - 1; ++i) {
      const Point at = hem.Along((i + 1.0) / boughs).at;
      level.Shape(Circle(at.x, at.y - (tier == 4 ? 26 : 8), 11), kBalls[(i + tier) % 3]);
    }
    // Candles go on the three middle tiers, and only on a large tree. This ends the pass, so
    // anything added below it is skipped for the other tiers too.
    if (pen.Scale() < 1.5 || tier == 0 || tier == 4) continue;
    for (Pen side : level.BothSides()) Pillar(side.At(half - 9, -14, 0.36), 26, 62);
  }
  Topper(pen);
}

void ConeTree(Pen pen, const Ornament& ornament) {
  Trunk(pen);
  pen.Shape(Twin("0,-400! 66,-216 150,-58! 0,-36"), kGreen, ornament);
  Topper(pen);
}

void TieredTree(Pen pen, const std::vector<Ornament>& tiers) {
  Trunk(pen);
  // The quarter in the divisor allows for the top tier, which is 1.25 rises high, so the tip is at
  // -62 - 330 = -392 for any number of tiers. `count` is a double to keep the divisions here and
  // below from truncating.
  const double count = tiers.size(), rise = 330 / (count + 0.25);
  for (size_t i = 0; i < tiers.size(); ++i) {
    // Each tier narrows to a neck that the next one covers; the last has a neck of 0 and closes to
    // a point. With three tiers the half widths are 150, 108 and 67.
    const double half = 150 - 125 * i / count, neck = i + 1 == tiers.size() ? 0 : half * 0.42;
    const Pen level = pen.At(0, -62 - rise * i);
    const Path hem = Curve({{half, -8}, {0, 10}, {-half, -8}});
    // The circles go down before the tier itself, which leaves only their lower edges showing as
    // scallops. Their number follows the width, 13 for a half width of 150, to keep the spacing
    // much the same.
    for (const Station& scallop : hem.At(0, 0, 0.93).Stations(static_cast<int>(half / 11)))
      level.Shape(Circle(scallop.at.x, scallop.at.y + 1, 12), kCream);
    std::vector<Point> outline = hem.contours.front().points;
    outline.insert(outline.end(), {{-neck, -rise * 1.25}, {neck, -rise * 1.25}});
    level.Shape(Polygon(outline), i % 2 ? kGreen : kPine, tiers[i]);
  }
  Topper(pen);
}

void FeatherTree(Pen pen, int rows) {
  Trunk(pen);
  const double size = 3.1 / rows;
  const Path feather = Twin("0,-100! 50,20 0,100!");
  // Row `row` holds that many feathers, and the widest is painted first so that higher rows
  // overlap lower ones.
  for (int row = rows; row > 0; --row) {
    for (int i = 0; i < row; ++i) {
      const int column = i % 2 ? i / 2 : row - 1 - i / 2;  // From the outside in, so that the middle lies on top.
      const double x = (column - (row - 1) / 2.0) * 92 * size;
      // Feathers away from the middle are raised and turned in proportion to `x`, which makes the
      // row curve and fan out. With 7 rows the outermost feather of the bottom row is at x = 122,
      // lifted by about 15 and turned by about 20 degrees.
      const Pen at = pen.At(x, -400 + (row * 100 - 6) * size - std::abs(x) * 0.12, size, -x * 0.16);
      at.Shape(feather, row % 2 ? kGreen : kPine);
      if (at.Scale() > 0.5) at.Fine().Shape(feather.At(0, 26, 0.52), kMint);
      if (at.Scale() > 0.8) at.Shape(Circle(0, 40, 11), kRed);
    }
  }
  Topper(pen);
}

void RibbonTree(Pen pen) {
  constexpr Trim kTrims[] = {Trim::Hearts, Trim::Stars, Trim::Flowers, Trim::Diamonds, Trim::Beads};
  Trunk(pen, 390);
  const auto reach = [](int turn) { return 146.0 - 27 * turn; };
  // The right end of each turn is 26 higher and 12 further in than the left, so the ribbon climbs
  // as it crosses. Turn 0 goes from (-146, -70) to (134, -96).
  const auto fold = [&](int turn, int side) {
    return Point{side * (reach(turn) - (side > 0) * 12), -70.0 - 66 * turn - (side > 0) * 26};
  };
  // These are the dark stretches behind the tree, joining the right end of one turn to the left
  // end of the next. They come first so that the front bands cover their ends, and there is one
  // fewer of them than of the bands.
  for (int turn = 0; turn < 4; ++turn)
    pen.Shape(Band(Segment(fold(turn, 1) + Point{-4, 0}, fold(turn + 1, -1) + Point{4, 0}), 36), kWine);
  for (int turn = 0; turn < 5; ++turn) {
    const Point from = fold(turn, -1), to = fold(turn, 1);
    Braid(pen, Curve({from, Mix(from, to, 0.5) + Point{0, 9.0 - turn}, to}), 40, kTrims[turn]);
  }
  Topper(pen);
}

void CurlyTree(Pen pen) {
  Trunk(pen);
  // The thread and bauble hang from the curled tip of the last tier, near (118, -382), so they
  // must move with it. That tier is painted later and covers the thread's upper end.
  pen.Line(Polyline("116,-384 116,-350"));
  RoundBauble(pen.At(116, -326, 0.3), Stripes(kCream, 50));
  const Path tiers[] = {Blob("-50,-200! 40,-200! 84,-110 150,-92! 96,-52 0,-46 -100,-56 -150,-104! -90,-116"),
                        Blob("-40,-280! 24,-280! 56,-200 116,-184! 70,-140 -10,-132 -84,-146 -122,-192! -70,-204"),
                        Blob("-24,-346! 16,-340! 34,-286 82,-268! 44,-228 -14,-222 -66,-236 -92,-276! -48,-284"),
                        Blob("118,-382! 80,-410 36,-396 26,-352 52,-332! -6,-304 -62,-338! -32,-366 6,-424 76,-434")};
  const Ornament patterns[] = {Swirls(34), Dots(kCream, 28), Stripes(kMint, 14, -20), Stars(kGold, 28)};
  for (int i = 0; i < 4; ++i) pen.Shape(tiers[i], i % 2 ? kGreen : kPine, patterns[i]);
  // These points repeat the side corners of the first three tiers above; change both together.
  for (Point tip : {Point{150, -92}, {-150, -104}, {116, -184}, {-122, -192}, {82, -268}, {-92, -276}}) {
    pen.Shape(Circle(tip.x, tip.y, 11), kRed);
  }
}

void PlankTree(Pen pen) {
  constexpr Trim kTrims[] = {Trim::Firs, Trim::Chevrons, Trim::Hearts, Trim::Teeth, Trim::Stars, Trim::Beads};
  Trunk(pen, 390);
  for (int i = 0; i < 6; ++i) {
    const double half = 148 - 23 * i;
    Braid(pen.At(0, -78 - 53 * i, 1, i % 2 ? 3 : -3), Segment({-half, 0}, {half, 0}), 37, kTrims[i], kTan, kCream);
  }
  // The foot is painted after the post, to cover its lower end.
  pen.Shape(Polygon("-60,0 -44,-22 44,-22 60,0", 3), kBrown);
  Topper(pen);
}

void BranchTree(Pen pen, const std::vector<Motif>& hangings) {
  size_t next = 0;
  for (int level = 0; level < 4; ++level) {
    const double reach = 160 - 33 * level, y = -130 - 72 * level;
    const Path branch = Curve({{0, y + 14},
                               {reach * 0.45, y},
                               {reach * 0.9, y + 2},
                               {reach + 8, y - 14},
                               {reach - 6, y - 28},
                               {reach - 16, y - 17}});
    for (Pen side : pen.BothSides()) {
      // Steps inwards from the tip and stops short of the post. The four levels get 3, 2, 1 and 1
      // hangings on each side, 14 in all.
      for (double x = reach - 14; x > 30; x -= 52) {
        side.Detail(Segment({x, y}, {x, y + 16}));
        // The thread is 16 long. A motif of radius 100 has its top 13 below the branch on the
        // lowest level and 10 below it on the others, so it meets the thread.
        hangings[next++ % hangings.size()](side.At(x, y + (level ? 30 : 38), level ? 0.2 : 0.25));
        side.Shape(LeafShape({x - 28, y + 2}, {x - 12, y - 22}, 11), kGreen);
      }
      side.Shape(Tube(branch, 10, 6), kBrown);
    }
  }
  // The post covers the inner ends of the branches, and the tub then covers the foot of the post.
  pen.Shape(Band(Polyline("0,-40 0,-400"), 22, 9), kBrown);
  Tub(pen.At(0, 0, 0.9), Checks(kCream, 18, 45));
  Topper(pen);
}

void StackedTree(Pen pen, int rows, const std::vector<Motif>& motifs) {
  // Chosen so that the pile is 335 high for any number of rows: half a step below the lowest
  // centres, 0.87 between rows and half above the highest. Three rows give a step of 122.
  const double step = 335 / (1 + (rows - 1) * 0.87);
  Trunk(pen);
  pen.Shape(Polygon("0,-420 196,-40 -196,-40", 22), kPine);
  size_t next = 0;
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i <= row; ++i) {
      // Rows are filled from the top, but `y` is measured from the bottom row. Dividing by 205
      // makes a motif 200 wide slightly smaller than a step.
      motifs[next++ % motifs.size()](
          pen.At((i - row / 2.0) * step * 0.9, -48 - step * (0.5 + (rows - 1 - row) * 0.87), step / 205));
    }
  }
  Topper(pen);
}

void PatchworkTree(Pen pen, int rows, const std::vector<Ornament>& patterns) {
  const double width = 330.0 / rows, height = 350.0 / rows;
  Trunk(pen);
  size_t next = 0;
  for (int row = 0; row < rows; ++row) {
    for (int i = -row; i <= row; ++i) {
      // Even places point up and odd ones down, so each row starts and ends with an upright
      // triangle. Row `row` has 2 * row + 1 of them, which makes 16 for four rows.
      const double up = (i + row) % 2 ? -height / 2 : height / 2;
      pen.At(i * width / 2, -400 + (row + 0.5) * height)
          .Shape(Polygon({{0, -up}, {width / 2, up}, {-width / 2, up}}), up > 0 ? kGreen : kMint,
                 patterns[next++ % patterns.size()]);
    }
  }
  Topper(pen);
}

void LittleTree(Pen pen) {
  pen.Shape(Rect(-13, 60, 26, 30, 3), kBrown);
  for (int tier = 0; tier < 3; ++tier) {
    // Each tier is smaller than the last and painted over its tip; the lowest reaches y = 68 and
    // covers the top of the trunk at 60.
    pen.At(0, 62 - 42 * tier, 1 - 0.23 * tier).Shape(Twin("0,-104! 74,-4! 0,6"), tier % 2 ? kPine : kGreen);
  }
  if (pen.Scale() > 0.6) {
    for (Point ball : {Point{-34, 47}, {0, 49}, {34, 47}, {-18, 6}, {18, 6}, {0, -36}})
      pen.Shape(Circle(ball.x, ball.y, 9), kRed);
  }
  pen.Shape(StarShape(0, -80, 21), kGold);
}

}  // namespace tinsel::art
