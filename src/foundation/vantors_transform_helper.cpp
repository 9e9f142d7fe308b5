/*
 * Converts between rectangles in world space, their image on the screen and fractions of a parent
 * rectangle. Nearly all of it rests on the four corners, which run from lower left to upper left,
 * upper right and lower right. The arithmetic takes the sides to be parallel to the axes, so a
 * rotated rectangle gives other results. The edge setters at the end work on a transform's offsets
 * instead.
 */
#include "foundation/vantors_transform_helper.h"

#include "platform/gfx/camera.h"
#include "platform/scene/transform.h"
#include "screens/camera_control.h"

namespace tinsel {

Corners VantorsTransformHelper::GetWorldCorners(const Transform& element) { return element.WorldCorners(); }

Corners VantorsTransformHelper::GetScreenSpaceCorners(const Transform& element) {
  Corners corners = GetWorldCorners(element);
  // The loop overwrites a local copy, so the element itself does not move.
  for (Vec2& corner : corners) corner = CameraControl::MainCamera()->WorldToScreenPoint(corner);
  return corners;
}

float VantorsTransformHelper::GetTransformWidth(const Transform& element, bool worldSpace) {
  return GetTransformSize(element, worldSpace).x;
}

float VantorsTransformHelper::GetTransformHeight(const Transform& element, bool worldSpace) {
  return GetTransformSize(element, worldSpace).y;
}

Vec2 VantorsTransformHelper::GetTransformSize(const Transform& element, bool worldSpace) {
  const Corners corners = worldSpace ? GetWorldCorners(element) : GetScreenSpaceCorners(element);
  // The width is taken along the top edge and the height along the left one: corners (0, 0), (0,
  // 50), (80, 50) and (80, 0) give 80 by 50.
  return {corners[2].x - corners[1].x, corners[1].y - corners[0].y};
}

bool VantorsTransformHelper::IsPositionWithinBoundariesParentTransform(const Transform& parentTransform,
                                                                       Vec2 childPosition) {
  const Corners corners = GetWorldCorners(parentTransform);
  return corners[0].x <= childPosition.x && childPosition.x <= corners[3].x && corners[0].y <= childPosition.y &&
         childPosition.y <= corners[1].y;
}

Vec2 VantorsTransformHelper::GetRelativePositionOfTransformInATransform(const Transform& parentTransform,
                                                                        const Transform& childTransform) {
  // A child at x 200 in a parent that starts at 100 and is 400 wide gives 0.25. Nothing is
  // clamped, so a child outside gives less than 0 or more than 1. The parent must have a width and
  // a height, as both are divisors.
  return (childTransform.Position() - GetWorldCorners(parentTransform)[0]) / GetTransformSize(parentTransform, true);
}

Vec2 VantorsTransformHelper::GetChildPositionBasedOnRelativePositionWithinAParentTransform(
    const Transform& parentTransform, Vec2 relativePosition) {
  // The inverse of the fraction above: 100 + 400 * 0.25 leads back to 200.
  return GetWorldCorners(parentTransform)[0] + GetTransformSize(parentTransform, true) * relativePosition;
}

Vec2 VantorsTransformHelper::GetRelativeSizeOfTransformInATransform(const Transform& parentTransform,
                                                                    const Transform& childTransform, Vec2 zoomFactor) {
  // The child's own size is scaled by zoomFactor before it is compared with the parent's world
  // size: 200 at a zoom of 0.5 in a parent of 400 gives 0.25.
  return childTransform.Size() * zoomFactor / GetTransformSize(parentTransform, true);
}

Vec2 VantorsTransformHelper::GetChildSizeBasedOnRelativeSizeWithinAParentTransform(const Transform& parentTransform,
                                                                                   Vec2 relativeSize) {
  // The zoom stays in the result: 0.25 of 400 gives 100, not the child's unzoomed 200.
  return GetTransformSize(parentTransform, true) * relativeSize;
}

// Each setter reads the other coordinate back and stores it unchanged, since an offset is set as a
// pair.
void VantorsTransformHelper::SetLeft(Transform& rt, float left) { rt.SetOffsetMin({left, rt.OffsetMin().y}); }

// The upper right offset grows outwards, so an inset is stored negated: 20 becomes -20. SetTop
// does the same.
void VantorsTransformHelper::SetRight(Transform& rt, float right) { rt.SetOffsetMax({-right, rt.OffsetMax().y}); }

void VantorsTransformHelper::SetTop(Transform& rt, float top) { rt.SetOffsetMax({rt.OffsetMax().x, -top}); }

void VantorsTransformHelper::SetBottom(Transform& rt, float bottom) { rt.SetOffsetMin({rt.OffsetMin().x, bottom}); }

}  // namespace tinsel
