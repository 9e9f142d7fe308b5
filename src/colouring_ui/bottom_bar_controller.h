#pragma once

#include <optional>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/core/color.h"
#include "platform/core/event.h"

namespace tinsel {

class RainbowButtonView;
class SwatchColorButtonView;
enum class DrawingModes;

/// Shows the tools of the active drawing mode, and owns the eraser and the way to a custom colour. Home, OK and the way
/// back from sharing are the top bar's, in both layouts.
class BottomBarController : public Singleton<BottomBarController> {
 public:
  static inline StaticEvent<> OnEraserEnabled, OnEraserDisabled;
  /// The palette group or the rainbow group has been put on show.
  static inline StaticEvent<> OnAfterPrimaryColorSetChanged;

  Ref<SceneObject> drawingTools, stamps, fonts, styleSettingsButton;
  Ref<SceneObject> backButton;  ///< May be absent.
  Ref<SceneObject> undoButton, rainbowButton;
  Ref<SceneObject> eraserActiveIndicator;
  Ref<Transform> rtBottomBar;
  Ref<SceneObject> primaryPaletteColors, primaryRainbowColors, primaryColorMethodChangeButton;
  /// Which of the two layouts this run has.
  bool IsUI2021 = true;

  void handleDrawingStart();
  void SetGuiForCurrentDrawingMode(DrawingModes mode);
  /// With the text tool only: the colours for "colorbar", otherwise the fonts.
  void ShowBarForTextTool(std::string_view bar);
  void GoBackToFillTool();
  void HandleRainbowButtonClick(RainbowButtonView& button);
  void HandleChangePrimaryColorsButton();

  /// The fill tool and the line tool erase exactly while the light is on.
  bool EraserActivated() const { return eraserActiveIndicator->ActiveSelf(); }
  void ToggleEraser();

 private:
  void Awake() override;
  void MoveUndoButtonUp(bool up);
  void HandleColorSelectedByColorPicker(Color newColor);
  void HandleColorChanged();
  void SubscribeEraserTriggers();
  void ActivateEraser();
  void DisableEraserIfEnabled(bool activateSwatchButtonIfActivatedBefore);
  void PutEraserAway(bool restoreSwatch);
  void SetErasing(bool on);

  std::optional<Vec2> undoStartPosition;
  /// In world units, with the colours on show.
  std::optional<float> undoRoomAboveBar;
  Ref<SwatchColorButtonView> activatedSwatchButtonBeforeEraser;
  Ref<RainbowButtonView> currentRainbowButton;
  bool isColorPickingMethodSet = false;
};

}  // namespace tinsel
