/*
 * Keeps at most one text selected and feeds it from the keyboard. While typing goes on, textToShow
 * holds what the keyboard last showed; Update compares the two each frame and passes changes to
 * the text. A selection ends through DeactivateTextEditMode, which closes the keyboard first and
 * then lets the text tidy itself. An empty textToShow means that no typing is going on, and
 * FinishTyping clears it before a blank text is deleted, or that deletion would be sent round
 * again.
 */
#include "overlays/text_manager.h"

#include "canvas/drawer_main.h"
#include "colouring_ui/bottom_bar_controller.h"
#include "overlays/text_controller.h"
#include "overlays/text_object.h"
#include "platform/scene/application.h"
#include "platform/scene/keyboard.h"
#include "screens/popup_controller.h"
#include "screens/popup_screen.h"

namespace tinsel {
namespace {

/// A popup of either kind lies over the canvas.
bool IsCanvasCovered() {
  const auto popups = PopupController::Instance();
  return PopupScreen::IsAnyOpen() || (popups && popups->PUView->IsPopupShown());
}

}  // namespace

void TextManager::Start() {
  DrawerMain::OnChangeDrawingTool.Add(this, [this] { DeactivateTextEditMode(false, true); });
}

void TextManager::OnApplicationFocus(bool hasFocus) {
  // While typing goes on, a loss of focus leaves the text selected.
  if (!hasFocus && textInEditMode && !textToShow) textInEditMode->DeactivateEditMode();
}

TextObject& TextManager::AddText() {
  return *Instantiate(textContainerTemplate, &*textContainerParent).Get<TextObject>();
}

void TextManager::InstantiateText(Vec2 pPosition, Color pColor) {
  OnTextCreate();
  DeactivateTextEditMode(false, true);
  const Vec2 usualPlace(Screen::Width() / 2, Screen::Height() / 3 * 2);
  TextObject& text = AddText();
  const bool underFinger = pPosition != Vec2{0};
  text.SetDefaultValues(underFinger ? pPosition : usualPlace, pColor, activeFont.Name(), underFinger);
  DrawerMain::Instance()->addToUndoStack({text.Object(), UndoAction::CreateText});
  ActivateTextEditMode(text, true);
  // Deselecting clears this, so the keyboard opens by itself only while the new text is still
  // selected.
  canOpenKeyboard = true;
}

void TextManager::InstantiateText(const TextSaveObject& pText) { AddText().SetLoadedValues(pText); }

void TextManager::ClearObjects() {
  FinishTyping();
  // Without a snapshot no change is put on the undo stack for a text that is about to be
  // destroyed.
  if (textInEditMode) textInEditMode->DropSnapshot();
  DeactivateTextEditMode(false, false);
  PlacedObject::DestroyAllIn<TextObject>(*textContainerParent);
}

void TextManager::ActivateTextEditMode(TextObject& pText, bool pInstantiating) {
  // A second tap on the selected text must not deselect and reselect it, which would close its
  // keyboard.
  if (textInEditMode == &pText) return;
  DeactivateTextEditMode(false, true);
  textInEditMode = pText;
  pText.ActivateEditModeByController(pInstantiating);
}

void TextManager::DeactivateTextEditMode(bool /*pTappedGreenButtonInToolset*/, bool animation) {
  // Left open, the keyboard would write this text's words into the next one that is selected.
  if (FinishTyping()) return textInEditMode->DeleteBlankText();
  // DeleteBlankText comes back into this method with the typing finished, and then gets as far as
  // this line. The selection is emptied before the text hears of it.
  const auto text = std::exchange(textInEditMode, nullptr);
  if (!text) return;
  canOpenKeyboard = false;
  if (fontPanel) {
    // The next text may be in any font, whatever letters this one had.
    fontPanel->ShowContent(false);
    fontPanel->SetNewFontButtonBackground(std::nullopt);
  }
  text->DeactivateEditModeByController(animation);
}

void TextManager::DeactivateEditModeIfClickedOutsideTextInEditMode(Vec2 touchPosition) {
  if (textInEditMode && !textInEditMode->raycastCatcher->ContainsWorldPoint(touchPosition)) {
    textInEditMode->DeactivateEditMode();
  }
}

bool TextManager::IsUsingRotateResizeTool() const { return textInEditMode && textInEditMode->UsingRotateResizeTool(); }

bool TextManager::IsTextDragable() const { return textInEditMode && textInEditMode->IsDragable; }

void TextManager::SetPosition(Vec2 pPosition) {
  if (textInEditMode) textInEditMode->SetTextContainerPosition(pPosition);
}

void TextManager::OpenKeyBoard() {
  if (!textInEditMode || textToShow) return;
  // The example stays in view until the first key changes the keyboard's text. Tags stay, lest the first key drop them.
  const std::string& text = textInEditMode->Text();
  textToShow = text == TextObject::ExampleText() ? "" : text;
  Keyboard::Open(*textToShow);
}

void TextManager::OpenKeyBoardAfterInstantiated() {
  if (std::exchange(canOpenKeyboard, false)) OpenKeyBoard();
}

void TextManager::HandleKeyboardInput() {
  if (!textToShow) return;
  // A popup ends the typing, or the keys would go on into the text below it.
  if (Keyboard::IsVisible() && !IsCanvasCovered()) return ReadKeyboard();
  // FinishTyping answers true only with a text selected, so the pointer is set here.
  if (FinishTyping()) textInEditMode->DeleteBlankText();
}

void TextManager::ReadKeyboard() {
  // Unchanged input is skipped; otherwise the empty string that Keyboard::Open gets for an example
  // text would wipe the example at once.
  if (!textInEditMode || textToShow == Keyboard::Text()) return;
  textToShow = Keyboard::Text();
  textInEditMode->OnTypeText(*textToShow);
}

bool TextManager::FinishTyping() {
  if (!textToShow) return false;
  // Picks up keys pressed since the last frame. It may write textToShow, so the reset comes after.
  ReadKeyboard();
  textToShow.reset();
  Keyboard::Close();
  if (!textInEditMode) return false;
  textInEditMode->OnCloseKeyboard();
  return textInEditMode->IsBlank();
}

Font TextManager::GetFont(std::string_view pFontName, bool pNonLatin) const {
  if (pNonLatin) return nonLatinFont;
  // An empty or unknown name gets the first font, so latinFonts must hold at least one.
  const auto named = std::ranges::find(latinFonts, pFontName, &Font::Name);
  return named == latinFonts.end() ? latinFonts.front() : *named;
}

TextMaterial TextManager::GetFontMaterial(FontMaterial variant) const {
  return variant == FontMaterial::Outline ? outlineMaterial : TextMaterial{};
}

void TextManager::SetFont(std::string_view pFontAssetName) {
  if (textInEditMode) textInEditMode->OnFontChangeTextAdjustment(pFontAssetName);
}

void TextManager::ToggleFontPanelContent() {
  if (!textInEditMode || !fontPanel) return;
  fontPanel->ShowContent(textInEditMode->IsNonLatin());
  fontPanel->SetNewFontButtonBackground(textInEditMode->FontAsset());
}

void TextManager::ShowSelectBar(std::string_view pBar) { BottomBarController::Instance()->ShowBarForTextTool(pBar); }

bool TextManager::IsTextUnderRaycast() {
  TextObject* text = PlacedObject::UnderPointer<TextObject>("TextArea");
  if (text) textUnderRaycast = text;
  return text;
}

}  // namespace tinsel
