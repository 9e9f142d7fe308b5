#pragma once

#include <cstdint>

namespace tinsel {

/// A colour as four bytes, alpha not premultiplied.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

/// Hue, saturation and value, each 0 to 1.
struct Hsv {
  float h = 0, s = 0, v = 0;
};

/// A colour with components from 0 to 1, alpha not premultiplied.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static constexpr Color From(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
  static Color From(Hsv hsv, float alpha = 1);

  /// Each component clamped, times 255, rounded.
  Color32 ToColor32() const;
  Hsv ToHsv() const;
  constexpr float Grey() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }

  /// Colours are equal when their squared distance is below 1e-10.
  constexpr bool operator==(Color o) const {
    const Color d = *this + o * -1;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace tinsel
