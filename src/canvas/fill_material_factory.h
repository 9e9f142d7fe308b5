#pragma once

#include <deque>

#include "canvas/fill/fill_mask.h"
#include "canvas/flood_fill_effect_model.h"
#include "canvas/flood_fill_pattern_model.h"
#include "foundation/singleton.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

/// Turns a colour, an effect and a pattern into a material that paints a fill's mask. Materials come from pools: hand
/// each one back when it has served.
class FillMaterialFactory : public Singleton<FillMaterialFactory> {
 public:
  MaterialPtr baseGradientMaterial, baseBevelMaterial, baseOutlineMaterial, baseAnimationMaterial;

  /// Light and bright colours need a stronger gradient to show it.
  static float adjustGradientIntensity(Color baseColor, float baseIntensity);
  /// The part of a gradient, from 0 to 1, that covers an area of that size when centred on the focal point.
  static Rect CreateGradienMask(Vec2 focusPositionWithinFillArea, Vec2 fillAreaSize);

  /// The mask to draw an example with: a disc that carries what a bevel or an outline needs to know of its edge.
  static SpritePtr ExampleShape();

  /// The focal point is in texels from the middle of the frame.
  MaterialPtr GetFillMaterial(const FloodFillEffectModel& effect, const FloodFillPatternModel& patternValues,
                              Color baseColor, const FillFrame& frame, Vec2 focusPositionWithinFillArea);
  /// Shows the whole gradient and one tile of the pattern.
  MaterialPtr GetExampleMaterial(const FloodFillEffectModel& effect, const FloodFillPatternModel& patternValues,
                                 Color baseColor);
  /// Ignores none, and any material that is not a fill's.
  void PutMaterialBackInPool(MaterialPtr mat);

  /// Uncovers a painting around ("_xPosition", "_yPosition") as the renderer's alpha goes from 0 to 1.
  MaterialPtr GetAnimationMaterial();
  void PutAnimationMaterialBackInPool(MaterialPtr mat);

 private:
  using Pool = std::deque<MaterialPtr>;

  MaterialPtr MaterialFor(const FloodFillEffectModel& effect, const FloodFillPatternModel& patternValues,
                          Color baseColor, float objectScale);

  Pool gradientMaterialPool, bevelMaterialPool, outlineMaterialPool, animationMaterialPool;
};

}  // namespace tinsel
