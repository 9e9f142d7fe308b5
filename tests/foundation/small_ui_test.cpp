/*
 * Tries small screen components on a simulated device: click animation, sprite swap, slider, drag
 * threshold, link opener and the grid that lays stamps out in rows. Components whose fields must
 * be set before they wake are built as a template and then instantiated. The tests then move time,
 * focus or screens on, or call the component directly, and look at the size, visibility, colour or
 * position that results.
 */
#include <fstream>

#include "foundation/button_click_animation.h"
#include "foundation/device_fitting.h"
#include "foundation/rich_text_link_opener.h"
#include "foundation/slider_helpers.h"
#include "foundation/sprite_swap.h"
#include "foundation/vantors_scroll_rect_grid_fitter.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_input.h"
#include "scenes/widgets.h"
#include "screens/window_manager.h"
#include "support/device_test.h"

namespace tinsel {
namespace {

class SmallUi : public DeviceTest {
 protected:
  SmallUi() : DeviceTest({.screen = {600, 1000}}) {}

  /// Builds on a new object, whose components wake when `build` is done.
  Node Built(const std::function<void(Node)>& build) { return Instantiate(Template(build), &root.GetTransform()); }

  Node root = ScreenCanvas("Screen");
};

TEST_F(SmallUi, PunchesInQuickSuccessionLeaveTheSizeAsItWas) {
  const Node toggle = RoundToggle(root, "Toggle", Icon::Star);
  toggle.Add<ButtonClickAnimation>();
  for (const bool on : {true, false}) {
    // The second change arrives while the first punch still runs. The size must jump back to 1
    // before it starts again, or the new punch could take the shrunken size for its normal one and
    // end there.
    toggle.Get<Toggle>().SetIsOn(on);
    EXPECT_EQ(toggle.GetTransform().LocalScale(), Vec2(1));
    Step(3);
    EXPECT_LT(toggle.GetTransform().LocalScale().x, 1);
  }
  Wait(0.6);
  EXPECT_EQ(toggle.GetTransform().LocalScale(), Vec2(1));
}

TEST_F(SmallUi, APressedPictureLastsUntilTheScreenChanges) {
  const Node button = Built([](Node node) {
    auto& animation = node.Pressable().Add<ButtonClickAnimation>();
    animation.selectedAnimation = ButtonClickAnimation::AnimationType::Spriteswap;
    animation.ResetToNormalAfterScreenChange = true;
    animation.NormalImage = node.Child("Normal");
    animation.PressedImage = node.Child("Pressed").Hidden();
  });
  const auto shown = [&] {
    return std::pair(button.Find("Normal").Object().ActiveSelf(), button.Find("Pressed").Object().ActiveSelf());
  };
  button.Get<Button>().OnClick();
  EXPECT_EQ(shown(), std::pair(false, true));
  WindowManager::OnAfterScreenChange(ScreenType::index, ScreenType::canvas);
  EXPECT_EQ(shown(), std::pair(true, false));
}

TEST_F(SmallUi, ASwappedLookEndsWithTheFocusOnlyIfAsked) {
  const Node icon = Built([](Node node) { node.Paint(kClear).Add<SpriteSwap>().activeColor = kBlack; });
  EXPECT_EQ(icon.Get<Image>().GetColor(), kWhite);
  icon.Get<SpriteSwap>().SetActive(false);
  engine.SetFocus(false);
  EXPECT_EQ(icon.Get<Image>().GetColor(), kBlack);
  icon.Get<SpriteSwap>().Swap();
  engine.SetFocus(true);
  EXPECT_EQ(icon.Get<Image>().GetColor(), kWhite);
}

TEST_F(SmallUi, ASliderFollowsScrollPositionsAboveZeroAndShowsItsNumber) {
  const Node bar = SliderBar(root, "Slider");
  auto& number = bar.Add<SliderToText>();
  number.textComponent = PlainText(root, "Number", "");
  auto& follower = bar.OnSlide(number, &SliderToText::SetText).Add<SetSliderFromScrollRect>();
  follower.SetValue({0, 0.3f});
  // Its height of 0 is ignored, so the text stays at the 0.3 taken from the height in the call
  // before; the horizontal part does not count.
  follower.SetValue({1, 0});
  EXPECT_EQ(number.textComponent->Text(), "0.3");
}

TEST_F(SmallUi, TheDeviceDecidesTheDragThresholdAndWhatIsTooNew) {
  // A density of 0 gives the fallback of 10. Otherwise the threshold grows with the density: 400
  // gives 25, and 200 gives half of that, 12.5, with the fraction dropped.
  for (const auto& [dpi, pixels] : {std::pair{0.f, 10}, {400.f, 25}, {200.f, 12}}) {
    StartDevice({.dpi = dpi});
    root.Add<SetDragTreshold>();
    Step();
    EXPECT_EQ(UiInput::DragThreshold(), pixels);
  }
  for (const int level : {30, 31}) {
    const Node node = Built([&](Node node) { node.Add<DisableForAndroidVersion>().minAndroidAPILevel = level; });
    EXPECT_EQ(node.Object().ActiveSelf(), level == 30);
  }
}

TEST_F(SmallUi, OnlyAClickOnALinkOpensIt) {
  auto& opener = PlainText(root, "Text", "<link=https://example.org/a>Read on</link>").Add<RichTextLinkOpener>();
  // Away from the text, so nothing may be launched; the second click, in the middle of the screen,
  // hits the link.
  opener.OnPointerClick({.position = {300, 100}});
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "launched.log"));
  opener.OnPointerClick({.position = {300, 500}});
  std::string launched;
  std::getline(std::ifstream(folder.Path() / "launched.log"), launched);
  EXPECT_THAT(launched, testing::HasSubstr("https://example.org/a"));
}

/// Two rows of items 100 high, since the screen is too small for three.
class GridFitter : public SmallUi {
 protected:
  GridFitter() {
    Built([this](Node node) {
      const auto [view, content] = ScrollArea(node.Size(600, 240).Pin({0, 0}), "Stamps", Axis::Horizontal);
      fitter = view.Add<VantorsScrollRectGridFitter>();
      fitter->ContentContainer = content;
      // With one row taken off for the small screen, two remain: 240 - 15 - 5 - 20 = 200 leaves
      // 100 for each.
      fitter->NumberOfRows = 3;
      fitter->OneRowLessWhenScreenDiagonalInchSmallerThan = 7;
      fitter->BorderPaddingLeft = fitter->BorderPaddingRight = fitter->BorderPaddingBottom = 5;
      fitter->BorderPaddingTop = 15;
      fitter->ItemPaddingLeftRight = 10;
      fitter->ItemPaddingTopBottom = 20;
      fitter->SegmentDividerName = "Divider";
      fitter->SegmentDividerWidth = 50;
    });
  }

  void Add(std::initializer_list<float> widths) {
    // Sizes go in doubled, 200 high for a row of 100, so the fitter has to halve them in
    // proportion; the widths given here are the ones on screen.
    for (const float width : widths) fitter->AddItem(SceneObject::Create("Item"), {width * 2, 200});
  }
  std::vector<Vec2i> Corners() const {
    std::vector<Vec2i> corners;
    for (const Transform* item : fitter->ContentContainer->Children()) {
      corners.emplace_back(glm::round(item->WorldRect().Min()));
    }
    return corners;
  }

  Ref<VantorsScrollRectGridFitter> fitter;
};

TEST_F(GridFitter, RowsEndFlushAndASecondLayoutShiftsNothing) {
  Add({100, 50, 100});
  fitter->UpdateScrollRect();
  Add({50, 100});
  EXPECT_FALSE(fitter->AddSegmentDivider("Stamp"));
  EXPECT_TRUE(fitter->AddSegmentDivider("Divider"));
  Add({80});
  fitter->UpdateScrollRect();

  // The lower row starts at 5 and the upper at 5 + 100 + 20 = 125. The fourth item, 50 wide, would
  // follow at 65 but is moved to 275, where it ends at 325 together with the 100 wide one below it
  // at 225.
  EXPECT_EQ(Corners(), (std::vector<Vec2i>{{5, 5}, {5, 125}, {115, 5}, {275, 125}, {225, 5}, {385, 5}}));
  EXPECT_FLOAT_EQ(fitter->ContentContainer->Size().x, 330 + 50 + 80 + 5);
}

TEST_F(GridFitter, TheNextSegmentClearsAWideItemAboveANarrowOne) {
  Add({50, 300});
  fitter->AddSegmentDivider("Divider");
  Add({100});
  fitter->UpdateScrollRect();
  // The wide item ends at 5 + 300 = 305 in the upper row, and the divider's 50 follow, which gives
  // 355.
  EXPECT_EQ(Corners().back(), Vec2i(355, 5));
}

}  // namespace
}  // namespace tinsel
