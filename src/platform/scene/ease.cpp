#include "platform/scene/ease.h"

#include "platform/core/geometry.h"

namespace tinsel {
namespace {

float Bounce(float t) {
  // Each hop takes half the time of the next, so reaches a quarter of its height.
  constexpr float kFall = 1 / 2.75f;
  float top = 1, half = kFall;
  while (t < top - half && half > kFall / 8) {
    top -= half * 1.5f;
    half /= 2;
  }
  return (half * half - (t - top) * (t - top)) / (kFall * kFall);
}

/// The inward form of each family, in the order of `Ease`.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kEaseIn[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace tinsel
