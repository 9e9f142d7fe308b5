#pragma once

#include <memory>
#include <optional>

#include "canvas/fill/eye_dropper_grid.h"
#include "canvas/fill/fill_canvas.h"
#include "foundation/singleton.h"
#include "platform/core/event.h"

namespace tinsel {

class CurrentDrawingModel;
class EyeDropperView;

/// Takes the colour of the fill under a finger that is held still, and shows it in a magnifier.
class EyeDropper : public Singleton<EyeDropper> {
 public:
  static constexpr float TIME_TRESHOLD_FOR_EYEDROPPER = 0.5f;

  /// A pick ended, with the current colour.
  static inline StaticEvent<Color> OnColorPickedByEyedropper;
  /// In every frame of a pick.
  static inline StaticEvent<> OnEyeDropperActivated;

  Template eyeViewTemplate;
  Ref<Transform> eyeViewParent;

  /// For each page, once its saved data is loaded.
  void InitialiseEyeDropper(int canvasWidth, int canvasHeight);
  /// Blank sheets have no dropper, nor has work that was saved without its colours.
  bool EyeDropperDisabled() const;
  bool EyeDropperBusy() const { return busy; }
  /// Empty until the first pick.
  Ref<EyeDropperView> EyeView() const { return eyeView; }

  /// A new fill, and one that changed its colour.
  void RegisterColorOnPixels(const FloodedArea& area, Color curColor);
  void RegisterColorOnForFillObject(FillId objectID, Color curColor);
  /// White where nothing is known.
  Color GetColorForPositionOnCanvas(Vec2i positionOnCanvas) const;

  /// The finger of the fill tool, in screen pixels: down, in every frame that it is held, and lifted.
  void RegisterStartTouch(Vec2 touchPosition);
  void TryEyeDropperOnTouchMove(Vec2 touchPositionOnScreen);
  void HandleEndTouch();
  /// Ends a pick with the colour taken so far.
  void CancelIfVisible();

 protected:
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  bool IsHeldForPicking(Vec2i pixel) const;
  void ShowMagnifier(Vec2 screenPosition);

  std::weak_ptr<CurrentDrawingModel> drawing;  ///< Whose saved data the grid works on.
  std::optional<EyeDropperGrid> grid;
  float timeStartTouch = 0;
  Vec2i positionStartTouchOnCanvas{0, 0};
  bool busy = false;
  Ref<EyeDropperView> eyeView;
};

}  // namespace tinsel
