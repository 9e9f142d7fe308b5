/*
 * Draws the graphics of a canvas into a batch, after making sure that the layout is current.
 * `Awake` ties the layout to the end of the frame and to the moment before rendering. In `Draw`,
 * `CanvasWalk` settles the order and the inherited state, while the callbacks here leave out what
 * cannot be seen and keep the clip rectangle in step.
 */
#include "platform/ui/canvas.h"

#include "platform/core/errors.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/camera.h"
#include "platform/scene/application.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/ui_input.h"

namespace tinsel {
namespace {

PerRun<bool> layoutFollowsFrames;

const Canvas* CanvasAbove(const Canvas& canvas) {
  const Transform* parent = canvas.GetTransform().Parent();
  return parent ? parent->Object().GetInParent<Canvas>() : nullptr;
}

}  // namespace

void Canvas::CoverScreen(float height) {
  const float scale = Screen::Size().y / height;
  // On a screen of 1920 by 1080, a `height` of 540 gives a scale of 2 and a size of 960 by 540.
  GetTransform().SetLocalScale(scale);
  GetTransform().SetSize(Screen::Size() / scale);
  GetTransform().SetPosition(Screen::Size() / 2.f);
}

void Canvas::Awake() {
  UiInput::Install();
  // Only the first canvas adds the handlers; otherwise every further one would force the layout
  // again.
  if (!std::exchange(*layoutFollowsFrames, true)) {
    Engine::OnFrameEnd.Add([] { Layout::ForceLayout(); });
    Camera::OnBeforeRender.Add([] { Layout::ForceLayout(); });
  }
  // A root canvas wakes and starts ahead of what lies on it, which then finds its true size.
  if (!GetTransform().Parent()) Layout::ForceLayout();
}

void Canvas::Start() { Layout::ForceLayout(); }

bool Canvas::IsSeenBy(LayerMask cullingMask) const {
  for (const Canvas* above = CanvasAbove(*this); above; above = CanvasAbove(*above)) {
    // `drawnInPlace` counts only below another canvas, so a root that has it set still draws
    // itself.
    if (drawnInPlace || !above->Enabled()) return false;
  }
  return Renderer::IsSeenBy(cullingMask);
}

void Canvas::Draw(Batch& batch) {
  std::optional<Rect> clip;
  const auto clipTo = [&](const std::optional<Rect>& next) {
    // Neighbours with the same clip share one push. A new clip replaces the old one, so at most
    // one of them is on the batch.
    if (next == clip) return;
    if (clip) batch.PopClip();
    if (next) batch.PushClip(*next);
    clip = next;
  };
  const auto draw = [&](Graphic& graphic, const DrawState& state) {
    if (state.tint.a <= 0 || state.toWorld.Determinant() == 0) return;
    clipTo(state.clip);
    Errors::Guard([&] { graphic.Draw(batch, state); });
  };
  CanvasWalk{.pixelsPerWorldUnit = batch.PixelScale(), .visit = draw}.Over(*this);
  // Pops the last clip, so that the batch leaves with as many pops as pushes.
  clipTo(std::nullopt);
}

}  // namespace tinsel
