/*
 * Keeps a lookup table between frames and grades the camera's image with it whenever OnRenderImage
 * is called.
 */
#include "finishing/effects/real_time_lut_helper.h"

#include "platform/core/redraw.h"
#include "platform/gfx/adjustments.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

// The object must carry a Camera, because the result is dereferenced.
Camera& RealTimeLutHelper::GetLutCamera() const { return *Object().Get<Camera>(); }

void RealTimeLutHelper::SetLut(TexturePtr table) { Redraw::Set(lut, std::move(table)); }

void RealTimeLutHelper::OnRenderImage(const TexturePtr& source, const TexturePtr& destination) {
  GradeColors(source, destination, lut);
}

}  // namespace tinsel
