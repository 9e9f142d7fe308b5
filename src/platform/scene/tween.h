#pragma once

#include <functional>
#include <memory>

#include "platform/core/ref.h"
#include "platform/scene/ease.h"

namespace tinsel {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle on a change over time; tweens.h makes the usual ones. A tween runs by itself from the frame it is made in,
/// also on inactive objects, reads its start value when its delay is over, and ends silently when its target is
/// destroyed. The default ease is `OutQuad`. An empty or finished handle ignores every call.
class Tween {
 public:
  /// Shows the change at a fraction of its way.
  using Apply = std::function<void(float)>;

  static constexpr int kForever = -1;

  Tween() = default;
  /// `begin` is called when the tween starts, and answers how to apply it.
  Tween(const Referable& target, float seconds, std::function<Apply()> begin);

  /// A tween of tweens, empty at first.
  static Tween Sequence(const Referable& owner);

  Tween SetDelay(float seconds) const;
  Tween SetEase(Ease ease) const;
  /// Sequences always restart.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween OnComplete(std::function<void()> callback) const;

  /// For sequences: a step after all earlier ones, or together with the last appended. Set the step up first.
  Tween Append(Tween step) const;
  Tween Join(Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  bool IsActive() const;
  /// Stops where it is, without its completion.
  void Kill() const;
  /// Jumps to the end and runs its completion. One that loops for ever is killed.
  void Complete() const;

  /// Kills, or completes, the tweens and sequences made on `target`.
  static void KillAllOf(const Referable& target, bool complete = false);
  static bool IsTweening(const Referable& target);
  static void KillAll();

  /// For the engine.
  static void AdvanceAll(float seconds);

 private:
  Tween Change(const std::function<void(TweenState&)>& change) const;

  std::weak_ptr<TweenState> state;
};

}  // namespace tinsel
