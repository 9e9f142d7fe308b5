#pragma once

#include "foundation/singleton.h"
#include "platform/core/color.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

class Image;
class RealTimeLutHelper;
class SpriteRenderer;
class VignetteHelper;

/// Shows the preview of the effects in place of the drawing, and captures it. The colours, the outline, the stamps and
/// the texts go through the LUT camera and its filter; the vignette is laid on afterwards.
class PostProcessPreviewManager : public Singleton<PostProcessPreviewManager> {
 public:
  Ref<SpriteRenderer> outlinePreviewImage;
  Ref<RealTimeLutHelper> realtimeLUT;
  Ref<Image> coloringPreviewImage;
  Ref<Image> vignettePreviewImage;
  Ref<SceneObject> postProcessPreviewCanvas;
  Ref<VignetteHelper> vignetteHelper;
  /// The middle of the preview at zoom 1.
  Ref<Transform> savePoint;

  void TogglePreviewCanvas(bool turnOn);
  void TurnOffAllPostProcessingPreviewObjects() { TogglePreviewCanvas(false); }
  /// Lets the preview's pictures go, for when the screen has been left.
  void LetGoOfPictures();
  /// Only the preview's own pictures.
  void SetVisibility(bool enabled) { postProcessPreviewCanvas->SetActive(enabled); }
  bool IsPreviewShowing() const { return postProcessPreviewCanvas->ActiveSelf(); }

  void SetColoringPreviewImage(SpritePtr sprite);
  void SetColoringPreviewImageSize(Vec2i size);
  /// None hides the outline.
  void SetOutlinePreviewImage(SpritePtr sprite);
  void SetOutlinePreviewImageSize(Vec2i size);
  void SetOutlinePreviewImageColor(Color tint);
  void SetOutlineMaterial(MaterialPtr material);
  void SetVignetteColor(Color color);
  void SetVignetteSize(float scale);
  const VignetteHelper& GetVignetteHelper() const { return *vignetteHelper; }
  /// Chooses the colour filter. An id that names no table means none.
  void UpdateLUT(const std::string& id);

  /// What the LUT camera sees, in a new opaque texture of the colours' size. The picture leaves so many percent of its
  /// width and height free around it.
  TexturePtr GetFinalDrawingFromLutCamera(float cameraSizeDiffPercentage);

 protected:
  void Awake() override { TogglePreviewCanvas(false); }
  void LateUpdate() override;

 private:
  Vec2i textureSize{0, 0};
  std::string currentLutId;
};

}  // namespace tinsel
