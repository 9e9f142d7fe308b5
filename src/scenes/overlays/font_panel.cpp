/*
 * Builds the font picker of the text tool: a hint along the top and, below it, a scrolling column
 * with a grid for the Latin fonts and one hidden cell for the other scripts. DressAsFontCell gives
 * a cell its parts, both for the cell made here and, as a template, for those of the
 * TextController. The controller is given its references last, when the parts they point to exist.
 */
#include "scenes/overlays/font_panel.h"

#include "overlays/text_controller.h"
#include "overlays/text_selection_button.h"
#include "platform/ui/label.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr int kColumns = 4;
constexpr float kHintHeight = 36;
/// A cell's card reaches into the gaps between the rows, to be large enough for a finger.
constexpr Insets kCardInset{5, -8};
// The cards above and below each reach 8 into this gap, which leaves 10 between them.
constexpr float kRowGap = 26;

TextSelectionButton& DressAsFontCell(Node cell, std::string_view sample) {
  auto& button = cell.Add<TextSelectionButton>();
  cell.Add<Button>();
  cell.Add<PressEffect>().control = cell.Get<Button>();
  cell.Get<PressEffect>().scale = 0.94f;

  const Node card = Card(cell, "Card").Fill(kCardInset).Rounded(theme::kSmallRadius);
  button.backgroundImage = card.Child("Selected").Ring(theme::kBerry, 4, theme::kSmallRadius).Hidden();
  button.textField = PlainText(card, "Sample", sample, theme::kLabelText.Sized(38)).Fill({10, 4});
  return button;
}

}  // namespace

void BuildFontPanel(Node panel) {
  Text(panel, "Hint", "TextTool.Hint", theme::kSmallText.Sized(19).In(theme::kFaintInk))
      .DockTop(kHintHeight)
      .Inset({theme::kMargin, 0});
  const auto [view, content] = ScrollArea(panel, "Fonts", Axis::Vertical);
  view.Fill({12, kHintHeight, 12, 0});
  content.Column().Pad({0, 12}).FitHeight();

  const Node latin = content.Child("Latin").GridOfCells({0, 0}, 0);
  auto& grid = latin.Get<GridLayout>();
  grid.cellsPerLine = kColumns;
  // Columns need no gap, as the card's inset of 5 on either side already leaves 10 between
  // neighbours.
  grid.gap = {0, kRowGap};

  const Node nonLatin = content.Child("NonLatin").Height(126).Hidden();
  DressAsFontCell(nonLatin.Child("Cell").Size(400, 70), "Аб  Αβ  אב  عر  字")
      .Initialize(Font::NonLatin(), view.Get<ScrollView>());

  auto& controller = panel.Add<TextController>();
  controller.fontMotherTemplate = [](SceneObject& cell) { DressAsFontCell(cell, "Abc"); };
  controller.fontPanelContentLatin = latin;
  controller.fontPanelContentNonLatin = nonLatin;
  controller.gridLayout = grid;
  controller.scrollRect = view;
}

}  // namespace tinsel
