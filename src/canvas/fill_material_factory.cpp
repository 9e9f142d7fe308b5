/*
 * Builds the materials that paint fills and examples, and recycles them. MaterialFor picks the
 * bevel, outline or gradient kind from the effect and sets what fills and examples share; the two
 * public getters then place the gradient and the pattern. Pooled materials keep their old settings
 * apart from the intensities, so every value that matters is written again on each use.
 */
#include "canvas/fill_material_factory.h"

#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "canvas/fill_gradient_pattern_base_textures.h"
#include "platform/core/random.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"

namespace tinsel {
namespace {

/// Examples are drawn at about this many pixels.
constexpr int kExampleSide = 192;

PerRun<SpritePtr> exampleShape;

// Copies the base only when the pool is empty, so the base itself is never altered. Materials
// leave at the front and return at the back, which lets each rest as long as possible.
MaterialPtr Take(std::deque<MaterialPtr>& pool, const MaterialPtr& base) {
  if (pool.empty()) return base->Copy();
  MaterialPtr oldest = std::move(pool.front());
  pool.pop_front();
  return oldest;
}

/// Lays `part` of the texture over the mask.
void ShowPart(Material& material, std::string_view property, const Rect& part) {
  material.SetTextureOffset(property, part.Min());
  material.SetTextureScale(property, part.Size());
}

void setPatternSettingsForMaterial(const FloodFillPatternModel& pattern, Material& material, const FillFrame& frame) {
  // A tile's width in canvas pixels: a drawing 2048 wide with 8 tiles gives 256, and an area of
  // 512 by 128 then spans 2 by 0.5 tiles.
  const float tile = Coloring::CurrentDrawing()->DrawingSize().x / pattern.TilingNumberInScreenWidth;
  const Vec2 tiles = Vec2(frame.Pixels().Size()) / tile;
  // Seamless patterns start from the area's place on the canvas, so neighbours continue one grid:
  // a corner at x 640 with tiles of 256 starts 2.5 tiles in. Others start at a random point of the
  // tile.
  const Vec2 offset =
      pattern.OffsetSeamlessOverAreas ? Vec2(frame.corner) / tile : Vec2{Random::Value(), Random::Value()};
  material.SetTexture("_PatternTex", FillGradientPatternBaseTextures::Instance()->GetPatternTile(
                                         pattern.patternType, tile / frame.resizeFactor));
  ShowPart(material, "_PatternTex", {offset.x, offset.y, tiles.x, tiles.y});
}

}  // namespace

// The factor lies between 1 and 2. White has no saturation and a grey of 1, so it gets 1.7; full
// saturation and value with a grey of 0.7 would give 2.05 times 1.19, and is cut to 2.
float FillMaterialFactory::adjustGradientIntensity(Color baseColor, float baseIntensity) {
  const Hsv hsv = baseColor.ToHsv();
  const float grey = baseColor.Grey();
  const float forBrightness = 1 + std::max(hsv.s + hsv.v - 1.5f, 0.f) * 3 * grey;
  const float forLightness = grey > 0.6f ? grey * 1.7f : 1;
  const float factor = std::min(forBrightness * forLightness, 2.f);
  Log::Info("Color Gradient Intensity correction: {}", factor);
  return factor * baseIntensity;
}

Rect FillMaterialFactory::CreateGradienMask(Vec2 focusPositionWithinFillArea, Vec2 fillAreaSize) {
  // With the focal point in the middle, the whole gradient is stretched over the area, whatever
  // its proportions.
  if (NearlyEqual(focusPositionWithinFillArea, {0, 0})) return {0, 0, 1, 1};
  // The gradient covers the smallest square round the focal point that holds the area.
  const Vec2 reach = fillAreaSize / 2.f + glm::abs(focusPositionWithinFillArea);
  // For an area of 200 by 100 with the focal point at (50, 0), the reach is 150 by 50 and the side
  // 300. The part starts at (0, 0.33) and measures 0.67 by 0.33, which puts the gradient's middle
  // on the focal point.
  const float side = 2 * std::max(reach.x, reach.y);
  const Vec2 min = 0.5f - (fillAreaSize / 2.f + focusPositionWithinFillArea) / side;
  return {min.x, min.y, fillAreaSize.x / side, fillAreaSize.y / side};
}

SpritePtr FillMaterialFactory::ExampleShape() {
  if (!*exampleShape) exampleShape = Sprite::Create(Texture::Create(MakeDiscMask(kExampleSide)));
  return *exampleShape;
}

MaterialPtr FillMaterialFactory::GetFillMaterial(const FloodFillEffectModel& effect,
                                                 const FloodFillPatternModel& patternValues, Color baseColor,
                                                 const FillFrame& frame, Vec2 focusPositionWithinFillArea) {
  const MaterialPtr material = MaterialFor(effect, patternValues, baseColor, frame.resizeFactor);
  ShowPart(*material, "_GradientTex", CreateGradienMask(focusPositionWithinFillArea, frame.size));
  // Without a pattern the material may still hold the picture of an earlier use, but MaterialFor
  // has set its intensity to 0.
  if (patternValues.Intensity > 0) setPatternSettingsForMaterial(patternValues, *material, frame);
  return material;
}

MaterialPtr FillMaterialFactory::GetExampleMaterial(const FloodFillEffectModel& effect,
                                                    const FloodFillPatternModel& patternValues, Color baseColor) {
  const MaterialPtr material = MaterialFor(effect, patternValues, baseColor, 1);
  // A pooled material still has the offsets and scales of its last fill, so both are set back to
  // the whole picture.
  for (const auto* property : {"_GradientTex", "_PatternTex"}) ShowPart(*material, property, {0, 0, 1, 1});
  if (patternValues.Intensity > 0) {
    material->SetTexture("_PatternTex", FillGradientPatternBaseTextures::Instance()->GetPatternTile(
                                            patternValues.patternType, kExampleSide));
  }
  return material;
}

// The caller must let go of the material, as a later request may hand it out again.
void FillMaterialFactory::PutMaterialBackInPool(MaterialPtr mat) {
  if (!mat || !mat->HasProperty("_GradientIntensity")) return;
  for (const auto* property : {"_OutlineIntensity", "_OutlineWidth", "_BevelIntensity", "_BevelWidth",
                               "_GradientIntensity", "_PatternIntensity"}) {
    mat->SetFloat(property, 0);
  }
  // The kind is told from the properties the material has. It must land in the right pool, because
  // MaterialFor sets only the properties of the kind it asked for.
  Pool& pool = mat->HasProperty("_OutlineIntensity") ? outlineMaterialPool
               : mat->HasProperty("_BevelIntensity") ? bevelMaterialPool
                                                     : gradientMaterialPool;
  pool.push_back(std::move(mat));
}

MaterialPtr FillMaterialFactory::GetAnimationMaterial() { return Take(animationMaterialPool, baseAnimationMaterial); }

// Nothing is reset here: the next user finds the last values until it sets its own.
void FillMaterialFactory::PutAnimationMaterialBackInPool(MaterialPtr mat) {
  animationMaterialPool.push_back(std::move(mat));
}

MaterialPtr FillMaterialFactory::MaterialFor(const FloodFillEffectModel& effect,
                                             const FloodFillPatternModel& patternValues, Color baseColor,
                                             float objectScale) {
  Log::Info("Get  Material patternsettings: {}", patternValues.Intensity);
  MaterialPtr material;
  // A bevel wins over an outline when an effect has both, and UseInverse reaches only the plain
  // gradient.
  if (effect.BevelStrength != 0) {
    material = Take(bevelMaterialPool, baseBevelMaterial);
    material->SetFloat("_BevelIntensity", effect.BevelStrength);
    // Dividing by the scale keeps the width the same on the canvas however much the mask was
    // shrunk: a width of 6 at scale 2 becomes 3 texels.
    material->SetFloat("_BevelWidth", effect.BevelWidth / objectScale);
  } else if (effect.OutlineIntensity != 0) {
    material = Take(outlineMaterialPool, baseOutlineMaterial);
    material->SetFloat("_OutlineIntensity", effect.OutlineIntensity);
    material->SetFloat("_OutlineWidth", effect.OutlineWidth / objectScale);
  } else {
    material = Take(gradientMaterialPool, baseGradientMaterial);
    material->SetFloat("_InvertGradient", effect.UseInverse);
  }
  material->SetColor(baseColor);
  material->SetFloat("_GradientIntensity", adjustGradientIntensity(baseColor, effect.GradientIntensity));
  material->SetTexture("_GradientTex",
                       FillGradientPatternBaseTextures::Instance()->GetGradientTexture(effect.FloodfillGradientType));
  // A negative intensity becomes 0, in line with the callers, which set up a pattern only above 0.
  material->SetFloat("_PatternIntensity", std::max(patternValues.Intensity, 0.f));
  return material;
}

}  // namespace tinsel
