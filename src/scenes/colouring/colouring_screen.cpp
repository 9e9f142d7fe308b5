/*
 * Puts the colouring interface together under a root node, in one of two layouts, and registers
 * both with `GUISelector` as functions to run on a root. `BuildLayout` adds the controllers and
 * hands them down to the smaller builders, which store the nodes they make in the controllers'
 * fields. The layouts share all parts but the left half of the tool row, which `IsUI2021` decides.
 * Parts must exist before they are looked up by name or handed to `UI2020MainController`, so the
 * order in `BuildLayout` matters.
 */
#include "scenes/colouring/colouring_screen.h"

#include "canvas/fill_drawer.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "colouring_ui/bottom_bar_view.h"
#include "colouring_ui/colours/primary_color_button.h"
#include "colouring_ui/gui_selector.h"
#include "colouring_ui/hints/hand_manager.h"
#include "colouring_ui/hints/ui2020_tutorial_manager.h"
#include "colouring_ui/top_bar_controller.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "colouring_ui/undo_button_view.h"
#include "overlays/text_controller.h"
#include "scenes/colouring/parts.h"
#include "scenes/creator/tools_panel.h"
#include "scenes/finishing/share_on_finish_panel.h"
#include "scenes/main_scene.h"
#include "scenes/overlays/font_panel.h"
#include "scenes/overlays/stamp_panel.h"

namespace tinsel {
namespace {

using namespace colouring;

/// A place in the tool row, counted from the right, that stays put whatever is shown beside it.
Node SlotFromRight(Node row, std::string_view name, int index) {
  // Index 0 lies one gap from the right edge, and a further step adds a button and a gap. With a
  // gap of 12, index 2 is offset by 12 + 2 * (kTouch + 12).
  return row.Child(name).Size(theme::kTouch).Pin(at::kRight, {BarGap() + index * (theme::kTouch + BarGap()), 0});
}

// The view goes on the slot, while the returned node is the button inside it. The caller stores
// that button, so hiding it leaves the slot and the view as they are.
Node BuildUndoButton(Node slot) {
  const Node button = BarButton(slot, "Undo", Icon::Undo);
  auto& view = slot.Add<UndoButtonView>();
  view.undoButton = button;
  view.Arrow = button.Find("Icon").Add<undoClickShow>();
  return button.OnClick(view, &UndoButtonView::HandleUndoClick);
}

/// The layouts differ in the left half: four buttons, or a menu with a way back to the fill tool.
void BuildToolRow(Node row, Node extendBar, BottomBarController& bar) {
  // The style and eraser slots share this parent, so the bar can switch both through one field.
  // Undo hangs on the row itself and is not affected.
  const Node styles = row.Child("StyleSettings");
  bar.styleSettingsButton = styles;
  BuildStyleTools(SlotFromRight(styles, "Style", 2), extendBar);
  const Node eraser = BarButton(SlotFromRight(styles, "EraserSlot", 1), "Eraser", Icon::Eraser);
  bar.eraserActiveIndicator = eraser.OnClick(bar, &BottomBarController::ToggleEraser).Find("Selected");
  bar.undoButton = BuildUndoButton(SlotFromRight(row, "UndoSlot", 0));

  const Node tools = row.Child("Tools").Row(BarGap(), Align::Start).Pad({BarGap(), 0});
  // `backButton` is set below for the 2020 layout alone; the 2021 layout leaves here without one.
  if (bar.IsUI2021) return BuildToolButtons(tools);
  BuildToolsMenu(tools);
  bar.backButton = BarButton(tools, "BackToFill", Icon::Back).OnClick(bar, &BottomBarController::GoBackToFillTool);
  bar.backButton->SetActive(false);
}

Node BuildColouringTools(Node parent, Node root, BottomBarController& bar) {
  const Node tools = parent.Child("ColoringGUI");
  // Has no height and sits at the sheet's upper edge, 76 + 212 = 288 units up, as the line from
  // which the style selectors rise. It is created before the sheet, so that the sheet covers their
  // lower ends.
  const Node extendBar = tools.Child("ExtendBar").DockBottom(0, kSheetHeight);
  const Node sheet = BottomSheet(tools, "ToolSheet", kSheetHeight);
  bar.rtBottomBar = sheet;
  const auto panel = [&](std::string_view name) { return sheet.Child(name).DockBottom(kPanelHeight); };

  // The three panels take the same place at the bottom of the sheet, so no more than one should be
  // visible at a time. The colours are the one shown at the start.
  const Node colours = panel("DrawingTools"), stamps = panel("Stamps").Hidden(), fonts = panel("Fonts").Hidden();
  bar.drawingTools = colours;
  bar.stamps = stamps;
  bar.fonts = fonts;
  BuildColours(colours, bar);
  // The strip is a child of the colour panel and so disappears with it, though it is placed above
  // the whole sheet. Its controller goes on `root`, which stays active when the panel is hidden.
  BuildColourHistory(colours.Child("History").DockBottom(kHistoryHeight, kSheetHeight), root);
  BuildStampPanel(stamps);
  BuildFontPanel(fonts);
  BuildToolRow(sheet.Child("ToolRow").DockTop(kToolRowHeight), extendBar, bar);
  return tools;
}

Node BuildShareOnFinish(Node parent, TopBarController& topBar) {
  const Node part = parent.Child("ShareOnFinishGUI").Hidden();
  BuildShareOnFinishPanel(BottomSheet(part, "ShareSheet", kSheetHeight));
  RoundButton(part.Child("Corner").DockTop(theme::kBarHeight), "Done", Icon::Home, theme::kGo)
      .Pin(at::kRight, {theme::kMargin, 0})
      .OnClick(topBar, &TopBarController::OKButtonClicked);
  return part;
}

void BuildTutorials(Node container, Node colouringTools, Transform& viewport) {
  auto& tutorials = container.Add<UI2020TutorialManager>();
  tutorials.handManager = BuildTutorialHand(container);
  tutorials.centerOfCanvas = viewport;
  // Both lookups go by name, so they depend on the names given in `BuildCells` and `BuildToolRow`.
  // The top row takes numbers 1 to 6, so "Color11" is the middle row's column 4.
  tutorials.SpecificColorButton = colouringTools.Find("Color11");
  tutorials.SettingsButton = colouringTools.Find("Style");
}

void BuildLayout(Node root, bool isUI2021, Transform& viewport) {
  root.Object().SetName(isUI2021 ? "GUI2021" : "GUI2020");
  const Node container = root.Fill().Child("MasterContainer");
  auto& bar = root.Add<BottomBarController>();
  // Must be set before `BuildColouringTools`, since `BuildToolRow` reads it to choose the left
  // half.
  bar.IsUI2021 = isUI2021;

  const Node plainBar = BuildTopBar(container, false), progressBar = BuildTopBar(container, true).Hidden();
  const Node colouringTools = BuildColouringTools(container, root, bar);
  // Right up to the canvas, since copies of a stroke that turn out of it are no part of the page.
  const Node creatorTools = BottomSheet(container, "CreateMandalaGUI", kToolsHeight).Hidden();
  BuildCreatorToolsPanel(creatorTools);
  const Node sharing = BuildShareOnFinish(container, plainBar.Get<TopBarController>());
  auto& view = root.Add<BottomBarView>();
  view.ColoringGUI = colouringTools;
  view.CreateMandalaGUI = creatorTools;
  view.ShareOnFinishGUI = sharing;
  BuildTutorials(container, colouringTools, viewport);

  // Last, so that everything has woken by the time it hides the container.
  auto& controller = root.Add<UI2020MainController>();
  // Added after the container's other parts, so that it lies over them when it is shown.
  controller.touchBlockerImage = container.Child("TouchBlocker").Touchable().Hidden();
  controller.textCont = container.Object().GetInChildren<TextController>(true);
  controller.MasterContainer = container;
  controller.bottomBarController = bar;
  controller.TopBar = plainBar;
  controller.TopBarWithProgress = progressBar;
  for (const Node topBar : {plainBar, progressBar}) topBar.Get<TopBarController>().mainController = controller;
}

}  // namespace

void BuildColouringScreen(MainScene& scene) {
  // The templates can run after this function has returned, so they hold their own copy of the
  // reference and don't capture `scene`.
  const Ref<Transform> viewport = scene.viewport;
  auto& selector = scene.managers.Add<GUISelector>();
  selector.GUIParent = scene.colouring;
  selector.GUI2021Template = [viewport](Node root) { BuildLayout(root, true, *viewport); };
  selector.GUI2020Template = [viewport](Node root) { BuildLayout(root, false, *viewport); };
  // The fill drawer must already exist at this point.
  FillDrawer::Instance()->currentPaletteName = PrimaryColorButtonController::CurrentPrimaryColorName;
  BuildColorPickerPopups(scene);
}

}  // namespace tinsel
