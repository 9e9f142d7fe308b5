/*
 * Drives the touch input with simulated fingers and checks what the controls make of it: press,
 * click and exit events, the order of raycast hits, toggles, sliders, the colour picker and
 * scrolling. Watched nodes append their events to one shared string, which a test takes out and
 * compares after a gesture. Positions are in the coordinates of RectOf(), with y growing upwards.
 */
#include "platform/gfx/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/raycast.h"
#include "support/ui_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;

class UiPointer : public UiTest {
 protected:
  /// Notes the pointer events of `node`.
  Node Watch(Node node) {
    auto& events = node.Touchable().Add<PointerEvents>();
    events.Enter.Add([this] { heard += "enter "; });
    events.Down.Add([this] { heard += "down "; });
    events.Up.Add([this] { heard += "up "; });
    events.Click.Add([this] { heard += "click "; });
    events.Exit.Add([this] { heard += "exit "; });
    return node;
  }
  // Empties the string as it returns it, so each check sees only what came after the last one.
  std::string Heard() { return std::exchange(heard, {}); }

  static std::string NamesAt(Vec2 point) {
    std::string names;
    for (const auto& hit : RaycastAll(point)) names += hit->Name();
    return names;
  }

 private:
  std::string heard;
};

TEST_F(UiPointer, OnlyALoneFingerThatLiftsWhereItPressedClicks) {
  Watch(At({0, 0, 100, 100})).Child("Part").Touchable();
  Tap({50, 50});
  EXPECT_EQ(Heard(), "enter down up click exit ");

  Press({50, 50});
  MoveTo({300, 50});
  Lift();
  EXPECT_EQ(Heard(), "enter down exit up ");

  Press({50, 50});
  Input::FingerDown(1, {300, 300});
  Input::FingerUp(1);
  Step(3);
  Lift();
  EXPECT_EQ(Heard(), "enter down up exit ") << "a second finger";

  Press({50, 50});
  // Here the finger is not lifted: losing the focus alone has to end the press.
  engine.SetFocus(false);
  engine.SetFocus(true);
  EXPECT_EQ(Heard(), "enter down up exit ") << "lost focus";

  Press({50, 50});
  Backdrop(root);
  Lift();
  EXPECT_EQ(Heard(), "enter down up exit ") << "covered meanwhile";
}

TEST_F(UiPointer, AButtonSinksWhilePressedAndMayGoAwayAtAnyMoment) {
  int clicks = 0;
  const Node button = At({0, 0, 100, 100}).Paint(kBlack).Pressable(0.8f).OnClick([&] { ++clicks; });
  // Shrunk to 0.8 about its centre the button covers 10 to 90, so x = 5 shows the background, yet
  // still belongs to the touch area.
  Press({5, 50});
  EXPECT_THAT(Shot().At(5, 50), IsColor(kWhite));
  Lift();
  EXPECT_THAT(Shot().At(5, 50), IsColor(kBlack));
  EXPECT_EQ(clicks, 1) << "The touch area does not shrink";

  button.Get<Button>().SetInteractable(false);
  Tap(button);
  EXPECT_THAT(ActiveControls(), testing::IsEmpty());
  button.Get<Button>().SetInteractable(true);
  Press({50, 50});
  Destroy(button.Object());
  Step();
  MoveTo({60, 90});
  Lift();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, RaycastsGoFromTheTopAndRespectClipsGroupsAndAlpha) {
  const Node raised = At({0, 0, 100, 100}, "A").Touchable().OwnCanvas(1);
  const Node lower = At({0, 0, 100, 100}, "B").Touchable();
  At({0, 0, 100, 100}, "Untouchable").Paint(kBlack);
  At({0, 0, 100, 50}).Clip().Child("C").Fill(-200).Touchable();
  // A comes first through its own canvas, though it was created first; C lies over B because it
  // came later. C reaches 200 beyond its parent, but the clip cuts it off at y = 50.
  EXPECT_EQ(NamesAt({25, 25}), "ACB");
  EXPECT_EQ(NamesAt({25, 75}), "AB");

  raised.Get<Canvas>().takesTouches = false;
  lower.Add<CanvasGroup>().blocksRaycasts = false;
  Bitmap half = Bitmap::Filled(2, 1, TextureFormat::RGBA32);
  // Only the left pixel is made opaque, so with the threshold only the left half can be hit. The
  // negative scale below mirrors the hit area along with the picture.
  half.Set(0, 0, {0, 0, 0, 255});
  const Node stamp = At({0, 0, 100, 100}, "D").Paint(kWhite).Touchable();
  stamp.Get<Image>().SetTexture(Texture::Create(half));
  stamp.Get<Image>().alphaHitThreshold = 0.5f;
  EXPECT_EQ(NamesAt({25, 75}) + "|" + NamesAt({75, 75}), "D|");
  stamp.GetTransform().SetLocalScale({-1, 1});
  EXPECT_EQ(NamesAt({25, 75}) + "|" + NamesAt({75, 75}), "|D");
}

TEST_F(UiPointer, OneToggleOfAGroupIsOn) {
  std::vector<std::string> told;
  auto& group = root.Add<ToggleGroup>();
  const Node row = At({0, 0, 600, 100}).Row(10);
  const auto add = [&](std::string name) {
    return RoundToggle(row, name, Icon::Star).InGroup(group).OnToggle([&told, name](bool on) {
      told.push_back(name + (on ? "+" : "-"));
    });
  };
  const Node a = add("a"), b = add("b");
  a.Get<Toggle>().SetIsOnWithoutNotify(true);
  Tap(b);
  Tap(b);
  // The old toggle tells that it is off before the new one tells that it is on. The second tap
  // cannot turn the chosen one off, but is told again.
  EXPECT_THAT(told, ElementsAre("a-", "b+", "b+"));
  EXPECT_FALSE(a.Find("Selected").Object().ActiveSelf());
  EXPECT_TRUE(b.Find("Selected").Object().ActiveSelf());
  EXPECT_TRUE(b.Get<Toggle>().IsOn());
}

TEST_F(UiPointer, ASliderFollowsTheFingerFromTheTouchOn) {
  std::vector<float> values;
  int releases = 0;
  const Node bar = Place(SliderBar(root, "Slider", 2, 12), {78, 0, 444, 64});
  bar.Get<Slider>().wholeNumbers = true;
  bar.OnSlide([&](float value) { values.push_back(value); }).OnSlideEnd([&] { ++releases; });
  Press({310, 30});
  EXPECT_NEAR(RectOf(bar.Find("Handle")).Center().x, 300, 0.1f);
  MoveTo({305, 300});
  MoveTo({599, 300});
  Lift();
  bar.Get<Slider>().SetValue(-5);
  // The move to 305 still rounds to 7 and is not told again. 599 lies past the end and gives 12,
  // and -5 is clamped to 2; that one is told too, but is no release.
  EXPECT_THAT(values, ElementsAre(7, 12, 2));
  EXPECT_EQ(releases, 1);
}

TEST_F(UiPointer, ThePickerMixesHueShadeAndOpacityAndKeepsItsHueThroughBlack) {
  const Node panel = ColorPickerPanel(At({0, 0, 600, 600}), "Picker");
  auto& picker = panel.Find("Field").Get<ColorPicker>();
  const Rect field = RectOf(picker);
  picker.SetCurrentColor({0, 0, 1, 1});
  Press(field.Center());
  EXPECT_THAT(picker.CurrentColor().ToColor32(), IsColor({0.25f, 0.25f, 0.5f}));
  // Beyond the lower left corner the colour is clamped to black, which has no hue of its own. The
  // upper right corner then has to give full blue again, so the hue must be kept apart from the
  // colour.
  MoveTo(field.Min() - 50.f);
  MoveTo(field.Max() + 50.f);
  Lift();
  EXPECT_THAT(picker.CurrentColor().ToColor32(), IsColor({0, 0, 1}));

  Tap(panel.Find("Hue"));
  Tap(panel.Find("Opacity"));
  EXPECT_THAT(picker.CurrentColor().ToColor32(), IsColor({0, 1, 1, 0.5f}));
}

/// A list of twenty rows of 100 in a view 500 high.
class UiScrolling : public UiPointer {
 protected:
  UiScrolling() {
    list.content.Pad(0);
    for (int i = 0; i < 20; ++i) Watch(list.content.Child(std::to_string(i)).Height(100));
  }
  // The top of the content rests at 500 and rises as the list scrolls; the range is 0 to 20 * 100
  // - 500 = 1500.
  float Scrolled() const { return RectOf(list.content).Max().y - 500; }

  Scroller list = ScrollColumn(At({0, 0, 300, 500}), "List", 0);
  ScrollView& view = list.view.Get<ScrollView>();
};

TEST_F(UiScrolling, ADragAlongTheListTakesThePressAwayAndOneAcrossItDoesNot) {
  Press({100, 50});
  MoveTo({100, 58});
  Lift();
  EXPECT_EQ(Heard(), "enter down up click exit ");

  Press({100, 50});
  MoveTo({500, 90}, 4);
  EXPECT_EQ(Heard(), "enter down exit ");
  Lift();
  EXPECT_EQ(Heard(), "up ");
  EXPECT_NEAR(Scrolled(), 0, 0.1f);

  Press({100, 50});
  MoveTo({100, 250}, 4);
  // Holding still before the lift takes the speed out, so that no fling adds to the 200.
  Wait(0.5);
  Lift();
  Wait(1);
  EXPECT_EQ(Heard(), "enter down up exit ");
  EXPECT_NEAR(Scrolled(), 200, 0.1f);
}

TEST_F(UiScrolling, AFlingCoastsOnUntilAFingerCatchesItWithoutClicking) {
  Press({100, 50});
  MoveTo({100, 250}, 6);
  Lift();
  Step(6);
  const float flown = Scrolled();
  EXPECT_GT(flown, 280);

  Heard();
  Tap({100, 50});
  Wait(1);
  EXPECT_NEAR(Scrolled(), flown, 0.1f);
  // The touch that stops the list is not passed on as a press: no down, up or click.
  EXPECT_EQ(Heard(), "enter exit ");
}

TEST_F(UiScrolling, TheEndsStretchAndSpringBack) {
  Press({100, 450});
  MoveTo({100, 250}, 4);
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-120)));
  Lift();
  Wait(1);
  EXPECT_NEAR(Scrolled(), 0, 0.1f);
  EXPECT_FALSE(view.IsMoving());

  view.SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Scrolled(), 1500, 0.1f);
  list.content.Find("3").Hidden();
  Wait(1);
  EXPECT_NEAR(Scrolled(), 1400, 0.1f);
}

TEST_F(UiScrolling, DisablingItLetsGoOfTheFinger) {
  Press({100, 50});
  MoveTo({100, 150});
  view.SetEnabled(false);
  MoveTo({100, 300});
  // Enabling it again does not pick the finger up: only the first 100 count, and the later moves
  // change nothing.
  view.SetEnabled(true);
  MoveTo({100, 400});
  Lift();
  Wait(0.5);
  EXPECT_NEAR(Scrolled(), 100, 0.1f);
}

TEST_F(UiScrolling, ControlsOutOfViewAreListedAndCanBeScrolledTo) {
  const auto controls = ActiveControls();
  ASSERT_EQ(controls.size(), 21u);
  const ControlInfo& far = controls[16];
  EXPECT_EQ(far.name, "15");
  EXPECT_TRUE(far.visibleRect.IsEmpty());

  ScrollView::Around(*far.object)->ScrollIntoView(far.object->GetTransform());
  // Scrolling goes just far enough, so the row ends up at the bottom edge. The controls are asked
  // for anew because the first list holds the old rectangles.
  EXPECT_THAT(ActiveControls()[16].visibleRect, IsRect(0, 0, 300, 100));
  EXPECT_EQ(far.object, ControlAt({100, 50}));
}

}  // namespace
}  // namespace tinsel
