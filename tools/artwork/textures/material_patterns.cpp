/*
 * Seamless grey textures are made here in two ways: by formulas that give the grey at a position,
 * and by painting thousands of small shapes that are wrapped around the edges. Both kinds go
 * through one helper that stores the drawing and centres its mean on mid-grey afterwards, so the
 * formulas only need the right contrast, not an exact mean. To stay seamless, a formula may use u
 * and v only through the repeating noise and cells or through a whole number of periods.
 */
#include "artwork/textures/painter.h"
#include "artwork/textures/textures.h"

namespace tinsel::art {
namespace {

constexpr int kTile = 512;

// Also in [0, 1) for negative x, which the noise in Wood can produce near the top edge.
double Fraction(double x) { return x - std::floor(x); }

double Bark(double u, double v) {
  const double bent = u + 0.025 * Clouds(u, v, 5, 5, 1);
  // The absolute value turns the places where the noise changes sign into narrow dark furrows; 12
  // features across but 2 down draw them out lengthwise.
  const double furrow = Ramp(0, 0.4, std::abs(Noise(bent, v, 12, 2, 2) + 0.3 * Noise(bent, v, 24, 5, 3)));
  return 0.1 + 0.55 * furrow + 0.2 * Clouds(bent, v, 40, 8, 4);
}

double Dirt(double u, double v) {
  const Cell stone = CellAt(u + 0.008 * Noise(u, v, 50, 50, 9), v, 16, 1);
  // Sizes run from -0.1 to 0.32, so a cell whose chance is below about 0.14 shows no pebble.
  const double size = stone.chance * 0.42 - 0.1, pebble = Ramp(size + 0.04, size - 0.04, stone.distance);
  // Fine grain is left out on the pebbles, which are shaded to look lit from the upper left.
  return 0.5 + 0.22 * Clouds(u, v, 6, 6, 2) + 0.3 * Clouds(u, v, 48, 48, 3) * (1 - pebble) +
         pebble * (0.2 - 1.3 * stone.dy - 0.6 * stone.dx);
}

double Bricks(double u, double v) {
  const int row = static_cast<int>(v * 6);
  // Odd rows move by half a brick; the number of rows must stay even for this to match at the
  // seam.
  const double along = u * 3 + row % 2 * 0.5, x = Fraction(along), y = Fraction(v * 6);
  // A brick is twice as wide as high, so x counts double to make upright and level joints equally
  // thick.
  const double inset = std::min(2 * std::min(x, 1 - x), std::min(y, 1 - y)) + 0.015 * Noise(u, v, 60, 60);
  // The remainder gives both halves of a brick cut by the edge the same grey: in row 1, u = 0.95
  // is brick 3 and u = 0.05 is brick 0.
  const double brick =
      0.34 + 0.22 * Hash(static_cast<int>(along) % 3, row) + 0.14 * Clouds(u, v, 32, 32) - 0.14 * (y - 0.5);
  return std::lerp(0.92, brick, Ramp(0.04, 0.08, inset));
}

double BrushedMetal(double u, double v) {
  // Few features across and many down make long level streaks; the cosine makes one whole turn, so
  // it meets itself at the edges.
  return 0.5 + 0.17 * Noise(u, v, 3, 256, 1) + 0.12 * Noise(u, v, 7, 170, 2) + 0.06 * Noise(u, v, 2, 40, 3) +
         0.1 * std::cos(u * kTurn);
}

double Concrete(double u, double v) {
  const Cell pore = CellAt(u, v, 36, 4);
  // Negative for a chance below 0.56; below 0.44 the cell has no pore at all.
  const double size = pore.chance * 0.5 - 0.28;
  return 0.5 + 0.2 * Clouds(u, v, 4, 4, 5) + 0.2 * Clouds(u, v, 64, 64, 6) -
         0.4 * Ramp(size + 0.06, size - 0.04, pore.distance);
}

double Linen(double u, double v) {
  const double weave = std::sin(u * 32 * kTurn) * std::sin(v * 32 * kTurn);
  return 0.5 + 0.14 * weave + 0.26 * Noise(u, v, 128, 7, 1) + 0.26 * Noise(u, v, 7, 128, 2);
}

double RoughPaper(double u, double v) {
  // The difference from a slightly shifted copy is the slope of the noise, which looks like relief
  // under slanting light; level ground gives 0.5.
  return 0.5 + 0.7 * (Clouds(u, v, 32, 32, 7) - Clouds(u + 0.005, v + 0.005, 32, 32, 7));
}

double LaidPaper(double u, double v) {
  const double chain = Ramp(0.04, 0, std::abs(Fraction(u * 4) - 0.5));
  return 0.5 + 0.13 * std::sin(v * 48 * kTurn + Noise(u, v, 12, 12)) + 0.18 * chain + 0.2 * Clouds(u, v, 24, 40, 8);
}

double CrumpledPaper(double u, double v) {
  double grey = 0.5 + 0.04 * Noise(u, v, 200, 200);
  for (const int across : {3, 6, 13}) {
    const Cell facet = CellAt(u + 0.004 * Noise(u, v, 16, 16), v, across, across);
    // The large factor lets facets of nearly equal chance, and so of similar grey, still tilt in
    // different directions.
    const Point slope = Polar(0.5, facet.chance * 3600);
    // Dividing by the root makes finer folds fainter: the weight is 0.46 at 3 across and 0.22 at
    // 13.
    grey += (0.5 * (facet.chance - 0.5) + slope.x * facet.dx + slope.y * facet.dy) * 0.8 / std::sqrt(across);
  }
  return grey;
}

double Wood(double u, double v) {
  const double ring = Fraction(v * 11 + 1.9 * Noise(u, v, 2, 4, 3) + 0.25 * Noise(u, v, 5, 12, 4));
  // Each ring darkens slowly up to 0.9 and is light again at 1, so there is no jump where the
  // fraction starts over.
  return 0.72 - 0.5 * Ramp(0.2, 0.9, ring) * Ramp(1, 0.9, ring) + 0.14 * Noise(u, v, 8, 200, 5);
}

double Leopard(double u, double v) {
  const Cell spot = CellAt(u + 0.022 * Noise(u, v, 16, 16, 1), v + 0.022 * Noise(u, v, 16, 16, 2), 4, 3, 0.3);
  const double heart = Ramp(0.3, 0.27, spot.distance);
  // Peaks in three directions around the spot; a whole factor is needed to avoid a break where the
  // angle jumps by a full turn.
  const double gaps = 0.5 + 0.5 * std::cos(3 * std::atan2(spot.dy, spot.dx) + spot.chance * 40);
  // The ring is 0.09 thick to either side of radius 0.3, but at a peak 0.12 is taken off, which
  // opens a gap.
  const double rosette = Ramp(0.015, -0.015, std::abs(spot.distance - 0.3) - 0.09 + 0.12 * std::pow(gaps, 4));
  return std::lerp(0.72 - 0.28 * heart, 0.02, rosette) + 0.07 * Noise(u, v, 170, 50);
}

void Spray(Painter painter) {
  painter.Flood(Grey(0.5));
  for (int i = 0; i < 2600; ++i) {
    // The ninth power keeps most drops tiny: a hash of 0.5 gives 1.52 and 0.9 gives 5, with the
    // limit at 10.5.
    const double radius = 1.5 + 9 * std::pow(Hash(i, 1), 9);
    painter.Wrapped(kTile, Strewn(i, kTile, 1), radius,
                    [&](Painter drop) { drop.Fill(Circle(0, 0, radius), Grey(i % 3 ? 0.98 : 0.1, 0.85)); });
  }
}

/// Tapering strands that lie over each other: grass and fur.
struct Strands {
  int count;
  // Length and width are in pixels. `tousle` is the whole spread of the random turn of single
  // strands, while `wave` scales a turn that neighbours share.
  double length, width, degrees, tousle, wave;

  void operator()(Painter painter) const {
    const Path strand = Blob("0,-1! 30,-1 70,0 100,3! 66,1.5 30,1 0,1!").Stretched(length / 100, width / 2);
    painter.Flood(Grey(0.2));
    for (int i = 0; i < count; ++i) {
      const Point root = Strewn(i, kTile, 0.2);
      const double drift = Noise(root.x / kTile, root.y / kTile, 4, 4), level = 0.45 + 0.55 * Hash(i, 3);
      // The reach exceeds the length because the tip also bends sideways.
      painter.Wrapped(kTile, root, length * 1.1, [&](Painter at) {
        // Every other strand is mirrored to bend the other way, and the transparent root hides
        // where it begins.
        at.At({}, 1, degrees + tousle * (Hash(i, 2) - 0.5) + wave * drift)
            .Stretched(1, i % 2 ? 1 : -1)
            .Blend(strand, {}, {length, 0}, {Grey(0.1, 0), Grey(level * 0.6), Grey(level * 0.85), Grey(level)});
      });
    }
  }
};

}  // namespace

void AddMaterialPatterns(Pictures& pictures) {
  const auto add = [&](const std::string& name, std::function<void(cairo_t*)> draw) {
    pictures.push_back({"Patterns/" + name, "Patterns", kTile, kTile, Output::Grey, [draw](cairo_t* cr) {
                          // Centring has to come last, as it measures the finished picture.
                          draw(cr);
                          CentreOnMidGrey(cr);
                        }});
  };
  const std::pair<const char*, GreyField> computed[] = {{"bark", Bark},
                                                        {"dirt", Dirt},
                                                        {"bricks", Bricks},
                                                        {"metal_brushed", BrushedMetal},
                                                        {"concrete", Concrete},
                                                        {"linnen", Linen},
                                                        {"paper1", RoughPaper},
                                                        {"paper2", LaidPaper},
                                                        {"wood", Wood},
                                                        {"Leopard", Leopard},
                                                        {"paper_crumble", CrumpledPaper}};
  const std::pair<const char*, Painter::Drawing> painted[] = {
      {"spray", Spray},
      {"grass", Strands{.count = 900, .length = 120, .width = 11, .degrees = -90, .tousle = 45, .wave = 8}},
      {"Fur2", Strands{.count = 2600, .length = 70, .width = 6, .degrees = 70, .tousle = 16, .wave = 22}},
      {"Fur3", Strands{.count = 1300, .length = 150, .width = 8, .degrees = 100, .tousle = 12, .wave = 70}}};
  for (const auto& [name, field] : computed) add(name, [field = field](cairo_t* cr) { PaintGreyField(cr, field); });
  for (const auto& [name, draw] : painted) add(name, [draw = draw](cairo_t* cr) { draw(Painter(cr)); });
}

}  // namespace tinsel::art
