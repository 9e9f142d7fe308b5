#pragma once

#include <functional>
#include <vector>

#include "foundation/singleton.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/tween.h"
#include "screens/screen_type.h"

namespace tinsel {

class CameraControl;
class Canvas;
class SpriteRenderer;

/// Whether a screen change is the return from a drawing to the index, and no other drawing has been opened since.
bool IsBackFromDrawing(ScreenName from, ScreenName to);

/// Lays the canvas out in the viewport, and holds the line art and the picture of saved or flattened work below it.
class CanvasBackground : public Singleton<CanvasBackground> {
 public:
  std::vector<Ref<SceneObject>> CanvasSceneObjectsToBeDeactivatedWhenNotInUse;
  std::vector<Ref<Canvas>> CanvasesToBeDisabledWhenNotInUse;
  /// The part of the screen that the colouring interface leaves free.
  Ref<Transform> coloringPageGUIFrame;
  /// How far the drawing can be seen below that, around whatever floats there, in the frame's units.
  float overscanBelow = 0;
  Ref<CameraControl> MainCameraController;
  Ref<Transform> zoomContainer;
  /// These three have the canvas's size and lie centred in the zoom container. `backgroundImage` carries a
  /// `SpriteRenderer`.
  Ref<Transform> cleanColoringPage, backgroundImage, mandalaCreatorCanvas;
  Ref<SpriteRenderer> cleanColoringPageRenderer;
  Ref<Transform> textAndStampContainer;
  Template pictureFrameTemplate;
  Ref<Transform> pictureFrameParent;
  /// Keeps lines crisp at any zoom; bakes them once on a slow device; draws what was baked.
  MaterialPtr ColoringPageMainMaterial, ColoringPageBakeMaterial, ColoringPageFastMaterialAfterBake;

  SpritePtr CleanColoringPageSprite() const;
  void SetCleanColoringPageSprite(SpritePtr sprite);
  SpriteRenderer& CleanColoringPageRenderer() const { return *cleanColoringPageRenderer; }
  Transform& BackgroundImage() const { return *backgroundImage; }
  Transform& MandalaCreatorCanvas() const { return *mandalaCreatorCanvas; }

  /// The viewport in whole pixels, and the world position of its centre.
  Vec2 DeviceMaxDrawingViewPortSize() const { return viewportSize; }
  Vec2i DeviceMaxDrawingViewPortSizeInt() const { return viewportSize; }
  Vec2 DeviceMaxDrawingViewPortPosition() const { return drawingViewPortPosition; }
  const Corners& DeviceMaxDrawingViewPortScreenSpaceCorners() const { return viewportCorners; }

  /// Measures the viewport and makes the canvas fill it at zoom 1.
  void SetupDefaultCanvas();
  /// Gives the canvas the size of the current drawing, and prepares the captures for it.
  void SetupCanvasSizesCurrentColoringPage(Vec2 size);

  /// Shows a picture read from a file, in which a channel a little off the white is still the page.
  void SetBackgroundColoringPage(TexturePtr loadedColoring, Vec2 localPosition, bool setActiveState);
  /// Shows the fills and strokes that the undo history has flattened: any pixel off the white is the user's.
  void SetFlattenedColoring(TexturePtr flattened);
  /// Whether the picture of saved or flattened work is shown, and holds more than the white page.
  bool ShowsColouredBackground() const;
  void SetVisibilityLoadedColoringPage(bool isVisible, bool destroySpriteIfExists);
  void SetVisibilityCleanColoringPage(bool isVisible);
  void SetVisibilityStampTextContainer(bool isVisible);

  /// Chooses how a freshly loaded page is drawn, by the speed of the device.
  void ToBakeOrNotToBake();
  void bakeBlurToColoringPage();
  /// Draws the lines as sharply as suits the present zoom, or so many times the zoomed-out scale.
  void handleZoomChange();
  void ClipToViewport();
  void SetLineMagnification(float magnification);

  /// Leaving the canvas cuts the animation short.
  void AnimateStartingNewColoringPage(std::function<void()> onAnimationFinished);
  /// Only the first call makes one.
  void InstantiatePictureFrame();
  Routine RemoveUnUsedTextures();

 protected:
  void Awake() override;
  void Start() override { SetupDefaultCanvas(); }

 private:
  SpriteRenderer& BackgroundRenderer() const;
  void ShowBackground(TexturePtr picture, Vec2 localPosition, bool setActiveState);
  void SetInUse(bool inUse);
  void SetCanvasSize(Vec2 size);
  void HandleScreenChange(ScreenType from, ScreenType to);
  void CleanUpAfterLeaving(ScreenName from, ScreenName to);

  Vec2i viewportSize{0, 0};
  Vec2 drawingViewPortPosition{0, 0};
  Corners viewportCorners{};
  Ref<SceneObject> pictureFrame;
  TexturePtr bakedColoringPageTexture;
  bool isCurrentColoringPageBaked = false;
  bool isBackgroundColoured = false;
  Tween startAnimation;
};

}  // namespace tinsel
