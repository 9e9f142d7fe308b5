#include "overlays/toolset.h"

#include "canvas/canvas_background.h"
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

void Toolset::MakeSureToolButtonsAreSpacedApartCorrectly() {
  if (ToolsetHandles.empty()) return;
  const Transform& frame = GetTransform();
  const float side = ToolsetHandles.front()->Size().y;
  // Each handle's middle from the frame's pivot, in the frame's own units, as the corners and their spread put it.
  std::vector<Vec2> corners, spread, places;
  for (const auto& handle : ToolsetHandles) {
    const Vec2 corner = handle->AnchorMin();
    corners.push_back(frame.Size() * (corner - frame.Pivot()));
    spread.push_back((corner * 2.f - 1.f) * CornerSpread(frame.Size(), side));
    places.push_back(frame.TransformPoint(corners.back() + spread.back()));
  }
  const Rect view = Rect::Around(CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners());
  const std::vector<Vec2> reached = WithinReach(places, side * frame.LossyScale().x, view);
  for (std::size_t i = 0; i < ToolsetHandles.size(); ++i) {
    const bool stays = reached[i] == places[i];
    ToolsetHandles[i]->SetAnchoredPosition(stays ? spread[i] : frame.InverseTransformPoint(reached[i]) - corners[i]);
  }
}

}  // namespace tinsel
