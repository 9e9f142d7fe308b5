/*
 * Makes the round buttons of the tool row and the two ways to choose a tool: a row of four
 * buttons, or a button that opens a menu above it. Both are built from `kTools`, so a tool added
 * there appears in both layouts. `BarGap` and `BarButton` are also used by the other builders of
 * the row, which keeps its spacing and look the same throughout.
 */
#include "canvas/drawer_main.h"
#include "colouring_ui/hints/tutorial_bumb.h"
#include "colouring_ui/tool_buttons.h"
#include "colouring_ui/tool_selector_view.h"
#include "platform/ui/label.h"
#include "scenes/colouring/parts.h"

namespace tinsel {
namespace {

constexpr int kButtonsInARow = 7;
constexpr float kWidestGap = 12;
/// The menu sizes its buttons from 45 units upwards; this brings them to the size of a finger.
constexpr float kMenuScale = 1.42f;

// The row of buttons uses `mode`; the menu uses `choose` as the click handler and `menuButton` as
// the field of the view that receives the button.
struct Tool {
  const char* name;
  Icon icon;
  DrawingModes mode;
  void (ToolSelectorController::*choose)();
  Ref<Transform> ToolSelectorView::*menuButton;
};

constexpr Tool kTools[] = {
    {"ToolFill", Icon::Fill, DrawingModes::fill, &ToolSelectorController::ChangeDrawingModeToFill,
     &ToolSelectorView::fillButton},
    {"ToolLine", Icon::Brush, DrawingModes::line, &ToolSelectorController::ChangeDrawingModeToLine,
     &ToolSelectorView::lineButton},
    {"ToolStamp", Icon::Stamp, DrawingModes::stamp, &ToolSelectorController::ChangeDrawingModeToStamp,
     &ToolSelectorView::stampButton},
    {"ToolText", Icon::Text, DrawingModes::text, &ToolSelectorController::ChangeDrawingModeText,
     &ToolSelectorView::textButton},
};

}  // namespace

float BarGap() {
  // Three shares stay over, and set the tools apart from the rest.
  const float spare = theme::ScreenWidth() - kButtonsInARow * theme::kTouch;
  // Seven buttons need six gaps between them and two at the ends; with the three extra shares that
  // makes 11. A spare width of 66 gives 6 units, 200 is held at 12, and a negative one gives 0.
  return std::clamp(spare / (kButtonsInARow + 4), 0.f, kWidestGap);
}

Node BarButton(Node parent, std::string_view name, Icon icon) {
  const Node button = parent.Child(name).Size(theme::kTouch).Pressable(0.9f);
  // Keeps faces at least 6 units apart when the gap shrinks: a gap of 0 insets them by 3 on both
  // sides, and from a gap of 6 on they fill the touch area.
  const Node face = button.Child("Face").Fill(std::max(0.f, 3 - BarGap() / 2)).Disc(kWhite).Shadow(theme::kSoftShadow);
  IconGlyph(face, icon);
  // Lies over the face with an icon of its own, so that showing this one node changes both
  // colours. It reaches slightly past the face to cover its rim.
  IconGlyph(face.Child("Selected").Fill(-0.75f).Disc(theme::kAccent.face).Hidden(), icon, theme::kAccent.content);
  return button;
}

void BuildToolButtons(Node row) {
  for (const Tool& tool : kTools) {
    const Node button = BarButton(row, tool.name, tool.icon);
    auto& view = button.Add<UI2021ToolButtonView>();
    view.DrawingMode = tool.mode;
    view.activeIndicator = button.OnClick(view, &UI2021ToolButtonView::ClickThisButton).Find("Selected");
  }
}

void BuildToolsMenu(Node row) {
  const Node menu = row.Child("Menu").Size(124, theme::kTouch);
  auto& view = menu.Add<ToolSelectorView>();
  auto& controller = menu.Add<ToolSelectorController>();

  const Node button = menu.Child("ToolsMenu").Pressable();
  const Node face = button.Child("Face").Fill(2).Paint(theme::kAccent.face, kFullyRound).Shadow(theme::kSoftShadow);
  view.activeToolImage = IconGlyph(face.Row(4), Icon::Fill, theme::kAccent.content);
  IconGlyph(face, Icon::ChevronUp, theme::kAccent.content);
  button.OnClick(view, &ToolSelectorView::ExpandToolsMenu);
  // A second handler on the same button: a click opens the menu and also ends the hint.
  button.OnClick(button.Add<tutorialBumb>(), &tutorialBumb::endTutorial);

  // A point without size above the menu button. The panel hangs on it by its bottom edge, so it
  // grows upwards as tools are added.
  const Node above = menu.Child("Above").Size(0).Pin(at::kTop, {0, -10}).Scale(kMenuScale);
  const Node panel = Card(above, "ToolsPanel", theme::kCream).Shadow(theme::kDeepShadow).Rounded(34).Width(68);
  panel.FitHeight().Pivot(at::kBottom).Pin(at::kBottom).Column(6).Pad(8).AlignItems(Align::Center);
  view.expandedPanel = panel.Hidden();
  for (const Tool& tool : kTools) {
    const Node choice = RoundButton(panel, tool.name, tool.icon).OnClick(controller, tool.choose);
    // Undoes the enlargement for the icon, as 1.42 * (1 / 1.42) = 1, so that just the button
    // around it grows.
    choice.Find("Icon").Scale(1 / kMenuScale);
    // Writes to the field named in the table, so reordering the tools does not mix up the view's
    // buttons.
    view.*tool.menuButton = choice;
  }
}

}  // namespace tinsel
