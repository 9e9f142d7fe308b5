/*
 * Lets a font cell start a new text or change the selected one. A press makes the cell's font the
 * manager's active font; a tap then either sets that font on the text in edit mode or begins a
 * text and finishes it through the same step as a drop.
 */
#include "overlays/text_selection_button.h"

#include "canvas/drawer_main.h"
#include "overlays/text_manager.h"
#include "overlays/text_object.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace tinsel {

void TextSelectionButton::Initialize(Font font, ScrollView& panelScrollRect) {
  Object().SetName(std::string(font.Name()));
  textField->SetFont(font);
  scrollRect = panelScrollRect;
}

void TextSelectionButton::SetMotherTouched(bool touched) {
  if (const auto drawer = DrawerMain::Instance()) drawer->SetTextMotherTouched(touched);
}

void TextSelectionButton::Press() { TextManager::Instance()->activeFont = textField->GetFont(); }

bool TextSelectionButton::IsCarrying() const {
  return TextManager::Instance()->IsTextInEditMode() && !DrawerMain::RaycastGameUI();
}

void TextSelectionButton::Drop() {
  TextManager& texts = *TextManager::Instance();
  // Needs a text in edit mode, since the result is used unchecked.
  texts.TextInEditMode()->CreateUndoStackObject();
  texts.OpenKeyBoardAfterInstantiated();
}

void TextSelectionButton::Tap() {
  TextManager& texts = *TextManager::Instance();
  DrawerMain& drawer = *DrawerMain::Instance();
  drawer.MarkDrawnOn();
  if (texts.IsTextInEditMode()) return texts.SetFont(textField->GetFont().Name());
  // Has to come before `Drop`, which works on the text being edited.
  drawer.drawerText().DrawBegin({0, 0}, 0);
  Drop();
}

}  // namespace tinsel
