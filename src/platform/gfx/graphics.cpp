/*
 * Puts together the picture of the screen's cameras, for the window or for a screenshot.
 * `DrawToWindow` draws through `DrawFrame` into a texture of the letterboxed size, which it reuses
 * until that size changes, then copies it into place and notes the redraw revision that
 * `NeedsDrawing` compares with.
 */
#include "platform/gfx/graphics.h"

#include <GLES3/gl3.h>

#include "platform/core/redraw.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/gl/gpu_texture.h"
#include "platform/gfx/texture.h"
#include "platform/scene/application.h"

namespace tinsel {

Graphics::Graphics() { glDisable(GL_DITHER); }

bool Graphics::NeedsDrawing() const { return drawnRevision != Redraw::Revision(); }

void Graphics::DrawToWindow(Vec2i windowSize) {
  const Rect place = Letterbox(windowSize);
  const Vec2i size = place.Size();
  if (!frame || frame->Size() != size) frame = Texture::Create(size.x, size.y, TextureFormat::RGB24);
  DrawFrame(frame);
  frame->ForReading().CopyToWindow(place.Min(), kBlack);
  // What drawing itself changed is in the picture already.
  drawnRevision = Redraw::Revision();
}

Rect Graphics::Letterbox(Vec2i windowSize) {
  const Vec2 window = windowSize, screen = Screen::Size();
  const float scale = std::min(window.x / screen.x, window.y / screen.y);
  // A window of 1000 by 600 and a screen of 320 by 240 give a scale of 2.5, a size of 800 by 600
  // and a corner at (100, 0). The lower bound keeps the texture from having an empty side.
  const Vec2 size = glm::clamp(glm::round(screen * scale), 1.f, float(kMaxPictureSide));
  const Vec2 corner = glm::floor((window - size) / 2.f);
  return Rect::Between(corner, corner + size);
}

void Graphics::DrawFrame(const TexturePtr& target) {
  Camera::OnBeforeRender();
  std::vector<Camera*> cameras = Camera::OfScreen();
  // Nothing shows of the cameras under one that clears.
  const auto topClearing =
      std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return camera->ClearColor().has_value(); });
  // `base()` points one past the camera found, so `prev` leads back to it and it stays as the
  // first.
  if (topClearing != cameras.rend()) cameras.erase(cameras.begin(), std::prev(topClearing.base()));
  // Without a clearing camera, a reused target would still show its last picture.
  if (cameras.empty() || !cameras.front()->ClearColor()) target->Clear(kBlack);
  for (Camera* camera : cameras) camera->DrawInto(target, camera->clearColor);
}

Bitmap Graphics::Screenshot() {
  const Vec2i size = Screen::Size();
  const TexturePtr picture = Texture::Create(size.x, size.y, TextureFormat::RGB24);
  DrawFrame(picture);
  return picture->ReadPixels();
}

void Graphics::WaitForGpu() { glFinish(); }

}  // namespace tinsel
