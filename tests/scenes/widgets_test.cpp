/*
 * Builds one popup holding buttons, pills, cards, a tab and a slider, plus a title bar with a
 * tool, gives them captions of very long words, and checks on three screen shapes that no label
 * overflows and each control can be touched.
 */
#include "platform/ui/label.h"
#include "platform/ui/raycast.h"
#include "support/ui_test.h"

namespace tinsel {
namespace {

class Widgets : public testing::WithParamInterface<Vec2i>, public UiTest {
 protected:
  Widgets() : UiTest(GetParam()) {}
};

TEST_P(Widgets, FitLongWordsAndAreLargeEnoughToTouch) {
  constexpr std::string_view kLong = "Weihnachtsüberraschungsbild ausmalen";
  const Node card = PopupCard(root, "Popup").card;
  CloseButton(card);
  BigPillButton(card, "Big", Icon::Palette, kLong);
  const Node pills = card.Child("Pills").Row(theme::kGap);
  PillButton(pills, "No", Icon::Close, kLong);
  PillButton(pills, "Yes", Icon::Check, kLong);
  const Node cards = card.Child("Cards").Row(theme::kGap);
  CardButton(cards, "Card", Icon::Flower, kLong, theme::kBerry);
  CaptionedTileButton(cards, "Tile", kLong);
  TabPill(card.Child("Tabs").Row(), "Tab", kLong);
  SliderBar(card, "Slider");
  RoundToggle(TitleBar(root, kLong), "Tool", Icon::Eraser);

  const auto controls = ActiveControls();
  EXPECT_EQ(controls.size(), 9u);
  // The theme's touch size is scaled by the screen height: 2560 asks for twice the pixels of 1280.
  // The 0.1 allows for rounding.
  const float leastSide = theme::kTouch * GetParam().y / theme::kScreenHeight - 0.1f;
  for (const ControlInfo& control : controls) {
    EXPECT_GE(std::min(control.visibleRect.width, control.visibleRect.height), leastSide) << control.name;
    // Fails if another control lies over the middle of this one.
    EXPECT_EQ(control.object, ControlAt(control.rect.Center())) << control.name;
  }
  for (const Label* label : FindComponents<Label>()) EXPECT_FALSE(label->Overflows()) << label->Object().Path();
}

INSTANTIATE_TEST_SUITE_P(Screens, Widgets, testing::Values(Vec2i{720, 1280}, Vec2i{1080, 2400}, Vec2i{1600, 2560}));

}  // namespace
}  // namespace tinsel
