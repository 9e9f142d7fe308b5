#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/flood_fill_effect_model.h"
#include "canvas/flood_fill_pattern_model.h"
#include "platform/core/date_time.h"
#include "platform/scene/component.h"
#include "startup/page_ids.h"

namespace tinsel {

/// The edition's identity, constants and content tables. Remote configuration picks among a table's scenarios by
/// number, and that number may name none. As a component it defines the local notifications.
class SettingsTheme : public Component {
 public:
  enum class Scenarios { UI2020 = 0, UI2021 = 1 };

  using Names = std::vector<std::string>;
  template <class T>
  using ByScenario = std::map<std::int64_t, T>;

  static const std::string& PackageName();
  static std::string AppMarketUrl();
  static std::string PrivacyPolicyLink();
  static std::string TermsAndConditionsLink();
  static const std::string& UniformAppStoreLink();

  static constexpr bool CoppaCompliant = true;
  static constexpr bool IsSimpleTheme = false;
  static constexpr bool UseCategories = true;
  static constexpr bool EnableAllCategory = false;
  static constexpr bool EnableNewCategory = false;
  static constexpr bool UseDesignButtonONIndex = false;
  static constexpr bool EnableAddButtonInCreateMyDesignsCategory = false;
  static constexpr bool AdmobMediationEnabled = true;
  static constexpr int DaysNewNotifierVisible = 2;
  static constexpr char Index_Background_Filename[] = "background-wide-clean-large";
  static constexpr char LargeNotificationIcon[] = "icon_192";
  static constexpr char PaletteOrder[] = "Autumn,Sea,Primary,Pastel,Flowers,Spring,Girley,Grey";
  static constexpr char PaletteDefault[] = "Flowers";
  static constexpr DateTime DateBeforeWhichNoAdsAreShownNewUsersOnly = MakeDateTime(2021, 4, 20);
  /// That date lies ahead, this build made the install, and remote configuration has not called the rule off.
  static bool IsNewUserSparedAdverts();

  static constexpr char AbTestName[] = "UI_Version";
  static constexpr int PercentageChangeEnrollAbTest = 100;
  static constexpr DateTime StartDate = MakeDateTime(2021, 11, 13);
  static constexpr DateTime EndDate = MakeDateTime(2021, 11, 23);

  /// Orders of the categories.
  static const ByScenario<Names>& CategorySequenceScenarios();
  /// The library: every page with its category, in order.
  static const std::vector<LibraryPageId>& ColoringPagesInCategory() { return LibraryPageIds(); }
  /// The pages that come first in their categories.
  static const ByScenario<std::vector<LibraryPageId>>& ColoringPageSequenceScenarios();
  static const ByScenario<Names>& PopularColoringPages();
  static const Names& DailyPages() { return DailyPageIds(); }
  /// The day after the first start on which a batch of pages comes out, and the batch of each page that is in one.
  static const std::map<int, int>& DaysBeforeReleaseBatchOffColoringPages();
  static const std::map<std::string, int>& ColoringPagesInBatch();

  static const ByScenario<Names>& StampSheetScenarios();
  /// The stamps that are offered first.
  static const ByScenario<Names>& IndividualStampSequenceScenarios();

  /// These two last as long as the program, so an entry may be kept by its address.
  static const std::vector<FloodFillEffectModel>& FillEffects();
  static const std::vector<std::vector<FloodFillPatternModel>>& FillPatterns();

  static const std::vector<int>& SchedulingNotificationsAtDaysSinceAppStart();
  static const ByScenario<std::vector<int>>& NotificationHoursScenarios();

  static void SetScenarioValues();
  static void InitializeNotifications();

 private:
  void Awake() override { InitializeNotifications(); }
};

std::string_view NameOf(SettingsTheme::Scenarios scenario);

}  // namespace tinsel
