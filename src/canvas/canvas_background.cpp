/*
 * Manages the layers of a page on the drawing screens: the coloured picture behind, the clean line
 * art, and the container of stamps and texts. It fits them to the frame in the interface, keeps
 * the line art's sharpness and the camera's clip in step with the zoom, and animates a page that
 * opens. Screen changes switch the scene objects on before drawing and off after the return to the
 * index, unless a save is still running. On slow devices the line art is baked once per page into
 * a texture that a cheaper material shows.
 */
#include "canvas/canvas_background.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "engagement/advertising_manager.h"
#include "foundation/extensions.h"
#include "foundation/set_performance.h"
#include "foundation/vantor_tools_general.h"
#include "foundation/vantors_transform_helper.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "library/saving/saving_camera_control.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/gfx/texture.h"
#include "platform/scene/tweens.h"
#include "screens/camera_control.h"
#include "screens/window_manager.h"
#include "screens/zoom_controller.h"

namespace tinsel {
namespace {

/// A device that has never reached this many frames a second gets baked line art.
constexpr float kBakeBelowFps = 50;
/// A channel this light is still the white of the page: a picture that went through JPEG comes back a little noisy.
constexpr std::uint8_t kLightestOfAColour = 247;

bool HoldsColour(const Bitmap& picture) {
  // One channel is enough: 255, 255, 200 counts as coloured, while 248, 250, 255 is still white.
  return std::ranges::any_of(picture.pixels, [](std::uint8_t channel) { return channel <= kLightestOfAColour; });
}

bool IsDrawingOnScreen() {
  return Extensions::In(WindowManager::instance()->ActiveScreen(), ScreenType::canvas, ScreenType::MandalCreator,
                        ScreenType::PostProcessing);
}

/// How hard the edges of lines are drawn, at so many times the zoomed-out scale.
float LineThreshold(float magnification) { return std::min(0.18f + magnification * 0.125f, 0.76f); }

}  // namespace

bool IsBackFromDrawing(ScreenName from, ScreenName to) {
  using enum ScreenName;
  // The active screen is asked too, because this is used after the change's animation: if a
  // drawing screen is active by then, its canvas must not be cleared.
  return to == Index && Extensions::In(from, Mystery, EmptyColoringPage, NormalColoring, PostProcessing) &&
         !IsDrawingOnScreen();
}

void CanvasBackground::Awake() {
  SetInUse(false);
  WindowManager::OnBeforeScreenChange.Add(this, &CanvasBackground::HandleScreenChange);
  WindowManager::OnAfterScreenChangeAnimation.Add(this, &CanvasBackground::CleanUpAfterLeaving);
  ZoomController::Instance()->OnZoomChanged.Add(this, &CanvasBackground::handleZoomChange);
  // Saved work fades in, and can be drawn on before it is all there.
  SavingCameraControl::OnBeforeCapture.Add(this, [this] { startAnimation.Complete(); });
  Camera::OnBeforeRender.Add(this, &CanvasBackground::ClipToViewport);
  SetPerformance::OnDeviceGotSlow.Add(this, [this] {
    if (WindowManager::instance()->ActiveScreen() == ScreenType::canvas) bakeBlurToColoringPage();
  });
}

void CanvasBackground::SetInUse(bool inUse) {
  VantorToolsGeneral::SetActivationStateOfSceneObjects(CanvasSceneObjectsToBeDeactivatedWhenNotInUse, inUse);
  VantorToolsGeneral::SetActivationStateOfCanvasses(CanvasesToBeDisabledWhenNotInUse, inUse);
}

void CanvasBackground::HandleScreenChange(ScreenType, ScreenType to) {
  // Whoever captures the drawing on the way out must find all of it showing.
  if (to != ScreenType::canvas) startAnimation.Complete();
  // Switched on before the change, so the objects are active when the screen comes up. Switching
  // off waits until the animation away is over.
  if (to == ScreenType::canvas || to == ScreenType::MandalCreator) SetInUse(true);
}

void CanvasBackground::CleanUpAfterLeaving(ScreenName from, ScreenName to) {
  if (!IsBackFromDrawing(from, to)) return;
  DrawerMain::Instance()->ClearCanvas();
  StartRoutine(RemoveUnUsedTextures());
  // A running save still needs the scene objects, so they stay on.
  if (!SaveLoad::Instance()->BusySaving()) SetInUse(false);
}

// Lets go of the line art one frame after leaving and of the background a frame later. The screen
// is checked again before each step, because a page opened meanwhile would lose its sprites.
Routine CanvasBackground::RemoveUnUsedTextures() {
  if (SaveLoad::Instance()->BusySaving()) co_return;
  Log::Info("CanvasBackground Remove unused textures canvas background.");
  for (int step = 0; step < 2; ++step) {
    co_await Frames{1};
    if (IsDrawingOnScreen()) co_return;
    (step == 0 ? *cleanColoringPageRenderer : BackgroundRenderer()).SetSprite(nullptr);
  }
}

SpriteRenderer& CanvasBackground::BackgroundRenderer() const {
  return *backgroundImage->Object().Get<SpriteRenderer>();
}

SpritePtr CanvasBackground::CleanColoringPageSprite() const { return cleanColoringPageRenderer->GetSprite(); }

void CanvasBackground::SetCleanColoringPageSprite(SpritePtr sprite) {
  cleanColoringPageRenderer->SetSprite(std::move(sprite));
}

// Measures the frame afresh and lays the canvas over it. Running animations are ended and the zoom
// is reset first, so that the layers start from their plain state. The corners kept here are what
// ClipToViewport later cuts to, so a changed frame needs this call again.
void CanvasBackground::SetupDefaultCanvas() {
  startAnimation.Complete();
  AdvertisingManager::Instance()->SetGUIContainerForBannerHeight();
  MainCameraController->SetCamera();
  CameraControl::MainCamera()->Render();
  ZoomController::SetMinZoomFactor(1);
  ZoomController::Instance()->ResetZoom();

  const Vec2 size = VantorsTransformHelper::GetTransformSize(*coloringPageGUIFrame, true);
  viewportSize = {RoundToInt(size.x), RoundToInt(size.y)};
  drawingViewPortPosition = CameraControl::MainCamera()->ScreenToWorldPoint(coloringPageGUIFrame->Position());
  viewportCorners = VantorsTransformHelper::GetScreenSpaceCorners(*coloringPageGUIFrame);

  GetTransform().SetPosition(drawingViewPortPosition);
  zoomContainer->SetPosition(drawingViewPortPosition);
  backgroundImage->SetLocalPosition({0, 0});
  SetCanvasSize(viewportSize);
}

void CanvasBackground::SetCanvasSize(Vec2 size) {
  for (const auto& layer : {zoomContainer, cleanColoringPage, backgroundImage, mandalaCreatorCanvas}) {
    layer->SetSize(size);
  }
}

void CanvasBackground::SetupCanvasSizesCurrentColoringPage(Vec2 size) {
  // The layers get their size first, and the saving textures and rectangles are set up after it.
  SetCanvasSize(size);
  SaveLoad::Instance()->SetSavingTexturesAndRectangles();
}

void CanvasBackground::SetBackgroundColoringPage(TexturePtr loadedColoring, Vec2 localPosition, bool setActiveState) {
  if (!loadedColoring) return Log::Info("Loading... setloadedcoloringpage failed. loadedcoloring == null");
  // The pixels are read before the texture is moved away in the next call. A null picture never
  // gets here, and leaves the earlier background and its flag as they were.
  isBackgroundColoured = HoldsColour(loadedColoring->ReadPixels(TextureFormat::RGB24));
  ShowBackground(std::move(loadedColoring), localPosition, setActiveState);
}

void CanvasBackground::SetFlattenedColoring(TexturePtr flattened) {
  // Drawn here and never encoded, so it is read as a fill or a stroke is.
  isBackgroundColoured = flattened->ShowsOnWhite();
  ShowBackground(std::move(flattened), {0, 0}, true);
}

void CanvasBackground::ShowBackground(TexturePtr picture, Vec2 localPosition, bool setActiveState) {
  BackgroundRenderer().SetSprite(Sprite::Create(std::move(picture)));
  backgroundImage->SetLocalPosition(localPosition);
  backgroundImage->Object().SetActive(setActiveState);
}

bool CanvasBackground::ShowsColouredBackground() const {
  // The flag outlives the picture: hiding the background or dropping its sprite doesn't reset it,
  // so both are checked here as well.
  return isBackgroundColoured && backgroundImage->Object().ActiveSelf() && BackgroundRenderer().GetSprite();
}

void CanvasBackground::SetVisibilityLoadedColoringPage(bool isVisible, bool destroySpriteIfExists) {
  backgroundImage->Object().SetActive(isVisible);
  if (destroySpriteIfExists) BackgroundRenderer().SetSprite(nullptr);
}

void CanvasBackground::SetVisibilityCleanColoringPage(bool isVisible) {
  cleanColoringPage->Object().SetActive(isVisible);
}

void CanvasBackground::SetVisibilityStampTextContainer(bool isVisible) {
  textAndStampContainer->Object().SetActive(isVisible);
}

void CanvasBackground::handleZoomChange() {
  SetLineMagnification(ZoomController::Instance()->CurrentZoomFactor().x / ZoomController::MinZoomFactor());
}

void CanvasBackground::SetLineMagnification(float magnification) {
  // At the zoomed-out scale the threshold is 0.18 + 0.125 = 0.305, at four times 0.68, and from
  // about 4.64 times on it stays at 0.76.
  ColoringPageMainMaterial->SetFloat("_Treshold", LineThreshold(magnification));
}

/// A zoomed-in drawing reaches under the bars, where drawing it would cost much and show nothing.
void CanvasBackground::ClipToViewport() {
  // Stays empty at the least zoom, which takes an earlier clip off again.
  std::optional<Rect> clip;
  if (zoomContainer->LocalScale().x > ZoomController::MinZoomFactor()) {
    // The overscan is given in the frame's own units, so the frame's scale turns it into those of
    // the corners.
    const Vec2 below{0, overscanBelow * coloringPageGUIFrame->LossyScale().y};
    clip = Rect::Between(viewportCorners[0] - below, viewportCorners[2]).Grown(1);
  }
  CameraControl::MainCamera()->SetClip(clip);
}

// Chooses the line art's material for a page that has just been set up. The sprite must be in
// place before this call, since baking reads it and marks the page as baked even if it finds none.
void CanvasBackground::ToBakeOrNotToBake() {
  isCurrentColoringPageBaked = false;
  if (SetPerformance::MaxFPS() < kBakeBelowFps || SetPerformance::IsDeviceSlow()) return bakeBlurToColoringPage();
  cleanColoringPageRenderer->SetMaterial(ColoringPageMainMaterial);
}

void CanvasBackground::bakeBlurToColoringPage() {
  const ColoringPagePtr page = Coloring::CurrentPage();
  // The exchange stands last, so a page that has no line art to bake is never marked. It also
  // keeps a second signal of slowness from baking again, when the sprite already shows the baked
  // texture and would be both source and target.
  if (!page || page->IsClearColoringPage() || std::exchange(isCurrentColoringPageBaked, true)) return;
  const SpritePtr lineArt = CleanColoringPageSprite();
  if (!lineArt || !lineArt->texture) return;

  const Vec2i size = lineArt->texture->Size();
  // The texture is kept from page to page and made anew just when the size differs.
  if (!bakedColoringPageTexture || bakedColoringPageTexture->Size() != size) {
    bakedColoringPageTexture = Texture::Create(size.x, size.y, TextureFormat::ARGB32);
  }
  VantorToolsGeneral::ApplyMaterialToTexture(lineArt->texture, bakedColoringPageTexture, ColoringPageBakeMaterial);
  SetCleanColoringPageSprite(Sprite::Create(bakedColoringPageTexture));
  cleanColoringPageRenderer->SetMaterial(ColoringPageFastMaterialAfterBake);
}

// Needs a current page. The callback comes when the page can be drawn on: at once if nothing is
// animated, for a new page when the line art has reached its full size, and for saved work after
// the fade.
void CanvasBackground::AnimateStartingNewColoringPage(std::function<void()> onAnimationFinished) {
  const ColoringPagePtr page = Coloring::CurrentPage();
  const bool saved = page->IsSavedDrawing();
  const bool popsUp = !page->IsClearColoringPage() && !page->IsMysteryDrawing();
  if (!saved && !popsUp) return onAnimationFinished();

  // A new page waits 0.4 s, grows for 0.4 s and calls back at 0.8 s, before the last 0.1 s of
  // settling from 1.1 to 1. Saved work that pops up adds a fade of 0.2 s and calls back at 1.1 s;
  // without the pop it takes 0.5 + 1 = 1.5 s.
  startAnimation = Tween::Sequence(*this).AppendInterval(popsUp ? 0.4f : 0.5f);
  if (popsUp) {
    cleanColoringPage->SetLocalScale(0);
    startAnimation.Append(TweenScale(*cleanColoringPage, 1.1f, 0.4f));
    if (!saved) startAnimation.AppendCallback(onAnimationFinished);
    startAnimation.Append(TweenScale(*cleanColoringPage, 1, 0.1f));
  }
  if (!saved) return;

  // Stamps and texts take no part in the fade, so they stay hidden until the picture beneath them
  // is all there.
  SetVisibilityStampTextContainer(false);
  BackgroundRenderer().SetColor(kWhite.WithAlpha(0));
  startAnimation.Append(TweenColor(BackgroundRenderer(), kWhite, popsUp ? 0.2f : 1))
      .OnComplete([this, onAnimationFinished] {
        SetVisibilityStampTextContainer(true);
        onAnimationFinished();
      });
}

void CanvasBackground::InstantiatePictureFrame() {
  // Later calls find the frame made and do nothing, as does a call without a template.
  if (pictureFrame || !pictureFrameTemplate) return;
  pictureFrame = Instantiate(pictureFrameTemplate, pictureFrameParent.Get());
  pictureFrame->GetTransform().SetLocalScale(1);
  pictureFrame->GetTransform().SetOffsets({0, 0}, {0, 0});
}

}  // namespace tinsel
