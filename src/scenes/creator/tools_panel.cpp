/*
 * Fills the creator's sheet with three rows: the tools, the segment slider and the action buttons.
 * One CreatorToolsView on the panel serves all three and receives the choices, the slides and most
 * of the clicks. Help and Undo go straight to the popup manager and the drawer instead. The view
 * must be added before the rows, since each of them binds its handlers to it.
 */
#include "scenes/creator/tools_panel.h"

#include "canvas/drawer_main.h"
#include "creator/creator_tools_view.h"
#include "creator/mandala_creator.h"
#include "platform/ui/label.h"
#include "scenes/creator/tool_glyphs.h"
#include "scenes/widgets.h"
#include "screens/popup_manager.h"

namespace tinsel {
namespace {

// Joins a toggle's node name to the function that makes its glyph and to the view's handler for
// it. Another row in the table is enough to add a toggle, as the sizes follow from the count.
struct Tool {
  const char* name;
  ToolGlyph::Lines (*picture)();
  void (CreatorToolsView::*choose)(bool);
};

/// The first is the one that the creator starts with.
constexpr Tool kTools[] = {
    {"ToolMirror", ToolGlyph::Mirrored, &CreatorToolsView::HandleClickMirroredButton},
    {"ToolFreehand", ToolGlyph::Freehand, &CreatorToolsView::HandleClickFreehandButton},
    {"ToolStraight", ToolGlyph::Straight, &CreatorToolsView::HandleClickStraightLineButton},
    {"ToolEllipse", ToolGlyph::Ellipse, &CreatorToolsView::HandleClickEllipseButton},
    {"ToolDiamond", ToolGlyph::Diamond, &CreatorToolsView::HandleClickDiamondButton},
    {"ToolTriangle", ToolGlyph::Triangle, &CreatorToolsView::HandleClickTriangleButton},
};

// Calls `picture` anew for each glyph, so the plain and the selected look each own their lines.
void AddGlyph(Node disc, const Tool& tool, theme::Tone tone) {
  const Node glyph = disc.Child("Glyph").Span(Vec2(0.17f), Vec2(0.83f));
  glyph.Add<ToolGlyph>(tool.picture()).SetColor(tone.content);
}

void BuildTools(Node row, CreatorToolsView& view) {
  constexpr float kLargest = 80, kGap = 6;
  // n tiles have n - 1 gaps, so one gap is added before dividing and taken off each tile after.
  // With 400 units between the outer gaps, six tiles get (400 + 6) / 6 - 6, about 61.7; wide
  // screens stop at 80.
  const float size = std::min((theme::ScreenWidth() - 2 * theme::kGap + kGap) / std::size(kTools) - kGap, kLargest);
  auto& group = row.Height(size).Row(kGap).Add<ToggleGroup>();
  for (const Tool& tool : kTools) {
    const Node toggle = RoundToggle(row, tool.name, Icon::None).Size(size).InGroup(group).OnToggle(view, tool.choose);
    const Node selected = toggle.Find("Selected");
    AddGlyph(toggle, tool, theme::kLight);
    AddGlyph(selected, tool, theme::kAccent);
    // The plain glyph was added after the selected look and would be drawn over it, so the
    // selected look is moved to the end.
    selected.GetTransform().SetAsLastSibling();
  }
  // Marks the first tool as chosen without running its handler, so building the panel sends no
  // choice to the view.
  row.Find(kTools[0].name).Get<Toggle>().SetIsOnWithoutNotify(true);
}

void BuildSegmentSlider(Node row, CreatorToolsView& view) {
  row.Height(theme::kTouch).Row(theme::kSmallGap);
  IconGlyph(row.Child("Symmetry").Size(theme::kTouch), Icon::Snowflake, theme::kSky, 46);
  const Node slider = SliderBar(row, "Segments", MandalaCreator::kMinSegments, MandalaCreator::kMaxSegments).Flex();
  slider.Get<Slider>().wholeNumbers = true;
  slider.OnSlide(view, &CreatorToolsView::HandleSlideChangeSegments);
  slider.OnSlideEnd(view, &CreatorToolsView::HandleTouchUpAfterChangeSegments);
  view.segmentSlider = slider;

  const std::string least = std::to_string(MandalaCreator::kMinSegments);
  auto& count = PlainText(row, "SegmentCount", least, theme::kTitleText.Sized(38)).Size(theme::kTouch).Get<Label>();
  // This listener comes on top of the view's own. It holds the label by reference, so it must not
  // outlive it. Until the first slide the label shows the least count.
  slider.OnSlide(count, [&count](float segments) { count.SetText(std::to_string(RoundToInt(segments))); });
}

void BuildActions(Node row, CreatorToolsView& view) {
  row.Height(theme::kPillHeight).Row(theme::kGap);
  RoundButton(row, "CreatorHome", Icon::Home).OnClick(view, &CreatorToolsView::HandleClickHomeButton);
  RoundButton(row, "CreatorHelp", Icon::Help).OnClick([] { PopupManager::Instance()->ShowExampleYoutubePopup(true); });
  RoundButton(row, "Clear", Icon::Delete).OnClick(view, &CreatorToolsView::HandleClearButton);
  // The instance is looked up at each click, so the drawer need not exist while the panel is
  // built.
  RoundButton(row, "Undo", Icon::Undo).OnClick([] { DrawerMain::Instance()->UndoLastDraw(); });
  const Node ok = PillButton(row, "CreatorOK", Icon::Check, "", theme::kGo).Flex();
  view.OKButton = ok.OnClick(view, &CreatorToolsView::HandleClickOKButton).Get<Button>();
}

}  // namespace

void BuildCreatorToolsPanel(Node panel) {
  auto& view = panel.Add<CreatorToolsView>();
  const Node rows = panel.Child("CreatorTools").Fill(theme::kGap).Column(2 * theme::kGap, Align::Center);
  BuildTools(rows.Child("Tools"), view);
  BuildSegmentSlider(rows.Child("SegmentRow"), view);
  BuildActions(rows.Child("Actions"), view);
}

}  // namespace tinsel
