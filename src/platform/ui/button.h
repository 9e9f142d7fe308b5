#pragma once

#include "platform/core/redraw.h"
#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace tinsel {

/// What buttons, toggles and sliders share. One that is not interactable is drawn faint and swallows its touches.
class Control : public UiElement, public PointerListener {
 public:
  float disabledAlpha = 0.4f;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { Redraw::Set(interactable, value); }

  /// Whether a finger that went down on it is still on it.
  bool IsPressed() const { return interactable && held && under; }

  void Affect(DrawState& state) const override;
  void OnPointerDown(const PointerEvent&) override { Redraw::Set(held, true); }
  void OnPointerUp(const PointerEvent&) override { Redraw::Set(held, false); }
  void OnPointerEnter(const PointerEvent&) override { SetUnder(true); }
  void OnPointerExit(const PointerEvent&) override { SetUnder(false); }

 protected:
  void OnDisable() override;

 private:
  void SetUnder(bool value);

  bool interactable = true;
  bool held = false;
  bool under = false;
};

class Button : public Control {
 public:
  Event<> OnClick;

  void OnPointerClick(const PointerEvent&) override {
    if (Interactable()) OnClick();
  }
};

/// Changes how its object is drawn while a control is pressed. The transform and the touch area stay as they are.
class PressEffect : public UiElement {
 public:
  Ref<Control> control;
  float scale = 1;
  Vec2 offset{0, 0};
  float brightness = 1;

  void Affect(DrawState& state) const override;
};

}  // namespace tinsel
