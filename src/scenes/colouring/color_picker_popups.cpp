/*
 * Fills two colour-picker popups with the same field and apply button, but wires them to different
 * receivers. The first gives its picker to `ColorPickerView`, which applies the colour itself; the
 * second reads the colour of `DrawerMain` before it opens and writes it back when applied. Both
 * parts come from `BuildPicker`, so a change there shows in both popups.
 */
#include "canvas/drawer_main.h"
#include "colouring_ui/color_picker_view.h"
#include "platform/ui/color_picker.h"
#include "scenes/colouring/parts.h"
#include "scenes/main_scene.h"
#include "scenes/popups/dialog.h"
#include "scenes/popups/popups.h"
#include "screens/popup_controller.h"
#include "screens/popup_manager.h"

namespace tinsel {
namespace {

struct PickerParts {
  ColorPicker& picker;
  Node apply;
};

PickerParts BuildPicker(Node content) {
  ColorPicker& picker = ColorPickerPanel(content, "Picker").Find("Field").Get<ColorPicker>();
  return {picker, PillButton(content, "ApplyColor", Icon::Check, "Button_ok", theme::kGo)};
}

}  // namespace

void BuildColorPickerPopups(MainScene& scene) {
  ColorPickerView& view = *PopupController::Instance()->colorPickerView;
  const PickerParts panel = BuildPicker(ColorPickerPanelContent(scene));
  view.picker = panel.picker;
  panel.apply.OnClick(view, &ColorPickerView::ApplyColor);

  // The popup manager's own picker has no opener to answer to: it mixes the drawing colour.
  const PickerParts popup = BuildPicker(PopupContent(scene, PopupType::ColorPicker));
  ColorPicker& picker = popup.picker;
  // The event passes the type of the popup that is opening, hence the test. `picker` is a
  // reference to the component, so the captures stay valid after this function returns.
  PopupManager::OnBeforeOpenPopup.Add(&picker, [&picker](PopupType type) {
    if (type == PopupType::ColorPicker) picker.SetCurrentColor(DrawerMain::Instance()->CurColor());
  });
  popup.apply.OnClick(picker, [&picker] { DrawerMain::Instance()->ChangeCurColor(picker.CurrentColor()); });
  Closes(popup.apply, PopupType::ColorPicker);
}

}  // namespace tinsel
