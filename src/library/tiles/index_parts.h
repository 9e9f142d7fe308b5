#pragma once

#include "platform/core/color.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"
#include "screens/screen_type.h"

// The small components of the index screen.

namespace tinsel {

class Animator;
class Image;
class Label;

/// Gives the index this edition's background, while the index is drawn.
class IndexLayout : public Component {
 public:
  static constexpr char ImgBackgroundFileName[] = "Images/GUI/";

  Ref<Image> imgBackground;

 private:
  void Start() override;
  void LateUpdate() override;
};

/// Makes a navigation button, whose `Image` is on the same object, look selected while its screen shows.
class IndexButtons : public Component {
 public:
  ScreenName screenName = ScreenName::Index;
  SpritePtr unselectedImage, selectedImage;
  Ref<Label> buttonText;
  Color unselectedTextColor, selectedTextColor;

 private:
  void Start() override;
  void ShowFor(ScreenName current);
};

/// Lets a control open and close a page picker.
class ShowColorPagePicker : public Component {
 public:
  Ref<Animator> colorPagePicker;

  void ShowPickerPage(bool Shown);
};

}  // namespace tinsel
