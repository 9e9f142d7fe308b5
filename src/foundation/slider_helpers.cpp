/*
 * Passes a scroll position's height on to a slider, and a slider's value on to a label.
 */
#include "foundation/slider_helpers.h"

#include <fmt/core.h>

#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace tinsel {

void SetSliderFromScrollRect::SetValue(Vec2 ScrollRectPosition) {
  if (ScrollRectPosition.y > 0) Ref(Object().Get<Slider>())->SetValue(ScrollRectPosition.y);
}

// Nothing is rounded to fixed decimals: 0.25 shows as "0.25".
void SliderToText::SetText(float text) { textComponent->SetText(fmt::format("{}", text)); }

}  // namespace tinsel
