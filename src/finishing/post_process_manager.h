#pragma once

#include <memory>

#include "finishing/effects/outline_effect_type.h"
#include "finishing/post_process_type.h"
#include "foundation/singleton.h"
#include "platform/core/event.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class FinalRenderedImage;
class OutlineHelper;
class OverlayHelper;
struct ColorFilterData;
struct EffectData;
struct OutlineData;
struct PostProcessData;
struct VignetteData;

/// The effect settings of the drawing on the effects screen, the sprites that follow from them, and its final picture.
class PostProcessManager : public Singleton<PostProcessManager> {
 public:
  /// (settings, whether this is a visit's first preview, what changed)
  Event<std::shared_ptr<PostProcessData>, bool, PostProcessType> OnPostProcessSettingsChanged;
  /// A visit has begun, with this picture of the drawing without effects.
  Event<TexturePtr> OnDrawingCaptured;

  Ref<OutlineHelper> outlineHelper;
  Ref<OverlayHelper> overlayHelper;
  Ref<FinalRenderedImage> finalRenderedImage;

  /// Whether this visit's first preview has been asked for.
  bool HasBeenInitialized() const { return hasBeenInitialized; }
  /// None before the run's first visit.
  const std::shared_ptr<PostProcessData>& CurrentPostProcessData() const { return currentPostProcessData; }

  /// Begins a visit: takes the drawing's settings, or new ones, and captures its colours.
  void InitializeData();
  /// Asks for the first preview.
  void InitializePostProcess();
  void ApplyPostProcess();
  void Deactivate() { hasBeenInitialized = false; }
  /// Gives up the sprites of the last visit and the effect that they were blended with, once the screen has been left;
  /// the next visit makes them anew.
  void LetGoOfPictures();

  // Each change is put into the drawing's record and announced.
  /// Keeps `data` itself, and moves it on to its next crop position.
  void SetEffectPostProcess(std::shared_ptr<EffectData> data);
  /// Takes the colour unless it is transparent, and the style unless it is `NONE`.
  void SetOutlinePostProcess(const OutlineData& data);
  void SetColorFilterPostProcess(std::shared_ptr<ColorFilterData> data);
  void SetVignettePostProcess(std::shared_ptr<VignetteData> data);
  void SaveEffects() const;

  /// The colours with the background effect.
  SpritePtr GetFinalColorSprite();
  /// The line art in its style, but not yet in its colour; none for a blank sheet.
  SpritePtr GetFinalOutlineSprite();
  const SpritePtr& GetDefaultColorSprite() const { return originalColorsSprite; }
  const SpritePtr& GetDefaultLinesSprite() const { return originalOutlineSprite; }
  void SetBlendTextureOnOutlineMaterial(Material& material) const;

  /// Renders the picture with its effects and its frame, and saves the drawing with it, all within the call. Unless it
  /// is forced, only when the drawing has changed.
  void SavePostProcessFinalDrawing(bool forceSaving);

 private:
  void Announce(PostProcessType change);
  TexturePtr RenderUnframed() const;
  TexturePtr RenderFramed(const TexturePtr& unframed) const;

  std::shared_ptr<PostProcessData> currentPostProcessData;
  SpritePtr originalColorsSprite, originalOutlineSprite;
  SpritePtr adjustedColorsSprite, adjustedOutlineSprite;
  /// The style that `adjustedOutlineSprite` shows this drawing in.
  OutlineEffectType adjustedOutlineStyle = OutlineEffectType::NONE;
  bool hasBeenInitialized = false;
};

}  // namespace tinsel
