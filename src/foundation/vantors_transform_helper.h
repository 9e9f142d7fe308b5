#pragma once

#include "platform/core/geometry.h"

namespace tinsel {

class Transform;

/// Measures and places rectangles of the interface. Relative values are fractions of the parent's world rectangle.
class VantorsTransformHelper {
 public:
  static Corners GetWorldCorners(const Transform& element);
  /// As the main camera shows them.
  static Corners GetScreenSpaceCorners(const Transform& element);

  static float GetTransformWidth(const Transform& element, bool worldSpace);
  static float GetTransformHeight(const Transform& element, bool worldSpace);
  static Vec2 GetTransformSize(const Transform& element, bool worldSpace);

  /// Borders included.
  static bool IsPositionWithinBoundariesParentTransform(const Transform& parentTransform, Vec2 childPosition);

  static Vec2 GetRelativePositionOfTransformInATransform(const Transform& parentTransform,
                                                         const Transform& childTransform);
  static Vec2 GetChildPositionBasedOnRelativePositionWithinAParentTransform(const Transform& parentTransform,
                                                                            Vec2 relativePosition);
  static Vec2 GetRelativeSizeOfTransformInATransform(const Transform& parentTransform, const Transform& childTransform,
                                                     Vec2 zoomFactor);
  static Vec2 GetChildSizeBasedOnRelativeSizeWithinAParentTransform(const Transform& parentTransform,
                                                                    Vec2 relativeSize);

  /// Puts one edge so far inside its anchor.
  static void SetLeft(Transform& rt, float left);
  static void SetRight(Transform& rt, float right);
  static void SetTop(Transform& rt, float top);
  static void SetBottom(Transform& rt, float bottom);
};

}  // namespace tinsel
