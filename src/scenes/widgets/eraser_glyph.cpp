/*
 * Builds an eraser icon from three rounded boxes laid out in a 24-unit grid, scaled to the smaller
 * side of the graphic's rect and drawn in the graphic's own colour.
 */
#include "scenes/widgets/eraser_glyph.h"

#include "platform/ui/box_painter.h"

namespace tinsel {
namespace {

constexpr float kIconGrid = 24;

}  // namespace

void EraserGlyph::Draw(Batch& batch, const DrawState& state) {
  const Vec2 scale{std::min(state.rect.width, state.rect.height) / kIconGrid};
  const auto draw = [&](float degrees, const Rect& rect, float radius, float ring) {
    DrawState placed = state;
    // Grid coordinates have their origin at the centre of the rect. A rect of 48 by 72 gives a
    // scale of 48 / 24 = 2, so the rubber, 20 long in the grid, becomes 40 long.
    placed.toWorld = state.toWorld * Affine::From(state.rect.Center(), degrees, scale);
    const Box box{.rect = rect, .radius = radius, .ring = ring, .top = GetColor(), .bottom = GetColor()};
    DrawBox(batch, placed, {nullptr, BoxMaterial(false)}, box);
  };
  draw(45, {-9.5f, -5, 20, 11}, 2.4f, 2);  // The rubber,
  draw(45, {-2, -4, 11.5f, 9}, 0.8f, 0);   // its sleeve,
  draw(0, {-3, -9.6f, 13, 2}, 1, 0);       // and the paper.
}

}  // namespace tinsel
