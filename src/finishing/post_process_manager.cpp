/*
 * Keeps the effect settings of the current drawing and derives the preview's sprites from them.
 * InitializeData has to run first: it takes the settings and captures the original sprites that
 * the later calls build on. Each setter changes one part of the settings, then Announce stores
 * them in the drawing and raises the event. The sprite getters compute on demand, handing out the
 * original when no effect applies and otherwise a reused adjusted sprite.
 */
#include "finishing/post_process_manager.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "finishing/effects/outline_helper.h"
#include "finishing/effects/overlay_helper.h"
#include "finishing/post_process_data.h"
#include "finishing/post_process_view.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"

// The settings and the preview's sprites. The final picture is in post_process_manager_final_image.cpp.

namespace tinsel {
namespace {

/// Leaves a sprite that has the size of `source` as it is, and replaces any other.
void MatchSize(SpritePtr& sprite, const Sprite& source, TextureFormat format) {
  const Vec2i size = source.texture->Size();
  // A reused sprite still has its old pixels, so the caller must draw over all of it.
  if (!sprite || sprite->texture->Size() != size) sprite = Sprite::Create(Texture::Create(size.x, size.y, format));
}

}  // namespace

void PostProcessManager::InitializeData() {
  const auto view = PostProcessView::Instance();
  if (!view->HasBeenInitialized()) view->SetContinueButtonIsAllowedForUse(false);
  CanvasBackground::Instance()->InstantiatePictureFrame();

  CurrentDrawingModel& drawing = *Coloring::CurrentDrawing();
  currentPostProcessData = drawing.CurrentDrawinSaveData.CurrentPostProcessData;
  // New settings stay in this object until SaveEffects first puts them into the drawing's record.
  if (!currentPostProcessData) currentPostProcessData = std::make_shared<PostProcessData>();

  // The capture has to come before the drawing's screenshots are read below.
  SaveLoad::Instance()->GetScreenshotSavingCamera(drawing, SaveLoad::SaveMode::PostProcessing, true, true);
  drawing.ScreenshotCleanColoring->SetFilter(FilterMode::Bilinear);  // The preview shows it smaller than it is.
  originalColorsSprite = Sprite::Create(drawing.ScreenshotCleanColoring);
  originalOutlineSprite =
      drawing.ColoringPage->IsClearColoringPage() ? nullptr : CanvasBackground::Instance()->CleanColoringPageSprite();
  // The last drawing may have used the same style; without this reset its line art would be taken
  // for this one's.
  adjustedOutlineStyle = OutlineEffectType::NONE;
  OnDrawingCaptured(drawing.ScreenshotFullColoring);
}

void PostProcessManager::LetGoOfPictures() {
  originalColorsSprite = originalOutlineSprite = adjustedColorsSprite = adjustedOutlineSprite = nullptr;
  adjustedOutlineStyle = OutlineEffectType::NONE;
  // The material would otherwise keep holding the effect texture.
  if (overlayHelper) OverlayHelper::DisableBlendOnMaterial(*overlayHelper->BackgroundBlend);
}

void PostProcessManager::InitializePostProcess() {
  ApplyPostProcess();
  // Set after the event, so listeners still find HasBeenInitialized false during the first
  // preview.
  hasBeenInitialized = true;
}

void PostProcessManager::ApplyPostProcess() {
  OnPostProcessSettingsChanged(currentPostProcessData, true, PostProcessType::NONE);
}

void PostProcessManager::SetEffectPostProcess(std::shared_ptr<EffectData> data) {
  // Both -1 and 4 lead to 0. The caller's own object is changed, so choosing it again shows the
  // next crop.
  data->CropType = GetNextCropTypeIndex(data->CropType);
  currentPostProcessData->CurrentEffectData = std::move(data);
  Announce(PostProcessType::EFFECT);
}

void PostProcessManager::SetOutlinePostProcess(const OutlineData& data) {
  OutlineData& outline = *currentPostProcessData->CurrentOutlineData;
  // The two parts are taken separately: alpha 0 with Effect 2 changes the style and keeps the
  // colour.
  if (IsVisibleOutlineColor(ColorOf(data))) outline.SerializableColor = data.SerializableColor;
  if (data.Effect != static_cast<int>(OutlineEffectType::NONE)) outline.Effect = data.Effect;
  Announce(PostProcessType::OUTLINE);
}

void PostProcessManager::SetColorFilterPostProcess(std::shared_ptr<ColorFilterData> data) {
  currentPostProcessData->CurrentColorFilterData = std::move(data);
  Announce(PostProcessType::COLORFILTER);
}

void PostProcessManager::SetVignettePostProcess(std::shared_ptr<VignetteData> data) {
  currentPostProcessData->CurrentVignetteData = std::move(data);
  Announce(PostProcessType::VIGNETTE);
}

void PostProcessManager::Announce(PostProcessType change) {
  // Stored first, so listeners find the drawing's record up to date.
  SaveEffects();
  OnPostProcessSettingsChanged(currentPostProcessData, false, change);
}

void PostProcessManager::SaveEffects() const {
  Coloring::CurrentDrawing()->CurrentDrawinSaveData.CurrentPostProcessData = currentPostProcessData;
}

SpritePtr PostProcessManager::GetFinalColorSprite() {
  const EffectData& effect = *currentPostProcessData->CurrentEffectData;
  // With only a mask id the overlay pass still runs, but finds no texture to blend.
  if (effect.MaskId.empty() && effect.OverlayId.empty()) return originalColorsSprite;

  MatchSize(adjustedColorsSprite, *originalColorsSprite, TextureFormat::RGB24);
  overlayHelper->AddMaterialToTexture(originalColorsSprite->texture, adjustedColorsSprite->texture, effect.OverlayId,
                                      effect.CropType, effect.BlendIntensity);
  return adjustedColorsSprite;
}

SpritePtr PostProcessManager::GetFinalOutlineSprite() {
  const OutlineEffectType style = OutlineStyleOf(currentPostProcessData->CurrentOutlineData->Effect);
  // The plain style returns before the cached style is touched, so going from FAT to DEFAULT and
  // back needs no new rendering.
  if (!originalOutlineSprite || style == OutlineEffectType::DEFAULT) return originalOutlineSprite;

  // Renders only when the style differs from the cached one. OutlineStyleOf does not answer NONE,
  // so after a reset the first styled request gets through and creates the sprite if needed.
  if (std::exchange(adjustedOutlineStyle, style) != style) {
    MatchSize(adjustedOutlineSprite, *originalOutlineSprite, TextureFormat::ARGB32);
    outlineHelper->ProcessOutlineTexture(originalOutlineSprite->texture, adjustedOutlineSprite->texture, style);
  }
  return adjustedOutlineSprite;
}

void PostProcessManager::SetBlendTextureOnOutlineMaterial(Material& material) const {
  const EffectData& effect = *currentPostProcessData->CurrentEffectData;
  // Both original sprites are dereferenced, so this may be called only for a drawing that has line
  // art.
  outlineHelper->AddBlendTextureToMaterial(material, effect.OverlayId, effect.CropType, effect.BlendIntensity,
                                           originalOutlineSprite->Size(), originalColorsSprite->Size());
}

}  // namespace tinsel
