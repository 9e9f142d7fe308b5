/*
 * Checks at which frame the loading scene and the splash go away, and in which order postponed
 * jobs run after that. The fixture records the frame of each hide and a letter for each job, so
 * both order and repetition show in the results. Events of the settings, the splash and the policy
 * are raised by hand where a test needs them.
 */
#include "foundation/set_performance.h"
#include "platform/scene/scenes.h"
#include "screens/popup_privacy_policy.h"
#include "startup/app_start_delayed_method_handler.h"
#include "startup/loading_app.h"
#include "startup/remote_settings.h"
#include "startup/splash_loader.h"
#include "support/manager_test.h"

namespace tinsel {
namespace {

using Jobs = AppStartDelayedMethodHandler;

class SplashTest : public ManagerTest {
 protected:
  SplashTest() { StartDevice({.memoryMegabytes = 8000}); }

  void ShowSplash() {
    Add<SetPerformance>();
    Add<SplashLoader>().SecondsWaitForSettingsOnFirstSession = 2;
    // The listener is added before any frame runs, so an early hide would be caught as well.
    SplashLoader::OnSplashLoaderHide.Add([this] { hiddenAt.push_back(Time::FrameCount()); });
  }

  std::function<void()> Note(char c) {
    return [this, c] { done += c; };
  }

  std::vector<int> hiddenAt;
  std::string done;
};

TEST_F(SplashTest, TheLoadingSceneStaysUntilFrameTwenty) {
  Scenes::Register(kMainScene, [] {});
  Scenes::Register(kLoadingScene, [] { Add<LoadingApp>(); });
  Scenes::Load(kLoadingScene);
  // After 19 frames the main scene is already loaded and the loading scene still lies beside it;
  // the next frame removes it.
  Step(19);
  EXPECT_TRUE(Scenes::IsLoaded(kMainScene));
  EXPECT_EQ(FindComponents<LoadingApp>().size(), 1u);
  Step();
  EXPECT_TRUE(FindComponents<LoadingApp>().empty());
}

TEST_F(SplashTest, WithSettingsItGoesOnceTheRateIsKnown) {
  ShowSplash();
  Step(2);
  RemoteSettings::OnRemoteSettingsRetrieved(true);
  RemoteSettings::OnRemoteSettingsRetrieved(false);
  Wait(5);
  EXPECT_THAT(hiddenAt, testing::ElementsAre(testing::AnyOf(30, 31)));
  EXPECT_TRUE(FindComponents<SplashLoader>(true).empty());
}

TEST_F(SplashTest, WithoutSettingsItGoesAfterItsWait) {
  ShowSplash();
  Wait(5);
  // The wait of 2 seconds is 120 frames at 60 a second, plus a few for getting started.
  EXPECT_THAT(hiddenAt, testing::ElementsAre(testing::AnyOf(124, 125)));
}

TEST_F(SplashTest, ASlowStartHoldsItUntilFrameOneHundredAndNoLonger) {
  ShowSplash();
  RemoteSettings::OnRemoteSettingsRetrieved(false);
  while (Time::FrameCount() < 120) {
    // Frames of 1/15 second keep the rate low. The loop runs on to frame 120 to show that the hide
    // happens once, at 100.
    clock.Advance(1 / 15.0);
    engine.Step();
  }
  EXPECT_THAT(hiddenAt, testing::ElementsAre(100));
}

TEST_F(SplashTest, JobsFollowTheSplashOneAtATimeUntilOneFails) {
  Preferences::SetInt("PrivacyPolicyAccepted", 1);
  Jobs::AddMethodAfterSplashHideOrPolicyAccepted(Note('a'), Note('b'));
  Jobs::AddMethodAfterSplashHideOrPolicyAccepted({}, Note('c'));
  // The exception ends the queue, so d never appears, and the error it logs is announced to the
  // fixture below.
  Jobs::AddMethodAfterSplashHideOrPolicyAccepted([] { throw std::runtime_error("failed"); });
  Jobs::AddMethodAfterSplashHideOrPolicyAccepted(Note('d'));
  Add<Jobs>();
  Wait(1);
  SplashLoader::OnSplashLoaderHide();
  EXPECT_EQ(done, "");
  Step(5);
  EXPECT_EQ(done, "ab");
  Wait(1);
  EXPECT_EQ(done, "abc");
  expectedErrors = 1;
}

TEST_F(SplashTest, AtAFirstStartThoseJobsWaitForThePolicy) {
  Jobs::AddMethod(Note('s'));
  Jobs::AddMethodAfterSplashHideOrPolicyAccepted(Note('a'));
  Add<Jobs>();
  SplashLoader::OnSplashLoaderHide();
  Wait(1);
  // The job added with AddMethod has run, while the other still waits although the splash is gone.
  EXPECT_EQ(done, "s");
  PopupPrivacyPolicy::OnPrivacyPolicyAccepted();
  Step();
  EXPECT_EQ(done, "sa");
}

}  // namespace
}  // namespace tinsel
