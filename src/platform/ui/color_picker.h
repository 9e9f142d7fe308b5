#pragma once

#include "platform/core/color.h"
#include "platform/ui/pointer.h"

namespace tinsel {

class Image;
class Slider;

/// Lets the user mix any colour. Its own object is the field of saturation and brightness, on which the finger moves
/// a marker; two sliders from 0 to 1 give hue and opacity. It paints the images that it is given.
class ColorPicker : public Component, public DragListener {
 public:
  Ref<Image> field, marker, preview, hueTrack, alphaTrack;
  Ref<Slider> hueSlider, alphaSlider;

  Event<Color> OnColorChanged;

  Color CurrentColor() const { return color; }
  void SetCurrentColor(Color value);

  bool DragsAtOnce() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  void Mix(Hsv next, float alpha);
  void Show();

  Color color = kWhite;
  Hsv hsv{0, 0, 1};  ///< Kept beside the colour, because greys have no hue and black no saturation.
  float paintedHue = -1;
};

}  // namespace tinsel
