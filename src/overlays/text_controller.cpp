/*
 * Fills the font panel on first use and shows which font is in use. loadTextTemplates also hands
 * the panel to TextManager, which from then on calls ShowContent and SetNewFontButtonBackground as
 * texts are selected and let go.
 */
#include "overlays/text_controller.h"

#include "colouring_ui/bottom_bar_controller.h"
#include "overlays/text_manager.h"
#include "overlays/text_selection_button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr float kCellWidth = 0.25f;  ///< Of the panel's.
constexpr float kCellHeight2020 = 60, kCellHeight2021 = 50;

}  // namespace

void TextController::loadTextTemplates() {
  if (std::exchange(areTextsLoaded, true)) return;
  TextManager& texts = *TextManager::Instance();
  texts.fontPanel = this;

  // The content's width is read next, and has to be laid out by then.
  Layout::ForceLayout(Object());
  gridLayout->SetCellSize({fontPanelContentLatin->Size().x * kCellWidth,
                           BottomBarController::Instance()->IsUI2021 ? kCellHeight2021 : kCellHeight2020});
  for (const Font font : texts.latinFonts) {
    auto& cell = *Instantiate(fontMotherTemplate, &*fontPanelContentLatin).Get<TextSelectionButton>();
    cell.Initialize(font, *scrollRect);
    if (!SettingsTheme::IsSimpleTheme) cell.textField->SetTextMaterial(texts.GetFontMaterial(FontMaterial::Outline));
  }
}

void TextController::ShowContent(bool nonLatin) {
  fontPanelContentLatin->Object().SetActive(!nonLatin);
  fontPanelContentNonLatin->Object().SetActive(nonLatin);
}

void TextController::SetNewFontButtonBackground(std::optional<Font> font) {
  for (TextSelectionButton* cell : Object().GetAllInChildren<TextSelectionButton>(true)) {
    // With no font given the comparison fails for each cell, so all highlights go off.
    cell->backgroundImage->SetActive(cell->textField->GetFont() == font);
  }
}

}  // namespace tinsel
