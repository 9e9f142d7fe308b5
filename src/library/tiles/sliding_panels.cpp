/*
 * Slides a panel between view and a place beside it. The canvas goes on before the way in and off
 * only after the way out, so both moves can be seen.
 */
#include "library/tiles/sliding_panels.h"

#include "library/tiles/tile.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tweens.h"
#include "platform/ui/canvas.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kWidthsAside = 1.2f;

}  // namespace

void SlidingPanel::Slide(bool inside) {
  Transform& panel = GetTransform();
  // With `side` -1, a panel 1000 wide goes out to x = -1200.
  const Vec2 place{inside ? 0 : side * kWidthsAside * panel.Size().x, 0};
  // While the library itself is still to slide in, it does so with this panel in place.
  if (!IsOnScreen(*panel.Parent())) panel.SetAnchoredPosition(place);

  if (inside) Object().Get<Canvas>()->SetEnabled(true);
  if (!inside) slider->SetActive(false);
  // A slide still under way would pull the panel towards its old goal.
  slide.Kill();
  slide = TweenAnchoredPosition(panel, place, kSlideSeconds).OnComplete([this, inside] { Arrive(inside); });
}

void SlidingPanel::Arrive(bool inside) {
  Object().Get<Canvas>()->SetEnabled(inside);
  if (!inside) return;
  slider->SetActive(true);
  const auto windows = WindowManager::instance();
  windows->InvokeOnAfterScreenChangeAnimation(windows->CurrentScreenName());
}

// Completes the slide at once instead of letting it run its half second.
void CategoryPanel::SetCategoryOutsideViewPort() {
  Slide(false);
  FinishSlide();
}

}  // namespace tinsel
