#pragma once

#include "platform/ui/box_style.h"
#include "platform/ui/graphic.h"

namespace tinsel {

/// How a sprite is laid into a rectangle. All but the first show nothing while there is no sprite.
enum class ImageFit {
  Stretch,
  Contain,  ///< All of it, in proportion.
  Cover,    ///< In proportion, cropped to the rectangle.
  Sliced,   ///< Stretched, but its border keeps its size.
  Tiled,    ///< Repeated from the bottom left corner.
};

/// A sprite, or without one a box of plain colour. Slicing and tiling leave the corners square, and so does a material
/// of its own unless its shader shapes boxes as the box materials do.
class Image : public Graphic {
 public:
  /// Touches pass through where the sprite's alpha is below this.
  float alphaHitThreshold = 0;

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr value) { Redraw::Set(sprite, std::move(value)); }
  /// Shows the whole of a texture, or none.
  void SetTexture(TexturePtr texture);
  TexturePtr GetTexture() const;

  ImageFit Fit() const { return fit; }
  void SetFit(ImageFit value) { Redraw::Set(fit, value); }
  /// The size of a texel in sliced borders and in tiles.
  void SetUnitsPerTexel(float value) { Redraw::Set(unitsPerTexel, value); }

  const BoxStyle& Style() const { return style; }
  void SetStyle(const BoxStyle& value) { Redraw::Set(style, value); }

  void Draw(Batch& batch, const DrawState& state) override;
  bool Hits(Vec2 point, const Rect& rect) const override;

 protected:
  /// The material to draw with, given the one that the image would take; none stands for the default.
  virtual MaterialPtr MaterialForRendering(const MaterialPtr& base) { return base; }

 private:
  /// Where within the object's rectangle the image goes, and which part of the texture.
  struct Placement {
    Rect rect, uv;
  };
  Placement PlaceIn(const Rect& rect) const;
  void DrawSliced(Batch& batch, const DrawState& state);
  void DrawTiled(Batch& batch, const DrawState& state);

  SpritePtr sprite;
  ImageFit fit = ImageFit::Stretch;
  float unitsPerTexel = 1;
  BoxStyle style;
};

}  // namespace tinsel
