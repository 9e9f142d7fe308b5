/*
 * Plays changes over time from one list that owns the running tweens, while handles hold weak
 * pointers to them. AdvanceAll adds the frame's time to each listed tween and calls Seek, which
 * works out loop and fraction afresh from the total time. A sequence is a tween that has taken its
 * steps out of that list and drives them from its own Seek. Killing only sets a flag; the next
 * AdvanceAll clears the entry away.
 */
#include "platform/scene/tween.h"

#include <algorithm>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/per_run.h"

namespace tinsel {

struct TweenState {
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Referable> target;
  float duration = 0;
  std::function<Tween::Apply()> begin;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;
  std::vector<Step> steps;
  float lastAppendedAt = 0;

  Tween::Apply apply;
  double elapsed = 0;
  int shownLoop = 0;
  bool started = false;
  bool finished = false;
  bool killed = false;

  bool IsActive() const { return !finished && !killed && target; }
  // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. An endless
  // tween counts as one loop.
  float Length() const { return delay + duration * std::max(loops, 1); }

  /// Shows the tween as it is `time` after it was made.
  void Seek(double time) {
    constexpr double kSlack = 1e-5;
    if (!IsActive() || time + kSlack < delay) return;
    if (!std::exchange(started, true) && begin) apply = begin();

    // At the end `laps` is the loop count, so the last loop shows fraction 1 and not the 0 of
    // another. With duration 2, 3 loops and no delay, time 5 gives loop 2 at 0.5, and time 6 gives
    // loop 2 at 1. A zero duration ends here too, before the division.
    const bool atEnd = duration <= 0 || (loops != Tween::kForever && time + kSlack >= Length());
    const double laps = atEnd ? std::max(loops, 1) : std::max(time - delay, 0.0) / duration;
    const int loop = static_cast<int>(laps) - (atEnd ? 1 : 0);
    const float fraction = static_cast<float>(laps - loop);

    if (apply) apply(Eased(ease, loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - fraction : fraction));
    // On a new loop the steps first run to their ends, so that completions still due in the old
    // one are not lost, and are then rewound.
    if (std::exchange(shownLoop, loop) != loop) {
      SeekSteps(duration);
      Rewind();
    }
    SeekSteps(fraction * duration);

    if (!atEnd || !IsActive()) return;
    // Set before the callback, so that calling Complete from there does not run it again.
    finished = true;
    if (onComplete) onComplete();
  }

  void SeekSteps(float time) {
    for (const Step& step : steps) {
      if (IsActive()) step.tween->Seek(time - step.at);
    }
  }

  // Leaves `started` and `killed` alone: a repeated step keeps its first start value, and a killed
  // one stays out.
  void Rewind() {
    for (const Step& step : steps) {
      step.tween->finished = false;
      step.tween->shownLoop = 0;
      step.tween->Rewind();
    }
  }
};

namespace {

PerRun<std::vector<std::shared_ptr<TweenState>>> tweens;

void Finish(TweenState& tween) {
  if (tween.loops != Tween::kForever) Errors::Guard([&] { tween.Seek(tween.Length()); });
  tween.killed = true;
}

}  // namespace

Tween::Tween(const Referable& target, float seconds, std::function<Apply()> begin)
    : state(tweens->emplace_back(std::make_shared<TweenState>(TweenState{target, seconds, std::move(begin)}))) {}

Tween Tween::Sequence(const Referable& owner) { return {owner, 0, nullptr}; }

Tween Tween::Change(const std::function<void(TweenState&)>& change) const {
  if (const auto tween = state.lock()) change(*tween);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  return Change([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetEase(Ease ease) const {
  return Change([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Change([&](TweenState& tween) { tween.loops = count, tween.loopType = type; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Change([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

// The empty interval moves the joining point to the present end. Steps of 1 and 2 seconds appended
// to an empty sequence start at 0 and 1, and a Join after them starts at 1 too.
Tween Tween::Append(Tween step) const { return AppendInterval(0).Join(std::move(step)); }

Tween Tween::Join(Tween step) const {
  return Change([&](TweenState& sequence) {
    const auto joined = step.state.lock();
    if (!joined) return;
    // Left in the list, the step would be advanced by AdvanceAll as well as by the sequence.
    std::erase(*tweens, joined);
    sequence.steps.push_back({sequence.lastAppendedAt, joined});
    sequence.duration = std::max(sequence.duration, sequence.lastAppendedAt + joined->Length());
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Change([&](TweenState& sequence) {
    sequence.lastAppendedAt = sequence.duration;
    sequence.duration += seconds;
  });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  // The callback is the completion of a sequence without length, which Rewind makes ready again
  // for each loop.
  return IsActive() ? Append(Sequence(*state.lock()->target).OnComplete(std::move(callback))) : *this;
}

bool Tween::IsActive() const {
  const auto tween = state.lock();
  return tween && tween->IsActive();
}

void Tween::Kill() const {
  Change([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const { Change(Finish); }

void Tween::KillAllOf(const Referable& target, bool complete) {
  for (const auto& tween : std::vector(*tweens)) {
    if (tween->target != &target) continue;
    if (complete) Finish(*tween);
    tween->killed = true;
  }
}

bool Tween::IsTweening(const Referable& target) {
  return std::ranges::any_of(*tweens, [&](const auto& tween) { return tween->IsActive() && tween->target == &target; });
}

void Tween::KillAll() {
  for (const auto& tween : *tweens) tween->killed = true;
}

void Tween::AdvanceAll(float seconds) {
  // A copy, because callbacks may add to the list or join tweens out of it. Tweens made meanwhile
  // first advance in the next call.
  const auto current = *tweens;
  for (const auto& tween : current) Errors::Guard([&] { tween->Seek(tween->elapsed += seconds); });
  std::erase_if(*tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace tinsel
