#include "platform/ui/box_painter.h"

#include "platform/core/per_run.h"
#include "platform/gfx/material.h"

namespace tinsel {
namespace {

/// Leaving out fewer pixels than this saves less than three more quads cost.
constexpr float kLeastHolePixels = 48 * 48;

/// The same for an inside that then needs a draw call of its own.
constexpr float kLeastPlainPixels = 200 * 200;

/// How far a round corner cuts into its square, as a part of the radius: 1 - sqrt(1/2).
constexpr float kCornerCut = 0.2929f;

struct Materials {
  MaterialPtr solid = Material::Create("UI/Box");
  MaterialPtr textured = Material::Create("UI/TexturedBox");
};
PerRun<Materials> materials;

float FittedRadius(const Rect& rect, float radius) { return std::min({radius, rect.width / 2, rect.height / 2}); }

Quad QuadOver(const Rect& area, const DrawState& state, const Box& box) {
  Quad quad;
  for (int i = 0; const Vec2& corner : area.GetCorners()) {
    const Vec2 within = (corner - box.rect.Min()) / box.rect.Size();
    quad[i++] = {state.toWorld * corner, box.uv.Min() + within * box.uv.Size(),
                 Lerp(box.bottom, box.top, Clamp01(within.y)) * state.tint};
  }
  return quad;
}

/// Adds what the box shaders need, in units of the width over which the edge fades.
Quad ShapedQuadOver(const Rect& area, const DrawState& state, const Box& box, float fade) {
  const float radius = FittedRadius(box.rect, box.radius);
  const Vec2 straight = (box.rect.Size() / 2.f - radius) / fade;
  const float ring = box.ring > 0 ? box.ring : box.rect.width + box.rect.height;
  Quad quad = QuadOver(area, state, box);
  for (int i = 0; const Vec2& corner : area.GetCorners()) {
    quad[i].params = {(corner - box.rect.Center()) / fade, straight};
    quad[i++].extra = {radius / fade, ring / fade + (box.ring > 0 ? 0 : 1), box.blur > 0 ? 1 : 0, 0};
  }
  return quad;
}

}  // namespace

const MaterialPtr& BoxMaterial(bool textured) { return textured ? materials->textured : materials->solid; }

Rect InsideOf(const Rect& rect, float radius, float margin) {
  return rect.Grown(-margin - kCornerCut * std::max(0.f, FittedRadius(rect, radius) - margin));
}

void DrawPlainBox(Batch& batch, const DrawState& state, const Paint& paint, const Box& box) {
  batch.DrawQuad(paint, QuadOver(box.rect, state, box));
}

void DrawBox(Batch& batch, const DrawState& state, const Paint& paint, const Box& box) {
  const float pixelsPerUnit = state.PixelsPerUnit();
  if (box.rect.IsEmpty() || !(pixelsPerUnit > 0)) return;
  const float fade = std::max(1 / pixelsPerUnit, 2 * box.blur);
  const Quad outer = ShapedQuadOver(box.rect.Grown(fade / 2), state, box, fade);

  const Rect hole = box.hidden.value_or(InsideOf(box.rect, box.radius, box.ring + fade));
  const float holePixels = hole.IsEmpty() ? 0 : hole.width * hole.height * pixelsPerUnit * pixelsPerUnit;
  const bool staysEmpty = box.hidden || box.ring > 0;
  const bool mayGoPlain = paint.material == BoxMaterial(paint.texture != nullptr);
  const bool split = staysEmpty ? holePixels > kLeastHolePixels : mayGoPlain && holePixels > kLeastPlainPixels;
  if (!split) return batch.DrawQuad(paint, outer);

  // Four trapezia share whole edges with each other and with the inside, so no crack opens at any angle.
  const Quad inner = ShapedQuadOver(hole, state, box, fade);
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    batch.DrawQuad(paint, {outer[i], outer[next], inner[next], inner[i]});
  }
  if (!staysEmpty) batch.DrawQuad({paint.texture, nullptr}, inner);
}

}  // namespace tinsel
