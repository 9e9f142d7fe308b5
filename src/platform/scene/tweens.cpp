/*
 * Makes the usual Transform tweens. Each hands Tween a function that runs once the delay is over,
 * reads the start value then, and returns the function that sets the value for a given fraction.
 * Plain properties share TweenProperty, while punches and jumps shape their own curve and so ask
 * for linear easing.
 */
#include "platform/scene/tweens.h"

namespace tinsel {
namespace {

using Getter = Vec2 (Transform::*)() const;
using Setter = void (Transform::*)(Vec2);

Tween TweenProperty(Transform& target, Getter get, Setter set, Vec2 end, float seconds) {
  return TweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

Tween PunchProperty(Transform& target, Getter get, Setter set, Punch punch) {
  const auto begin = [=, &target]() -> Tween::Apply {
    return [=, &target, start = (target.*get)()](float t) {
      // The sine makes vibrato times seconds half waves, but at least 2, so that it swings both
      // ways. The defaults give 5: the swing is 0.9 at t = 0.1 and -0.7 at t = 0.3, where
      // elasticity scales it. The factor 1 - t brings it to rest at the start value.
      const float swing = std::sin(t * kPi * std::max(2.f, punch.vibrato * punch.seconds)) * (1 - t);
      (target.*set)(start + punch.amount * (swing < 0 ? swing * punch.elasticity : swing));
    };
  };
  return Tween(target, punch.seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween TweenMove(Transform& target, Vec2 world, float seconds) {
  return TweenProperty(target, &Transform::Position, &Transform::SetPosition, world, seconds);
}

Tween TweenLocalMove(Transform& target, Vec2 local, float seconds) {
  return TweenProperty(target, &Transform::LocalPosition, &Transform::SetLocalPosition, local, seconds);
}

Tween TweenAnchoredPosition(Transform& target, Vec2 end, float seconds) {
  return TweenProperty(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, end, seconds);
}

Tween TweenAnchorMin(Transform& target, Vec2 end, float seconds) {
  return TweenProperty(target, &Transform::AnchorMin, &Transform::SetAnchorMin, end, seconds);
}

Tween TweenAnchorMax(Transform& target, Vec2 end, float seconds) {
  return TweenProperty(target, &Transform::AnchorMax, &Transform::SetAnchorMax, end, seconds);
}

Tween TweenScale(Transform& target, Vec2 end, float seconds) {
  return TweenProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

Tween TweenLocalRotation(Transform& target, float degrees, float seconds) {
  return Tween(target, seconds, [=, &target]() -> Tween::Apply {
    // Adding 180 before the wrap and taking it off after gives a turn of at most half a circle.
    // From 350 to 10 the sum is -160, which wraps to 200 and leaves 20. Counting back from
    // `degrees` makes the last call set exactly that.
    const float turn = WrapDegrees(degrees - target.LocalRotation() + 180) - 180;
    return [=, &target](float t) { target.SetLocalRotation(degrees - turn * (1 - t)); };
  });
}

Tween TweenPunchScale(Transform& target, Punch punch) {
  return PunchProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, punch);
}

Tween TweenPunchPosition(Transform& target, Punch punch) {
  return PunchProperty(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, punch);
}

Tween TweenJump(Transform& target, Vec2 world, float height, int jumps, float seconds) {
  const auto begin = [=, &target]() -> Tween::Apply {
    return [=, &target, start = target.Position()](float t) {
      // Each hop is a parabola that peaks at `height` halfway: with 2 jumps, t = 0.25 gives hop
      // 0.5 and the full height. At t = 1 the fraction is 0, so it lands on `world`.
      const float hop = glm::fract(t * jumps);
      target.SetPosition(Lerp(start, world, t) + Vec2{0, 4 * height * hop * (1 - hop)});
    };
  };
  return Tween(target, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace tinsel
