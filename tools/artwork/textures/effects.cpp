/*
 * Makes square textures in two ways. A computed effect is a function of u and v between 0 and 1,
 * which PaintField calls for each pixel; a painted one floods the surface and strews shapes over
 * it with a Painter. Hash takes the place of random numbers and depends only on its arguments, so
 * its values are the same in every run. AddEffects wraps both kinds in callbacks for later
 * drawing.
 */
#include "artwork/textures/painter.h"
#include "artwork/textures/textures.h"

namespace tinsel::art {
namespace {

constexpr int kSide = 1024;

Shade CreasedPaper(double u, double v) {
  const Cell facet = CellAt(u, v, 9);
  const double grey =
      0.46 + 0.05 * facet.dx * (facet.chance - 0.5) * 4 + 0.03 * facet.dy + 0.035 * Noise(u, v, 400, 400);
  return {grey + 0.012, grey, grey - 0.035};
}

Shade Canvas(double u, double v) {
  const double weave = std::sin(u * 90 * kTurn) * std::sin(v * 90 * kTurn);
  return Grey(0.47 + 0.055 * weave + 0.04 * Noise(u, v, 240, 16, 1) + 0.04 * Noise(u, v, 16, 240, 2));
}

Shade Watercolour(double u, double v) {
  // The tide mark is a thin line where wash is near 0: it rises from -0.02 and has faded again at
  // 0.25, which gives it a crisp side and a soft one.
  const double wash = Clouds(u, v, 6, 6, 3), tideMark = Ramp(-0.02, 0, wash) * Ramp(0.25, 0, wash);
  const double grey = 0.52 - 0.09 * wash - 0.035 * tideMark + 0.02 * Noise(u, v, 260, 260);
  const double hue = 0.05 * Noise(u, v, 5, 5, 9);
  return {grey + hue, grey, grey - hue};
}

Shade Crayon(double u, double v) {
  const double tooth = Noise(u + v, u - v, 170, 12, 1) + 0.8 * Noise(u, v, 340, 340, 2);
  return Grey(0.48 + 0.2 * Ramp(0.1, 1, tooth));
}

Shade Glitter(double u, double v) {
  const double flake = CellAt(u, v, 170).chance;
  const double grey = 0.42 + 0.12 * flake + 0.32 * Ramp(0.9, 1, flake);
  return {grey + 0.02, grey + 0.005, grey - 0.03};
}

Shade Frost(double u, double v) {
  const Cell crystal = CellAt(u, v, 9, 5);
  // The angle is taken in turns. Noise repeats after a whole turn, so no seam shows where atan2
  // jumps from half a turn to minus half. Adding chance shifts the needles differently from
  // crystal to crystal.
  const double needles = Noise(std::atan2(crystal.dy, crystal.dx) / kTurn, crystal.distance + crystal.chance, 70, 5);
  const double rime = Ramp(-0.2, 1, needles) * Ramp(0, 0.4, crystal.distance) + 0.6 * Ramp(0.06, 0, crystal.edge);
  const double grey = 0.49 + 0.16 * rime + 0.04 * Noise(u, v, 6, 6);
  return {grey - 0.045, grey, grey + 0.05};
}

Shade Knit(double u, double v) {
  // across falls from 1 at a column's edge to 0 in its middle and rises again, which bends the
  // rows into the V of a stitch. Both values stay between 0 and 1, so the square root below never
  // meets a negative sine.
  const double across = std::abs(std::fmod(u * 48, 1.0) * 2 - 1), along = std::fmod(v * 60 + across * 0.9, 1.0);
  return Grey(0.35 + 0.19 * std::sqrt(std::sin(across * kTurn / 2) * std::sin(along * kTurn / 2)));
}

Shade Mosaic(double u, double v) {
  const Cell stone = CellAt(u, v, 40, 2, 0.6);
  return Grey(std::lerp(0.33, 0.46 + 0.1 * stone.chance - 0.06 * stone.dy, Ramp(0.03, 0.13, stone.edge)));
}

Shade Sunbeams(double u, double v) {
  const double beam = Ramp(-0.5, 0.7, Noise(std::atan2(v + 0.15, u + 0.05) / kTurn, 0, 110, 1));
  const double light = (0.03 + 0.17 * beam) * Ramp(1.9, 0.1, std::hypot(u, v));
  return {0.48 + light * 1.2, 0.47 + light, 0.44 + light * 0.3};
}

void Snowfall(Painter painter) {
  painter.Flood({0.44, 0.47, 0.51});
  for (int i = 0; i < 700; ++i) {
    // Cubing the hash favours small flakes: 0.5 gives a radius of 4, though the range runs from 3
    // to 11.
    painter.Glow(Strewn(i, kSide, 0.05), 3 + 8 * std::pow(Hash(i, 1), 3), {Grey(1, 0.9), Grey(1, 0.6), Grey(1, 0)});
  }
  for (int i = 0; i < 44; ++i) {
    painter.At(Strewn(i, kSide, 0.06), 0.14 + 0.16 * Hash(i, 2), 60 * Hash(i, 3))
        .Stroke(CrystalLines(), 11, Grey(0.95));
  }
}

void Bokeh(Painter painter) {
  const Colour lights[] = {0xffd890, 0xffb0c0, 0xfff0d0, 0xa8e0ff};
  painter.Flood({0.46, 0.44, 0.44});
  for (int i = 0; i < 130; ++i) {
    const Shade light = Tone(lights[i % 4], 0.14 + 0.2 * Hash(i, 4));
    std::vector<Shade> disc(9, light);
    disc.push_back(Tone(lights[i % 4], 0));
    painter.Glow(Strewn(i, kSide, 0.1), 18 + 50 * Hash(i, 5) * Hash(i, 6), disc);
  }
}

void Starlight(Painter painter) {
  painter.Flood({0.41, 0.41, 0.48});
  for (int i = 0; i < 260; ++i) {
    const Painter at = painter.At(Strewn(i, kSide, 0.06));
    const double radius = 6 + 40 * std::pow(Hash(i, 7), 5);
    at.Glow({}, radius * 1.2, {Tone(kYellow, 0.55), Tone(kYellow, 0.15), Tone(kYellow, 0)});
    at.Fill(Glint(radius), Tone(kCream));
  }
}

// The distance is 1 at the middle of a side and 1.41 in a corner, so the centre stays clear and
// the corners reach an alpha of about 0.9.
Shade Vignette(double u, double v) { return Grey(1, 0.9 * Ramp(0.45, 1.4, 2 * std::hypot(u - 0.5, v - 0.5))); }

}  // namespace

void AddEffects(Pictures& pictures) {
  const auto add = [&](const std::string& name, std::function<void(cairo_t*)> draw) {
    pictures.push_back({"Effects/" + name, "Effects", kSide, kSide, Output::Colour, std::move(draw)});
  };
  const std::pair<const char*, ColourField> computed[] = {
      {"paper", CreasedPaper}, {"canvas", Canvas},   {"watercolour", Watercolour},
      {"crayon", Crayon},      {"glitter", Glitter}, {"frost", Frost},
      {"knit", Knit},          {"mosaic", Mosaic},   {"sunbeams", Sunbeams}};
  const std::pair<const char*, Painter::Drawing> painted[] = {
      {"snowfall", Snowfall}, {"bokeh", Bokeh}, {"starlight", Starlight}};
  // The lambdas need their own copies of field and draw: the tables end with this function, but
  // the pictures are drawn later.
  for (const auto& [name, field] : computed) add(name, [field = field](cairo_t* cr) { PaintField(cr, field); });
  for (const auto& [name, draw] : painted) add(name, [draw = draw](cairo_t* cr) { draw(Painter(cr)); });
  pictures.push_back(
      {"Images/vignette", "Effects", 512, 512, Output::Tintable, [](cairo_t* cr) { PaintField(cr, Vignette); }});
}

}  // namespace tinsel::art
