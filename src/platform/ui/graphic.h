#pragma once

#include "platform/core/redraw.h"
#include "platform/gfx/fwd.h"
#include "platform/ui/element.h"
#include "platform/ui/layout.h"

namespace tinsel {

/// Something that the canvas above it draws in its object's rectangle, and that a touch may hit.
class Graphic : public UiElement {
 public:
  /// Whether touches stop here. They then go to the nearest listener at or above this object.
  bool raycastTarget = false;
  /// How far outside the rectangle a touch still counts.
  float touchMargin = 0;

  Color GetColor() const { return color; }
  void SetColor(Color value) { Redraw::Set(color, value); }

  /// None means the graphic's usual way of drawing.
  const MaterialPtr& GetMaterial() const { return material; }
  void SetMaterial(MaterialPtr value) { Redraw::Set(material, std::move(value)); }

  /// Adds the graphic to `batch`, whose clip rectangle is already set.
  virtual void Draw(Batch& batch, const DrawState& state) = 0;

  /// Whether a point of the object's space lies on the graphic.
  virtual bool Hits(Vec2 point, const Rect& rect) const { return rect.Grown(touchMargin).Contains(point); }

 private:
  Color color = kWhite;
  MaterialPtr material;
};

/// Takes touches and shows nothing.
class HitArea : public Graphic {
 public:
  HitArea() { raycastTarget = true; }
  void Draw(Batch&, const DrawState&) override {}
};

}  // namespace tinsel
