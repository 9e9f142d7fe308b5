#pragma once

#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"

namespace tinsel {

class Image;

/// Passes the choices of the line-style selector on to the line tool, and keeps its examples in the current colour.
class LineStyleSelectorView : public Component {
 public:
  std::vector<Ref<Image>> styleButtons, sizeButtons;

  void HandleClickSetLineMaterial(std::string_view material);
  void HandleClickSetLineSizePercentage(int percentage);
  /// In thousandths of the screen's height.
  void HandleClickSetLineThickness(int thickness);
  void SetStyleOfSizeButtons(const SpritePtr& tex);

 private:
  void Start() override;
};

/// Keeps the example on the line tool's style button in the current colour.
class lineSettingsButton : public Component {
 public:
  Ref<Image> exampleImage;

  void setImage(SpritePtr exampleSprite);

 private:
  void Awake() override;
};

/// Makes its own image, a stretch of line, like the style and the width that were chosen.
class SetExampleLineTexture : public Component {
 public:
  /// Takes the sprite of that object's image. One named "rainbow" has colours of its own, and is not tinted.
  void setTexture(const SceneObject& srcObject);
  void setLineWidth(float width);

 private:
  Color prevColor = kClear;
};

}  // namespace tinsel
