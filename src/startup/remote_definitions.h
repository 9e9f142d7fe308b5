#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/services/remote_config_service.h"

namespace tinsel {

/// Every value that remote configuration can tune; a field's name is its key. The defaults are in the table of
/// remote_definitions.cpp, and docs/configuration.md says what each governs. An absent text is an empty one.
struct RemoteDefinitions {
  /// Starts with the defaults.
  RemoteDefinitions();

  /// Takes over the values that have a field of their name and type, but a text that is none of its field's words.
  /// Answers whether any key names a field.
  bool Load(const RemoteValues& values);
  /// Lets the seven fields of `combinedCategoryScenarios` override the keys that they stand for.
  void ActivateCombinedScenarioSettings();
  /// Does nothing in a release build.
  void SetBetaTestValues();
  /// What a file of values holds that no field takes, in one line: each member that holds no text, flag or number
  /// (`leftOut`: its key, and what it holds), each whose value is not of its field's type or not one of its field's
  /// words, each entry of a list of popups that names none, and each key that names no field. Empty when there is none.
  static std::string Slips(const RemoteValues& values, std::span<const std::pair<std::string, std::string>> leftOut);
  /// Logs every field with its type and what `values` holds for it.
  static void LogFields(const RemoteValues& values);

  bool operator==(const RemoteDefinitions&) const = default;

  std::int64_t active_stamp_scenario;
  std::int64_t active_individual_stamp_sequence_scenario;
  std::int64_t inapp_review_maxtries;
  std::int64_t inapp_review_enablefromsession;
  std::int64_t start_delay;
  std::int64_t start_freq;
  std::int64_t min_seconds_before_first_promoscreen;
  std::int64_t min_seconds_between_promoscreens;
  std::int64_t min_memory_for_review;
  std::int64_t min_screenheight_for_review;
  std::int64_t seconds_before_first_video_ad;
  std::int64_t seconds_between_interstitials;
  std::int64_t seconds_before_first_interstitial_while_coloring;
  std::int64_t seconds_between_interstitials_while_coloring;
  std::int64_t max_zoomfactor;
  std::int64_t popularCategory_scenario;
  std::int64_t categorySequenceScenario;
  std::int64_t coloringPagesInCatetorySequenceScenario;
  std::int64_t patternScenario;
  std::int64_t notificationNewPagesScenario;
  std::int64_t notificationDailyPagesScenario;
  std::int64_t notificationScenario;
  std::int64_t minSdkShowingInterstitials;
  std::int64_t defaultFillPatternIndex;
  std::int64_t defaultFillEffectIndex;
  std::int64_t defaultNoOfSegmentsForMandalaCreator;
  std::int64_t secondsBeforeStartingAdmobMediation;

  std::string interstitial_mode_new;
  std::string popup_at_start;
  std::string popup_at_back_to_index;
  std::string popup_at_app_close;
  std::string popup_at_interstitial_close;
  std::string popup_at_back_from_opened_ad;
  std::string specific_app_packagename;
  std::string puzzle_package_name;
  std::string popup_otherapps_mode;
  std::string popup_otherapp_singleapp;
  std::string combinedCategoryScenarios;
  std::string inapp_review_moment;
  std::string share_promotion_overlay;
  std::string share_email_address_proposal;
  std::string share_disabled_methods;
  std::string share_methods_importance_sequence;
  std::string colorSelectMethod;
  std::string PaletteOrder;
  std::string PaletteDefault;
  std::string NotificationType;
  std::string notificationIcon;
  std::string supportEmail;
  std::string ui_version_for_coloring;

  bool show_appopen_ads;
  bool save_as_raw;
  bool use_design_button_on_index;
  bool use_mystery_button_on_index;
  bool use_blank_button_on_index;
  bool puzzle_button_active;
  bool popup_promo_once_per_session;
  bool UsePostProcessing;
  bool UseProgressBar;
  bool reviewDirectOpen;
  bool showSavedThumbsInCategories;
  bool showAskForSavePopup;
  bool block_reviews_badDevices;
  bool disable_DateBeforeNoAdsShownNewUsers;
  bool disable_PopularCategory;
  bool disable_DailyPagesCategory;
  bool disable_AllCategory;
  bool disable_NewCategory;
  bool disable_ShareThisApp;
  bool enable_printbtn_coloringpage;
  bool enable_newgeneralshare;
};

/// A value as the log shows it.
std::string ToText(const RemoteValue& value);

}  // namespace tinsel
