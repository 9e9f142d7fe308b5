#pragma once

#include "overlays/placed_object.h"
#include "overlays/text_rules.h"
#include "overlays/text_save_object.h"
#include "overlays/text_undo_stack_object.h"

namespace tinsel {

class Label;
class TextButtonBar;

/// One text on the drawing. Its letters are as large as its box allows, and the box is kept tight around them.
class TextObject : public PlacedObject {
 public:
  TextObject();

  Ref<Label> textField;
  Ref<TextButtonBar> ButtonsParent;
  /// Where it takes touches: the letters, or the whole toolset while it is selected.
  Ref<Transform> raycastCatcher;

  /// What a new text says until something is typed.
  static std::string ExampleText();

  /// Makes it a new text at a point of the screen, which may be under a finger.
  void SetDefaultValues(Vec2 pPosition, Color pColor, std::string_view pFontName, bool underFinger);
  void SetLoadedValues(const TextSaveObject& saved);
  /// Its saved form, at that place among the stamps and texts.
  TextSaveObject ToSaveObject(int sortingOrder) const;

  /// The text as it was typed, with any tags, which are drawn.
  const std::string& Text() const;
  /// The text without its tags.
  std::string ParsedText() const;
  /// Nothing of it can be seen.
  bool IsBlank() const;
  bool IsNonLatin() const { return fontMode == FontSelectionMode::NonLatin; }
  Font FontAsset() const;

  // For its manager.

  void ActivateEditModeByController(bool pInstantiating);
  void DeactivateEditModeByController(bool animate);
  void DropSnapshot() override { temporaryUndoStackObject.reset(); }
  bool HasChanged() const override;
  void SetTextContainerPosition(Vec2 finger) { FollowFinger(finger); }
  /// Shows what stands on the keyboard, in the non-Latin font if it must.
  void OnTypeText(std::string_view typed);
  void OnCloseKeyboard() { FitBoxIfDirty(); }
  /// Changes the font that it has whenever its letters are Latin.
  void OnFontChangeTextAdjustment(std::string_view pFontAssetName);

  // For its controls.

  void OnTouchObject() override;
  void OnReleaseObjectTouch() override;
  void OnPointerUp() override;
  void OpenKeyboard();
  void OnClickColorButtonInButtonsBar();
  void OnClickFontButtonInButtonsBar();
  /// Switches one of the three styles on or off.
  void SetFontStyleFromButton(TextStyle toggled);
  void SetFontOutlineWidth(float pWidth);
  /// Lets go of it and shows the fonts again.
  void DeactivateEditMode();
  void DeleteActiveText();
  /// Deletes it because the keyboard left it blank: the emptying and the deletion are one step, whose undo brings it
  /// back as it was before.
  void DeleteBlankText();

 private:
  void Start() override;
  void OnTouchHoldStampToSelect() override;
  Component& Manager() const override;
  PlacedObject* OtherKindUnderPointer() const override;
  void SwitchToOwnTool() override;
  void Select() override;
  void ResizeBy(float factor) override;
  void FitToolset() override;
  void TakeSnapshot(Vec2 position) override { temporaryUndoStackObject = Snapshot(position); }
  bool HasSnapshot() const override { return temporaryUndoStackObject.has_value(); }
  void KeepUndoStackObject() override;
  bool IsBeingTyped() const override;

  static Vec2 DefaultSize();
  void SetTouchOffsetFromText();
  void OnDoubleClickHandleKeyboard();
  void SetFontMode(bool pLatin);
  /// Gives the letters the font and material that the mode and the selection call for.
  void ShowFont();
  void SetFontStyle(TextStyle style);
  int LineCount() const;
  void SetTextAndToolRectToCustomSize(Vec2 size);
  void SetTextContainerRectSizeDeltaToRenderValues();
  void FitBoxIfDirty();
  void SetRaycastCatcherToFitToolBox();
  void SetRaycastCatcherSizeDeltaToRenderedValues();
  TextUndoStackObject Snapshot(Vec2 position) const;
  void Restore(const TextUndoStackObject& snapshot);

  FontSelectionMode fontMode = FontSelectionMode::Latin;
  /// The font to return to after a spell of other letters.
  Font latinFont;
  /// The letters have changed and no longer fill the box. It is not fitted at once, since trying one font after
  /// another would then make the text smaller each time.
  bool textContainerIsDirty = false;
  float LineHeightText = 0;
  std::optional<float> firstClickTimeToOpenKeyboard;
  std::optional<TextUndoStackObject> temporaryUndoStackObject;
};

}  // namespace tinsel
