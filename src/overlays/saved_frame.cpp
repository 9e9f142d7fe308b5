/*
 * Converts between where an object lies and the `SavedFrame` kept in its record. `Of` writes
 * position and size relative to the picture, so the zoom does not matter. `Place` and
 * `SizeOnCanvas` read it back and accept older records too, which are recognised by a width of 1
 * or more.
 */
#include "overlays/saved_frame.h"

#include "canvas/canvas_background.h"
#include "foundation/vantors_transform_helper.h"
#include "platform/core/random.h"
#include "platform/gfx/camera.h"
#include "screens/camera_control.h"

namespace tinsel {
namespace {

/// An object that was dragged against the edge may have been saved a hair beyond it.
constexpr float kEdgeTolerance = 2;

Transform& Picture() { return CanvasBackground::Instance()->BackgroundImage(); }

Vec2 OnPicture(Vec2 relative) {
  return VantorsTransformHelper::GetChildPositionBasedOnRelativePositionWithinAParentTransform(Picture(), relative);
}

bool IsOnPicture(Vec2 world) { return Picture().WorldRect().Grown(kEdgeTolerance).Contains(world); }

Vec2 WorldPosition(const SavedFrame& frame) {
  // Tested first, because a NaN would slip through the comparisons below.
  if (!IsFinite(frame.position)) return Picture().Position();
  if (!frame.HasScreenPosition()) return OnPicture(frame.position);
  const Vec2 onScreen =
      frame.position.x != 0 ? frame.position : Vec2{Random::Range(0.3f, 0.7f), Random::Range(0.3f, 0.7f)};
  return CameraControl::MainCamera()->ScreenToWorldPoint(onScreen);
}

}  // namespace

SavedFrame SavedFrame::Of(const Transform& object) {
  return {VantorsTransformHelper::GetRelativePositionOfTransformInATransform(Picture(), object),
          object.Size() / Picture().Size(), object.LocalRotation()};
}

bool SavedFrame::HasScreenPosition() const {
  // A wide record is not enough: its position may still be relative, which shows in its landing on
  // the picture.
  return size.x >= 1 && (position == Vec2{0} || !IsOnPicture(OnPicture(position)));
}

void SavedFrame::Place(Transform& object) const {
  object.SetLocalRotation(std::isfinite(rotZ) ? rotZ : 0);
  const Vec2 world = WorldPosition(*this);
  if (IsOnPicture(world)) return object.SetPosition(world);
  const float scatter = Random::Range(-200, 200);
  // One draw gives both coordinates: 150 places it at (50, 150).
  object.SetLocalPosition({scatter / 3, scatter});
}

std::optional<Vec2> SavedFrame::SizeOnCanvas() const {
  // A width of 0.25 on a picture 1000 wide gives 250; a width of 300 stays 300.
  const Vec2 pixels = IsRelative() ? size * Picture().Size() : size;
  if (!IsFinite(pixels) || pixels.x <= 0 || pixels.y <= 0) return std::nullopt;
  return pixels;
}

}  // namespace tinsel
