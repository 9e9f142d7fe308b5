#pragma once

#include "platform/core/redraw.h"
#include "platform/ui/element.h"

namespace tinsel {

/// Fades its object and everything below it, and can let touches pass through them.
class CanvasGroup : public UiElement {
 public:
  bool blocksRaycasts = true;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { Redraw::Set(alpha, Clamp01(value)); }

  void Affect(DrawState& state) const override {
    state.tint.a *= alpha;
    state.takesTouches &= blocksRaycasts;
  }

 private:
  float alpha = 1;
};

/// Nothing at or below its object is drawn or touched outside the object's rectangle.
class RectClip : public UiElement {
 public:
  void Affect(DrawState& state) const override;
};

}  // namespace tinsel
