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

void Toolset::MakeSureToolButtonsAreSpacedApartCorrectly() {
  for (const auto& handle : ToolsetHandles) {
    const Vec2 outwards = handle->AnchorMin() * 2.f - 1.f;
    handle->SetAnchoredPosition(outwards * CornerSpread(GetTransform().Size(), handle->Size().y));
  }
}

}  // namespace tinsel
