#pragma once

#include "platform/core/color.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween.h"

namespace tinsel {

/// Takes whatever `get` reads and `set` writes to `end`. Neither is called once `target` is gone.
template <class Value>
Tween TweenValue(const Referable& target, auto get, auto set, Value end, float seconds) {
  return Tween(target, seconds,
               [=]() -> Tween::Apply { return [=, start = Value(get())](float t) { set(Lerp(start, end, t)); }; });
}

/// For anything with `GetColor` and `SetColor`.
template <class Target>
Tween TweenColor(Target& target, Color end, float seconds) {
  return TweenValue(
      target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, end,
      seconds);
}

Tween TweenMove(Transform& target, Vec2 world, float seconds);
Tween TweenLocalMove(Transform& target, Vec2 local, float seconds);
Tween TweenAnchoredPosition(Transform& target, Vec2 end, float seconds);
Tween TweenAnchorMin(Transform& target, Vec2 end, float seconds);
Tween TweenAnchorMax(Transform& target, Vec2 end, float seconds);
Tween TweenScale(Transform& target, Vec2 end, float seconds);
inline Tween TweenScale(Transform& target, float end, float seconds) { return TweenScale(target, Vec2{end}, seconds); }
/// Turns the short way round.
Tween TweenLocalRotation(Transform& target, float degrees, float seconds);

/// A swing out by `amount` and back that dies away and ends where it began.
struct Punch {
  Vec2 amount;
  float seconds = 0.5f;
  int vibrato = 10;      ///< Swings a second.
  float elasticity = 1;  ///< How far it swings to the other side, 0 to 1.
};

Tween TweenPunchScale(Transform& target, Punch punch);
Tween TweenPunchPosition(Transform& target, Punch punch);

/// Moves to a world position in hops of the given height.
Tween TweenJump(Transform& target, Vec2 world, float height, int jumps, float seconds);

}  // namespace tinsel
