/*
 * Runs a small app through its driver and checks text commands, the on-screen keyboard, the mouse
 * wheel, drawing on demand and stored preferences. The fixture builds the scene, launches the app
 * and steps one frame, so that each test starts with controls in place. Taps on the tiles are
 * collected in a list, which shows both that a command hit its target and that the wheel hit
 * nothing. The wheel tests update the simulated fingers after every frame, as the driver advances.
 */
#include "desktop/mouse_fingers.h"
#include "drive/commands.h"
#include "platform/scene/input.h"
#include "platform/scene/keyboard.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "platform/ui/raycast.h"
#include "platform/ui/scroll_view.h"
#include "scenes/widgets.h"
#include "support/app_test.h"

namespace tinsel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The host and the driver around a list of numbered buttons, with one more button under a cover.
class Host : public AppTest {
 protected:
  Host() {
    options.buildScene = [this] {
      Camera::CreateForScreen("Camera").SetClearColor(kWhite);
      const Node screen = ScreenCanvas("Screen");
      const auto [view, content] = ScrollGrid(screen.Child("List").DockTop(500), "Tiles", 2, 1);
      for (int i = 0; i < 40; ++i) {
        TileButton(content, "tile" + std::to_string(i)).OnClick([this, i] { tapped.push_back(i); });
      }
      RoundButton(screen, "Hidden", Icon::Home).Pin(at::kBottomLeft, {20, 20});
      // The cover is added after the button, lies over the same corner and takes touches, so
      // Hidden exists but cannot be tapped.
      screen.Child("Cover").DockBottom(200).Paint(kBlack).Touchable();
    };
    Launch();
    driver->Step();
  }

  std::string Say(const std::string& line) { return Commands(*driver).Answer(line); }

  std::vector<int> tapped;
};

TEST_F(Host, ATapByNameScrollsToItsControlAndTouchesNothingElse) {
  // The order runs from the end to the middle to the top, so the list has to scroll to reach its
  // targets.
  for (const char* line : {"tap tile39", "tap tile17", "tap tile0"}) EXPECT_EQ(Say(line), "ok");
  EXPECT_THAT(tapped, testing::ElementsAre(39, 17, 0));
  // The last tap left the list at its top, so tile39 is out of view and not listed.
  EXPECT_THAT(Say("controls"),
              testing::AllOf(HasSubstr("\"tile0\""), Not(HasSubstr("tile39")), Not(HasSubstr("Hidden"))));
}

TEST_F(Host, WhatCannotBeDoneIsAnsweredWithAnError) {
  EXPECT_EQ(Say("tap Hidden"), "error Hidden is covered by Screen/Cover");
  for (const char* line :
       {"", "dance", "tap Nothing", "wait", "wait -1", "drag 1 2 3", "type hello", "shot /no/such.png"}) {
    EXPECT_THAT(Say(line), StartsWith("error ")) << line;
  }
}

TEST_F(Host, TheKeyboardEndsByItsButtonOrTheBackKey) {
  Keyboard::Open("Ho");
  Tap("KeyboardDone");
  EXPECT_EQ(Keyboard::GetStatus(), Keyboard::Status::Done);
  Keyboard::Open("Ho");
  driver->Back();
  EXPECT_EQ(Keyboard::GetStatus(), Keyboard::Status::Canceled);
  EXPECT_FALSE(driver->CanTouch("KeyboardDone"));
}

TEST_F(Host, TheKeyboardsLineShowsWhatIsTypedAsItIs) {
  for (const char* typed : {"a < b > c", "<b>Ho</b> ho", "<color=#ff0000>red<br>"}) {
    Keyboard::Open(typed);
    driver->Step(2);
    // The bar at the end is the keyboard's own addition. Had the tags been taken as markup, the
    // parsed text would lack them.
    EXPECT_EQ(FindObject("Line")->Get<Label>()->ParsedText(), std::string(typed) + "|");
    Keyboard::Close(Keyboard::Status::Done);
  }
}

TEST_F(Host, TheWheelPinchesAboutThePointerAndScrollsLists) {
  MouseFingers mouse;
  std::vector<float> distances;
  driver->afterFrame = [&] {
    mouse.Update();
    // Only frames with both fingers down are measured; the others have no distance.
    if (Input::TouchCount() != 2) return;
    const Vec2 first = Input::Touches()[0].position, second = Input::Touches()[1].position;
    EXPECT_LT(glm::distance((first + second) / 2.f, Vec2(500, 600)), 0.01f);
    distances.push_back(glm::distance(first, second));
  };
  mouse.Wheel(2, {500, 600});
  driver->Wait(1);
  // Two wheel steps spread the fingers by 1.25 each, 1.5625 in all.
  EXPECT_NEAR(distances.back() / distances.front(), 1.25 * 1.25, 0.001);
  EXPECT_EQ(Input::TouchCount(), 0);

  mouse.Wheel(-6, {500, 1500});
  driver->Wait(1);
  EXPECT_THAT(Say("controls"), Not(HasSubstr("\"tile0\"")));
  EXPECT_THAT(tapped, testing::IsEmpty());
}

TEST_F(Host, TheWheelScrollsAListWhereverThePointerIsOverItAndNothingElse) {
  MouseFingers mouse;
  driver->afterFrame = [&] { mouse.Update(); };
  ScrollView& list = *FindObject("Tiles")->Get<ScrollView>();
  const auto rectOf = [](std::string_view name) {
    const auto controls = ActiveControls();
    return std::ranges::find(controls, name, &ControlInfo::name)->rect;
  };
  const Rect view = list.GetTransform().WorldRect(), first = rectOf("tile0"), second = rectOf("tile1");
  // In order: on a tile, between two columns, left of the tiles, above the first row, below the
  // list, and in the screen's bottom corner. The first four lie over the list.
  const std::pair<Vec2, bool> points[] = {
      {first.Center(), true},
      {{(first.Max().x + second.x) / 2, first.Center().y}, true},
      {{first.x / 2, first.Center().y}, true},
      {{first.Center().x, (first.Max().y + view.Max().y) / 2}, true},
      {{first.Center().x, view.y / 2}, false},
      {{20, 20}, false},
  };
  for (const auto& [point, scrolls] : points) {
    // Each round starts at the top, where the position is 1, so any scrolling shows as a smaller
    // value.
    list.SetVerticalNormalizedPosition(1);
    mouse.Wheel(-1, point);
    driver->Wait(0.5);
    EXPECT_EQ(list.NormalizedPosition().y < 1, scrolls) << point.x << ", " << point.y;
  }
  EXPECT_THAT(tapped, testing::IsEmpty());
}

TEST_F(Host, OnlyAFrameInWhichSomethingChangedNeedsDrawing) {
  Graphics& graphics = driver->GetApp().GetGraphics();
  graphics.DrawToWindow({16, 16});
  // The wait lets the scene settle, so the drag alone accounts for the drawing needed afterwards.
  driver->Wait(2);
  EXPECT_FALSE(graphics.NeedsDrawing());
  driver->Drag({{500, 1200}, {500, 1600}});
  EXPECT_TRUE(graphics.NeedsDrawing());
}

TEST_F(Host, PreferencesOutlastTheRun) {
  Preferences::SetInt("count", 3);
  // The callback finds no count during the restart, so the 3 read afterwards was loaded again and
  // not simply left in memory.
  driver->Restart([] { EXPECT_FALSE(Preferences::HasKey("count")); });
  EXPECT_EQ(Preferences::GetInt("count"), 3);
}

}  // namespace
}  // namespace tinsel
