/*
 * Carries one text from its making or loading through editing to its saved form. TextManager
 * decides which text is selected: Select asks it, and it calls back ActivateEditModeByController
 * or DeactivateEditModeByController. Edits to letters, font or style mark the box dirty, and it is
 * trimmed to the rendered text on a resize or when the selection ends. The shown font follows from
 * fontMode and latinFont, so ShowFont has to run after either changes, and when editing starts or
 * ends.
 */
#include "overlays/text_object.h"

#include "canvas/drawer_main.h"
#include "engagement/analytics_handler.h"
#include "overlays/saved_frame.h"
#include "overlays/stamp_manager.h"
#include "overlays/stamp_object.h"
#include "overlays/text_button_bar.h"
#include "overlays/text_manager.h"
#include "overlays/toolset.h"
#include "platform/core/clock.h"
#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "platform/scene/keyboard.h"
#include "platform/text/localization.h"
#include "platform/ui/label.h"

namespace tinsel {
namespace {

constexpr float kNewTextWidth = 0.75f;  ///< Of the screen's width.
constexpr float doubleClickLimitToOpenKeyboard = 0.3f;

TextManager& Texts() { return *TextManager::Instance(); }

}  // namespace

TextObject::TextObject()
    : PlacedObject({.tool = DrawingModes::text, .otherTool = DrawingModes::stamp, .framesBeforeSnapshot = 2}) {}

void TextObject::Start() { AnalyticsHandler::SetTextToolUsed(true); }

// Making and saving.

std::string TextObject::ExampleText() { return Localization::Translate("TextTool.InitialText"); }

Vec2 TextObject::DefaultSize() {
  // Dividing by the zoom makes a new text look equally wide at any zoom: on a screen 1000 wide at
  // zoom 2, it asks for 375.
  return TextBoxBounds(CanvasSize()).ForNewText(kNewTextWidth * Screen::Width() / Zoom());
}

void TextObject::SetDefaultValues(Vec2 pPosition, Color pColor, std::string_view pFontName, bool underFinger) {
  latinFont = Texts().GetFont(pFontName, false);
  // It starts in the letters of the cell that it came from.
  SetFontMode(pFontName != Texts().nonLatinFont.Name());
  textField->SetColor(pColor);
  textField->SetText(ExampleText());
  // The full default box comes first, since the next line can only shrink the box to the rendered
  // letters, not enlarge it.
  SetTextAndToolRectToCustomSize(DefaultSize());
  SetTextContainerRectSizeDeltaToRenderValues();
  PutAt(pPosition, underFinger);
}

void TextObject::SetLoadedValues(const TextSaveObject& saved) {
  latinFont = Texts().GetFont(saved.font.value_or(""), false);
  fontMode = saved.isNonLatin ? FontSelectionMode::NonLatin : FontSelectionMode::Latin;
  ShowFont();
  SetFontStyle(ParseStyleText(saved.fontStyle));
  textField->SetColor(ParseColorText(saved.color));
  textField->SetText(saved.text);

  const SavedFrame frame{{saved.relPosX, saved.relPosY}, {saved.width, saved.height}, saved.rotZ};
  frame.Place(GetTransform());
  // As wide as the canvas, it would be saved as a width that reads as the older form.
  SetTextAndToolRectToCustomSize(glm::min(frame.SizeOnCanvas().value_or(DefaultSize()), CanvasSize() - 1.f));
  SetTextContainerRectSizeDeltaToRenderValues();
}

TextSaveObject TextObject::ToSaveObject(int sortingOrder) const {
  const SavedFrame frame = SavedFrame::Of(GetTransform());
  return {.relPosX = frame.position.x,
          .relPosY = frame.position.y,
          .width = frame.size.x,
          .height = frame.size.y,
          .rotZ = frame.rotZ,
          .color = ColorText(textField->GetColor()),
          .font = std::string(FontAsset().Name()),
          .fontStyle = std::string(StyleText(textField->Style())),
          // A plain text, which is what older works hold, is its own typed form.
          .text = Text(),
          .isNonLatin = IsNonLatin(),
          .sortingOrder = sortingOrder};
}

const std::string& TextObject::Text() const { return textField->Text(); }

std::string TextObject::ParsedText() const { return textField->ParsedText(); }

// Goes by the rendered width and not by the string, so characters that draw nothing still leave a
// text blank.
bool TextObject::IsBlank() const { return textField->RenderedValues().x <= 0; }

Font TextObject::FontAsset() const { return textField->GetFont(); }

// Selecting.

Component& TextObject::Manager() const { return Texts(); }

PlacedObject* TextObject::OtherKindUnderPointer() const {
  StampManager& stamps = *StampManager::Instance();
  return stamps.IsStampUnderRaycast() ? stamps.StampUnderRaycast() : nullptr;
}

void TextObject::SwitchToOwnTool() { DrawerMain::Instance()->ChangeDrawingModeToText(true); }

void TextObject::OnTouchObject() {
  Log::Info("text Touch started");
  SetTouchOffsetFromText();
  if (CanvasTakesTouches()) SelectByTouchOrHold();
}

void TextObject::SetTouchOffsetFromText() {
  // A further finger leaves the grip as it was, so the text does not jump to it.
  if (Input::TouchCount() < 2) Grip(Input::PointerPosition());
}

void TextObject::OnTouchHoldStampToSelect() {
  Log::Info("text selected by holding the text");
  PlacedObject::OnTouchHoldStampToSelect();
}

void TextObject::OnReleaseObjectTouch() {
  Log::Info("text Touch ended");
  PlacedObject::OnReleaseObjectTouch();
}

void TextObject::OnPointerUp() {
  Log::Info("text on point up");
  PlacedObject::OnPointerUp();
}

void TextObject::Select() {
  // Selecting comes first, as the keyboard opens only for the selected text. For a text that is
  // selected already this does nothing, and just the tap counts.
  Texts().ActivateTextEditMode(*this, false);
  OnDoubleClickHandleKeyboard();
}

void TextObject::OnDoubleClickHandleKeyboard() {
  const float now = Time::RealtimeSinceStartup();
  // Each tap replaces the stored time, even one that comes too late: with taps at 1.0, 1.5 and 1.7
  // seconds, the last two make the pair.
  const std::optional<float> firstTap = std::exchange(firstClickTimeToOpenKeyboard, now);
  if (!firstTap) return;
  Log::Info("zm[] time between clicks = {}", now - *firstTap);
  if (now - *firstTap > doubleClickLimitToOpenKeyboard) return;
  firstClickTimeToOpenKeyboard.reset();
  OpenKeyboard();
}

void TextObject::ActivateEditModeByController(bool pInstantiating) {
  BeginEditing(pInstantiating);
  // BeginEditing goes first: ShowFont asks IsEditing to choose the outline and to bring the font
  // panel into line.
  ShowFont();
}

void TextObject::DeactivateEditModeByController(bool animate) {
  FitBoxIfDirty();
  EndEditing(animate);
  // Both of these ask IsEditing, so they follow EndEditing: the normal material returns, and the
  // touch area goes back from the toolset to the letters.
  ShowFont();
  FitToolset();
}

void TextObject::DeactivateEditMode() {
  // The manager in turn calls DeactivateEditModeByController; calling that directly would leave
  // the manager holding this text as selected.
  Texts().DeactivateTextEditMode(false, true);
  Texts().ShowSelectBar("fontbar");
}

void TextObject::DeleteActiveText() {
  DeactivateEditMode();
  // That has removed it already if it was blank on an open keyboard.
  if (Object().ActiveSelf()) Remove(UndoAction::RemoveText);
}

void TextObject::DeleteBlankText() {
  // The words from before the edit come back first, so that undoing the removal shows them and not
  // a blank. Taking the snapshot away keeps the edit from being recorded as a change as well.
  if (HasSnapshot()) Restore(*std::exchange(temporaryUndoStackObject, std::nullopt));
  DeleteActiveText();
}

// Letters and their look.

void TextObject::OpenKeyboard() { Texts().OpenKeyBoard(); }
void TextObject::OnClickColorButtonInButtonsBar() { Texts().ShowSelectBar("colorbar"); }
void TextObject::OnClickFontButtonInButtonsBar() { Texts().ShowSelectBar("fontbar"); }

void TextObject::OnTypeText(std::string_view typed) {
  textField->SetText(CleanTypedText(typed));
  if (textField->Text().empty()) return;
  // Asked of the Latin fonts even while it is in the other one, which has every script and would always say yes.
  SetFontMode(IsFontSelectionAllowed(textField->Text(), {latinFont, Texts().latinFonts.front()}));
  // The box is worked out from the line height of the last settled size. FitBoxIfDirty later trims
  // it to the letters.
  GetTransform().SetSize(TextBoxBounds(CanvasSize()).ForTyping(LineHeightText, LineCount()));
  textContainerIsDirty = true;
  FitToolset();
}

void TextObject::OnFontChangeTextAdjustment(std::string_view pFontAssetName) {
  if (IsNonLatin()) return;
  latinFont = Texts().GetFont(pFontAssetName, false);
  // Has to come before ShowFont, after which FontAsset is the new font and no difference is left.
  // An earlier dirty mark stays.
  textContainerIsDirty |= latinFont != FontAsset();
  ShowFont();
  FitToolset();
}

void TextObject::SetFontStyleFromButton(TextStyle toggled) {
  if (Input::TouchCount() > 1) return;
  // Flips that style alone: bold and italic with bold pressed leaves italic.
  SetFontStyle(TextStyle(static_cast<int>(textField->Style()) ^ static_cast<int>(toggled)));
  textContainerIsDirty = true;
  FitToolset();
}

void TextObject::SetFontStyle(TextStyle style) {
  textField->SetStyle(style);
  ButtonsParent->ShowStyle(style);
}

void TextObject::SetFontOutlineWidth(float pWidth) { textField->SetOutlineWidth(pWidth); }

void TextObject::SetFontMode(bool pLatin) {
  fontMode = pLatin ? FontSelectionMode::Latin : FontSelectionMode::NonLatin;
  ShowFont();
}

void TextObject::ShowFont() {
  textField->SetFont(IsNonLatin() ? Texts().nonLatinFont : latinFont);
  textField->SetTextMaterial(Texts().GetFontMaterial(IsEditing() ? FontMaterial::Outline : FontMaterial::Normal));
  if (IsEditing()) Texts().ToggleFontPanelContent();
}

// The box.

int TextObject::LineCount() const { return 1 + std::ranges::count(textField->Text(), '\n'); }

void TextObject::SetTextAndToolRectToCustomSize(Vec2 size) {
  GetTransform().SetSize(size);
  // A box 120 high with three lines gives 40. LineCount is 1 even for an empty text, so this never
  // divides by 0.
  LineHeightText = size.y / LineCount();
  textContainerIsDirty = false;
  FitToolset();
}

void TextObject::SetTextContainerRectSizeDeltaToRenderValues() {
  // The box only narrows or lowers: 300 by 100 around letters of 180 by 110 becomes 180 by 100. A
  // blank text keeps its box, which would otherwise collapse.
  if (!IsBlank()) SetTextAndToolRectToCustomSize(glm::min(textField->RenderedValues(), GetTransform().Size()));
}

void TextObject::FitBoxIfDirty() {
  if (textContainerIsDirty) SetTextContainerRectSizeDeltaToRenderValues();
}

void TextObject::ResizeBy(float factor) {
  // The factor then applies to the trimmed box and not to the one used for typing. A result out of
  // bounds is refused whole, not clamped.
  FitBoxIfDirty();
  const Vec2 size = GetTransform().Size();
  if (TextBoxBounds(CanvasSize()).Allows(size, size * factor)) SetTextAndToolRectToCustomSize(size * factor);
}

void TextObject::FitToolset() {
  if (!IsEditing()) return SetRaycastCatcherSizeDeltaToRenderedValues();
  // Around a blank text the toolset keeps its last size. The touch area copies the toolset's size,
  // so it is set after.
  if (!IsBlank()) toolset->Surround(textField->RenderedValues());
  SetRaycastCatcherToFitToolBox();
}

void TextObject::SetRaycastCatcherToFitToolBox() { raycastCatcher->SetSize(toolset->SizeOnCanvas()); }

void TextObject::SetRaycastCatcherSizeDeltaToRenderedValues() { raycastCatcher->SetSize(textField->RenderedValues()); }

// Undo.

TextUndoStackObject TextObject::Snapshot(Vec2 position) const {
  // Holds latinFont and not the shown font: with isNonLatin beside it, Restore can bring back both
  // the mode and the Latin font behind it.
  return {.position = position,
          .containerSize = GetTransform().Size(),
          .prevRotationZ = GetTransform().LocalRotation(),
          .prevColor = textField->GetColor(),
          .font = latinFont,
          .fontStyle = textField->Style(),
          .text = textField->Text(),
          .isNonLatin = IsNonLatin(),
          .sortingOrder = SortingOrder()};
}

bool TextObject::HasChanged() const { return HasSnapshot() && temporaryUndoStackObject != Snapshot(Place()); }

bool TextObject::IsBeingTyped() const { return IsEditing() && Keyboard::IsVisible(); }

void TextObject::KeepUndoStackObject() {
  if (!HasChanged()) return;
  // The snapshot is copied into the closure, as the member may be dropped or replaced before the
  // undo.
  const auto restore = [this, before = *temporaryUndoStackObject](SceneObject&) { Restore(before); };
  DrawerMain::Instance()->addToUndoStack({Object(), UndoAction::ChangeText, restore});
}

void TextObject::Restore(const TextUndoStackObject& snapshot) {
  latinFont = snapshot.font;
  // ShowFont runs inside this call and reads latinFont, which is therefore set first.
  SetFontMode(!snapshot.isNonLatin);
  SetFontStyle(snapshot.fontStyle);
  textField->SetColor(snapshot.prevColor);
  textField->SetText(snapshot.text);
  // The size follows the text, since the line height is found from its number of lines.
  SetTextAndToolRectToCustomSize(snapshot.containerSize);
  GetTransform().SetLocalPosition(snapshot.position);
  GetTransform().SetLocalRotation(snapshot.prevRotationZ);
  SetSortingOrder(snapshot.sortingOrder);
}

}  // namespace tinsel
