/*
 * Keeps the tools menu in step with the drawing mode. Mode changes, a new drawing and enabling the
 * component all lead to SwitchToolButton, which shows the buttons of the tools not in use, puts
 * the active one's icon on the menu button and closes the panel. Opening and closing share
 * isExpanded, and each real change of it is announced through ToolsMenuShow.
 */
#include "colouring_ui/tool_selector_view.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "colouring_ui/interruptions.h"
#include "colouring_ui/styles/extend_bar_view.h"
#include "colouring_ui/tool_buttons.h"
#include "platform/scene/application.h"
#include "platform/scene/tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_groups.h"

namespace tinsel {
namespace {

constexpr Vec2 kOpeningScale{0.9f, 0.7f};
constexpr float kOpeningSeconds = 0.1f;

// The side grows with the width of the screen relative to its height: 1080 by 1920 gives 25 + 45 *
// 0.5625, about 50. Multiplying by the float first keeps the division out of whole numbers.
float ToolButtonSide() { return 25 + 45.f * Screen::Width() / Screen::Height(); }

}  // namespace

void ToolSelectorView::Awake() {
  for (const auto& button : {fillButton, lineButton, stampButton, textButton}) {
    LayoutItem& item = *button->Object().Get<LayoutItem>();
    item.width = item.height = ToolButtonSide();
  }
  Layout::Invalidate();

  DrawerMain::OnDrawingModeChange.Add(this, &ToolSelectorView::SwitchToolButtonToMode);
  Coloring::OnStartNewDrawing.Add(this, &ToolSelectorView::ShowActiveTool);
  OnInterruption(*this, [this] { CollapseToolsMenu(); });
  DrawerMain::OnColorChange.Add(this, &ToolSelectorView::CollapseToolsMenu);
  ExtendBarView::OnExtendBarShow.Add(this, [this](ExtendBarView::extendBarCurrentStatus status) {
    if (status != ExtendBarView::extendBarCurrentStatus::Closed) CollapseToolsMenu();
  });
}

void ToolSelectorView::ShowActiveTool() { SwitchToolButtonToMode(DrawerMain::Instance()->ActiveDrawingMode()); }

void ToolSelectorView::SwitchToolButtonToMode(DrawingModes mode) {
  switch (mode) {
    case DrawingModes::fill:
      return SwitchToolButton(*fillButton);
    case DrawingModes::line:
      return SwitchToolButton(*lineButton);
    case DrawingModes::stamp:
      return SwitchToolButton(*stampButton);
    case DrawingModes::text:
      return SwitchToolButton(*textButton);
    // The eraser has no button here, so the menu keeps the icon of the tool before it, and an open
    // panel stays open.
    case DrawingModes::erase:
      return;
  }
}

void ToolSelectorView::SwitchToolButton(const Transform& newActiveButton) {
  for (const auto& button : {fillButton, lineButton, stampButton, textButton}) {
    button->Object().SetActive(button.Get() != &newActiveButton);
  }
  // Must follow the loop, which has just shown this button again unless fill is the new tool.
  if (!IsFillToolOffered()) fillButton->Object().SetActive(false);
  activeToolImage->SetText(newActiveButton.Child(0).Object().Get<Label>()->Text());
  CollapseToolsMenu();
}

void ToolSelectorView::ExpandToolsMenu() {
  if (isExpanded) return CollapseToolsMenu();
  isExpanded = true;
  expandedPanel->GetTransform().SetLocalScale(kOpeningScale);
  TweenScale(expandedPanel->GetTransform(), 1, kOpeningSeconds);
  expandedPanel->SetActive(true);
  ToolsMenuShow(true);
}

void ToolSelectorView::CollapseToolsMenu() {
  // Several events call this whether or not the panel is open; when it is closed, no listener is
  // told of a closing.
  if (!std::exchange(isExpanded, false)) return;
  expandedPanel->SetActive(false);
  ToolsMenuShow(false);
}

}  // namespace tinsel
