#pragma once

namespace tinsel {

/// Turns the first finger into pointer events, every frame before any `Update`.
class UiInput {
 public:
  /// Starts it for this run. The first canvas does so by itself; further calls do nothing.
  static void Install();

  /// How many pixels a finger moves before its press becomes a drag.
  static int DragThreshold();
  static void SetDragThreshold(int pixels);
};

}  // namespace tinsel
