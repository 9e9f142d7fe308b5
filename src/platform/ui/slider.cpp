/*
 * Setting a value goes through `SetValueWithoutNotify`, which rounds, clamps and then places the
 * fill and the handle; `SetValue` adds the event if the stored value differs afterwards.
 */
#include "platform/ui/slider.h"

#include "platform/scene/transform.h"

namespace tinsel {

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value);
}

void Slider::SetValue(float next) {
  const float before = value;
  SetValueWithoutNotify(next);
  if (value != before) OnValueChanged(value);
}

void Slider::SetValueWithoutNotify(float next) {
  // NaN differs even from itself, so once stored it would count as a change on every later call.
  if (std::isnan(next)) return;
  value = Clamp(wholeNumbers ? float(RoundToInt(next)) : next, minValue, maxValue);
  ArrangeChildren();
}

float Slider::NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::ArrangeChildren() {
  const int along = axis == Axis::Horizontal ? 0 : 1;
  const auto with = [along](Vec2 anchor, float fraction) {
    anchor[along] = fraction;
    return anchor;
  };
  const float fraction = NormalizedValue();
  if (fill) fill->SetAnchors(with(fill->AnchorMin(), 0), with(fill->AnchorMax(), fraction));
  if (handle && handle->Parent()) {
    // Moved rather than anchored anew, which would call for a layout in every frame of a drag or a scroll.
    handle->SetAnchors(with(handle->AnchorMin(), 0), with(handle->AnchorMax(), 0));
    // Both anchors are at the parent's start, so a fraction of 0.25 in a parent 200 long gives a
    // position of 50.
    handle->SetAnchoredPosition(with(handle->AnchoredPosition(), fraction * handle->Parent()->Size()[along]));
  }
}

void Slider::OnPointerUp(const PointerEvent& event) {
  Control::OnPointerUp(event);
  if (Interactable()) OnReleased();
}

void Slider::OnDrag(const PointerEvent& event) {
  const Transform& stretch = handle && handle->Parent() ? *handle->Parent() : GetTransform();
  // If the stretch runs from -100 to 100, a finger at -50 gives (-50 + 100) / 200 = 0.25. Since
  // the drag begins with the touch, a mere tap sets the value too.
  const Vec2 fraction = (stretch.InverseTransformPoint(event.position) - stretch.LocalRect().Min()) / stretch.Size();
  SetValue(Lerp(minValue, maxValue, Clamp01(axis == Axis::Horizontal ? fraction.x : fraction.y)));
}

}  // namespace tinsel
