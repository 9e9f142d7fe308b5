#pragma once

#include <cstdint>
#include <span>

#include "platform/core/geometry.h"

namespace tinsel {

using FingerId = std::int64_t;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  FingerId finger = 0;
  Vec2 position;  ///< Screen pixels from the bottom left.
  Vec2 delta;     ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;
  bool cancelled = false;  ///< It ended because the app lost focus or paused, so it is no click.
};

/// The fingers and keys as they stand in this frame. A mouse arrives as a finger.
class Input {
 public:
  /// Oldest first. A finger that lifted is listed for one more frame, as `Ended`.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  /// Where the first finger is, or last was.
  static Vec2 PointerPosition();
  /// The first finger went down in this frame; is down (that frame included); lifted in this frame.
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();

  static bool BackPressed();
  /// The same, but nobody else sees the key afterwards.
  static bool TakeBack();
  /// Any finger or key went down in this frame.
  static bool AnyDown();

  /// For the host. Reports queue up, so that even the quickest tap goes down in one frame and lifts in the next.
  static void FingerDown(FingerId finger, Vec2 position);
  static void FingerMove(FingerId finger, Vec2 position);
  static void FingerUp(FingerId finger);
  static void PressBack();

  /// For the engine: every finger ends in the next frame. Answers whether any was down.
  static bool CancelFingers();
  static void BeginFrame();
};

}  // namespace tinsel
