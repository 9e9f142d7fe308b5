/*
 * Fades controls that are not interactable, tracks whether a press is still on them, and alters
 * the drawing of an object while its control is pressed.
 */
#include "platform/ui/button.h"

namespace tinsel {

void Control::Affect(DrawState& state) const {
  if (!interactable) state.tint.a *= disabledAlpha;
}

void Control::OnDisable() {
  UiElement::OnDisable();
  held = under = false;
}

void Control::SetUnder(bool value) {
  if (std::exchange(under, value) != value && held) Redraw::Request();
}

void PressEffect::Affect(DrawState& state) const {
  if (!control || !control->IsPressed()) return;
  // Scaling works from the origin, so the centre is moved back: at 100 with a scale of 0.9, 90 +
  // 10 = 100.
  state.Apply(Affine::From(offset + state.rect.Center() * (1 - scale), 0, Vec2{scale}));
  state.tint = state.tint * Color{brightness, brightness, brightness, 1};
}

}  // namespace tinsel
