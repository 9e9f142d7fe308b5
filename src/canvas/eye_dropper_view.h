#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace tinsel {

class Image;

/// The eye dropper's magnifier: a bubble at the finger that shows the colour being picked. It starts hidden.
class EyeDropperView : public Component {
 public:
  Ref<Image> colorIndicator;
  Ref<Image> background;

  /// Pops up, or shrinks away.
  void SetActive(bool state);
  void SetPosition(Vec2 screenPosition);
  void SetColor(Color col);

 private:
  void ResetIndicator();

  bool shown = false;
  Color shownColor = kWhite;  ///< What the indicator shows, or is fading to.
  Tween scaling, fading;
};

}  // namespace tinsel
