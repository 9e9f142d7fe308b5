#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "platform/text/text_style.h"

namespace tinsel {

/// The row of buttons above a selected text. It stands whole in the room that the bars and the keyboard leave free:
/// it slides along the text, crosses to the other side where that needs less of a move, and where neither side has
/// room, moves in over the text.
class TextButtonBar : public Component {
 public:
  /// From the text's edge to its middle, in the units of the toolset that holds it.
  float distance = 0;
  /// Each shows while its style is on.
  Ref<SceneObject> boldButtonActiveSprite, italicButtonActiveSprite, underlineButtonActiveSprite;

  void ShowStyle(TextStyle style);

 protected:
  /// The text, the view, the zoom or the keyboard may have moved.
  void LateUpdate() override;

 private:
  /// How far it must move from where it would stand on that side of the text, 1 above and -1 below, in the toolset's
  /// units.
  Vec2 MoveIntoRoom(float side) const;
  /// Sends it from that side to the other.
  void Cross(float side);

  Tween crossing;
};

}  // namespace tinsel
