#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "screens/screen_type.h"

namespace tinsel {

class Canvas;
class Image;

/// The frame around a finished drawing: twelve pieces outside its object's rectangle, in one of several styles.
class PictureFrameView : public Component {
 public:
  struct Style {
    /// Resource paths: only the style that shows is loaded.
    std::string corner, side, topAndBottom;
    /// How far it reaches beyond each edge, in percent of the picture's width or height.
    float percentOutsideCanvas;
  };
  /// That of each style, in order: the width for which its pictures are drawn, at another its ornaments would be
  /// squeezed.
  static constexpr float kStyleMargins[] = {7, 7, 8, 6, 9, 8, 9, 8, 9, 10};

  std::vector<Style> styles;
  std::vector<Ref<Image>> corners, sides, topsAndBottoms;
  /// The pieces that reach that outer edge of the frame.
  std::vector<Ref<Transform>> leftSideTransforms, topSideTransforms, rightSideTransforms, bottomSideTransforms;
  Ref<Canvas> canvasContainer;

  /// Nothing happens before there is a frame.
  static void SetVisibility(bool enabled);
  /// Steps to the next style, and stores it with the drawing.
  static void BtnNextFrame();
  /// The margin of the style that shows.
  static float PercentOutsideCanvas();
  /// The style from which the next step counts.
  static void SetFrameSpriteToIndex(int index);

 protected:
  void Awake() override;

 private:
  void WindowManagerOnAfterScreenChange(ScreenType from, ScreenType to);
  void NextFrame(int step);
};

}  // namespace tinsel
