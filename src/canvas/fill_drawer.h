#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "canvas/fill/fill_canvas.h"
#include "canvas/flood_fill_effect_model.h"
#include "canvas/flood_fill_pattern_model.h"
#include "canvas/i_drawer.h"
#include "foundation/singleton.h"
#include "platform/core/event.h"

namespace tinsel {

class fillArea;
struct FloodFillValues;

/// The fill tool: a tap makes a fill object for the area under the finger, or recolours the one that is there.
class FillDrawer : public Singleton<FillDrawer>, public IDrawer {
 public:
  /// An area began, or ceased, to count as coloured.
  static inline StaticEvent<> OnNewAreaFill, OnAreaErase;

  /// Holds the fill objects: one unit to a canvas pixel, with its origin at the centre of the canvas.
  Ref<Transform> parentTransform;
  Template fillObjectTemplate;
  /// The name of the palette in use, under which fills are tallied.
  std::function<std::string()> currentPaletteName;
  /// Once the numbers have run up to this, those of objects that are gone are used again.
  FillId largestId = std::numeric_limits<FillId>::max();

  /// The style of the next fills. Every clear of the canvas goes back to the defaults.
  const FloodFillEffectModel& CurrentFloodFillEffectValues() const { return effect; }
  void SetCurrentFloodFillEffectValues(const FloodFillEffectModel& value) { effect = value; }
  const FloodFillPatternModel& CurrentFloodFillPatternValues() const { return pattern; }
  void SetCurrentFloodFillPatternValues(const FloodFillPatternModel& value) { pattern = value; }
  /// The remote defaults, always within the tables of `SettingsTheme`.
  static int IndexDefaultFloodfillEffect();
  static int IndexDefaultFloodfillPattern();

  /// The eraser fills with plain white.
  bool EraserActivated() const { return eraserActivated; }
  void SetEraserActivated(bool on) { eraserActivated = on; }
  void ActivateEraser(bool on) { SetEraserActivated(on); }

  /// Starts afresh at the size of the current drawing; saved work gets its marks back.
  void ResetFillArrays();
  /// Copies the lines of the page.
  void initProcessColor();
  const FillCanvas& Pixels() const { return canvas; }
  /// Whether some fill can be told from the white page; the eraser's cannot.
  bool HoldsPainting() const;

  /// Keeps the drawing's saved list equal to the marks.
  void MarkPixelAsIDForArea(int pixelID, bool coloredOrNot);
  /// Makes the area of that marking pixel count or not, and announces it if that is a change.
  void CountArea(int pixelID, bool coloredOrNot);

  /// In beta builds: fills all that is on the screen, one area a frame, and shows the tiny ones in red.
  void testFillAll();

  void AppStart() override;
  void ClearObjects() override;
  void DrawBegin(Vec2 position, int order) override;
  void DrawMove(Vec2 position) override { touchPosition = position; }
  void DrawEnd() override { Tap(false); }
  void SetVisibility(bool isVisible) override;

 private:
  void setDefaultSettings();
  /// A capture must not catch a fill that is still spreading.
  void FinishReveals();
  void Tap(bool isTest);
  void FillNewArea(Vec2i start, bool isTest);
  FloodFillValues PaintingFor(const fillArea& area) const;
  fillArea* LiveObject(FillId id) const;
  FillId TakeId();
  Routine FillEverything();

  FillCanvas canvas;
  std::vector<Ref<fillArea>> fillObjects{1};  ///< By id.
  std::vector<FillId> spareIds;
  FloodFillEffectModel effect;
  FloodFillPatternModel pattern;
  bool eraserActivated = false;
  Vec2 touchPosition{0, 0};
  int sortingOrder = 0;
};

}  // namespace tinsel
