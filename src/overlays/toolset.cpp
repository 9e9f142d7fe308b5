#include "overlays/toolset.h"

#include "overlays/overlay_geometry.h"
#include "platform/scene/transform.h"
#include "screens/zoom_controller.h"

namespace tinsel {

void Toolset::Surround(Vec2 size) {
  RecalculateToolsetBasedOnTextBoxSizeAndZoom();
  GetTransform().SetSize(size / GetTransform().LocalScale() + 2 * margin);
  MakeSureToolButtonsAreSpacedApartCorrectly();
}

void Toolset::RecalculateToolsetBasedOnTextBoxSizeAndZoom() {
  GetTransform().SetLocalScale(1 / ZoomController::Instance()->CurrentZoomFactor().x);
}

Vec2 Toolset::SizeOnCanvas() const { return GetTransform().Size() * GetTransform().LocalScale(); }

// In its own units, which are the screen's even before it has been fitted to the zoom.
float Toolset::ButtonSide() const { return ToolsetHandles.empty() ? 0 : ToolsetHandles.front()->Size().y; }

Toolset::Place Toolset::OwnPlace(const Transform& handle) const {
  const Transform& frame = GetTransform();
  const Vec2 corner = handle.AnchorMin();
  return {frame.Size() * (corner - frame.Pivot()), (corner * 2.f - 1.f) * CornerSpread(frame.Size(), ButtonSide())};
}

Vec2 Toolset::OwnPlaceOf(const Transform& handle) const {
  const Place place = OwnPlace(handle);
  return GetTransform().TransformPoint(place.corner + place.spread);
}

void Toolset::MakeSureToolButtonsAreSpacedApartCorrectly() {
  if (ToolsetHandles.empty()) return;
  const Transform& frame = GetTransform();
  const float side = ButtonSide();
  // Each handle's middle from the frame's pivot, in the frame's own units, as the corners and their spread put it.
  std::vector<Vec2> corners, spread, places;
  for (const auto& handle : ToolsetHandles) {
    const auto [corner, out] = OwnPlace(*handle);
    corners.push_back(corner);
    spread.push_back(out);
    places.push_back(corner + out);
  }
  // As it stood at the end of the last frame.
  Rect clear;
  if (keptClear && keptClear->Object().ActiveSelf()) {
    const Corners corners = keptClear->WorldCorners();
    clear = Rect::Between(frame.InverseTransformPoint(corners[0]), frame.InverseTransformPoint(corners[2]));
  }
  const std::vector<Vec2> reached = WithinReach(places, side, frame.LocalToWorld(), ObjectRoom(), clear);
  for (std::size_t i = 0; i < ToolsetHandles.size(); ++i) {
    ToolsetHandles[i]->SetAnchoredPosition(reached[i] == places[i] ? spread[i] : reached[i] - corners[i]);
  }
}

}  // namespace tinsel
