/*
 * Converts colours between floats, bytes and hue, saturation and value.
 */
#include "platform/core/color.h"

#include "platform/core/geometry.h"

namespace tinsel {

Color Color::From(Hsv hsv, float alpha) {
  // For hue 1/3 at full saturation and value, the shifts 5, 3 and 1 give sectors 1, 5 and 3, hence
  // 0, 1 and 0: pure green.
  const auto channel = [&](float shift) {
    const float sector = std::fmod(shift + (hsv.h - std::floor(hsv.h)) * 6, 6.f);
    return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

Color32 Color::ToColor32() const {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)); };
  return {byte(r), byte(g), byte(b), byte(a)};
}

Hsv Color::ToHsv() const {
  const float high = std::max({r, g, b});
  const float range = high - std::min({r, g, b});
  // Greys and black have no hue, and would divide by zero below.
  if (range <= 0 || high <= 0) return {0, 0, high};
  const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
  return {sector < 0 ? sector / 6 + 1 : sector / 6, range / high, high};
}

}  // namespace tinsel
