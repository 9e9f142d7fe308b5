#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/raycast.h"

// How a finger gets at a control.

namespace tinsel {

/// A point at which a press goes to the control: its middle, if that does.
std::optional<Vec2> TouchPoint(const ControlInfo& control);

/// The topmost control of that name that can be touched, or else one whose list can be scrolled to it.
std::optional<ControlInfo> FindReachable(std::string_view name);
std::string WhyUnreachable(std::string_view name);

struct Swipe {
  Vec2 from, to;
};

/// The next drag that brings a control of a list into view; nothing when it is in view or the list is out of reach.
std::optional<Swipe> SwipeTowards(const SceneObject& control);
bool IsScrolling(const SceneObject& control);

}  // namespace tinsel
