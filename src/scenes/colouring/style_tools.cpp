/*
 * Builds the style button of the tool row and the two sheets it opens, one with fill effects and
 * patterns, the other with line styles and widths. The fill buttons hold an index into the
 * settings and leave the rest to their views. The line choices are toggles that pass their values
 * to `LineStyleSelectorView` and also update the preview on the style button. That preview must
 * therefore exist before the line selector is built, and it starts with the same style and width
 * that the selector marks as chosen.
 */
#include "canvas/fill_material_factory.h"
#include "canvas/stroke_path.h"
#include "colouring_ui/styles/extend_bar_view.h"
#include "colouring_ui/styles/fill_style_buttons.h"
#include "colouring_ui/styles/line_style_buttons.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "scenes/colouring/parts.h"
#include "screens/window_manager.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr float kRowHeight = 80;
constexpr float kPanelPadding = 8;
constexpr float kExampleSide = 62;
/// Edges are drawn this much wider on an effect's button than on the page, to be seen at all.
constexpr float kEdgeEmphasis = 2.5f;

// `material` is the value passed on when the style is chosen, and part of its button's name;
// `texture` draws the examples.
struct LineStyle {
  const char* material;
  const char* texture;
  int percentage;  ///< Motifs need to be larger than a plain line to be made out.
};

// Eight styles fill the first two rows of four. A ninth would land in `rows[2]`, among the widths,
// so a longer table needs another row in the selector.
constexpr LineStyle kLineStyles[] = {
    {"ThickLine", "LineTextures/thickline", 100}, {"glow", "LineTextures/glow", 100},
    {"spray", "LineTextures/spray", 160},         {"stripes", "LineTextures/stripes", 100},
    {"hearts", "LineTextures/hearts", 160},       {"stars", "LineTextures/stars", 160},
    {"circles", "LineTextures/circles", 160},     {"slingers", "LineTextures/slingers", 160},
};
/// The line tool's width steps. The buttons show them at their true width.
constexpr int kLineWidths[] = {5, 10, 22, 40};
/// What the line tool starts with.
constexpr const LineStyle& kFirstStyle = kLineStyles[1];
constexpr int kFirstWidth = kLineWidths[1];

/// On the style button the thinnest line must still show its motif, and the thickest fit.
float PreviewWidth(int step) { return 9 + step / 3.f; }

/// A hidden sheet whose lower end stays tucked behind the tools.
Node Selector(Node extendBar, std::string_view name, int rows) {
  const Node panel = extendBar.Child(name).DockBottom(rows * kRowHeight + kPanelPadding).Touchable().Hidden();
  // The paper reaches below the panel by twice the corner radius, so the rounded lower corners
  // stay out of sight behind the tools.
  panel.Child("Paper")
      .Fill({0, 0, 0, -2 * theme::kRadius})
      .Paint(kWhite, theme::kRadius)
      .Shadow({kBlack.WithAlpha(0.25f), 9, {0, 1}});
  return panel;
}

Node SelectorRow(Node panel, std::string_view name, int index) {
  // Half of the padding goes above the first row and half stays below the last: row 1 starts at 4
  // + 80 = 84.
  return panel.Child(name).DockTop(kRowHeight, kPanelPadding / 2 + index * kRowHeight);
}

/// A row of examples that scrolls. The one cut in half by the screen's edge shows that it does.
Node ExampleRow(Node row) {
  const Node content = ScrollRow(row, "Scroll", 0).content;
  return content.Pad({kPanelPadding, 0});
}

/// A button with the parts "Example", a disc, and "Selected".
Node ExampleButton(Node row, const std::string& name) {
  const float room = theme::ScreenWidth() - kPanelPadding;
  // Picks a width of at least 76 at which a whole number of buttons and a half fill the room. With
  // a room of 392, 392 / 76 - 0.5 = 4.66 is rounded down to 4, so 4.5 buttons fit, at about 87
  // units apiece.
  const float width = room / (std::floor(room / 76 - 0.5f) + 0.5f);
  const Node button = row.Child(name).Size(width, kRowHeight).Pressable(0.9f);
  const Node example = button.Child("Example").Size(kExampleSide).Picture(FillMaterialFactory::ExampleShape());
  // Shows a white example against the white sheet.
  example.Child("Edge").Ring(theme::kInk.WithAlpha(0.12f), 1.5f);
  SelectionRing(example);
  return button;
}

void BuildEffectButton(Node row, int index) {
  const Node button = ExampleButton(row, "Effect" + std::to_string(index));
  // A copy, so that the wider edges below affect this example and not the settings from which the
  // page is filled.
  FloodFillEffectModel effect = SettingsTheme::FillEffects()[index];
  effect.BevelWidth *= kEdgeEmphasis;
  effect.OutlineWidth *= kEdgeEmphasis;

  auto& view = button.Add<FloodfillEffectSettingsButtonView>();
  view.IndexFillEffect = index;
  view.activeIndicator = button.Find("Selected");
  view.effectImage = button.Find("Example");
  view.effectImage->SetMaterial(FillMaterialFactory::Instance()->GetExampleMaterial(effect, {}, theme::kBerry));
  button.OnClick(view, &FloodfillEffectSettingsButtonView::ClickThisButton);
}

void BuildPatternButton(Node row, int index) {
  const Node button = ExampleButton(row, "Pattern" + std::to_string(index));
  auto& view = button.Add<PatternSettingsButtonView>();
  view.indexFillPattern = index;
  view.activeIndicator = button.Find("Selected");
  view.exampleImage = button.Find("Example");
  view.exampleImage->SetMaterial(Material::Create("Fill/PatternExample"));
  button.OnClick(view, &PatternSettingsButtonView::ClickThisButton);
}

Node BuildGradientSelector(Node extendBar) {
  const Node panel = Selector(extendBar, "GradientSelector", 2);
  const Node effects = ExampleRow(SelectorRow(panel, "Effects", 0));
  const Node patterns = ExampleRow(SelectorRow(panel, "Patterns", 1));
  for (int i = 0; i < std::ssize(SettingsTheme::FillEffects()); ++i) BuildEffectButton(effects, i);
  // The number of buttons follows the first entry of `FillPatterns`. A button stores just the
  // pattern's index.
  for (int i = 0; i < std::ssize(SettingsTheme::FillPatterns().front()); ++i) BuildPatternButton(patterns, i);
  return panel;
}

/// A straight stretch of line.
Node LineExample(Node parent, const LineStyle& style, float length, float width) {
  const Node line = parent.Child("Example").Size(length, width).Picture(style.texture, ImageFit::Tiled);
  Image& image = line.Get<Image>();
  // Scales the texture so that one tile is as high as the line, which keeps the motif in
  // proportion: a width of 26 and a texture 52 high give 0.5 units per texel. The picture must be
  // set beforehand, as its sprite supplies the height.
  image.SetUnitsPerTexel(width / image.GetSprite()->Size().y);
  return line;
}

/// One of a group of choices, on a tile on which white shows too.
Node LineChoice(Node row, const std::string& name, ToggleGroup& group, bool chosen) {
  const Node choice = row.Child(name).Flex().Height(kRowHeight);
  auto& toggle = choice.Add<Toggle>();
  const Node tile = choice.Pressable().InGroup(group).Child("Tile").Fill({6, 7});
  tile.Paint(Lerp(theme::kCream, theme::kSand, 0.4f), 18);
  toggle.SetMark(tile.Child("Selected").Fill(-2).Ring(theme::kInk, 4, 20));
  // Marks the initial choice without running a handler. What the handlers would set, such as the
  // preview's look, has to start out with matching values.
  toggle.SetIsOnWithoutNotify(chosen);
  return choice;
}

/// `preview` is the example on the style button.
Node BuildLineStyleSelector(Node extendBar, Node preview) {
  constexpr int kColumns = 4;
  const Node panel = Selector(extendBar, "LinestyleSelector", 3);
  auto& view = panel.Add<LineStyleSelectorView>();
  auto& example = preview.Add<SetExampleLineTexture>();
  const auto row = [&](int index) { return SelectorRow(panel, "Row", index).Row().Pad({kPanelPadding, 0}); };
  const Node rows[] = {row(0), row(1), row(2)};

  // One group serves both rows of styles, so a choice in the second row clears one in the first.
  // The widths have a separate group.
  auto& styles = rows[0].Add<ToggleGroup>();
  for (const LineStyle& style : kLineStyles) {
    // The position in the table gives the row: "stripes" has index 3 and goes into row 0, "hearts"
    // has index 4 and goes into row 1.
    const Node choice = LineChoice(rows[(&style - kLineStyles) / kColumns], std::string("Line_") + style.material,
                                   styles, &style == &kFirstStyle);
    const Node line = LineExample(choice, style, 78, 26);
    view.styleButtons.push_back(line);
    // `style` can be captured by reference because the table lives as long as the program, while
    // `line` is a local and is copied.
    choice.OnToggle(view, [&view, &example, &style, line](bool on) {
      // The toggle that is switched off is notified too; without this test it would put its own
      // style back.
      if (!on) return;
      view.HandleClickSetLineMaterial(style.material);
      // Goes along with the material, so that a change from "spray" to "glow" also brings 160 back
      // to 100.
      view.HandleClickSetLineSizePercentage(style.percentage);
      view.SetStyleOfSizeButtons(line.Get<Image>().GetSprite());
      example.setTexture(line.Object());
    });
  }

  rows[2].Child("Divider").DockTop(2, -1).Inset({theme::kGap, 0}).Paint(theme::kSand);
  auto& sizes = rows[2].Add<ToggleGroup>();
  for (const int width : kLineWidths) {
    const Node choice = LineChoice(rows[2], "LineSize" + std::to_string(width), sizes, width == kFirstWidth);
    const float units = StrokeWidth(width, 100, theme::kScreenHeight);
    // The longest whole multiple of the line's width within 52 units, so that no motif is cut off
    // in the middle: a width of 20 gives 2 * 20 = 40. A width above 52 would give a length of
    // zero.
    const Node line = LineExample(choice, kFirstStyle, std::floor(52 / units) * units, units);
    view.sizeButtons.push_back(line);
    WindowManager::instance()->GuiLineTextures.push_back(line);
    choice.OnToggle(view, [&view, &example, width](bool on) {
      if (!on) return;
      view.HandleClickSetLineThickness(width);
      // The preview uses a flattened scale in place of the true width: step 5 gives about 10.7 and
      // step 40 about 22.3.
      example.setLineWidth(PreviewWidth(width));
    });
  }
  return panel;
}

}  // namespace

void BuildStyleTools(Node slot, Node extendBar) {
  auto& selectors = extendBar.Add<ExtendBarView>();
  // The fill and line buttons lie in the same slot. The line button starts hidden, and
  // `SettingsButtonView` is given both.
  const Node fill = BarButton(slot, "FillStyle", Icon::None).OnClick(selectors, &ExtendBarView::ToggleGradientSelector);
  const Node line =
      BarButton(slot, "LineStyle", Icon::None).OnClick(selectors, &ExtendBarView::ToggleLinestyleSelector).Hidden();

  auto& view = slot.Add<SettingsButtonView>();
  view.gradientSelectButton = fill;
  view.linestyleSelectButton = line;
  view.fillSettingsExample = fill.Find("Face").Child("Example").Fill(5).Picture(FillMaterialFactory::ExampleShape());
  const Node preview = LineExample(line.Find("Face"), kFirstStyle, 44, PreviewWidth(kFirstWidth)).Rotate(35);
  line.Add<lineSettingsButton>().exampleImage = preview;
  for (const Node button : {fill, line}) {
    const Node badge =
        button.Child("Badge").Size(24).Pin(at::kBottomRight, {1, 0}).Disc(theme::kInk).Border(kWhite, 1.5f);
    IconGlyph(badge, Icon::ChevronUp, kWhite, 21);
  }

  selectors.GradientBoxOutPosition = {0, 0};
  selectors.gradientSelector = BuildGradientSelector(extendBar);
  selectors.linestyleSelector = BuildLineStyleSelector(extendBar, preview);
}

}  // namespace tinsel
