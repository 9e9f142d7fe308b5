/*
 * Tests when a review is asked for and how the app's own sheet behaves where no review service is
 * faked. Remote settings, the number of the session and a stored count of tries decide whether a
 * moment leads to a request. The fake service answers through the main thread's queue, so the app
 * has to run on for a while before a launch can be counted.
 */
#include "engagement/review_rate_manager.h"
#include "platform/storage/preferences.h"
#include "startup/remote_settings.h"
#include "support/canvas_test.h"
#include "support/fake_services.h"

namespace tinsel {
namespace {

using enum ReviewRateManager::InAppReviewMoment;

struct FakeReview final : ReviewService {
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override {
    // The answer is copied when the request is made, so a later change affects later requests. An
    // empty one stands for a failed request.
    MainThread::Post([done, answer = answer] { done(answer); });
  }
  void LaunchReviewFlow(const ReviewInfo&) override { ++launches; }

  std::optional<ReviewInfo> answer = ReviewInfo{};
  int launches = 0;
};

class ReviewTest : public AppTest {
 protected:
  ReviewTest() { Start(); }

  void Try(ScreenName screen = ScreenName::Unknown) {
    ReviewRateManager::Instance()->TryInAppReview(FinishScreen, 0, screen);
    // Leaves time for the request, the posted answer and the launch to follow one another.
    driver->Wait(3.5);
  }
};

TEST_F(ReviewTest, SessionTriesAndMomentsDecide) {
  auto& service = ProvideFake<ReviewService, FakeReview>();
  const struct {
    int fromSession, triesSoFar;
    const char* moments;
    // Two earlier tries still allow a third, three do not. The moment is found inside the text
    // whatever its case, so " WhileDrawingFinishScreen" fits and "whiledrawing" does not. A first
    // session of 2 is not reached yet, and -1 turns reviews off.
    int launches;
  } cases[] = {{1, 0, "finishscreen", 1},  {1, 2, " WhileDrawingFinishScreen", 1},
               {1, 3, "finishscreen", 0},  {2, 0, "finishscreen", 0},
               {-1, 0, "finishscreen", 0}, {1, 0, "whiledrawing", 0}};
  for (const auto& c : cases) {
    RemoteSettings::Settings().inapp_review_enablefromsession = c.fromSession;
    RemoteSettings::Settings().inapp_review_moment = c.moments;
    Preferences::SetInt("InAppReviewTimesStarted", c.triesSoFar);
    Try();
    // Reading the count also sets it back to 0 for the next case.
    EXPECT_EQ(std::exchange(service.launches, 0), c.launches) << "case " << &c - cases;
    EXPECT_EQ(Preferences::GetInt("InAppReviewTimesStarted"), c.triesSoFar + c.launches);
  }
}

TEST_F(ReviewTest, AFailedRequestLaunchesNothingAndALeftScreenEndsTheTries) {
  auto& service = ProvideFake<ReviewService, FakeReview>();
  service.answer.reset();
  Try();
  // From here on the service would answer, so the missing launches come from the screen that is
  // not the one asked for.
  service.answer.emplace();
  Try(ScreenName::NormalColoring);
  Try();
  EXPECT_EQ(service.launches, 0);
  // The count went up although nothing was launched, so it does not count launches.
  EXPECT_EQ(Preferences::GetInt("InAppReviewTimesStarted"), 1);
}

TEST_F(ReviewTest, EachMomentWaitsAndEndsOnItsOwn) {
  auto& service = ProvideFake<ReviewService, FakeReview>();
  // This moment waits 120 seconds for a screen that is not open, and then ends without a launch.
  // The finish screen's moment must work both during that wait and after it.
  ReviewRateManager::Instance()->TryInAppReview(WhileDrawing, 120, ScreenName::NormalColoring);
  Try();
  EXPECT_EQ(service.launches, 1);
  driver->Wait(120);
  Try();
  EXPECT_EQ(service.launches, 2);
  EXPECT_EQ(Preferences::GetInt("InAppReviewTimesStarted"), 2);
}

TEST_F(ReviewTest, TheSheetClosesByTheBackKeyAndStaysAwayOnceRated) {
  Try();
  EXPECT_FALSE(driver->CanTouch("NewColoring"));
  driver->Back();
  driver->WaitFor("NewColoring");
  Try();
  Tap("Star4");
  Try();
  EXPECT_TRUE(driver->CanTouch("NewColoring"));
}

TEST_F(ReviewTest, TheDirectButtonOpensTheStoreWithoutAPopup) {
  RemoteSettings::Settings().reviewDirectOpen = true;
  Tap("Review");
  driver->Wait(0.5);
  EXPECT_EQ(data.Content("launched.log"), "[\"xdg-open\",\"https://get.example.org/tinsel\"]\n");
  EXPECT_EQ(State().popup, "none");
  EXPECT_EQ(Preferences::GetInt("ReviewGooglePlayStoreOpened"), 1);
}

using ReviewWhileColouringTest = CanvasTest;

TEST_F(ReviewWhileColouringTest, TheSheetComesAtTheFirstRestAfterTwoMinutesAndShieldsTheDrawing) {
  StartOnGrid();
  driver->Wait(115);
  // The taps run from second 115 to about 127, across the two-minute mark. The sheet must hold off
  // until they stop.
  for (int second = 0; second < 12; ++second) {
    driver->Tap("Color3");
    driver->Wait(1);
  }
  driver->WaitFor("NotNow");
  const Rect canvas = State().canvasRect;
  // A tap, a stroke and a pinch behind the open sheet may neither paint nor move the canvas. The
  // same tap counts once the sheet has closed.
  TapCanvas(*driver, Cell(4, 4));
  DragOnCanvas({Cell(1, 4), Cell(8, 4)});
  driver->Pinch(canvas.Center(), 100, 600);
  EXPECT_EQ(State().undo, 0);
  EXPECT_EQ(State().canvasRect, canvas);

  Tap("NotNow");
  driver->Wait(0.5);
  TapCanvas(*driver, Cell(4, 4));
  EXPECT_EQ(State().undo, 1);
}

}  // namespace
}  // namespace tinsel
