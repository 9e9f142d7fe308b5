#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/gfx/renderer.h"

namespace tinsel {

/// Shows a sprite with its pivot at the object's position, one texel to a local unit.
class SpriteRenderer : public Renderer {
 public:
  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr value);
  Color GetColor() const { return color; }
  void SetColor(Color value);
  /// None draws the sprite times the colour.
  const MaterialPtr& GetMaterial() const { return material; }
  void SetMaterial(MaterialPtr value);

  /// What the sprite covers, in local units and in the world; empty without one.
  Rect LocalBounds() const;
  Rect WorldBounds() const;

  void Draw(Batch& batch) override;

 private:
  SpritePtr sprite;
  Color color = kWhite;
  MaterialPtr material;
};

}  // namespace tinsel
