/*
 * Plays sharing through the running app: a page is painted, a share button is tapped or
 * SocialManager is called directly, and the outcome is read from the fake analytics, the last
 * launched command and the screen state. Taking the analytics events also empties them, so the
 * tests take them between steps to keep one share apart from the next.
 */
#include "finishing/social_manager.h"
#include "platform/storage/preferences.h"
#include "startup/edition.h"
#include "support/fake_services.h"
#include "support/finishing_test.h"

namespace tinsel {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class SharingJourneyTest : public FinishingTest {
 protected:
  // Whatsapp and Pinterest are the installed apps, and com.pinterest.twa is enough for the
  // Pinterest button.
  SharingJourneyTest() { Configure("device.json", R"({"installedPackages": ["com.whatsapp", "com.pinterest.twa"]})"); }

  void StartPainted() {
    StartOnGrid();
    FillFlat(Cell(2, 2), kRed);
  }

  // Cuts the five letters of "Share" off the button names and sorts them, so that the layout of
  // the panel does not matter to the comparison.
  Names ShareButtonsInView() const {
    Names names;
    for (const ControlInfo& control : driver->Controls()) {
      if (control.name.starts_with("Share")) names.push_back(control.name.substr(5));
    }
    std::ranges::sort(names);
    return names;
  }
};

TEST_F(SharingJourneyTest, EachButtonOfTheSharePanelReachesItsTarget) {
  Remote(R"("share_email_address_proposal": "gran@example.org")");
  StartPainted();
  Finish();
  TapAll({"Next"});
  EXPECT_THAT(ShareButtonsInView(), ElementsAre("Email", "General", "Pinterest", "Print", "Puzzle", "Whatsapp"));
  // Provided after finishing the page, so the first events it holds come from the share below.
  FakeAnalytics& analytics = ProvideFake<AnalyticsService, FakeAnalytics>();

  ShareBy("ShareWhatsapp");
  EXPECT_THAT(analytics.Take(), ElementsAre("Sharing SharedFrom=FinishScreenPP", "Sharing SharedTo=Whatsapp"));
  Tap("ShareEmail");
  // The picture that went to the messenger is in the folder already; the body is the message alone.
  EXPECT_THAT(
      LastLaunch(),
      ElementsAre("xdg-email", "--attach", EndsWith("Pictures/Tinsel-1.jpg"),
                  AllOf(StartsWith("mailto:gran@example.org?subject=My%20Christmas"),
                        EndsWith("&body=I%20coloured%20this%20with%20Tinsel.%20Try%20it%20too%3A%20https%3A%2F%2F"
                                 "get.example.org%2Ftinsel"))));
  // Drops the events of the email, which would otherwise be mixed with those of the print.
  analytics.Take();
  Tap("SharePrint");
  EXPECT_EQ(LastLaunch().front(), "lp");
  EXPECT_THAT(analytics.Take(), ElementsAre(_, "Printing PrintedFrom=FinishScreenPP"));

  // The puzzle app is not installed here, so its button asks about a download first, and Yes leads
  // to the store page of the package that the edition names.
  Tap("SharePuzzle");
  EXPECT_EQ(State().popup, "PuzzleAskDownload");
  const std::string puzzleApp = Edition::Current().puzzlePackageName;
  EXPECT_EQ(SocialManager::Instance()->GetSharingMethod(SharingMethod::Puzzle)->PackageName, puzzleApp);
  Tap("Yes");
  EXPECT_THAT(LastLaunch().back(), StartsWith("https://store.example.org/details?id=" + puzzleApp + "&referrer="));
}

TEST_F(SharingJourneyTest, AnAppThatIsNotListedGivesWayToTheChooserAndUnsavedWorkIsNotShared) {
  StartPainted();
  FakeAnalytics& analytics = ProvideFake<AnalyticsService, FakeAnalytics>();
  SocialManager& social = *SocialManager::Instance();
  // The page has not been saved yet: the attempt is counted, with an empty origin reported as
  // Unknown, but no target is reached and no command is launched.
  social.ShareColoringPage("all", Coloring::CurrentPage(), "");
  EXPECT_THAT(analytics.Take(), ElementsAre("Sharing SharedFrom=Unknown"));
  EXPECT_FALSE(data.Files().contains("launched.log"));

  SaveNow();
  analytics.Take();
  // "twit" is a known target whose app is not installed, so General takes over. A name that
  // matches no target, such as "pigeon", throws instead.
  social.ShareColoringPage("twit", Coloring::CurrentPage(), "Gallery");
  EXPECT_THAT(analytics.Take(), ElementsAre(_, "Sharing SharedTo=General"));
  EXPECT_EQ(LastLaunch().front(), "xdg-open");
  EXPECT_THROW(social.ShareColoringPage("pigeon", Coloring::CurrentPage(), "Gallery"), std::out_of_range);
}

TEST_F(SharingJourneyTest, WithoutPostProcessingThePlainPictureIsSharedFromTheColouringScreen) {
  Remote(R"("puzzle_button_active": false)");
  StartPainted();
  Preferences::SetInt("UsePostProcessing", 0);
  TapAll({"OK"});
  EXPECT_EQ(State().screen, "canvas");
  EXPECT_THAT(ShareButtonsInView(), ElementsAre("Email", "General", "Print", "Whatsapp"));
  // Taken before sharing, while the canvas is still in view, to be compared with the whole shared
  // picture.
  const Bitmap preview = Shot();
  const Bitmap shared = ShareBy("ShareGeneral");
  EXPECT_LT(Difference(preview, State().canvasRect, shared, Whole(shared)), 10);
  EXPECT_THAT(shared.At(Cell(2, 2).x, Cell(2, 2).y), IsColor(kRed));
  Tap("Done");
  driver->WaitFor("Gallery");
}

}  // namespace
}  // namespace tinsel
