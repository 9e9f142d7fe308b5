#pragma once

#include "platform/scene/component.h"

namespace tinsel {

enum class DrawingModes;

/// Whether the open page has areas to fill; a blank sheet has none.
bool IsFillToolOffered();

/// Switches tools for the buttons of the tools menu, each time after the advert that may be due.
class ToolSelectorController : public Component {
 public:
  void ChangeDrawingModeToFill();
  void ChangeDrawingModeToLine();
  void ChangeDrawingModeToStamp();
  void ChangeDrawingModeText();
};

/// A tool's button that switches at once, and is marked while the tool is active.
class ToolButtonView : public Component {
 public:
  DrawingModes modeOfThisButton{};
  Ref<SceneObject> activeIndicator;

  void HandleClickOnThisButton();

 private:
  void Awake() override;
  void handleDrawingModeChange(DrawingModes mode);
  void hideIfCurrentPageIsClearPage();
};

/// A tool's button in the 2021 layout.
class UI2021ToolButtonView : public Component {
 public:
  DrawingModes DrawingMode{};
  Ref<SceneObject> activeIndicator;

  /// Switches after the advert that may be due.
  void ClickThisButton();
  void SwitchDrawingTool();
  void ActivateButton(bool status);

 private:
  void Start() override;
  void setActiveIndicator();
};

}  // namespace tinsel
