// When `AdvertisingManager` shows a full-screen advert, and what follows it.

#include "canvas/drawer_main.h"
#include "colouring_ui/ui2020_main_controller.h"
#include "engagement/admob_manager.h"
#include "engagement/advert_rules.h"
#include "engagement/advertising_manager.h"
#include "engagement/analytics_handler.h"
#include "engagement/review_rate_manager.h"
#include "foundation/vantors_native_tools.h"
#include "platform/core/clock.h"
#include "platform/storage/preferences.h"
#include "screens/popup_manager.h"
#include "screens/promo_rules.h"
#include "startup/edition.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr float NO_OF_SECONDS_WAIT_FOR_APPOPENAD_AFTER_APPSTART = 10;
constexpr float NO_OF_SECONDS_WAIT_FOR_APPOPENAD_AFTER_REVIEW_ASK = 10;
constexpr float kQuietSecondsBeforeResumeAdvert = 60;

void Report(AnalyticsHandler::LogType event, std::string_view moment) {
  AnalyticsHandler::LogDefaultActivityEvent(event, "InterstitialMoment", moment);
}

/// The colouring interface may not have been built yet, and asking for its instance would make an empty one.
void BlockColoring(bool block) {
  // With no interface in the scene the loop has nothing to visit, and the call does nothing.
  for (auto* interface : FindComponents<UI2020MainController>(true)) interface->BlockColoringUserInput(block);
}

}  // namespace

AdvertTimes AdvertisingManager::Times() const {
  // The age of the install comes from one clock and the other two values from the real time of
  // this run, so the first must not be compared with them. The subtraction is done in 64 bits.
  return {std::int64_t{SecondsClock()} - PopupManager::FirstStartSecond(), Time::RealtimeSinceStartup(),
          lastTimeInterstitialShown};
}

bool AdvertisingManager::IsInterstitialMomentActivated(InterstitialMoments interstitialMoment) {
  constexpr char kModeReportedKey[] = "AnalyticsInterstitialModeSet";
  if (!Preferences::HasKey(kModeReportedKey)) {
    AnalyticsHandler::FirebaseSetUserProperty("InterstitialMode", InterstitialMode(RemoteSettings::Settings()));
    Preferences::SetInt(kModeReportedKey, 1);
  }
  return IsMomentSwitchedOn(interstitialMoment, RemoteSettings::Settings());
}

void AdvertisingManager::ShowInterstitial(InterstitialMoments interstitialMoment, Action actionAfterInterstitial) {
  Log::Info("Ads: Show interstitial..{}", NameOf(interstitialMoment));
  // Stored before any test, because the early returns below run the action through
  // AfterInterstitialClosed.
  onInterstitialFinished = std::move(actionAfterInterstitial);
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  // Without a unit nothing is asked for, so there is nothing to report either.
  if (!IsInterstitialMomentActivated(interstitialMoment) || !Edition::Current().adUnits.HasInterstitial() ||
      VantorsNativeTools::DeviceInfo::DeviceSDK() < settings.minSdkShowingInterstitials) {
    return AfterInterstitialClosed();
  }

  // Taken after the checks above, so a moment that is switched off does not use up the reward.
  // From here on it is spent, even if another condition would have held the advert back anyway.
  const bool paidFor = std::exchange(isPageOpenedWithRewardedVideo, false);
  if (!showAds || !isInitDone || paidFor || !IsInterstitialDue(interstitialMoment, Times(), settings)) {
    return AfterInterstitialClosed();
  }

  if (interstitialMoment == InterstitialMoments::BeforeStartingColoring)
    DrawerMain::Instance()->SetDrawingEnabled(false);
  if (Admob().IsInterstitialAdReady()) return PresentInterstitial(interstitialMoment);
  // The advert was due but not loaded, so the caller's action goes ahead at once and the miss is
  // reported.
  busyWithInterstitial = false;
  AfterInterstitialClosed();
  Report(AnalyticsHandler::LogType::NoInterstitialReady, NameOf(interstitialMoment));
}

// Expects a loaded advert. The busy flag is set before the advert is asked for, so that
// OnApplicationPause does not start another when the app resumes from this one.
void AdvertisingManager::PresentInterstitial(InterstitialMoments moment) {
  if (BlocksColoring(moment)) BlockColoring(true);
  busyWithInterstitial = true;
  // Raised ahead of the advert because AnalyticsHandler uses it to tell an advert's pause from the
  // user's.
  OnBeforeShowingInterstitial();
  Admob().ShowInterstitial();
  // A provisional time; EndFullScreenAdvert replaces it at the close, so the interval then counts
  // from there.
  lastTimeInterstitialShown = Time::RealtimeSinceStartup();
  Report(AnalyticsHandler::LogType::ShowInterstitial, NameOf(moment));
}

void AdvertisingManager::OnInterstitialHidden() {
  Log::Info("Ads: OnInterstitial Hidden");
  PopupManager::Instance()->handlePromoPopupMoment(PromoMoment::InterstitialClose);
  GoOnAfterInterstitial();
}

void AdvertisingManager::OnInterstitialClicked() {
  Log::Info("Ads: OnInterstitial Clicked");
  PopupManager::Instance()->InterstitialOpened();
  GoOnAfterInterstitial();
}

// The state is settled before the action runs: if the action asks for another interstitial, it
// meets an idle manager and a fresh time, and the usual interval applies. Input is unblocked
// whatever the moment was, since the moment is not remembered.
void AdvertisingManager::GoOnAfterInterstitial() {
  EndFullScreenAdvert();
  AfterInterstitialClosed();
  BlockColoring(false);
}

void AdvertisingManager::EndFullScreenAdvert() {
  busyWithInterstitial = false;
  lastTimeInterstitialShown = Time::RealtimeSinceStartup();
}

void AdvertisingManager::AfterInterstitialClosed() {
  // The member is emptied before the call. A second close therefore runs nothing, and an action
  // that stores a new one through ShowInterstitial does not have it wiped afterwards.
  if (const Action action = std::exchange(onInterstitialFinished, nullptr)) action();
}

void AdvertisingManager::BlockActionAfterReturnFromInterstitial() {
  Log::Info("Ads: Block ads action after returning from interstitial");
  onInterstitialFinished = nullptr;
}

void AdvertisingManager::ONRewardedVideoCompleted() {
  // Makes the next ShowInterstitial that gets past its first checks go straight to its action. The
  // time set below also restarts the interval for the adverts after it.
  isPageOpenedWithRewardedVideo = true;
  lastTimeInterstitialShown = Time::RealtimeSinceStartup();
}

void AdvertisingManager::OnApplicationPause(bool paused) {
  // Only a resume matters, and not one that comes while an interstitial is still open.
  if (paused || busyWithInterstitial) return;
  if (!SettingsTheme::CoppaCompliant) {
    // A resume leads to an app-open advert, or to an ordinary interstitial where CoppaCompliant is
    // set. The latter needs more than 60 seconds since the last advert, or since the start of the
    // run if there was none: a resume at 45 seconds shows nothing.
    ShowAppOpenAd();
  } else if (Times().SinceLastAdvert() > kQuietSecondsBeforeResumeAdvert) {
    ShowInterstitial(InterstitialMoments::AppOpenForCoppaApp);
  }
}

void AdvertisingManager::ShowAppOpenAd() {
  Log::Info("Ads: appOpenAd look if we can show an appopenad");
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  if (!isInitDone || !showAds || !SettingsTheme::IsSimpleTheme) return;
  if (!settings.show_appopen_ads || !Admob().IsAppOpenAdReady()) return;

  const AdvertTimes times = Times();
  const float sinceReview = times.now - ReviewRateManager::Instance()->LastTimeSinceStartUpAskReview();
  // The waits must be exceeded, so at exactly 10 seconds after the start, or after the review
  // question, nothing is shown yet.
  if (!IsFullScreenAdvertDue(times, settings) || times.now <= NO_OF_SECONDS_WAIT_FOR_APPOPENAD_AFTER_APPSTART ||
      sinceReview <= NO_OF_SECONDS_WAIT_FOR_APPOPENAD_AFTER_REVIEW_ASK) {
    return;
  }
  Admob().ShowAppOpenAd();
  // Counts as the last full-screen advert for interstitials too, which keeps the two kinds apart.
  // The dismissed and failed handlers move the time on.
  lastTimeInterstitialShown = times.now;
  Report(AnalyticsHandler::LogType::ShowInterstitial, "AppOpenAd");
}

}  // namespace tinsel
