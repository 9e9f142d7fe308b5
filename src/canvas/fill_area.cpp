/*
 * Shows one filled area and keeps the history of its paintings, so that each can be undone. A
 * painting is baked into the texture of one of two renderers, which take turns: the new one fades
 * in over the old, which is then switched off. SetInitialSprite has to come first, since every
 * bake reads its base texture and frame. Repainting and undoing also update the eye dropper's
 * colour, and the fill drawer is told whether the area counts as coloured.
 */
#include "canvas/fill_area.h"

#include "canvas/drawer_main.h"
#include "canvas/eye_dropper.h"
#include "canvas/fill/fill_renderer.h"
#include "canvas/fill_drawer.h"
#include "canvas/fill_material_factory.h"
#include "foundation/vantor_tools_general.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/texture.h"
#include "platform/scene/tweens.h"

namespace tinsel {
namespace {

constexpr float kRevealSeconds = 0.6f;

/// A reduced copy would blur the edge out from under the lines.
constexpr Sampling kSampling{.mipmaps = Mipmaps::Never};

}  // namespace

void fillArea::SetInitialSprite(FillMask mask, FillId id, Color previousColor) {
  fillObjectID = id;
  frame = mask.frame;
  colorBeforeFirstArea = previousColor;
  baseTexture = Texture::Create(std::move(mask.texels), kSampling);
  // One texel then spans as many canvas pixels as it stands for, so a half-resolution mask still
  // covers its whole area.
  GetTransform().SetLocalScale(float(frame.resizeFactor));
  for (const auto& renderer : renderers) renderer->patches = mask.patches;
}

void fillArea::SetInitialGradient(const FloodFillValues& painting, AreaProgress areaProgress,
                                  std::string_view sortingLayer) {
  progress = areaProgress;
  for (const auto& renderer : renderers) renderer->SetSortingLayer(sortingLayer);
  fillHistory.push_back({painting});
  ShowNewestPainting();
  DrawerMain::Instance()->addToUndoStack({Object(), UndoAction::CreateFloodfillObject});
}

void fillArea::updateGradient(const FloodFillValues& painting) {
  fillHistory.push_back({painting});
  ShowNewestPainting();
  EyeDropper::Instance()->RegisterColorOnForFillObject(fillObjectID, painting.BaseColor);
  DrawerMain::Instance()->addToUndoStack({Object(), UndoAction::ChangeFloodFill});
}

void fillArea::Undo() {
  if (fillHistory.empty()) return;
  FinishReveal();
  fillHistory.pop_back();
  // Without a painting left, the colour and the count go back to what they were before this
  // object, which then goes away.
  if (fillHistory.empty()) {
    EyeDropper::Instance()->RegisterColorOnForFillObject(fillObjectID, colorBeforeFirstArea);
    Count(progress.areaHasBeenColoredBeforeExistince);
    Object().SetActive(false);
    Destroy(Object());
    return;
  }
  ShowNewestPainting();
  // Ends the fade that ShowNewestPainting has just begun, so an undone painting appears at once.
  FinishReveal();
  EyeDropper::Instance()->RegisterColorOnForFillObject(fillObjectID, fillHistory.back().values.BaseColor);
}

// Hides the newest paintings and shows the one beneath them on the spare renderer. The history and
// the count stay as they are, and the active renderer keeps its texture, so ShowAllPaintings only
// has to switch the two back.
void fillArea::HoldBackPaintings(int newest) {
  FinishReveal();
  renderers[currentActiveSprite]->Object().SetActive(false);
  // Nothing lies beneath the held back paintings, so the area stays hidden.
  if (newest >= std::ssize(fillHistory)) return;

  FillRenderer& spare = *renderers[1 - currentActiveSprite];
  // With 5 paintings and `newest` 2 this is end()[-3], the third one.
  bakeMaterialToTextureOnSpriteRenderer(spare, fillHistory.end()[-newest - 1].values);
  spare.SetMaterial(liveMaterial);
  spare.SetColor(kWhite);
  spare.Object().SetActive(true);
}

void fillArea::ShowAllPaintings() {
  renderers[currentActiveSprite]->Object().SetActive(true);
  renderers[1 - currentActiveSprite]->Object().SetActive(false);
}

void fillArea::KeepOnlyPaintings(int newest) {
  if (newest >= std::ssize(fillHistory)) return;
  // The last painting to be dropped becomes the state that Undo returns to, so it is read before
  // the erase. With 5 paintings and `newest` 2, firstKept is the fourth and firstKept[-1] the
  // third; the check above makes sure that there is one.
  const auto firstKept = fillHistory.end() - newest;
  colorBeforeFirstArea = firstKept[-1].values.BaseColor;
  progress.areaHasBeenColoredBeforeExistince = firstKept[-1].showsOnWhite;
  fillHistory.erase(fillHistory.begin(), firstKept);
}

Vec2 fillArea::GetFocalPointInFillAreaBasesOnTouchPosition(Vec2 touchPosition) const {
  return Object().IsBeingDestroyed() ? Vec2{0, 0} : GetTransform().InverseTransformPoint(touchPosition);
}

void fillArea::ShowNewestPainting() {
  FinishReveal();

  BakedPainting& baked = fillHistory.back();
  const FloodFillValues& painting = baked.values;
  FillRenderer& previous = *renderers[currentActiveSprite];
  // The renderer that was hidden takes the new painting, while the other stays visible beneath it
  // during the fade.
  currentActiveSprite = 1 - currentActiveSprite;
  FillRenderer& next = *renderers[currentActiveSprite];
  bakeMaterialToTextureOnSpriteRenderer(next, painting);
  // Whatever the colour, shading and pattern, what counts is what the area shows.
  baked.showsOnWhite = next.GetSprite()->texture->ShowsOnWhite();
  Count(baked.showsOnWhite);

  const MaterialPtr reveal = FillMaterialFactory::Instance()->GetAnimationMaterial();
  // The focal point counts texels from the middle of the frame, and the material takes a share of
  // its size: 50 to the right in a frame 200 wide gives 0.75.
  const Vec2 focus = painting.FocalPointPosition / Vec2(frame.size) + 0.5f;
  reveal->SetFloat("_xPosition", focus.x);
  reveal->SetFloat("_yPosition", focus.y);
  next.SetMaterial(reveal);
  next.SetColor(kWhite.WithAlpha(0));
  next.Object().SetActive(true);

  // The callback uses this object and both renderers, so they have to last until the fade ends.
  // The reveal material goes back to the pool before the live one replaces it, as
  // next.GetMaterial() would no longer return it afterwards.
  currentTween = TweenColor(next, kWhite, kRevealSeconds).OnComplete([this, &previous, &next] {
    previous.Object().SetActive(false);
    FillMaterialFactory::Instance()->PutAnimationMaterialBackInPool(next.GetMaterial());
    next.SetMaterial(liveMaterial);
  });
}

void fillArea::bakeMaterialToTextureOnSpriteRenderer(FillRenderer& renderer, const FloodFillValues& painting) {
  // The sprite is made at the first bake; later ones paint over the same texture.
  if (!renderer.GetSprite())
    renderer.SetSprite(Sprite::Create(Texture::Create(frame.size.x, frame.size.y, TextureFormat::RGBA32, kSampling)));

  FillMaterialFactory& factory = *FillMaterialFactory::Instance();
  const MaterialPtr paint = factory.GetFillMaterial(painting.EffectValues, painting.PatternValues, painting.BaseColor,
                                                    frame, painting.FocalPointPosition);
  VantorToolsGeneral::ApplyMaterialToTexture(baseTexture, renderer.GetSprite()->texture, paint);
  factory.PutMaterialBackInPool(paint);
  // Taken from the rounded byte rather than the float, in the 8-bit steps that the texture can
  // hold.
  renderer.opacity = painting.BaseColor.ToColor32().a / 255.f;
  renderer.SetSortingOrder(painting.sortingOrderInLayer);
}

void fillArea::Count(bool colored) const {
  // Areas too small to count are never reported; the others are identified by their marker pixel.
  if (progress.isLargeEnoughForCountingAreas)
    FillDrawer::Instance()->CountArea(progress.PixelForMarkingAreaAsColored, colored);
}

}  // namespace tinsel
