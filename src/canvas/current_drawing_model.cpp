/*
 * Records the canvas size in pixels and the page's corners, in world and in screen space.
 */
#include "canvas/current_drawing_model.h"

#include "foundation/vantors_transform_helper.h"
#include "platform/core/log.h"

namespace tinsel {

void CurrentDrawingModel::SetCurrentDrawingSize(Vec2 size) {
  drawingSize = size;
  Log::Info("TT2: Current Drawing Size set to: ({}, {})", size.x, size.y);
}

// Call it while the page is fully zoomed out; nothing here checks the zoom.
void CurrentDrawingModel::SaveDrawingCorners(const Transform& page) {
  DrawingWorldSpaceCornersZoomedOut = VantorsTransformHelper::GetWorldCorners(page);
  DrawingScreenSpaceCornersZoomedOut = VantorsTransformHelper::GetScreenSpaceCorners(page);
}

}  // namespace tinsel
