#pragma once

#include "platform/ui/button.h"
#include "platform/ui/layout_groups.h"

namespace tinsel {

/// A value in a range, which grows rightwards or upwards. Not interactable, it serves as a progress or scroll bar.
class Slider : public Control, public DragListener {
 public:
  Axis axis = Axis::Horizontal;
  bool wholeNumbers = false;
  /// Stretched from the start of its parent to the value.
  Ref<Transform> fill;
  /// Placed at the value within its parent, which is the stretch that the finger works in.
  Ref<Transform> handle;

  Event<float> OnValueChanged;
  /// The finger let go.
  Event<> OnReleased;

  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);

  /// Kept within the range. A change is reported, whoever makes it.
  float Value() const { return value; }
  void SetValue(float next);
  void SetValueWithoutNotify(float next);
  /// From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const;

  void ArrangeChildren() override;
  void OnPointerUp(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent&) const override { return Interactable(); }
  bool DragsAtOnce() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 private:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
};

}  // namespace tinsel
