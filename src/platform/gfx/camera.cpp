/*
 * Draws the scene as a camera sees it, into a given output texture. `DrawInto` goes straight to
 * `DrawScene` when no image effect is enabled; otherwise the scene passes through two scratch
 * textures, which the effects read and write in turn, and the last result is laid over the output.
 * The scratch textures and the crowd's picture outlive the frame and are let go in `OnDisable`.
 * Setters go through `Redraw::Set`, so assigning an equal value asks for no redraw.
 */
#include "platform/gfx/camera.h"

#include "platform/core/errors.h"
#include "platform/core/redraw.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/texture.h"
#include "platform/scene/application.h"
#include "platform/scene/scene_object.h"

namespace tinsel {

void ImageEffect::OnEnable() { Redraw::Request(); }

void ImageEffect::OnDisable() { Redraw::Request(); }

Camera& Camera::CreateForScreen(std::string name) {
  SceneObject& object = SceneObject::Create(std::move(name));
  // Half the screen, together with the default size, makes world units match screen pixels, with
  // the origin in a corner.
  object.GetTransform().SetPosition(Vec2(Screen::Size()) / 2.f);
  return object.Add<Camera>();
}

float Camera::OrthographicSize() const { return orthographicSize.value_or(Screen::Size().y / 2.f); }

void Camera::SetOrthographicSize(float size) { Redraw::Set(orthographicSize, size); }

void Camera::SetDepth(float value) { Redraw::Set(depth, value); }

void Camera::SetClearColor(std::optional<Color> color) { Redraw::Set(clearColor, color); }

void Camera::SetCullingMask(LayerMask mask) { Redraw::Set(cullingMask, mask); }

void Camera::SetClip(std::optional<Rect> world) { Redraw::Set(clip, world); }

void Camera::SetTargetTexture(TexturePtr texture) { Redraw::Set(target, std::move(texture)); }

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Size()) : Vec2(Screen::Size()); }

Rect Camera::View() const {
  // The size is half the height, and the width follows the output's shape: 800 x 600 with size 300
  // gives a half of (400, 300).
  const Vec2 half = PixelSize() * (OrthographicSize() / PixelSize().y), centre = GetTransform().Position();
  return Rect::Between(centre - half, centre + half);
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return (world - View().Min()) * (PixelSize() / View().Size()); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return screen * (View().Size() / PixelSize()) + View().Min(); }

void Camera::Render() { RenderTarget(true); }

void Camera::RenderOver() { RenderTarget(false); }

void Camera::RenderTarget(bool clears) {
  OnBeforeRender();
  if (!target) return;
  // Without a colour `DrawInto` has no background to paint, so the old picture has to go here.
  if (clears && !clearColor) target->Clear();
  DrawInto(target, clears ? clearColor : std::nullopt);
}

void Camera::OnEnable() { Redraw::Request(); }

void Camera::OnDisable() {
  effectSource = effectResult = nullptr;
  crowd = {};
  Redraw::Request();
}

void Camera::Update() {
  if (crowd.WantsRedrawing()) Redraw::Request();
}

std::vector<Camera*> Camera::OfScreen() {
  std::vector<Camera*> cameras;
  for (Camera* camera : Roster<Camera>::All()) {
    if (camera->IsActiveAndEnabled() && !camera->target) cameras.push_back(camera);
  }
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

void Camera::DrawInto(const TexturePtr& output, std::optional<Color> background) {
  if (View().IsEmpty()) return;
  std::vector<ImageEffect*> effects;
  Object().Collect(effects);
  std::erase_if(effects, [](const ImageEffect* effect) { return !effect->Enabled(); });
  if (effects.empty()) return DrawScene(output, View(), background);

  // Effects work on no more of the output's pixels than the clip touches.
  const Vec2 pixelSize = View().Size() / Vec2(output->Size());
  // Narrowing is right only where `DrawScene` applies the clip and there is no background, which
  // has to cover the whole view.
  const Rect seen = clip && !target && !clearColor ? clip->Intersection(View()) : View();
  if (seen.IsEmpty()) return;
  const Vec2i first = glm::floor((seen.Min() - View().Min()) / pixelSize);
  // Rounded outwards to whole pixels, and at least one: at 0.5 units a pixel, 10.2 to 20.1 from
  // the view's edge covers pixels 20 up to 41, so 21.
  const Vec2i size =
      glm::clamp(Vec2i(glm::ceil((seen.Max() - View().Min()) / pixelSize)), first + 1, output->Size()) - first;
  const Vec2 corner = View().Min() + Vec2(first) * pixelSize;
  const Rect part = Rect::Between(corner, corner + Vec2(size) * pixelSize);

  for (TexturePtr* scratch : {&effectSource, &effectResult}) {
    if (!*scratch || (*scratch)->Size() != size) *scratch = Texture::Create(size.x, size.y);
  }
  DrawScene(effectSource, part, clearColor.value_or(kClear));
  for (ImageEffect* effect : effects) {
    Errors::Guard([&] {
      effect->OnRenderImage(effectSource, effectResult);
      // Reached only if the effect did not throw, so a failed one is skipped and the next reads
      // the last finished picture.
      std::swap(effectSource, effectResult);
    });
  }
  Batch batch(output, View());
  // With a background the result replaces the output, alpha included; without one it blends over
  // what is already there.
  if (background) batch.DisableBlending();
  batch.DrawRect({effectSource}, {}, part);
}

void Camera::DrawScene(const TexturePtr& output, const Rect& view, std::optional<Color> background) {
  Batch batch(output, view);
  if (background) batch.Clear(*background);
  if (clip && !target) batch.PushClip(*clip);

  const std::vector<Renderer*> renderers = Renderer::InDrawingOrder(cullingMask);
  const auto draw = [&](std::span<Renderer* const> some) {
    for (Renderer* renderer : some) Errors::Guard([&] { renderer->Draw(batch); });
  };
  // A target is drawn once in a while, so there is nothing to gain from keeping a crowd's picture for it.
  const auto found = target ? std::span<Renderer* const>{} : CrowdCache::FindCrowd(renderers);
  if (found.empty()) {
    if (!target) crowd = {};
    return draw(renderers);
  }
  // `found` is a stretch of `renderers` itself, so its ends split the list, and the crowd keeps
  // its place in the drawing order.
  draw({renderers.data(), found.data()});
  crowd.Draw(found, batch);
  draw({found.data() + found.size(), renderers.data() + renderers.size()});
}

}  // namespace tinsel
