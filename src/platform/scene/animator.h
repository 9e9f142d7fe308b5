#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tinsel {

/// Lets behaviour ask for an animation by name while the scene decides what it looks like, mostly by starting tweens.
/// Triggers and flags take effect late in the frame, once the animator is active; unknown names are ignored.
class Animator : public Component {
 public:
  void SetTrigger(const std::string& name);
  /// Takes back a trigger that has not taken effect yet.
  void ResetTrigger(const std::string& name) { std::erase(pendingTriggers, name); }
  void SetBool(const std::string& name, bool value) { flags[name].value = value; }
  bool GetBool(const std::string& name) const { return flags.contains(name) && flags.at(name).value; }
  /// How fast the loop runs.
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }

  Animator& OnTrigger(const std::string& name, std::function<void()> play);
  /// Flags start false; `play` hears every change.
  Animator& OnBool(const std::string& name, std::function<void(bool)> play);
  /// An endless animation: `show` is given its running time every frame.
  Animator& Loop(std::function<void(float seconds)> show);

 protected:
  void LateUpdate() override;

 private:
  struct Flag {
    bool value = false;
    bool shown = false;
    std::function<void(bool)> play;
  };

  std::map<std::string, std::function<void()>> triggers;
  std::map<std::string, Flag> flags;
  std::vector<std::string> pendingTriggers;
  std::function<void(float)> loop;
  float loopTime = 0;
  float speed = 1;
};

}  // namespace tinsel
