/*
 * Animates the magnifier's size and colour. Showing it resets the indicator to white, so a caller
 * sets the colour after SetActive.
 */
#include "canvas/eye_dropper_view.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tweens.h"
#include "platform/ui/image.h"

namespace tinsel {

void EyeDropperView::SetActive(bool state) {
  // A repeated call with the same state does nothing, so calling this in every frame of a pick
  // doesn't restart the animation.
  if (std::exchange(shown, state) == state) return;
  // A shrinking bubble deactivates its object at the end, which must not hit one that has just
  // been shown again.
  scaling.Kill();
  if (state) {
    GetTransform().SetLocalScale(0.4f);
    Object().SetActive(true);
    scaling = TweenScale(GetTransform(), 1.f, 0.13f);
    ResetIndicator();
  } else {
    scaling = TweenScale(GetTransform(), 0.6f, 0.1f).OnComplete([this] {
      Object().SetActive(false);
      ResetIndicator();
    });
  }
}

void EyeDropperView::SetPosition(Vec2 screenPosition) { GetTransform().SetPosition(screenPosition); }

void EyeDropperView::SetColor(Color col) {
  if (col == shownColor) return;
  fading.Kill();
  // White stands for no colour yet: the first colour appears at once, and later ones fade in.
  if (std::exchange(shownColor, col) == kWhite) {
    colorIndicator->SetColor(col);
  } else {
    fading = TweenColor(*colorIndicator, col, 0.4f);
  }

  const Hsv hsv = col.ToHsv();
  Log::Info("{} - {} - {}", hsv.h, hsv.s, hsv.v);
  // A pale, bright colour gets a grey background: saturation 0.1 with value 0.95 does, saturation
  // 0.5 does not.
  const bool isLostOnWhite = hsv.s < 0.3f && hsv.v > 0.9f;
  background->SetColor(isLostOnWhite ? Color{0.5f, 0.5f, 0.5f} : kWhite);
}

void EyeDropperView::ResetIndicator() {
  fading.Kill();
  shownColor = kWhite;
  colorIndicator->SetColor(kWhite);
}

}  // namespace tinsel
