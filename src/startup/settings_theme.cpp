/*
 * Supplies the edition's links, the tables of content orders and the local notification. Identity
 * comes from the current Edition, while the tables are built on first use and handed out by
 * reference for the rest of the program. The rule on adverts for new users also reads the live
 * remote settings, so its answer can change after a load.
 */
#include "startup/settings_theme.h"

#include "engagement/local_notification_manager.h"
#include "foundation/list_extensions.h"
#include "platform/core/clock.h"
#include "startup/ab_test.h"
#include "startup/app_settings.h"
#include "startup/edition.h"
#include "startup/remote_settings.h"

namespace tinsel {
namespace {

// The "?" opens the query, so the page passed in must not have one of its own.
std::string WithSource(const std::string& page) { return page + "?utm_source=" + SettingsTheme::PackageName(); }

}  // namespace

const std::string& SettingsTheme::PackageName() { return Edition::Current().packageName; }
std::string SettingsTheme::AppMarketUrl() { return "market://details?id=" + PackageName(); }
std::string SettingsTheme::PrivacyPolicyLink() { return WithSource(Edition::Current().privacyPolicyPage); }
std::string SettingsTheme::TermsAndConditionsLink() { return WithSource(Edition::Current().termsPage); }
const std::string& SettingsTheme::UniformAppStoreLink() { return Edition::Current().storeLink; }

// All three conditions have to hold, and the date itself is already too late. An install that
// began with another build is not spared, even if it has since been updated to this one. The beta
// value of the remote flag is true, which calls the rule off once beta values are applied.
bool SettingsTheme::IsNewUserSparedAdverts() {
  return Time::Now() < DateBeforeWhichNoAdsAreShownNewUsersOnly &&
         !RemoteSettings::Settings().disable_DateBeforeNoAdsShownNewUsers &&
         AppSettings::BuildVersionFirstInstall() == AppSettings::CURRENT_BUILD_VERSION;
}

// There is no entry for 0, the default of categorySequenceScenario, so a caller has to look the
// number up with find and cope with a miss.
auto SettingsTheme::CategorySequenceScenarios() -> const ByScenario<Names>& {
  static const ByScenario<Names> table{
      {1,
       {"Santa", "XmasCards", "XmasTrees", "XmasPresents", "XmasStory", "XmasDecoration", "XmasDecoration2",
        "XmasDoodles", "NewYear"}},
      {2,
       {"XmasTrees", "XmasDecoration", "XmasDecoration2", "XmasPresents", "Santa", "XmasStory", "XmasDoodles",
        "NewYear", "XmasCards"}},
      {3,
       {"XmasCards", "NewYear", "Santa", "XmasDoodles", "XmasDecoration", "XmasDecoration2", "XmasTrees",
        "XmasPresents", "XmasStory"}},
  };
  return table;
}

// The page lists are worked out once, on the first call, and later calls return the same table.
auto SettingsTheme::ColoringPageSequenceScenarios() -> const ByScenario<std::vector<LibraryPageId>>& {
  static const ByScenario<std::vector<LibraryPageId>> table{
      {1, LeadingPageIds(1)}, {2, LeadingPageIds(2)}, {3, LeadingPageIds(3)}};
  return table;
}

// Only 1 names a list; the default of popularCategory_scenario, 0, finds none.
auto SettingsTheme::PopularColoringPages() -> const ByScenario<Names>& {
  static const ByScenario<Names> table{{1, PopularPageIds()}};
  return table;
}

const std::map<int, int>& SettingsTheme::DaysBeforeReleaseBatchOffColoringPages() {
  static const std::map<int, int> table;
  return table;
}

const std::map<std::string, int>& SettingsTheme::ColoringPagesInBatch() {
  static const std::map<std::string, int> table;
  return table;
}

const std::vector<int>& SettingsTheme::SchedulingNotificationsAtDaysSinceAppStart() {
  static const std::vector<int> days{0, 1, 2, 5, 7, 10, 20};
  return days;
}

// Unlike the three scenario tables above, this one has an entry for 0.
auto SettingsTheme::NotificationHoursScenarios() -> const ByScenario<std::vector<int>>& {
  static const ByScenario<std::vector<int>> table{{0, {-1}}, {1, {24}}};
  return table;
}

void SettingsTheme::SetScenarioValues() { Log::Info("AB Test: set values for: {}", NameOf(ABTest::currentScenario())); }

// Assigns the manager's whole list through the reference, so a second call replaces the entries
// instead of doubling them. The title and text are given as ids, not as wording.
void SettingsTheme::InitializeNotifications() {
  auto& items = LocalNotificationManager::NotificationItems();
  items = {{.NotificationId = 1,
            .NotificationTitleId = "Notification.general.title.color",
            .NotificationTextId = "Notification.general.text.relax",
            .NotificationActionInfo = "General",
            .NotificationType = VantorsLocalNotifications::NotificationType::General,
            .NotificationImportance = VantorsLocalNotifications::NotificationImportance::Default}};
  // Leaves a single entry where it is; with more, their order would differ from one start to the
  // next.
  IListExtensions::Shuffle(items);
}

// Gives the same two words that Load accepts for ui_version_for_coloring, so the spellings have to
// stay alike.
std::string_view NameOf(SettingsTheme::Scenarios scenario) {
  return scenario == SettingsTheme::Scenarios::UI2020 ? "UI2020" : "UI2021";
}

}  // namespace tinsel
