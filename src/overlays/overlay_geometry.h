#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.h"

// The measures that texts and stamps share.

namespace tinsel {

/// The nearest place to `position` to which an object may be dragged on a canvas that covers that part of the screen.
Vec2 ClampToCanvas(Vec2 position, const Rect& canvas);

/// How large a toolset is on a screen.
struct ToolsetMetrics {
  /// The smaller the screen is in inches, the larger a part of it the handles take.
  static ToolsetMetrics For(Vec2 screen, float dpi);
  static ToolsetMetrics ForThisScreen();

  float handleSide = 0;  ///< In pixels.
  /// Below 1 on screens of few pixels.
  float ToolsetScaleDownValue = 1;
};

/// How far buttons of that side must move out from the corners of a frame to keep clear of each other.
Vec2 CornerSpread(Vec2 frame, float buttonSide);

/// Where buttons of that side go, from the places that they would have, so that a finger finds them in `view`: each
/// slides in, but no further than the places of the others reach, and not onto another. Places are their middles, on
/// the screen.
std::vector<Vec2> WithinReach(const std::vector<Vec2>& places, float buttonSide, const Rect& view);

/// How far a row of buttons must slide along itself to lie whole between `left` and `right` on the screen, in its own
/// units: no further than that takes, and where it cannot fit, to stand out as far on either side. `corners` are where
/// it would lie unmoved, and `along` is the move to the right that one of its units makes. It slides at most `reach`.
float SlideAcross(const Corners& corners, float along, float left, float right, float reach);

/// One hold of the handle that turns and resizes an object. The finger is given as its offset from the object's centre.
class TurnAndResize {
 public:
  struct Step {
    float degrees = 0;
    float factor = 1;
  };

  explicit TurnAndResize(Vec2 finger) : clickDifference(finger) {}

  /// What the finger's move does to an object whose corners are `radius` from its centre. Near the centre the least
  /// move would spin it wildly, so the handle goes dead there until the finger has left the toolset again.
  std::optional<Step> Follow(Vec2 resizeDifference, float radius, bool isOutsideToolset);

 private:
  Vec2 clickDifference;
  bool AllowedToUseToolSet = true;
};

/// The least and the most that one side of an object may measure.
struct LengthBounds {
  float min = 0, max = 0;

  /// What is too small already may still grow.
  bool Allows(float from, float to) const { return to <= max && (to >= min || to >= from); }
};

}  // namespace tinsel
