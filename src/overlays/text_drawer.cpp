/*
 * Passes the text tool's calls on to TextManager, which keeps the texts, and adds DrawerMain's
 * current colour where one is needed.
 */
#include "overlays/text_drawer.h"

#include "canvas/drawer_main.h"
#include "overlays/text_manager.h"
#include "overlays/text_object.h"
#include "platform/ui/label.h"

namespace tinsel {

void TextDrawer::ClearObjects() { TextManager::Instance()->ClearObjects(); }

void TextDrawer::DrawBegin(Vec2 touchPosition, int /*sortingOrder*/) {
  TextManager::Instance()->InstantiateText(touchPosition, DrawerMain::Instance()->CurColor());
}

void TextDrawer::ChangeColor() {
  // With no text selected nothing is recoloured; DrawBegin reads the colour afresh for the next
  // text.
  if (TextObject* text = TextManager::Instance()->TextInEditMode()) {
    text->textField->SetColor(DrawerMain::Instance()->CurColor());
  }
}

void TextDrawer::DrawFromObject(const TextSaveObject& text) { TextManager::Instance()->InstantiateText(text); }

}  // namespace tinsel
