#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace tinsel {

/// How one object of a canvas appears: what it inherits from the objects above it, and its own place.
struct DrawState {
  Affine toWorld;
  Affine effect;             ///< What effects do to the world after the transforms; `toWorld` includes it.
  Rect rect;                 ///< The object's rectangle in its own space.
  Color tint = kWhite;       ///< Multiplies every colour.
  std::optional<Rect> clip;  ///< In world space.
  float pixelsPerWorldUnit = 1;
  bool takesTouches = true;

  /// How many pixels of the target one unit of the object's space covers.
  float PixelsPerUnit() const { return std::sqrt(std::abs(toWorld.Determinant())) * pixelsPerWorldUnit; }

  /// The upright box around the rectangle, in world space.
  Rect WorldBounds() const;
  /// Draws the object and what lies below it as if `local`, a map of the object's own space, came first.
  void Apply(const Affine& local);
};

/// A component that has a say in how its object, and everything below it, is laid out, drawn or touched.
/// Adding, removing or switching one brings the layout and the picture up to date.
class UiElement : public Component {
 public:
  /// Changes what the object and its descendants inherit.
  virtual void Affect(DrawState&) const {}

  /// The size that the content asks of a layout, if it has an opinion.
  virtual std::optional<float> PreferredWidth() { return std::nullopt; }
  virtual std::optional<float> PreferredHeight(float /*width*/) { return std::nullopt; }

  /// The two steps of a layout pass, which goes from the root down: size this object, then place its children.
  virtual void FitSelf() {}
  virtual void ArrangeChildren() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tinsel
