#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "canvas/fill/fill_canvas.h"
#include "canvas/fill/fill_mask.h"
#include "canvas/flood_fill_effect_model.h"
#include "canvas/flood_fill_pattern_model.h"
#include "platform/gfx/fwd.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace tinsel {

class FillRenderer;

/// One painting of an area.
struct FloodFillValues {
  Vec2 FocalPointPosition{0, 0};  ///< The tapped point, in texels from the middle of the texture.
  Color BaseColor = kWhite;
  FloodFillEffectModel EffectValues;
  FloodFillPatternModel PatternValues;
  int sortingOrderInLayer = 0;
};

/// How an area takes part in the progress of the page.
struct AreaProgress {
  bool isLargeEnoughForCountingAreas = false;
  int PixelForMarkingAreaAsColored = 0;
  /// It counted before this object was made, and so does again when the object is undone.
  bool areaHasBeenColoredBeforeExistince = false;
};

/// A filled area. Each painting is baked into a texture, spreads from the tapped point over the one before, and can be
/// undone. The area counts as coloured while the pixels of its painting change the white page.
class fillArea : public Component {
 public:
  /// On two children, which take turns at showing the newest painting.
  std::array<Ref<FillRenderer>, 2> renderers;
  /// Draws a painting that has finished spreading.
  MaterialPtr liveMaterial;

  /// Once, before the first painting. `previousColor` is what the eye dropper finds here when all is undone.
  void SetInitialSprite(FillMask mask, FillId id, Color previousColor);
  void SetInitialGradient(const FloodFillValues& painting, AreaProgress areaProgress, std::string_view sortingLayer);
  /// A recolour.
  void updateGradient(const FloodFillValues& painting);
  /// Goes back to the painting before; without one, destroys the object.
  void Undo();
  void FinishReveal() { currentTween.Complete(); }

  /// For a capture: looks as it did before its newest so many paintings, until `ShowAllPaintings`.
  void HoldBackPaintings(int newest);
  void ShowAllPaintings();
  /// The paintings under the newest so many are in the background picture now, which undoing those uncovers.
  void KeepOnlyPaintings(int newest);

  Vec2 GetFocalPointInFillAreaBasesOnTouchPosition(Vec2 touchPosition) const;
  /// Whether the pixels of its newest painting, as they were baked, change the white page anywhere.
  bool ShowsOnWhite() const { return !fillHistory.empty() && fillHistory.back().showsOnWhite; }

 private:
  void ShowNewestPainting();
  void bakeMaterialToTextureOnSpriteRenderer(FillRenderer& renderer, const FloodFillValues& painting);
  void Count(bool colored) const;

  struct BakedPainting {
    FloodFillValues values;
    /// Read from its texture once it is baked.
    bool showsOnWhite = false;
  };

  FillId fillObjectID = 0;
  FillFrame frame;
  TexturePtr baseTexture;
  Color colorBeforeFirstArea = kWhite;
  AreaProgress progress;
  std::vector<BakedPainting> fillHistory;
  std::size_t currentActiveSprite = 1;
  Tween currentTween;
};

}  // namespace tinsel
