/*
 * Drives a simulated clock frame by frame to check how frame rates are measured and judged, and
 * what follows for the target rate and for keeping the screen awake. The fixture adds the governor
 * before a test advances time, and counts how often the device is reported slow.
 */
#include "foundation/set_performance.h"

#include "platform/scene/application.h"
#include "platform/scene/input.h"
#include "screens/window_manager.h"
#include "support/engine_test.h"

namespace tinsel {
namespace {

class SetPerformanceTest : public EngineTest {
 protected:
  SetPerformanceTest() {
    SceneObject::Create("Governor").Add<SetPerformance>();
    SetPerformance::OnDeviceGotSlow.Add([this] { ++timesSlow; });
  }

  /// One long window for each letter: 's' at 8 frames a second, 'f' at 32.
  void Windows(std::string_view speeds) {
    for (char speed : speeds) {
      // Slow is 45 * 1/8 = 5.625 s and fast 170 * 1/32 = 5.3125 s, so both pass the five seconds
      // of a long window. They are also whole runs of short windows, of 5 and 17 frames, so the
      // next letter starts on a fresh one.
      const int frames = speed == 's' ? 9 * 5 : 10 * 17;
      for (int i = 0; i < frames; ++i) {
        clock.Advance(speed == 's' ? 1 / 8.0 : 1 / 32.0);
        engine.Step();
      }
    }
  }

  int timesSlow = 0;
};

TEST(FrameRateMeter, AWindowClosesOnlyWhenItIsLongerThanItsInterval) {
  FrameRateMeter meter;
  // Four frames make exactly 0.5 s, which is not yet longer than the interval.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(meter.AddFrame(0.125f), FrameRateMeter::Closed::Nothing);
  EXPECT_EQ(meter.AddFrame(0.125f), FrameRateMeter::Closed::ShortWindow);
  EXPECT_EQ(meter.Summary(), " 08.0 fps (.5s) - 00.0 fps (5s) - 08.0 (max)");
}

TEST_F(SetPerformanceTest, ThreeSlowWindowsInARowMakeTheDeviceSlowForGood) {
  // Two pairs of slow windows with a fast one between them do not add up; the run has to reach
  // three.
  Windows("ffssfss");
  EXPECT_FALSE(SetPerformance::IsDeviceSlow());
  Windows("s");
  EXPECT_TRUE(SetPerformance::IsDeviceSlow());
  Windows("sssf");
  EXPECT_EQ(timesSlow, 1);
  EXPECT_EQ(SetPerformance::CurrentFPS_Long(), 8);
  EXPECT_EQ(SetPerformance::MaxFPS(), 32);
}

TEST_F(SetPerformanceTest, WindowsWithoutFocusOrJustAfterAScreenChangeDoNotCount) {
  engine.SetFocus(false);
  Windows("sssss");
  engine.SetFocus(true);
  for (int i = 0; i < 5; ++i) {
    WindowManager::OnScreenNameChange(ScreenName::Gallery);
    Windows("s");
  }
  EXPECT_FALSE(SetPerformance::IsDeviceSlow());
}

TEST_F(SetPerformanceTest, OnlyBrowsingScreensRunAtTheFullRate) {
  WindowManager::OnScreenNameChange(ScreenName::NormalColoring);
  EXPECT_EQ(Application::TargetFrameRate(), 32);
  WindowManager::OnScreenNameChange(ScreenName::ColoringSelector);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST_F(SetPerformanceTest, TheScreenStaysAwakeForAMinuteAfterATouch) {
  Wait(55);
  EXPECT_TRUE(Screen::NeverSleeps());
  Wait(16);
  EXPECT_FALSE(Screen::NeverSleeps());
  Input::FingerDown(0, {1, 1});
  Wait(11);
  EXPECT_TRUE(Screen::NeverSleeps());
  engine.SetPaused(true);
  EXPECT_FALSE(Screen::NeverSleeps());
  engine.SetPaused(false);
  Wait(11);
  EXPECT_TRUE(Screen::NeverSleeps());
}

}  // namespace
}  // namespace tinsel
