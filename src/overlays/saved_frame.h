#pragma once

#include <optional>

#include "platform/core/geometry.h"

namespace tinsel {

class Transform;

/// What the records of texts and of stamps both say: where the object is, how large and how turned.
struct SavedFrame {
  /// Of an object on the canvas, at any zoom.
  static SavedFrame Of(const Transform& object);

  /// Whether the size is a part of the picture's; older records give it in canvas pixels.
  bool IsRelative() const { return size.x < 1; }
  /// Whether this is an older record whose position is a point of the screen, or missing.
  bool HasScreenPosition() const;

  /// Moves and turns an object on the canvas. What would lie off the picture comes to lie near its middle; a position
  /// that is no number gives the middle itself, and such a rotation none.
  void Place(Transform& object) const;
  /// In canvas pixels; none when the record's numbers make no size.
  std::optional<Vec2> SizeOnCanvas() const;

  Vec2 position{0, 0};
  Vec2 size{0, 0};
  float rotZ = 0;
};

}  // namespace tinsel
