/*
 * Tests the popup that offers other apps and the rule that a popup once turned down stays away.
 * The edition file lists the apps, the remote settings choose between one app and all of them, and
 * a tap leaves a store address in the launch log. Tapped apps are also kept in the preferences,
 * where the next popup looks them up, so several tests write that entry themselves. Both
 * configurations have to be written before the start or restart that reads them.
 */
#include <regex>

#include "engagement/promo_popup_screen.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/popup_manager.h"
#include "screens/promo_rules.h"
#include "support/app_test.h"
#include "support/edition_file.h"
#include "support/log_capture.h"

namespace tinsel {
namespace {

using testing::HasSubstr;

class PromotionTest : public AppTest {
 protected:
  void StartWithApps(std::string_view remote) {
    // The list includes org.example.tinsel, the running app itself, so the tests can check that it
    // is left out.
    Configure("edition.json", EditionWith(R"({"otherApps": [{"packageName": "org.example.reef"},
        {"packageName": "org.example.tinsel"}, {"packageName": "org.example.orbit", "textTerm": "To the stars!"}]})"));
    ConfigureRemote(remote);
    Start();
  }
};

TEST_F(PromotionTest, WithoutOtherAppsNothingLeadsToTheirPopup) {
  // The remote settings ask for the popup and set the minimum wait to -1, so the missing apps are
  // what makes the answer false.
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

  // Once an app has been tapped, the same run offers the whole list, even in single mode. Orbit is
  // listed again although it was the one tapped.
  for (const char* app : {"org.example.orbit", "org.example.reef"}) {
    Tap("MoreApps");
    driver->WaitFor(app);
    EXPECT_FALSE(driver->CanTouch("org.example.tinsel") || driver->CanTouch("OpenStore"));
    Tap(app);
  }
  // Each name is led by a comma. Orbit was tapped twice, first through OpenStore and then by its
  // icon, but is stored once.
  EXPECT_EQ(Preferences::GetString("AppCrossPromoClicked"), ",org.example.orbit,org.example.reef");

  Restart();
  Tap("MoreApps");
  driver->WaitFor("org.example.reef");  // None is left to offer singly.
}

TEST_F(PromotionTest, SeveralAppsStandInCentredRowsWithTheirNamesUnderTheirIcons) {
  Configure("edition.json", EditionWith(R"({"otherApps": [{"packageName": "org.example.reef"},
      {"packageName": "org.example.orbit", "name": "Orbit and beyond"}, {"packageName": "org.example.dinos"},
      {"packageName": "org.example.castles"}]})"));
  ConfigureRemote(R"({"popup_otherapps_mode": "all"})");
  Start();
  Tap("MoreApps");
  driver->WaitFor("org.example.castles");
  const float middle = FindObject("SeveralApps")->GetTransform().WorldRect().Center().x;
  // Three apps fill the first row at columns -1, 0 and 1, and the fourth stands alone in the
  // middle of the next. Without a name in the edition, the last part of the package name is used
  // with a capital, so org.example.reef becomes Reef.
  const std::tuple<const char*, const char*, float> apps[] = {{"org.example.reef", "Reef", -1},
                                                              {"org.example.orbit", "Orbit and beyond", 0},
                                                              {"org.example.dinos", "Dinos", 1},
                                                              {"org.example.castles", "Castles", 0}};
  // Orbit and Dinos are neighbours in the first row, so their distance is one column.
  const float pitch = driver->Reach("org.example.dinos").x - driver->Reach("org.example.orbit").x;
  for (const auto& [id, name, column] : apps) {
    EXPECT_NEAR(driver->Reach(id).x, middle + column * pitch, 0.5f) << id;
    SceneObject& app = *FindObject(id);
    const Label* label = app.GetInChildren<Label>();
    ASSERT_NE(label, nullptr) << id;
    EXPECT_EQ(label->Text(), name);
    // y grows upwards: the top of the label may not be higher than the bottom of the icon, give or
    // take rounding.
    EXPECT_LE(label->GetTransform().WorldRect().Max().y,
              app.GetInChildren<Image>()->GetTransform().WorldRect().y + 0.01f)
        << id;
  }
}

TEST_F(PromotionTest, ASingleAppIsNeitherThisOneNorOneThatWasTapped) {
  StartWithApps(R"({"popup_otherapps_mode": "single", "popup_otherapp_singleapp": "org.example.tinsel"})");
  // The wanted app is this one and orbit counts as tapped, which leaves reef.
  Preferences::SetString("AppCrossPromoClicked", ",org.example.orbit");
  Tap("MoreApps");
  Tap("OpenStore");
  EXPECT_THAT(data.Content("launched.log"), HasSubstr("id=org.example.reef&"));
}

TEST_F(PromotionTest, ASingleAppThatTheEditionDoesNotListGivesWayToOneThatItDoes) {
  // A misspelt name, one in other letter case, an app that is not listed and the running app
  // itself all count as no choice. Which listed app steps in is left open.
  for (const char* wanted : {"org.example.orbitt", "Org.Example.Orbit", "org.example.blossom", "org.example.tinsel"}) {
    SCOPED_TRACE(wanted);
    const std::string remote =
        fmt::format(R"({{"popup_otherapps_mode": "single", "popup_otherapp_singleapp": "{}"}})", wanted);
    if (driver) {
      ConfigureRemote(remote);
      Restart();
    } else {
      StartWithApps(remote);
    }
    Tap("MoreApps");
    Tap("OpenStore");
    const std::string launched = data.Content("launched.log");
    // The log grows over the restarts, so the last id in it belongs to this round. The text has a
    // name of its own because the match keeps iterators into it.
    const std::string last = launched.substr(launched.rfind("id="));
    std::smatch offered;
    ASSERT_TRUE(std::regex_search(last, offered, std::regex("^id=([^&]*)&")));
    EXPECT_THAT(offered[1].str(), testing::AnyOf("org.example.reef", "org.example.orbit"));
    // The tap has just marked an app as used. Without clearing the entry, the two candidates would
    // run out after two rounds.
    Preferences::SetString("AppCrossPromoClicked", "");
  }
}

TEST_F(PromotionTest, AnAppWithoutAnIconIsShownWithoutOneAndALineNamesIt) {
  Configure("edition.json", EditionWith(R"({"otherApps": [{"packageName": "org.example.reef"},
      {"packageName": "org.example.nowhere"}]})"));
  // In single mode the icon sits in an object named AppIcon, in the list under the button named
  // after the app.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"single", "OpenStore", "AppIcon"}, {"all", "org.example.nowhere", "org.example.nowhere"}};
  for (const auto& [mode, control, holder] : cases) {
    SCOPED_TRACE(mode);
    ConfigureRemote(
        fmt::format(R"({{"popup_otherapps_mode": "{}", "popup_otherapp_singleapp": "org.example.nowhere"}})", mode));
    LogCapture log;
    if (driver) {
      Restart();
    } else {
      Start();
    }
    Tap("MoreApps");
    driver->WaitFor(control);
    SceneObject* found = nullptr;
    // Keeps the first object with the wanted name and passes over later ones.
    VisitObjects(true, [&](SceneObject& object) { found = found || object.Name() != holder ? found : &object; });
    ASSERT_NE(found, nullptr);
    const Image& icon = *found->GetInChildren<Image>(true);
    // Either is fine: an image that is hidden, or a visible one without a sprite.
    EXPECT_FALSE(icon.GetSprite() && icon.Object().ActiveInHierarchy());
    // Applies when reef is on show too: one missing icon must not cost the other app its own.
    if (SceneObject* reef = FindObject("org.example.reef"); reef && reef->ActiveInHierarchy()) {
      EXPECT_NE(reef->GetInChildren<Image>()->GetSprite(), nullptr);
    }
    EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("org.example.nowhere has no icon")));
  }
}

TEST_F(PromotionTest, APopupThatWasTurnedDownStaysAwayUnlessForced) {
  Start();
  // The first start already sets the time of the last promotion, although no popup has been shown.
  const int firstStart = PromoPopupScreen::SecondsLastPromo();
  EXPECT_NEAR(firstStart, SecondsClock(), 5);
  PopupManager::Instance()->SetDontAsk(PopupType::Review);
  Restart();
  // Moves the clock on from the stored time, so the checks below can tell an unchanged time from a
  // new one.
  driver->Wait(10);

  const auto screens = FindComponents<PromoPopupScreen>();
  PromoPopupScreen& review = **std::ranges::find(screens, PopupType::Review, &PopupScreen::Type);
  review.Show();
  EXPECT_FALSE(review.Shown());
  // A refused popup leaves the time as it was; the forced one below sets it to the present.
  EXPECT_EQ(PromoPopupScreen::SecondsLastPromo(), firstStart);
  review.ForceShow();
  EXPECT_TRUE(review.Shown());
  EXPECT_EQ(PromoPopupScreen::SecondsLastPromo(), SecondsClock());
}

}  // namespace
}  // namespace tinsel
