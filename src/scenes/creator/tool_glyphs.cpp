/*
 * Makes the creator tools' pictures as lists of point chains and draws them at the size of their
 * node. Curves and outlines are broken into points once, when a picture is made. Draw then lays
 * one rounded box along each pair of neighbouring points.
 */
#include "scenes/creator/tool_glyphs.h"

#include "platform/gfx/lines/curves.h"
#include "platform/ui/box_painter.h"

namespace tinsel {
namespace {

constexpr float kGrid = 24;

// Six points have five gaps and give 5 * 4 + 1 = 21 points. `through` must not be empty, since
// size() - 1 is unsigned and would wrap round.
ToolGlyph::Line Curve(const std::vector<Vec2>& through) {
  constexpr int kPiecesPerGap = 4;
  std::vector<Vec2> points((through.size() - 1) * kPiecesPerGap + 1);
  WriteSpline(through, std::ssize(points) - 1, points);
  return {points};
}

// The point beyond `corners` lets the outline close on its start: four corners take five points
// and four pieces.
ToolGlyph::Line Outline(Vec2 centre, Vec2 radii, int corners) {
  std::vector<Vec2> points(corners + 1);
  WriteEllipse(centre, radii, points);
  return {points};
}

// Two equal points make a piece of no length, which Draw grows into a disc. A single point would
// draw nothing.
ToolGlyph::Line Dot(Vec2 centre, float size) { return {{centre, centre}, size}; }

}  // namespace

ToolGlyph::Lines ToolGlyph::Mirrored() {
  // A butterfly's wings, either side of a dotted axis.
  Lines lines{Curve({{3, 1.5f}, {5, 6}, {8.5f, 8.5f}, {11, 7}, {10.5f, 2.5f}, {7, -0.8f}}),
              Curve({{7, -0.8f}, {9, -4}, {8.2f, -7.6f}, {5, -7.4f}, {3, -3.5f}})};
  // Walks a copy, because pushing into `lines` during its own loop would invalidate the iterators.
  for (Line wing : Lines(lines)) {
    for (Vec2& point : wing.points) point.x = -point.x;
    lines.push_back(wing);
  }
  // Dashes 2.6 long start 5.8 apart, so they run evenly from -10 to 10.
  for (float y : {-10.f, -4.2f, 1.6f, 7.4f}) lines.push_back({{{0, y}, {0, y + 2.6f}}, 1.4f});
  return lines;
}

ToolGlyph::Lines ToolGlyph::Freehand() {
  return {Curve({{-10.5f, -6},
                 {-5, -5},
                 {0, -1},
                 {2, 5},
                 {-1, 8.5f},
                 {-4.2f, 5},
                 {-2.2f, -2},
                 {2.5f, -7.5f},
                 {7.5f, -6.5f},
                 {10.5f, -1}})};
}

ToolGlyph::Lines ToolGlyph::Straight() { return {{{{-7, -7}, {7, 7}}}, Dot({-7, -7}, 5), Dot({7, 7}, 5)}; }

ToolGlyph::Lines ToolGlyph::Ellipse() { return {Outline({0, 0}, {10.5f, 7.8f}, 32)}; }

ToolGlyph::Lines ToolGlyph::Diamond() { return {Outline({0, 0}, {8, 10.5f}, 4)}; }

ToolGlyph::Lines ToolGlyph::Triangle() { return {Outline({0, -1.2f}, {10.8f, 10.8f}, 3)}; }

void ToolGlyph::Draw(Batch& batch, const DrawState& state) {
  // The shorter side sets the scale, which keeps the proportions: in a 96 by 48 rect one grid unit
  // is 2.
  const float scale = std::min(state.rect.width, state.rect.height) / kGrid;
  const Affine grid = state.toWorld * Affine::From(state.rect.Center(), 0, Vec2(scale));
  DrawState placed = state;
  for (const auto& [points, width] : lines) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec2 piece = points[i] - points[i - 1];
      placed.toWorld = grid * Affine::From(points[i - 1], SignedAngle({1, 0}, piece), {1, 1});
      // Reaching half a width past both ends, with that as the radius, rounds the ends and closes
      // the joints at bends.
      const Rect rect = Rect{0, 0, glm::length(piece), 0}.Grown(width / 2);
      DrawBox(batch, placed, {nullptr, BoxMaterial(false)},
              {.rect = rect, .radius = width / 2, .top = GetColor(), .bottom = GetColor()});
    }
  }
}

}  // namespace tinsel
