#pragma once

#include <functional>
#include <vector>

#include "finishing/effects/outline_effect_type.h"
#include "platform/core/color.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"

namespace tinsel {

class Image;

/// Shows on the buttons of the effects screen what each would make of the drawing. The pictures come one a frame, since
/// an effect's texture takes about that long to load.
class EffectSamples : public Component {
 public:
  /// The side of a sample in pixels.
  int side = 256;
  /// Blend an effect into the colours, and colour the outline.
  MaterialPtr effectMaterial, outlineMaterial;

  // An empty id shows the drawing as it is.
  void AddEffect(Ref<Image> picture, std::string overlayId);
  void AddFilter(Ref<Image> picture, std::string lutId);
  /// A close-up, since a line would be too thin to judge.
  void AddOutline(Ref<Image> picture, OutlineEffectType style);

  /// Holds the buttons.
  Ref<SceneObject> panel;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Sample {
    Ref<Image> picture;
    std::function<TexturePtr()> render;
  };

  void HandleDrawingCaptured(const TexturePtr& drawing);
  Routine RenderInTurn();
  void RenderOutlines();
  TexturePtr NewSample() const;
  TexturePtr RenderEffect(const std::string& overlayId);
  TexturePtr RenderOutline(OutlineEffectType style) const;

  std::vector<Sample> samples, outlineSamples;
  TexturePtr plainSample;
  Color sampledOutlineColor;
  /// The effects that were chosen in this visit, kept while the buttons show, so that choosing one again finds it
  /// loaded. A sample's effect is loaded for its render alone.
  std::vector<TexturePtr> chosenEffects;
};

}  // namespace tinsel
