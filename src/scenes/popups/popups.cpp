/*
 * Assembles the popup layer of the main scene in a fixed order: the manager, the wait panel, the
 * Animator, the three groups of popups, and last the question panels with their controller. The
 * group builders read `scene.popupManager` and look up the Animator on `scene.popups`, so both
 * have to be there first. The question panels go through `PopupController` instead of the manager.
 * The two lookups at the end find columns by name and need `BuildPopups` to have run.
 */
#include "scenes/popups/popups.h"

#include "colouring_ui/color_picker_view.h"
#include "platform/scene/animator.h"
#include "platform/ui/label.h"
#include "scenes/draw_order.h"
#include "scenes/main_scene.h"
#include "scenes/popups/dialog.h"
#include "scenes/popups/popup_groups.h"
#include "screens/popup_controller.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"

namespace tinsel {
namespace {

// One full turn takes 360 / 150 = 2.4 seconds.
constexpr float kSpinnerDegreesPerSecond = -150;

Node BuildWaitPanel(Node screen) {
  // The panel hangs from the screen, not from `scene.popups`, and has its own canvas, so its place
  // in the drawing order does not depend on the popups.
  Node panel = screen.Child("WaitPanel").OwnCanvas(order::kWaitPanel).Hidden();
  Backdrop(panel, theme::kDim);
  Node card = Card(panel, "Card", theme::kCream).Size(260, 200).Pin(at::kCenter);
  card.Column(theme::kGap, Align::Center).Pad(theme::kGap);
  Node spinner = card.Child("Spinner").Size(88);
  IconGlyph(spinner, Icon::Snowflake, theme::kSky, 84);
  spinner.Add<Animator>().Loop([spinner](float seconds) { spinner.Rotate(seconds * kSpinnerDegreesPerSecond); });
  Text(card, "Text", "Popup_wait");
  return panel;
}

/// The panels share their container's dimming, which does not grow and shrink with them.
PopupParts QuestionPanel(Node container, std::string_view name, const Heading& heading, PopupController& controller) {
  const PopupParts panel = Dialog(container, name, heading);
  // The container already dims the screen; a second backdrop would darken it further.
  panel.backdrop.Hidden();
  // The X reports to the controller, since these panels are not registered under a `PopupType`
  // that `ClosePopup` could use.
  CloseButton(panel.card).OnClick(controller, &PopupController::HandlePressX);
  return panel;
}

void BuildQuestions(const MainScene& scene) {
  Node root = scene.popups.Child("Questions").OwnCanvas(order::kQuestions);
  Node container = root.Child("Container");
  Backdrop(container, theme::kDim);

  auto& view = root.Add<PopupView>();
  view.PopupMainContainer = container;
  // A panel does not outlast the screen that it is about.
  WindowManager::OnBeforeScreenChange.Add(&view, &PopupView::tryCloseCurrentlyOpenPopupInstantly);
  auto& controller = root.Add<PopupController>();
  controller.PUView = view;

  const PopupParts question = QuestionPanel(
      container, "YesNoPanel",
      {Icon::Save, theme::kGo, "Popup_title_save_mandala", "Popup_description_ask_save_coloringpage"}, controller);
  const auto [yes, no] = YesNo(question.card);
  yes.OnClick(controller, &PopupController::HandlePressYes);
  no.OnClick(controller, &PopupController::HandlePressNo);
  controller.yesNoPanel = question.root;
  // Both lookups rely on the heading above having a title and a text term, as `Dialog` creates no
  // child for an empty one.
  controller.title = question.card.Find("Title");
  controller.description = question.card.Find("Text");

  const PopupParts picker =
      QuestionPanel(container, "ColorPickerPanel", {.titleTerm = "Popup_title_color_picker"}, controller);
  // Left empty here; `ColorPickerPanelContent` hands the column to whoever fills it.
  ContentColumn(picker.card);
  controller.colorPickerPanel = picker.root;
  controller.colorPickerView = root.Add<ColorPickerView>();
}

}  // namespace

void BuildPopups(MainScene& scene) {
  scene.popupManager = scene.managers.Add<PopupManager>();
  scene.popupManager->waitPanel = BuildWaitPanel(scene.screen);
  // Has to precede the builders below: `PopupOfKind` fetches this Animator for every popup it
  // makes.
  scene.popups.Add<Animator>();
  BuildWorkPopups(scene);
  BuildPromotionPopups(scene);
  BuildDirectPopups(scene);
  BuildQuestions(scene);
}

// Works for types whose builder called `ContentColumn`; other popups have no child "Content" to
// find.
Node PopupContent(const MainScene& scene, PopupType type) {
  return scene.popups.Find(std::string(NameOf(type)) + "Popup").Find("Content");
}

// The panel sits two levels down, under "Questions" and "Container". Its name ends in "Panel",
// which keeps it apart from the managed popup for `PopupType::ColorPicker`.
Node ColorPickerPanelContent(const MainScene& scene) { return scene.popups.Find("ColorPickerPanel").Find("Content"); }

}  // namespace tinsel
