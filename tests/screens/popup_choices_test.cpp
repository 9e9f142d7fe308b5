/*
 * Opens one popup after another over a single data folder, taps one choice in each and reads the
 * preferences file straight afterwards. No pause or orderly exit comes in between, so a value that
 * was only kept in memory would be missed.
 */
#include <nlohmann/json.hpp>

#include "platform/core/service.h"
#include "platform/services/review_service.h"
#include "screens/popup_manager.h"
#include "support/edition_file.h"
#include "support/library_test.h"

namespace tinsel {
namespace {

class PopupChoiceTest : public LibraryTest {
 protected:
  /// What a kill would leave of the preferences.
  nlohmann::json Written() const { return nlohmann::json::parse(data.Content("preferences.json")); }
};

TEST_F(PopupChoiceTest, EveryChoiceInAPopupIsOnDiskWhenTheTapIsOver) {
  // The last case needs a design that it can delete.
  data.Put("createdMandala/mandala_12.png", data.Content("grid.png"));
  Configure("edition.json", EditionWith(R"({"otherApps": [{"packageName": "org.example.reef"}]})"));
  ConfigureRemote(R"({"popup_otherapps_mode": "all"})");
  struct Case {
    const char* choice;
    std::function<void()> leadUp;
    const char* tap;
    const char* key;
    nlohmann::json value;
  };
  // The policy has to come first: until it is accepted, the index cannot be reached. Lists are
  // stored with a separator even before the first entry, hence the leading comma and semicolon.
  const Case cases[] = {
      {"the privacy policy", [] {}, "Accept", "PrivacyPolicyAccepted", 1},
      {"stars", [] { Service<ReviewService>::Get().LaunchReviewFlow({}); }, "Star4", "DesktopRating", 4},
      {"no review", [] { PopupManager::Instance()->OpenPopup(PopupType::Review); }, "Never", "Review", 1},
      {"a review in the store", [] { PopupManager::Instance()->OpenPopup(PopupType::ReviewClean); }, "OpenStore",
       "ReviewGooglePlayStoreOpened", 1},
      {"another app", [this] { Tap("MoreApps"); }, "org.example.reef", "AppCrossPromoClicked", ",org.example.reef"},
      {"a design deleted",
       [this] {
         TapAll({"NewColoring", "OwnDesign"});
         TapOn("mandala_12", "DeleteDesign");
       },
       "Yes", "DeletedColoringPages", ";mandala_12"},
  };
  for (const auto& [choice, leadUp, tap, key, value] : cases) {
    SCOPED_TRACE(choice);
    if (!driver) {
      Launch();
    } else {
      Restart();
    }
    leadUp();
    Tap(tap);
    // A missing key yields null, which fails the comparison instead of throwing.
    EXPECT_EQ(Written().value(key, nlohmann::json()), value);
  }
}

}  // namespace
}  // namespace tinsel
