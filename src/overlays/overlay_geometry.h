#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.h"

// The measures that texts and stamps share.

namespace tinsel {

/// The nearest place to `position` to which an object may be dragged on a canvas that covers that part of the screen.
Vec2 ClampToCanvas(Vec2 position, const Rect& canvas);
/// Where the middle of an object may be dragged on a canvas that covers that part of the screen.
Rect PlacesOnCanvas(const Rect& canvas);

/// Where the middle of an object may go for it to be seen in `room`: on each axis on which its frame, whose bounds
/// about its middle are `frame`, fits in the room, the frame stands whole in it; on any other, it covers the room from
/// edge to edge.
Rect PlacesInSight(const Rect& frame, const Rect& room);

/// The nearest point to `position` in `places`, or between there and `from`: what already lies beyond may come in,
/// and stay as far out as it is, but go no further.
Vec2 NearestAllowed(Vec2 position, const Rect& places, std::optional<Vec2> from = std::nullopt);

/// The part of the screen in which the handles and the bar of a selected text or stamp must stand whole: what the top
/// bar and the bottom panel leave free, less what the keyboard covers while it is open.
Rect ObjectRoom();

/// The nearest place to `position` for the middle of an object whose buttons of that side must all stand in `room`:
/// far enough from its edges for a button on either side of the middle however the object is turned, or in its middle
/// where it is too small.
Vec2 HoldInRoom(Vec2 position, const Rect& room, float buttonSide);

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

/// Where buttons of that side go, from the places that they would have around the middle of a frame, so that a finger
/// finds them whole in `view` on the screen and clear of `other`: each that is not moves to the nearest point that is,
/// but stays in its own quarter about the nearest point to the frame's middle that leaves room for a button on either
/// side (`HoldInRoom`), half a gap clear of the others'. One that has no such point stays. So they stand within reach
/// wherever the frame itself lies.
/// Places, sides, `other` and what comes back are in the frame's units, and `frame` takes them to the screen.
std::vector<Vec2> WithinReach(const std::vector<Vec2>& places, float buttonSide, const Affine& frame, const Rect& view,
                              const Rect& other = {});

/// How far a row of buttons must move to lie whole in `room` on the screen, in the units of the frame that holds it:
/// along itself alone where that is enough, else as little across as it takes, and where it cannot fit, to stand out
/// as far on either side. `corners` are where it would lie unmoved, and `along` and `across` are the moves on the
/// screen that a unit of each of the frame's axes makes, which stand at right angles. It moves at most `reach` on each
/// axis.
Vec2 SlideInto(const Corners& corners, Vec2 along, Vec2 across, const Rect& room, Vec2 reach);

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
