#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace tinsel {

/// As a corner radius: as round as the rectangle allows, which makes a circle or a pill.
inline constexpr float kFullyRound = 1e6f;

struct BoxShadow {
  Color color = kClear;
  float blur = 0;  ///< How far it fades, to either side of its edge.
  Vec2 offset{0, 0};

  bool operator==(const BoxShadow&) const = default;
};

/// The shape of an image. Its edges are smooth at any size.
struct BoxStyle {
  float radius = 0;
  /// Takes the largest square in the middle of the rectangle, so that a circle stays one in any layout.
  bool square = false;
  /// When above 0, only a ring of this width along the edge is drawn.
  float ring = 0;
  /// A line along the inside of the edge, over the image.
  float borderWidth = 0;
  Color borderColor = kClear;
  /// The image's own colour is at the top and runs into this one at the bottom.
  std::optional<Color> bottomColor;
  /// Meant for opaque images: only the part that shows around the box is sure to be drawn.
  BoxShadow shadow;

  bool operator==(const BoxStyle&) const = default;
};

}  // namespace tinsel
