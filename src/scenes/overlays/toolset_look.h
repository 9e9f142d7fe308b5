#pragma once

#include "scenes/icon.h"
#include "scenes/node.h"
#include "scenes/theme.h"

// The look that the toolsets of texts and stamps share. Lengths are screen pixels.

namespace tinsel {

class PlacedObject;

/// Not white, which would be lost on a page that is still uncoloured.
inline constexpr theme::Tone kToolsetTone{theme::kSky, kWhite};

/// Builds the hidden toolset of a text or stamp, with its frame, and hands it to `object`.
class ToolsetBuilder {
 public:
  ToolsetBuilder(PlacedObject& object, float handleSide, float margin);

  Node Root() const { return root; }
  Node CornerButton(std::string_view name, Vec2 corner, Icon icon, theme::Tone tone = kToolsetTone) const;
  Node DeleteButton(std::string_view name) const;
  /// The handle that turns and resizes, ready to use.
  Node TurnHandle(std::string_view name) const;

 private:
  PlacedObject& object;
  Node root;
  float handleSide;
};

/// Lifts a part of a toolset off the picture, whatever that shows.
BoxShadow ToolsetShadow(float handleSide);

}  // namespace tinsel
