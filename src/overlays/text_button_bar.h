#pragma once

#include <array>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "platform/text/text_style.h"

namespace tinsel {

/// The row of buttons above a selected text. It crosses to the other side when it would go out of view above or
/// below, and slides along the text to stay whole between the sides of the view.
class TextButtonBar : public Component {
 public:
  /// The two upper and the two lower corners of the room that the bar needs.
  std::array<Ref<Transform>, 4> buttonBarBorderDetectors;
  /// Each shows while its style is on.
  Ref<SceneObject> boldButtonActiveSprite, italicButtonActiveSprite, underlineButtonActiveSprite;

  void ShowStyle(TextStyle style);

 protected:
  void Update() override;
  /// The text, the view or the zoom may have moved.
  void LateUpdate() override;

 private:
  /// Whether a whole pair of detectors would be out of view, if they were moved by so many screen pixels.
  bool CheckIfButtonBarIsOverBorder(Vec2 shift = {0, 0}) const;
  bool IsOppositeButtonBarPositionInView() const;
  /// Sends it to the other side.
  void ButtonBarAnimationStarted();

  Tween crossing;
};

}  // namespace tinsel
