#include "engagement/promo_popup_screen.h"
#include "platform/storage/preferences.h"
#include "screens/popup_manager.h"
#include "screens/promo_rules.h"
#include "support/app_test.h"
#include "support/edition_file.h"

namespace tinsel {
namespace {

using testing::HasSubstr;

class PromotionTest : public AppTest {
 protected:
  void StartWithApps(std::string_view remote) {
    Configure("edition.json", EditionWith(R"({"otherApps": [{"packageName": "org.example.reef"},
        {"packageName": "org.example.tinsel"}, {"packageName": "org.example.orbit", "textTerm": "To the stars!"}]})"));
    ConfigureRemote(remote);
    Start();
  }
};

TEST_F(PromotionTest, WithoutOtherAppsNothingLeadsToTheirPopup) {
  ConfigureRemote(R"({"popup_at_interstitial_close": "OtherApps", "min_seconds_before_first_promoscreen": -1})");
  Start();
  EXPECT_FALSE(driver->CanTouch("MoreApps"));
  EXPECT_FALSE(PopupManager::Instance()->handlePromoPopupMoment(PromoMoment::InterstitialClose));
}

TEST_F(PromotionTest, OneAppIsOfferedAndAfterItsTapAllOfThem) {
  StartWithApps(R"({"popup_otherapps_mode": "single", "popup_otherapp_singleapp": "org.example.orbit"})");
  Tap("MoreApps");
  Tap("OpenStore");
  EXPECT_THAT(data.Content("launched.log"),
              HasSubstr("\"https://store.example.org/details?id=org.example.orbit&referrer=utm_source%3DCrossPromo_"
                        "org.example.tinsel\""));

  for (const char* app : {"org.example.orbit", "org.example.reef"}) {
    Tap("MoreApps");
    driver->WaitFor(app);
    EXPECT_FALSE(driver->CanTouch("org.example.tinsel") || driver->CanTouch("OpenStore"));
    Tap(app);
  }
  EXPECT_EQ(Preferences::GetString("AppCrossPromoClicked"), ",org.example.orbit,org.example.reef");

  Restart();
  Tap("MoreApps");
  driver->WaitFor("org.example.reef");  // None is left to offer singly.
}

TEST_F(PromotionTest, ASingleAppIsNeitherThisOneNorOneThatWasTapped) {
  StartWithApps(R"({"popup_otherapps_mode": "single", "popup_otherapp_singleapp": "org.example.tinsel"})");
  Preferences::SetString("AppCrossPromoClicked", ",org.example.orbit");
  Tap("MoreApps");
  Tap("OpenStore");
  EXPECT_THAT(data.Content("launched.log"), HasSubstr("id=org.example.reef&"));
}

TEST_F(PromotionTest, APopupThatWasTurnedDownStaysAwayUnlessForced) {
  Start();
  const int firstStart = PromoPopupScreen::SecondsLastPromo();
  EXPECT_NEAR(firstStart, SecondsClock(), 5);
  PopupManager::Instance()->SetDontAsk(PopupType::Review);
  Restart();
  driver->Wait(10);

  const auto screens = FindComponents<PromoPopupScreen>();
  PromoPopupScreen& review = **std::ranges::find(screens, PopupType::Review, &PopupScreen::Type);
  review.Show();
  EXPECT_FALSE(review.Shown());
  EXPECT_EQ(PromoPopupScreen::SecondsLastPromo(), firstStart);
  review.ForceShow();
  EXPECT_TRUE(review.Shown());
  EXPECT_EQ(PromoPopupScreen::SecondsLastPromo(), SecondsClock());
}

}  // namespace
}  // namespace tinsel
