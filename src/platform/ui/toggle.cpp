/*
 * Changes of state go through `Set`, which stores the new state before it calls anything else,
 * then updates the mark, switches off the others in the group and reports last.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/scene_object.h"

namespace tinsel {

void Toggle::SetMark(Ref<SceneObject> object) {
  mark = object;
  if (mark) mark->SetActive(isOn);
}

void Toggle::SetGroup(ToggleGroup& value) {
  // Leaving comes before joining, so that joining the same group again makes no second entry.
  if (group) std::erase(group->toggles, this);
  group = value;
  value.toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!Interactable()) return;
  if (isOn && group && !group->allowSwitchOff) return OnValueChanged(true);
  SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(isOn, on) == on) return;
  if (mark) mark->SetActive(on);
  if (on && group) {
    // A copy, since a handler may add to the group.
    for (const Ref<Toggle>& other : std::vector(group->toggles)) {
      if (other && other != this) other->Set(false, notify);
    }
  }
  if (notify) OnValueChanged(on);
}

}  // namespace tinsel
