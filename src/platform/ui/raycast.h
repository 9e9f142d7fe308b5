#pragma once

#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace tinsel {

class SceneObject;

/// The objects whose graphics take touches at a point of the screen, the topmost first.
std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint);

/// The first of `RaycastAll`, if any.
SceneObject* RaycastTop(Vec2 screenPoint);

/// `object` or the nearest above it that has a live `PointerListener`, if any.
SceneObject* PointerListenerAbove(SceneObject* object);

/// The object that a press at this point would go to, if any.
SceneObject* ControlAt(Vec2 screenPoint);

/// An object that takes presses or drags.
struct ControlInfo {
  Ref<SceneObject> object;
  std::string name;
  Rect rect;         ///< On the screen.
  Rect visibleRect;  ///< What clipping and the screen's edges leave of it; empty when it is scrolled out of view.
};

/// Every active, interactable control of every canvas that takes touches, covered or not, from the bottom up.
std::vector<ControlInfo> ActiveControls();

}  // namespace tinsel
