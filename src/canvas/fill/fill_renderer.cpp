/*
 * Draws one quad for each patch, all with the same paint, and passes scale and opacity to the
 * material through the vertices.
 */
#include "canvas/fill/fill_renderer.h"

#include "platform/gfx/batch.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/transform.h"

namespace tinsel {

void FillRenderer::Draw(Batch& batch) {
  if (!GetSprite() || GetColor().a <= 0 || !batch.IsVisible(WorldBounds())) return;

  const Paint paint{GetSprite()->texture, GetMaterial()};
  const Affine& toWorld = GetTransform().LocalToWorld();
  const Rect bounds = LocalBounds();
  const float pixelsPerTexel = glm::length(toWorld.xAxis) * batch.PixelScale();
  for (const Rect& patch : patches) {
    Quad quad;
    std::ranges::transform(patch.GetCorners(), quad.begin(), [&](Vec2 texel) {
      // Patches are in texels, so dividing by the sprite's size gives texture coordinates: texel
      // 50 of 200 samples at 0.25.
      return Vertex{
          toWorld * (bounds.Min() + texel), texel / bounds.Size(), GetColor(), {pixelsPerTexel, opacity, 0, 0}};
    });
    batch.DrawQuad(paint, quad);
  }
}

}  // namespace tinsel
