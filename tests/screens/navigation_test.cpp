/*
 * Drives the whole app through taps and the back key, and checks which screen it shows, when it
 * quits and what it draws. Several steps depend on time: a back press right after another does not
 * quit, and the return to the index settles only after about two seconds, hence the waits. Remote
 * configuration has to be set before Start().
 */
#include "platform/core/redraw.h"
#include "platform/gfx/camera.h"
#include "platform/ui/image.h"
#include "screens/camera_control.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "support/app_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;

class Navigation : public AppTest {
 protected:
  void BackAfter(double seconds) {
    driver->Wait(seconds);
    driver->Back();
    driver->Step(3);
  }
};

TEST_F(Navigation, OnlyTheFirstStartAsksForThePrivacyPolicyAndNothingGetsPastIt) {
  // Launch() leaves the policy unanswered, whereas the other tests here use Start() and can tap
  // the index at once.
  Launch();
  driver->WaitFor("Accept");
  EXPECT_FALSE(driver->CanTouch("NewColoring"));
  BackAfter(1);
  ASSERT_FALSE(driver->HasQuit());
  Tap("PrivacyPolicy");
  EXPECT_THAT(data.Content("launched.log"), testing::HasSubstr("example.org"));
  Tap("Accept");
  for (const char* button : {"NewColoring", "Design", "Blank", "Mystery", "Gallery"}) driver->WaitFor(button);

  driver->Restart();
  driver->WaitFor("NewColoring");
  EXPECT_FALSE(driver->CanTouch("Accept"));
  EXPECT_EQ(PopupManager::StartNumber(), 2);
}

TEST_F(Navigation, TheMenusOpenByTouchAndTheBackKeyLeadsOutOfThemAndThenOutOfTheApp) {
  Start();
  for (auto [button, screen] :
       {std::pair{"Gallery", "selectsaveddrawingpage"}, {"NewColoring", "selectcoloringpage"}}) {
    Tap(button);
    driver->Wait(1);
    EXPECT_EQ(State().screen, screen);
    EXPECT_FALSE(driver->CanTouch("NewColoring"));
    BackAfter(0);
    EXPECT_EQ(State().screen, "index");
  }
  BackAfter(0);
  ASSERT_FALSE(driver->HasQuit()) << "too soon after the last press";
  BackAfter(1);
  EXPECT_TRUE(driver->HasQuit());
}

TEST_F(Navigation, FromAColouredPageEveryBackPressTakesOneVisibleStep) {
  Start();
  for (const char* control : {"NewColoring", "Santa", "folio_41000101"}) Tap(control);
  driver->Wait(2);
  driver->Tap(State().canvasRect.Center());
  // The first back press brings up a question, the second only closes it, and the page must be
  // usable again.
  BackAfter(1);
  driver->WaitFor("Yes");
  BackAfter(1);
  driver->WaitFor("Home");
  EXPECT_FALSE(driver->CanTouch("Yes"));

  BackAfter(1);
  Tap("Yes");
  driver->WaitFor("NewColoring");
  BackAfter(1);
  EXPECT_TRUE(driver->HasQuit()) << "the category that is still open is out of sight";
}

TEST_F(Navigation, APressThatDoesNotQuitLeavesNoExitPending) {
  Start();
  Tap("NewColoring");
  BackAfter(1);
  // This press comes too soon to quit. Had it left an exit noted, the pause, the resume or the
  // popup closed by No might still carry it out.
  BackAfter(0);
  driver->Pause();
  driver->Resume();
  Tap("Mystery");
  Tap("No");
  driver->Wait(1);
  EXPECT_FALSE(driver->HasQuit());
}

TEST_F(Navigation, AChangeIsAnnouncedInOrderAndTheReturnToTheIndexAgainTwoSecondsLater) {
  Start();
  Tap("NewColoring");
  // Lets the change to this screen settle before the handlers are added, so that only the way back
  // is heard.
  driver->Wait(3);

  const auto heard = std::make_shared<std::vector<std::string>>();
  // The handlers share ownership of the list, since the events can keep them beyond the end of the
  // test body. The fold turns the arguments into text: "before" and two screens become "before
  // selectcoloringpage index".
  const auto note = [heard](const char* event) {
    return [=](auto... args) { heard->push_back((event + ... + (" " + std::string(NameOf(args))))); };
  };
  WindowManager::OnBeforeScreenChange.Add(note("before"));
  WindowManager::OnScreenNameChange.Add(note("name"));
  WindowManager::OnAfterScreenChange.Add(note("after"));
  WindowManager::OnAfterScreenChangeAnimation.Add(note("settled"));

  driver->Back();
  // 1.8 seconds fall short of the delay and 1.8 + 0.4 = 2.2 go beyond it, which pins the late
  // event to about two seconds.
  driver->Wait(1.8);
  EXPECT_THAT(*heard, ElementsAre("before selectcoloringpage index", "name Index", "after selectcoloringpage index"));
  heard->clear();
  driver->Wait(0.4);
  EXPECT_THAT(*heard, ElementsAre("settled ColoringSelector Index"));
}

TEST_F(Navigation, TheDrawingIsOnlyDrawnWhileNoMenuCoversIt) {
  Start();
  EXPECT_FALSE(CameraControl::MainCamera()->Enabled());
  Tap("Blank");
  driver->Wait(1);
  EXPECT_EQ(State().screen, "canvas");
  EXPECT_TRUE(CameraControl::MainCamera()->Enabled());

  Tap("Home");
  driver->WaitFor("NewColoring");
  // Outlasts the late announcement of the return, after which the index should be at rest.
  driver->Wait(3);
  EXPECT_FALSE(CameraControl::MainCamera()->Enabled());
  const auto revision = Redraw::Revision();
  driver->Wait(3);
  EXPECT_EQ(Redraw::Revision(), revision) << "a resting index needs no drawing";
}

// The screens slide over the index and leave it undrawn; its background is held only while it is drawn.
TEST_F(Navigation, TheIndexHoldsItsBackgroundOnlyWhileItShowsAndLooksTheSameWhenItComesBack) {
  Start();
  driver->Wait(3);
  const Ref<Image> background = FindObject("Background")->Get<Image>();
  ASSERT_TRUE(background->GetSprite());
  const Bitmap index = Shot();
  for (const auto& [away, back] : {std::pair{"NewColoring", "Back"}, {"Blank", "Home"}}) {
    Tap(away);
    driver->Wait(1);
    EXPECT_FALSE(background->GetSprite()) << "behind " << State().screen;
    Tap(back);
    driver->WaitFor("NewColoring");
    // The picture is compared pixel by pixel, so the slide back has to be over.
    driver->Wait(3);
    EXPECT_TRUE(Shot().pixels == index.pixels) << "back from " << away;
  }
}

TEST_F(Navigation, RemoteSwitchesTakeButtonsOffTheIndex) {
  ConfigureRemote(R"({"use_blank_button_on_index": false, "disable_ShareThisApp": true,
                      "block_reviews_badDevices": true, "min_screenheight_for_review": 5000})");
  Start();
  for (const char* gone : {"Blank", "ShareApp", "Review"}) EXPECT_FALSE(driver->CanTouch(gone)) << gone;
  // No member above concerns these, so they must stay.
  for (const char* kept : {"Design", "Mystery", "Gallery"}) EXPECT_TRUE(driver->CanTouch(kept)) << kept;
}

}  // namespace
}  // namespace tinsel
