/*
 * Opens popups by tap, by direct call and through promotional moments, and checks what can be open
 * together, which actions run and how popups close. PopupManager opens popups by type,
 * PopupController asks the questions and shows the colour picker, and PopupScreen tells which type
 * is open. The callbacks made by Note() append to one string, whose text then proves the order in
 * which they ran. Promotions come from the remote configuration, which has to be written before
 * the app starts.
 */
#include "platform/core/service.h"
#include "platform/services/ad_service.h"
#include "platform/services/review_service.h"
#include "platform/storage/image_codec.h"
#include "platform/text/localization.h"
#include "platform/ui/label.h"
#include "screens/popup_controller.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "support/app_test.h"

namespace tinsel {
namespace {

using testing::HasSubstr;

class Popups : public AppTest {
 protected:
  static PopupManager& Manager() { return *PopupManager::Instance(); }
  static PopupType Open() { return PopupScreen::CurrentlyOpenPopup(); }

  // Keeps the pointer and not a copy of `word`, so pass literals or text that outlives the popup.
  PopupManager::Action Note(const char* word) {
    return [this, word] { heard += word; };
  }

  /// Starts with no waits between promotions, and `members` in the remote configuration.
  void StartPromoting(std::string_view members) {
    // Doubled braces come out as single ones. `members` goes in unchanged and must be valid JSON
    // members without outer braces.
    ConfigureRemote(fmt::format(
        R"({{"min_seconds_before_first_promoscreen": -1, "min_seconds_between_promoscreens": -1, {}}})", members));
    Start();
    driver->Wait(1);
  }

  std::string heard;
};

TEST_F(Popups, EveryPopupClosesByTouchAndByTheBackKey) {
  Start();
  std::vector<PopupManager::Action> openers{
      [&] { Tap("ShareApp"); },
      [&] { Tap("About"); },
      [] { PopupController::Instance()->ShowQuestionYesNo("", "", {}, {}); },
      [] { PopupController::Instance()->ShowColorPickerPopup(); },
  };
  for (PopupScreen* popup : FindComponents<PopupScreen>()) {
    openers.emplace_back([popup] { Manager().OpenPopup(popup->Type); });
  }
  ASSERT_GE(openers.size(), 20u);

  for (const auto& open : openers) {
    for (bool byKey : {false, true}) {
      open();
      SCOPED_TRACE(NameOf(Open()));
      driver->WaitFor("Close");
      EXPECT_FALSE(driver->CanTouch("NewColoring"));
      byKey ? driver->Back() : driver->Tap("Close");
      driver->Wait(0.5);
      ASSERT_FALSE(driver->HasQuit());
      EXPECT_EQ(Open(), PopupType::none);
      ASSERT_TRUE(driver->CanTouch("NewColoring"));
    }
  }
}

TEST_F(Popups, NoLabelOverflowsInAnyLanguageOnTheNarrowestScreen) {
  options.engine.screen = {1080, 2400};
  Start();
  for (PopupScreen* popup : FindComponents<PopupScreen>()) {
    Manager().OpenPopup(popup->Type);
    driver->Wait(0.5);
    for (const auto& language : Localization::Languages()) {
      Localization::SetCurrentLanguage(language.code);
      // Overflows() is asked right after the switch, with no step in between, so the layout has to
      // be brought up to date by hand.
      Layout::ForceLayout();
      for (const Label* label : popup->Object().GetAllInChildren<Label>()) {
        EXPECT_FALSE(label->Overflows()) << label->Text();
        EXPECT_TRUE(label->Term().empty() || Localization::HasTerm(label->Term())) << label->Term();
      }
    }
  }
}

TEST_F(Popups, APopupThatIsReplacedRunsItsOwnActionAndNotItsSuccessors) {
  Start();
  Manager().OpenPopup(PopupType::ClearDrawing, Note("first closed, "), Note("first confirmed, "));
  Manager().OpenPopup(PopupType::DeleteCreatedMandala, Note("second closed"), Note("second confirmed, "));
  // Being replaced counts as closed, so the first closing action has run already, while its
  // confirmation never does. Yes below belongs to the second popup and runs the confirmation
  // before the closing.
  EXPECT_EQ(heard, "first closed, ");
  Tap("Yes");
  EXPECT_EQ(heard, "first closed, second confirmed, second closed");

  Manager().OpenShareThisAppPopup();
  Manager().OpenPopup(PopupType::ClearDrawing);
  Tap("No");
  driver->WaitFor("NewColoring");
}

TEST_F(Popups, WhatCannotBeShownDoesNotCountAsOpen) {
  StartPromoting(R"("popup_at_back_to_index": "Review")");
  // No popup opens for this number, and its closing action must stay silent too, as `heard` shows
  // at the end.
  Manager().OpenPopup(static_cast<PopupType>(3), Note("closed"));
  EXPECT_EQ(Open(), PopupType::none);

  Manager().ShowReviewPopup(true);
  Tap("Never");
  Restart();
  Manager().ShowReviewPopup(true);
  EXPECT_EQ(Open(), PopupType::none);
  EXPECT_FALSE(Manager().handlePromoPopupMoment(PromoMoment::BackToCanvas));
  EXPECT_EQ(heard, "");
}

TEST_F(Popups, TheMysteryLabelEndsWithItsQuestion) {
  Start();
  Tap("Mystery");
  EXPECT_EQ(WindowManager::instance()->CurrentScreenName(), ScreenName::Mystery);
  driver->Back();
  EXPECT_EQ(WindowManager::instance()->CurrentScreenName(), ScreenName::Index);
}

TEST_F(Popups, TheCreatorsHelpGivesWayToTheBackKeyBeforeTheCreatorDoes) {
  Start();
  Tap("Design");
  Tap("CreatorHelp");
  EXPECT_EQ(Open(), PopupType::ExampleYoutube);
  driver->Back();
  driver->WaitFor("CreatorHelp");
  driver->Back();
  driver->WaitFor("NewColoring");
}

TEST_F(Popups, TheWaitPanelStaysAsLongAgainAsItWasShown) {
  Start();
  Manager().ShowWait(true);
  driver->Wait(2);
  Manager().ShowWait(false);
  // Shown for 2 seconds, the panel still covers the index 2.2 seconds after it was told to go, and
  // is gone by 2.4.
  driver->Wait(2.2);
  EXPECT_FALSE(driver->CanTouch("NewColoring"));
  driver->Wait(0.2);
  EXPECT_TRUE(driver->CanTouch("NewColoring"));
}

TEST_F(Popups, AQuestionIsAnsweredOnceAndGivesWayToOtherPopups) {
  Start();
  const auto ask = [&](const char* yes) {
    PopupController::Instance()->ShowQuestionYesNo("", "", Note(yes), Note("no"));
  };
  ask("yes");
  // Turned away, because a question is already open; the answer must reach the first one.
  ask("refused");
  Tap("Yes");
  // A second answer to the same question; if it ran, `heard` would read "yesno".
  PopupController::Instance()->HandlePressNo();
  driver->WaitFor("NewColoring");
  EXPECT_EQ(heard, "yes");

  ask("dropped");
  // The notification replaces the open question, and the question after it is turned away:
  // Understood must lead straight to the index.
  Manager().ShowNotification("Hello");
  ask("refused");
  Tap("Understood");
  driver->WaitFor("NewColoring");
}

TEST_F(Popups, APromotionHoldsUpTheWayHomeOnceInARun) {
  StartPromoting(R"("popup_at_back_to_index": "Review")");
  Tap("Blank");
  driver->Wait(1);
  Tap("Home");
  EXPECT_EQ(State().screen, "canvas");
  Tap("Later");
  EXPECT_EQ(State().screen, "index");
  EXPECT_FALSE(Manager().handlePromoPopupMoment(PromoMoment::BackToCanvas));
}

TEST_F(Popups, TheExitPopupQuitsByItsButtonButNotByTheBackKey) {
  // With the limit per session off, it is not this limit that keeps the popup from a second
  // showing. The second press closes the popup, the third quits.
  StartPromoting(R"("popup_at_app_close": "Review", "popup_promo_once_per_session": false)");
  driver->Back();
  ASSERT_EQ(Open(), PopupType::Review);
  driver->Back();
  driver->Wait(1);
  ASSERT_FALSE(driver->HasQuit());
  driver->Back();
  EXPECT_TRUE(driver->WaitUntil([&] { return driver->HasQuit(); }, 1)) << "it is shown only once";

  Restart();
  driver->Wait(1);
  driver->Back();
  Tap("Later");
  EXPECT_TRUE(driver->WaitUntil([&] { return driver->HasQuit(); }, 1));
}

TEST_F(Popups, TheReturnFromAnAdvertOffersAnAppWhoseIconIsKnown) {
  // The first package in the list cannot be offered, so the second has to be.
  StartPromoting(R"("popup_at_back_from_opened_ad": "SpecificApp",
                    "specific_app_packagename": "unknown,org.example.reef")");
  // An opened advert followed by a pause and a resume stands for a visit to what it advertised;
  // the note of that click must be used up by the return.
  Manager().InterstitialOpened();
  driver->Pause();
  driver->Resume();
  EXPECT_FALSE(Manager().AdClicked());
  Tap("OpenStore");
  EXPECT_THAT(
      data.Content("launched.log"),
      HasSubstr("\"https://store.example.org/details?id=org.example.reef&referrer=utm_source%3DSpecificAppPopup_"));
  EXPECT_EQ(Open(), PopupType::none);
}

TEST_F(Popups, OneSheetOrPopupAtATimeTheLaterWaitsForTheEarlierOrIsNotShown) {
  Configure("adverts/full/a.png",
            AsText(EncodePng(Bitmap::Filled(90, 160, TextureFormat::RGBA32, {255, 0, 255, 255}))));
  StartPromoting(R"("popup_at_interstitial_close": "Review", "popup_promo_once_per_session": false)");
  const auto isUp = [](const char* name) { return [name] { return static_cast<bool>(FindObject(name)); }; };
  const auto askForRating = [] { Service<ReviewService>::Get().LaunchReviewFlow({}); };
  const auto openReview = [] { Manager().OpenPopup(PopupType::Review); };
  // Declared outside the cases so that the advert outlives the function that loads it.
  std::shared_ptr<FullScreenAd> advert;
  // `laterWaits` tells the two outcomes apart: a sheet that waits appears once the earlier one is
  // closed, whereas a promotion or an advert does not appear even then.
  const struct {
    const char* pair;
    std::function<void()> openEarlier, closeEarlier, openLater;
    std::function<bool()> isLaterUp;
    bool laterWaits;
  } cases[] = {
      {"a popup, then the rating sheet", openReview, [&] { Tap("Close"); }, askForRating, isUp("RatingSheet"), true},
      {"the privacy policy, then the rating sheet", [] { Manager().privacyPolicyPopup->SetActive(true); },
       [&] { Tap("Accept"); }, askForRating, isUp("RatingSheet"), true},
      {"the rating sheet, then a promotion", askForRating, [&] { Tap("NotNow"); },
       [] { Manager().handlePromoPopupMoment(PromoMoment::InterstitialClose); },
       [] { return Open() != PopupType::none; }, false},
      {"a popup, then an advert", openReview, [&] { Tap("Close"); },
       [&] {
         advert = Service<AdService>::Get().LoadInterstitial("full", {});
         driver->Wait(1);
         advert->Show();
       },
       isUp("HouseAdvert"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair);
    c.openEarlier();
    driver->Wait(4);
    c.openLater();
    driver->Wait(4);
    EXPECT_FALSE(c.isLaterUp());
    c.closeEarlier();
    driver->Wait(4);
    EXPECT_EQ(c.isLaterUp(), c.laterWaits);
    // Clears the screen for the next case; Close is needed only if a dropped one has appeared
    // after all.
    if (c.isLaterUp()) Tap(c.laterWaits ? "NotNow" : "Close");
    driver->Wait(1);
  }
}

TEST_F(Popups, APackageNameCannotChangeTheStoreLink) {
  Start();
  // Reserved characters are percent-encoded, & as %26 and é as its two UTF-8 bytes %C3%A9.
  // Otherwise the name could bring in a referrer ahead of the real one.
  WindowManager::instance()->OpenAppStore("a.b&referrer=x #é");
  EXPECT_THAT(data.Content("launched.log"),
              HasSubstr("id=a.b%26referrer%3Dx%20%23%C3%A9&referrer=utm_source%3DMoreApps"));
}

}  // namespace
}  // namespace tinsel
