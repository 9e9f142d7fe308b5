#include "artwork/textures/painter.h"
#include "artwork/textures/textures.h"

// A brush is drawn about the origin, with the line's edges at y = -100 and 100. A tile spans x from -100 to 100, a cap
// from -100 to 0.

namespace tinsel::art {
namespace {

constexpr int kPixels = 128;
const Shade kPaint = Grey(1);
const std::vector<Shade> kGlow = {Grey(1), Grey(1), Grey(1, 0.62), Grey(1, 0.3), Grey(1, 0.1), Grey(1, 0)};

void Solid(Painter painter) { painter.Fill(Rect(-100, -96, 200, 192), kPaint); }
void Disc(Painter painter) { painter.Fill(Circle(0, 0, 96), kPaint); }

void GlowLine(Painter painter) {
  for (const double side : {-1, 1}) painter.Stretched(1, side).Blend(Rect(-100, 0, 200, 100), {}, {0, 100}, kGlow);
}
void GlowCap(Painter painter) { painter.Glow({}, 100, kGlow); }

/// Droplets that thin out towards the edge of the line, or of its round end.
void Droplets(Painter painter, bool isCap) {
  for (int i = 0; i < 330; ++i) {
    const Point point = Strewn(i, 200, 0.06), centred = point - Point{100, 100};
    if (Hash(i, 7) > Ramp(98, 10, isCap ? centred.Length() : std::abs(centred.y))) continue;
    painter.At({-100, -100}).Wrapped(200, point, 8, [&](Painter at) {
      at.Fill(Circle(0, 0, 3 + 3 * Hash(i, 9)), kPaint);
    });
  }
}

void StripedLine(Painter painter) {
  painter.Inside(Rect(-100, -96, 200, 192), [](Painter in) {
    in.Flood(Grey(1, 0.22));
    for (const double x : {-200, 0, 200}) in.Fill(Polygon("0,-100 120,-100 0,100 -120,100").At(x, 0), kPaint);
  });
}

void Heart(Painter painter) { painter.Fill(HeartShape(0, 0, 88), kPaint); }
void Star(Painter painter) { painter.Fill(StarShape(0, 8, 98), kPaint); }
void Ring(Painter painter) { painter.Stroke(Circle(0, 0, 72), 32, kPaint); }

void Bunting(Painter painter) {
  painter.Stroke(Polyline("-100,-82 100,-82"), 22, kPaint);
  painter.Fill(Polygon("-84,-82 84,-82 0,98"), kPaint);
}

struct Brush {
  const char* line;
  const char* cap;
  Painter::Drawing drawLine;
  Painter::Drawing drawCap;  ///< A tap shows the cap and its mirror image, so a figure's cap is half of the figure.
};

}  // namespace

void AddBrushes(Pictures& pictures) {
  const Brush brushes[] = {
      {"thickline", "thickLine", Solid, Disc},
      {"spray", "spray", [](Painter p) { Droplets(p, false); }, [](Painter p) { Droplets(p, true); }},
      {"glow", "glow", GlowLine, GlowCap},
      {"stripes", "stripes", StripedLine, Disc},
      {"hearts", "hearts", Heart, Heart},
      {"stars", "stars", Star, Star},
      {"circles", "circles", Ring, Ring},
      {"slingers", "slingers", Bunting, Bunting}};
  const auto add = [&](const std::string& path, int width, const Painter::Drawing& draw) {
    pictures.push_back({path, "Brushes", width, kPixels, Output::Tintable, [draw](cairo_t* cr) {
                          draw(Painter(cr).At({kPixels / 2, kPixels / 2}, kPixels / 200.0));
                        }});
  };
  for (const Brush& brush : brushes) {
    add(std::string("LineTextures/") + brush.line, kPixels, brush.drawLine);
    add(std::string("LinecapTextures/") + brush.cap, kPixels / 2, brush.drawCap);
  }
}

}  // namespace tinsel::art
