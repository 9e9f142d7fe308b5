#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace tinsel {

class Label;
enum class DrawingModes;

/// The 2020 layout's tools menu: a button with the active tool's icon, and a panel with the others that closes as soon
/// as the user does anything else.
class ToolSelectorView : public Component {
 public:
  static inline StaticEvent<bool> ToolsMenuShow;

  Ref<SceneObject> expandedPanel;
  /// Each has a `LayoutItem`, and its icon as its first child.
  Ref<Transform> fillButton, lineButton, stampButton, textButton;
  Ref<Label> activeToolImage;

  /// Closes the panel when it is open.
  void ExpandToolsMenu();
  void CollapseToolsMenu();

 private:
  void Awake() override;
  void OnEnable() override { ShowActiveTool(); }
  void ShowActiveTool();
  void SwitchToolButtonToMode(DrawingModes mode);
  void SwitchToolButton(const Transform& newActiveButton);

  bool isExpanded = false;
};

}  // namespace tinsel
