#pragma once

#include <optional>
#include <span>

#include "foundation/singleton.h"
#include "overlays/text_rules.h"
#include "platform/core/event.h"
#include "platform/text/font.h"
#include "platform/text/text_style.h"

namespace tinsel {

class TextController;
class TextObject;
struct TextSaveObject;

/// How letters are drawn while a text is idle, and while it is selected.
enum class FontMaterial { Normal = 0, Outline = 1 };

/// The texts on the drawing, which of them is being edited, and the keyboard that edits it. Positions are screen
/// pixels.
class TextManager : public Singleton<TextManager> {
 public:
  /// At the start of making a new text.
  Event<> OnTextCreate;

  Template textContainerTemplate;
  /// The parent of every text and every stamp.
  Ref<Transform> textContainerParent;
  /// The first is the default.
  std::span<const Font> latinFonts;
  Font nonLatinFont;
  TextMaterial outlineMaterial;
  /// Set by the panel once it is filled.
  Ref<TextController> fontPanel;

  /// Of the font cell that was pressed last.
  Font activeFont;

  /// Makes a new text in `activeFont` and selects it. The position (0, 0) stands for the usual place.
  void InstantiateText(Vec2 pPosition, Color pColor);
  void InstantiateText(const TextSaveObject& pText);
  void ClearObjects();

  TextObject* TextInEditMode() const { return textInEditMode.Get(); }
  bool IsTextInEditMode() const { return TextInEditMode(); }
  void ActivateTextEditMode(TextObject& pText, bool pInstantiating);
  /// The keyboard closes with it, and a text that was left blank there is deleted.
  void DeactivateTextEditMode(bool pTappedGreenButtonInToolset, bool animation);
  void DeactivateEditModeIfClickedOutsideTextInEditMode(Vec2 touchPosition);

  /// The text in edit mode is being turned or resized by its handle.
  bool IsUsingRotateResizeTool() const;
  bool IsTextDragable() const;
  void SetPosition(Vec2 pPosition);

  void OpenKeyBoard();
  /// Only once for each new text.
  void OpenKeyBoardAfterInstantiated();

  /// The non-Latin font if asked, else the Latin font of that name, else the default.
  Font GetFont(std::string_view pFontName, bool pNonLatin) const;
  TextMaterial GetFontMaterial(FontMaterial variant) const;
  /// For the selected text.
  void SetFont(std::string_view pFontAssetName);
  /// Has the panel offer the fonts that suit the selected text, and mark its own.
  void ToggleFontPanelContent();
  /// "colorbar" or "fontbar".
  void ShowSelectBar(std::string_view pBar);

  /// Looks for a text under the finger; `TextUnderRaycast` is the last one found.
  bool IsTextUnderRaycast();
  TextObject* TextUnderRaycast() const { return textUnderRaycast.Get(); }

 private:
  void Start() override;
  void Update() override { HandleKeyboardInput(); }
  void OnApplicationFocus(bool hasFocus) override;
  void HandleKeyboardInput();
  /// Closes the keyboard for the selected text, and answers whether that was left blank.
  bool FinishTyping();
  void ReadKeyboard();
  TextObject& AddText();

  Ref<TextObject> textInEditMode, textUnderRaycast;
  /// What stood on the keyboard when it was last read; none while it is not open.
  std::optional<std::string> textToShow;
  bool canOpenKeyboard = false;
};

}  // namespace tinsel
