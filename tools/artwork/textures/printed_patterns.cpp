/*
 * Figures are drawn in a tile of 600 units, scaled down to 256 pixels, over a grey ground, and the
 * result is centred on mid-grey. Most patterns hand a figure to Staggered, for regular rows, or to
 * Tossed, for a scatter; both also draw the copies that overlap the tile from outside, which makes
 * the edges match. Later figures cover earlier ones, so the order of drawing matters. Chance comes
 * from Hash alone, so each run gives the same picture.
 */
#include "artwork/textures/painter.h"
#include "artwork/textures/textures.h"

namespace tinsel::art {
namespace {

constexpr int kPixels = 256;
// A double, so that the divisions by it and of it are not cut to whole numbers.
constexpr double kTile = 600;
const Shade kLight = Grey(0.95), kDark = Grey(0.08);

/// Repeats a figure in `rows` rows of `columns`, every other row shifted by half a place, from the top down.
void Staggered(Painter painter, int columns, int rows, const Painter::Drawing& figure) {
  // The extra rows and columns supply the parts that reach in over the edges. `rows` must be even,
  // or the half shift would not match from bottom to top.
  for (int row = -1; row <= rows + 1; ++row) {
    for (int column = -1; column <= columns; ++column) {
      // The bit test gives 1 for row -1 as well, where a remainder would give -1.
      figure(painter.At({(column + (row & 1) * 0.5) * kTile / columns, row * kTile / rows}));
    }
  }
}

/// Throws `count` figures over the tile, each turned at random and told a number from 0 to 1 of its own.
void Tossed(Painter painter, int count, const std::function<void(Painter, double)>& figure) {
  for (int i = 0; i < count; ++i) {
    // A figure may reach up to 300 units from its point before the seam would show.
    painter.Wrapped(kTile, Strewn(i, kTile), kTile / 2,
                    [&](Painter at) { figure(at.At({}, 1, 360 * Hash(i, count)), Hash(i, count, 1)); });
  }
}

void Around(Painter painter, int count, const Painter::Drawing& figure) {
  for (int i = 0; i < count; ++i) figure(painter.At({}, 1, 360.0 * i / count));
}

/// A leaf folded along its middle, one half in the light.
void FoldedLeaf(Painter painter, double length, double width, double level) {
  const Path leaf = LeafShape({}, {length, 0}, width);
  // The leaf then covers the inner half of this line, leaving a translucent rim of 3.5.
  painter.Stroke(leaf, 7, Grey(0.05, 0.6));
  painter.Fill(leaf, Grey(level));
  // The rectangle covers the side of positive y, and the clip trims it to the leaf.
  painter.Inside(leaf, [&](Painter in) { in.Fill(Rect(0, 0, length, width), Grey(level * 0.55)); });
}

void Wallpaper(Painter painter) {
  const Path lily =
      Twin("0,-150! 34,-84 12,-14! 52,-58 96,-30 78,22! 56,-6 22,24! 44,26! 44,44! 20,46! 52,92! 16,78! 0,130!");
  Staggered(painter, 2, 2, [&](Painter at) {
    at.Fill(lily.At(0, 0, 0.9), kLight);
    for (const double side : {-1, 1}) {
      std::vector<Point> ogee;
      // The two curves are 150 from the axis at the middle and meet at y = -300 and 300. Each
      // coincides with a curve of the figure in the next row, which makes a closed net.
      for (int y = -300; y <= 300; y += 10) ogee.push_back({side * 75 * (1 + std::cos(y * kTurn / kTile)), 1.0 * y});
      at.Stroke(Polyline(ogee), 9, Grey(0.15));
    }
  });
}

void Sparkle(Painter painter) {
  Tossed(painter, 160, [](Painter at, double chance) { at.Fill(Circle(0, 0, 3 + 4 * chance), Grey(chance)); });
  for (int i = 0; i < 21; ++i) {
    const double radius = 30 + 60 * Hash(i, 5);
    // These are the same places as those of the first 21 dots, so each glint sits on a dot.
    painter.Wrapped(kTile, Strewn(i, kTile), radius, [&](Painter at) {
      at.Glow({}, radius * 0.7, {Grey(1, 0.6), Grey(1, 0)});
      at.Fill(Glint(radius), Grey(1));
    });
  }
}

void Sprinkles(Painter painter) {
  Tossed(painter, 65, [](Painter at, double chance) {
    // Chances below 0.6 give light greys from 0.7 to 1, the others dark ones up to 0.4: 0.4
    // becomes 0.9, and 0.7 becomes 0.1. The round caps lengthen the line from 40 to 57.
    at.Stroke(Polyline("-20,0 20,0"), 17, Grey(chance < 0.6 ? 0.7 + chance / 2 : chance - 0.6));
  });
}

void Hearts(Painter painter) {
  Staggered(painter, 2, 4, [](Painter at) {
    at.Fill(HeartShape(0, 0, 78), kLight);
    // Halfway to the next large heart, as the places in a row are 300 apart.
    at.Fill(HeartShape(150, 0, 30), kDark);
  });
}

void CurvedTiles(Painter painter) {
  Staggered(painter, 2, 4, [](Painter at) {
    // The disc is opaque and the next row lies 150 lower, so it covers the lower part of this one
    // and leaves overlapping scales.
    at.Glow({}, 150, {Grey(0.2), Grey(0.45), Grey(0.85)});
    for (const double radius : {150, 105, 60}) at.Stroke(Circle(0, 0, radius), radius / 13, kDark);
  });
}

void Dots(Painter painter) {
  Staggered(painter, 2, 4, [](Painter at) { at.Fill(Circle(0, 0, 56), kLight); });
}

void Floral(Painter painter) {
  Staggered(painter, 1, 2, [](Painter at) {
    // The tendrils come first so that the petals lie over them.
    Around(at, 4, [](Painter arm) {
      arm.Stroke(Curve("70,0 150,-28 225,0 240,56 196,76 176,42 200,32"), 9, kDark);
      for (const Point tip : {Point{160, -104}, {236, -72}, {140, 50}}) arm.Fill(LeafShape({140, -26}, tip, 36), kDark);
    });
    Around(at, 8, [](Painter arm) { arm.Fill(LeafShape({24, 0}, {125, 0}, 52), kLight); });
    at.Fill(Circle(0, 0, 18), kLight);
  });
}

void Daisies(Painter painter) {
  Staggered(painter, 2, 4, [](Painter at) {
    Around(at, 5, [](Painter arm) { arm.Fill(Oval(0, -48, 28, 38), kLight); });
    at.Fill(Circle(0, 0, 22), kDark);
  });
}

void GreekKey(Painter painter) {
  // Starts and ends at the same height, 300 apart, so each piece runs on into the next.
  const Path key = Polyline("0,230 0,50 225,50 225,170 150,170 150,110 75,110 75,230 300,230");
  for (int column = -1; column <= 2; ++column) {
    for (const double y : {10, 310}) painter.Stroke(key.At(column * 300 + 38, y), 30, kLight);
  }
  // The bars at 0 and 600 each show one half and together make a whole one across the seam.
  for (const double y : {0, 300, 600}) painter.Stroke(Segment({0, y}, {kTile, y}), 22, kDark);
}

void Jungle(Painter painter) {
  // Replaces the common ground with a darker one.
  painter.Flood(Grey(0.12));
  Tossed(painter, 12, [](Painter at, double chance) {
    const Path stem = Curve("-150,30 0,-10 150,30");
    for (const auto& [point, heading] : stem.Stations(7)) {
      for (const double side : {-42, 42})
        FoldedLeaf(at.At(point, 1, heading + side), 120 - point.x / 5, 40, 0.6 + 0.4 * chance);
    }
  });
}

void SplitLeaves(Painter painter) {
  const Path leaf =
      Twin("0,-140! 52,-104! 22,-50! 72,-84! 102,-36! 34,0! 112,-10! 112,44! 40,44! 104,68! 60,118 0,84!");
  Tossed(painter, 16, [&](Painter at, double chance) {
    // Drawn under the leaf, so that 6 units of it remain as an outline.
    at.Stroke(leaf, 12, kDark);
    at.Fill(leaf, Grey(0.55 + 0.45 * chance));
    at.Stroke(Polyline("0,-110 0,130"), 7, kDark);
  });
}

void Ferns(Painter painter) {
  Tossed(painter, 16, [](Painter at, double chance) {
    const Shade shade = chance < 0.35 ? kDark : kLight;
    at.Stroke(Polyline("0,-140 0,150"), 6, shade);
    for (double y = -120; y <= 120; y += 30) {
      // The leaflets widen downwards from 26 to about 79, which gives the frond its taper.
      const double reach = 26 + (y + 120) * 0.22;
      for (const double x : {-reach, reach}) at.Fill(LeafShape({0, y}, {x, y - 30}, 19), shade);
    }
  });
}

void SharpLeaves(Painter painter) {
  // Moved back by half its length, the leaf turns about its middle.
  Tossed(painter, 49, [](Painter at, double chance) { FoldedLeaf(at.At({-110, 0}), 220, 66, 0.6 + 0.4 * chance); });
}

void Herringbone(Painter painter) {
  const Path plank = Polygon("0,0 150,150 150,225 0,75");
  for (int column = 0; column < 4; ++column) {
    // Planks hang down 225 units, so the rows must begin at -3 to fill the top.
    for (int row = -3; row <= 8; ++row) {
      const Painter at =
          painter.At({(column + column % 2) * 150.0, row * 75 + column % 2 * 37.5}).Stretched(column % 2 ? -1 : 1, 1);
      // Eight rows make up the tile, and the mask gives row -3 the grey of row 5, so planks cut by
      // the edge match.
      at.Fill(plank, Grey(0.42 + 0.2 * (column % 2) + 0.25 * Hash(column, row & 7)));
      at.Stroke(plank, 8, kDark);
    }
  }
}

void RaisedRibbons(Painter painter) {
  for (int i = 0; i < 36; ++i) {
    // Six by six squares, each turned by a quarter or not. Either way the ribbons cross the sides
    // at the same places.
    const Painter at = painter.At({i % 6 * 100 + 50.0, i / 6 * 100 + 50.0}, 1, Hash(i, 8) < 0.5 ? 0 : 90);
    // Half a unit of overlap on each side hides hairlines between the squares.
    at.Inside(Rect(-50.5, -50.5, 101, 101), [](Painter in) {
      const Shade ground = Grey(0.2);
      in.Flood(ground);
      for (const double corner : {-50, 50}) {
        // Seven shades over a radius of 75 are 12.5 apart, so the lightest falls at 50, the middle
        // of a side, where it meets the ribbon of the next square.
        in.Glow({corner, corner}, 75, {ground, ground, Grey(0.1), Grey(0.7), kLight, Grey(0.7), Grey(0.1)});
      }
    });
  }
}

void Cubes(Painter painter) {
  Staggered(painter, 3, 4, [](Painter at) {
    // The whole outline is painted in the grey of the top, and the two side faces then cover the
    // rest. Corners at 101 instead of 100 overlap the neighbours and close the gaps.
    at.Fill(Polygon("0,-101 101,-50 101,51 0,101 -101,51 -101,-50"), Grey(0.9));
    at.Fill(Polygon("0,0 101,-50 101,51 0,101"), Grey(0.12));
    at.Fill(Polygon("0,0 -101,-50 -101,51 0,101"), Grey(0.5));
  });
}

void RaisedDahlias(Painter painter) {
  painter.Flood(Grey(0.25));
  Staggered(painter, 1, 2, [](Painter at) {
    for (const int ring : {0, 1, 2}) {
      // Twelve petals are 30 degrees apart, so a turn of 15 puts each ring over the gaps of the
      // one below; the rings shrink to 0.72 and 0.44.
      Around(at.At({}, 1 - 0.28 * ring, 15 * ring), 12, [](Painter arm) { FoldedLeaf(arm, 225, 92, 0.95); });
    }
    at.Glow({}, 30, {kLight, Grey(0.7), Grey(0.2)});
  });
}

void RaisedBlossoms(Painter painter) {
  Staggered(painter, 2, 4, [](Painter at) {
    // A shadow, set off to the lower right and fading out, which must lie under the petals.
    at.Glow({10, 14}, 125, {kDark, Grey(0.05, 0.8), Grey(0.05, 0)});
    Around(at, 6, [](Painter arm) {
      arm.Blend(Twin("0,-102 32,-76 0,0!"), {}, {0, -100}, {Grey(0.25), Grey(0.8), Grey(1)});
    });
    at.Glow({}, 20, {Grey(1), Grey(0.8), Grey(0.3)});
  });
}

void RaisedStars(Painter painter) {
  Staggered(painter, 2, 4, [](Painter at) {
    Around(at, 5, [](Painter arm) {
      // The notches at -126 and -54 lie 36 degrees to either side of the tip at -90, halfway to
      // the next of five points. A light and a dark half make each point look ridged.
      arm.Fill(Polygon({{}, {0, -112}, Polar(50, -126)}), kLight);
      arm.Fill(Polygon({{}, {0, -112}, Polar(50, -54)}), kDark);
    });
  });
}

const std::pair<const char*, void (*)(Painter)> kPatterns[] = {{"behang", Wallpaper},
                                                               {"sparkle", Sparkle},
                                                               {"sprinkle", Sprinkles},
                                                               {"hearts", Hearts},
                                                               {"curvetile", CurvedTiles},
                                                               {"dots", Dots},
                                                               {"floral", Floral},
                                                               {"flowers", Daisies},
                                                               {"greek_floor_1", GreekKey},
                                                               {"jungle", Jungle},
                                                               {"leaf_jungle_1", SplitLeaves},
                                                               {"leaf_jungle_2", Ferns},
                                                               {"leaf_sharp", SharpLeaves},
                                                               {"fishgrain", Herringbone},
                                                               {"DDD_Abstract", RaisedRibbons},
                                                               {"DDD_Cubes", Cubes},
                                                               {"DDD_Flowers1", RaisedDahlias},
                                                               {"DDD_Flowers2", RaisedBlossoms},
                                                               {"DDD_Stars", RaisedStars}};

}  // namespace

void AddPrintedPatterns(Pictures& pictures) {
  for (const auto& [name, draw] : kPatterns) {
    pictures.push_back(
        {std::string("Patterns/") + name, "Patterns", kPixels, kPixels, Output::Grey, [draw = draw](cairo_t* cr) {
           const Painter painter = Painter(cr).At({}, kPixels / kTile);
           // The ground makes the picture opaque, which the centring at the end requires.
           painter.Flood(Grey(0.42));
           draw(painter);
           CentreOnMidGrey(cr);
         }});
  }
}

}  // namespace tinsel::art
