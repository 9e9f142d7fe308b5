#include "overlays/toolset.h"

#include "overlays/overlay_geometry.h"
#include "platform/scene/transform.h"
#include "screens/zoom_controller.h"

namespace tinsel {

void Toolset::Surround(Vec2 size) {
  const float zoom = ZoomController::Instance()->CurrentZoomFactor().x;
  GetTransform().SetLocalScale(1 / zoom);
  GetTransform().SetSize(size * zoom + 2 * margin);
  MakeSureToolButtonsAreSpacedApartCorrectly();
}

Vec2 Toolset::SizeOnCanvas() const { return GetTransform().Size() * GetTransform().LocalScale(); }

void Toolset::MakeSureToolButtonsAreSpacedApartCorrectly() {
  for (const auto& handle : ToolsetHandles) {
    const Vec2 outwards = handle->AnchorMin() * 2.f - 1.f;
    handle->SetAnchoredPosition(outwards * CornerSpread(GetTransform().Size(), handle->Size().y));
  }
}

}  // namespace tinsel
