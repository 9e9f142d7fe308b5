#pragma once

#include <vector>

#include "platform/ui/button.h"

namespace tinsel {

class ToggleGroup;

/// A control that a tap switches on or off.
class Toggle : public Control {
 public:
  Event<bool> OnValueChanged;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  /// An object that is active exactly while the toggle is on.
  void SetMark(Ref<SceneObject> object);
  void SetGroup(ToggleGroup& group);

  void OnPointerClick(const PointerEvent&) override;

 private:
  void Set(bool on, bool notify);

  bool isOn = false;
  Ref<SceneObject> mark;
  Ref<ToggleGroup> group;
};

/// Of its toggles, at most one is on. The one going off tells so before the one coming on.
class ToggleGroup : public Component {
 public:
  /// Otherwise a tap on the toggle that is on leaves it on, and it reports that again.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles;
};

}  // namespace tinsel
