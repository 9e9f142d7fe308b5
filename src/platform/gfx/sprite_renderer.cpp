/*
 * Draws one sprite as a rectangle in the object's space, tinted by a colour or passed through a
 * material. The setters go through `Redraw::Set`, and the bounds are worked out afresh from the
 * sprite on each call.
 */
#include "platform/gfx/sprite_renderer.h"

#include "platform/core/redraw.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/transform.h"

namespace tinsel {

void SpriteRenderer::SetSprite(SpritePtr value) { Redraw::Set(sprite, std::move(value)); }

void SpriteRenderer::SetColor(Color value) { Redraw::Set(color, value); }

void SpriteRenderer::SetMaterial(MaterialPtr value) { Redraw::Set(material, std::move(value)); }

Rect SpriteRenderer::LocalBounds() const {
  // A 100 by 40 sprite with pivot (0.5, 0) spans (-50, 0) to (50, 40).
  return sprite ? Rect::Between(-sprite->pivot * sprite->Size(), (1.f - sprite->pivot) * sprite->Size()) : Rect{};
}

Rect SpriteRenderer::WorldBounds() const { return GetTransform().LocalToWorld().Bounds(LocalBounds()); }

void SpriteRenderer::Draw(Batch& batch) {
  // Zero alpha hides the sprite only when the colour is simply multiplied in; a material may still
  // show something.
  if (!sprite || (color.a <= 0 && !material)) return;
  batch.DrawRect({sprite->texture, material}, GetTransform().LocalToWorld(), LocalBounds(), color, sprite->Uv());
}

}  // namespace tinsel
