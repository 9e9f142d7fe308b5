/*
 * Collects triggers and flag values during the frame and plays them in `LateUpdate`: triggers
 * first, in the order they were set, then changed flags, then the loop.
 */
#include "platform/scene/animator.h"

#include "platform/core/clock.h"

namespace tinsel {

void Animator::SetTrigger(const std::string& name) {
  // Setting a trigger twice before it plays fires it once, at the later place in the order.
  ResetTrigger(name);
  pendingTriggers.push_back(name);
}

Animator& Animator::OnTrigger(const std::string& name, std::function<void()> play) {
  triggers[name] = std::move(play);
  return *this;
}

Animator& Animator::OnBool(const std::string& name, std::function<void(bool)> play) {
  flags[name].play = std::move(play);
  return *this;
}

Animator& Animator::Loop(std::function<void(float)> show) {
  loop = std::move(show);
  return *this;
}

void Animator::LateUpdate() {
  // Taking the list out first lets a callback set triggers, which then wait for the next
  // `LateUpdate`.
  for (const std::string& name : std::exchange(pendingTriggers, {})) {
    if (const auto trigger = triggers.find(name); trigger != triggers.end()) trigger->second();
  }
  for (auto& [name, flag] : flags) {
    // A flag switched on and off again between two calls equals what was last shown, so `play`
    // hears nothing.
    if (std::exchange(flag.shown, flag.value) != flag.value && flag.play) flag.play(flag.value);
  }
  if (loop) loop(loopTime += Time::DeltaTime() * speed);
}

}  // namespace tinsel
