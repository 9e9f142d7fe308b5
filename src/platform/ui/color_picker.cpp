/*
 * Holds one colour both as `Color` and as `Hsv` and paints the picker's images to match. Drags and
 * sliders go through `Mix`, which derives the colour from the hue, saturation and brightness;
 * `SetCurrentColor` works the other way round. Both call `Show` to update the images and sliders,
 * and then report the colour only if it has changed.
 */
#include "platform/ui/color_picker.h"

#include "platform/gfx/texture.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace tinsel {
namespace {

constexpr Vec2i kFieldSize{64, 64};
constexpr Vec2i kTrackSize{192, 1};

/// A picture of `colorAt`, which takes fractions from the bottom left.
TexturePtr Painted(Vec2i size, TextureFormat format, auto colorAt) {
  Bitmap bitmap = Bitmap::Filled(size.x, size.y, format);
  // Dividing by the size less one lets the last pixel reach 1: 63 / 63 in a field 64 wide. The
  // track is 1 high, so the lower limit of 1 prevents a division by zero.
  const Vec2 last = glm::max(size - 1, Vec2i{1});
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.Set(x, y, colorAt(Vec2(x, y) / last).ToColor32());
  }
  return Texture::Create(std::move(bitmap));
}

}  // namespace

void ColorPicker::Start() {
  hueTrack->SetTexture(Painted(kTrackSize, TextureFormat::RGB24, [](Vec2 at) { return Color::From(Hsv{at.x, 1, 1}); }));
  alphaTrack->SetTexture(Painted(kTrackSize, TextureFormat::RGBA32, [](Vec2 at) { return kWhite.WithAlpha(at.x); }));
  hueSlider->OnValueChanged.Add(this, [this](float hue) { Mix({hue, hsv.s, hsv.v}, color.a); });
  alphaSlider->OnValueChanged.Add(this, [this](float alpha) { Mix(hsv, alpha); });
  Show();
}

void ColorPicker::SetCurrentColor(Color value) {
  const Hsv given = value.ToHsv();
  // A grey has no hue of its own, so the former one stays and the field keeps its tint.
  hsv = {given.s > 0 ? given.h : hsv.h, given.s, given.v};
  const bool changed = std::exchange(color, value) != value;
  Show();
  if (changed) OnColorChanged(color);
}

void ColorPicker::OnDrag(const PointerEvent& event) {
  const Rect rect = GetTransform().LocalRect();
  const Vec2 at = (GetTransform().InverseTransformPoint(event.position) - rect.Min()) / rect.Size();
  Mix({hsv.h, Clamp01(at.x), Clamp01(at.y)}, color.a);
}

void ColorPicker::Mix(Hsv next, float alpha) {
  hsv = next;
  const Color before = std::exchange(color, Color::From(hsv, alpha));
  // Needed even if the colour is the same: at brightness 0 every saturation gives black, yet the
  // marker has to follow the finger.
  Show();
  if (color != before) OnColorChanged(color);
}

void ColorPicker::Show() {
  // Repaints the field only for a new hue. The initial -1 lies outside the range of hues, so the
  // first call paints it.
  if (std::exchange(paintedHue, hsv.h) != hsv.h) {
    field->SetTexture(Painted(kFieldSize, TextureFormat::RGB24, [&](Vec2 at) {
      return Color::From(Hsv{hsv.h, at.x, at.y});
    }));
  }
  marker->GetTransform().SetAnchors({hsv.s, hsv.v}, {hsv.s, hsv.v});
  marker->SetColor(color.WithAlpha(1));
  alphaTrack->SetColor(color.WithAlpha(1));
  preview->SetColor(color);
  // Setting the sliders silently keeps them from calling `Mix` again.
  hueSlider->SetValueWithoutNotify(hsv.h);
  alphaSlider->SetValueWithoutNotify(color.a);
}

}  // namespace tinsel
