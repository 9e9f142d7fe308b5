/*
 * Opens the yes/no question and the colour picker as panels of one `PopupView`. The callbacks of a
 * question wait in `answers` until a button handler passes one of them to `Answer`, which runs it,
 * closes the panel and forgets the rest.
 */
#include "screens/popup_controller.h"

#include "colouring_ui/color_picker_view.h"
#include "platform/text/localization.h"
#include "platform/ui/label.h"

namespace tinsel {

void PopupController::ShowQuestionYesNo(std::string_view titleTerm, std::string_view descriptionTerm,
                                        Action onPressedYes, Action onPressedNo, Action onPressedX) {
  if (!PUView->CanOpenPopup()) return;
  if (Localization::HasTerm(titleTerm)) title->SetTerm(titleTerm);
  if (Localization::HasTerm(descriptionTerm)) description->SetTerm(descriptionTerm);
  answers = {std::move(onPressedYes), std::move(onPressedNo), std::move(onPressedX)};
  PUView->tryOpenPopup(*yesNoPanel);
}

void PopupController::Answer(Action action) {
  // The action is a copy, so it stays valid whatever happens to `answers` while it runs. An empty
  // one, such as the default for X, is skipped and the panel just closes. Emptying `answers` at
  // the end keeps a later press from running an old callback.
  if (action) action();
  PUView->tryCloseCurrentlyOpenPopup();
  answers = {};
}

void PopupController::ShowColorPickerPopup(Color startColor, std::function<void(Color)> callback) {
  ShowColorPickerPopup();
  colorPickerView->SetColor(startColor);
  ColorPickerView::HandleColorPicked = std::move(callback);
}

void PopupController::ShowColorPickerPopup() {
  // Closing the picker is no answer to a question that was swept away earlier.
  if (PUView->tryOpenPopup(*colorPickerPanel)) answers = {};
}

}  // namespace tinsel
