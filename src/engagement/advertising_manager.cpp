// How `AdvertisingManager` starts the adverts and looks after the banner.

#include "engagement/advertising_manager.h"

#include <algorithm>
#include <limits>

#include "canvas/canvas_background.h"
#include "engagement/admob_manager.h"
#include "engagement/advert_rules.h"
#include "foundation/text_tools.h"
#include "foundation/vantors_device_info.h"
#include "platform/core/clock.h"
#include "platform/scene/application.h"
#include "platform/storage/preferences.h"
#include "screens/popup_manager.h"
#include "screens/popup_privacy_policy.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"
#include "startup/edition.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr int NO_OF_FRAMES_WAIT_BEFORE_INTERSTITIAL_INIT = 30;
constexpr int kFramesBeforeBanner = 100;
constexpr float kSecondsBetweenInternetChecks = 10;
// Measured from the start of the run, not from the call to InitRewardedVideo.
constexpr float kSecondsBeforeRewardedVideo = 100;
constexpr int kLastBuildWithoutAdverts = 11;
constexpr float kInterfaceHeight = 1000;
constexpr char kMediationDelayKey[] = "SecondsBeforeAdmobMediation";

// Limits the remote 64-bit value before the cast: a negative delay becomes 0, which means
// mediation at once, and a huge one becomes the largest int instead of wrapping.
int RemoteMediationDelay() {
  return static_cast<int>(std::clamp<std::int64_t>(RemoteSettings::Settings().secondsBeforeStartingAdmobMediation, 0,
                                                   std::numeric_limits<int>::max()));
}

void UseMediatedUnits(AdmobManager& admob) {
  admob.SetAdmobBannerUnitID(Edition::Current().adUnits.bannerMediation);
  admob.SetAdmobInterstitialUnitID(Edition::Current().adUnits.interstitialMediation);
}

void LogBannerLayout(float offset) {
  const float dpi = VantorsDeviceInfo::DPI();
  const std::pair<std::string_view, float> figures[] = {{"BANNERHEIGHT", AdmobManager::BannerHeight()},
                                                        {"OFFSET", offset},
                                                        {"DPI", dpi},
                                                        {"Screen height", Screen::Height()},
                                                        {"Screen width", Screen::Width()},
                                                        {"Test", AdmobManager::BannerHeight() / (dpi / 160)}};
  for (const auto& [name, figure] : figures) Log::Info("SET BANNER CONTAINER ads: {}: {}", name, figure);
  Log::Info("Ads: AdHeight calculation old: {}", adHeight(Screen::Height(), dpi));
}

}  // namespace

void AdvertisingManager::Awake() {
  // The subscription that follows gives the adverts a second chance to start, through
  // AfterRemoteSettingsReceived.
  InitializeAdvertising();
  RemoteSettings::OnRemoteSettingsRetrieved.Add(this, &AdvertisingManager::AfterRemoteSettingsReceived);
}

AdmobManager& AdvertisingManager::Admob() {
  if (!admobManager) admobManager = Object().Add<AdmobManager>();
  return *admobManager;
}

void AdvertisingManager::InitializeAdvertising() {
  // Returning before the flag is touched lets a later call, made once the policy is accepted, do
  // the work.
  if (!PopupPrivacyPolicy::IsAccepted()) return;
  // The order of the two tests matters. An install from build 11 or older returns before the
  // exchange, so isAdsInitStarted stays false and fresh remote settings can still start the
  // adverts.
  if (AppSettings::BuildVersionFirstInstall() <= kLastBuildWithoutAdverts || std::exchange(isAdsInitStarted, true))
    return;
  Log::Info("Ads: Initialize advertising");
  if (showAds) AdmobInitialization();
}

void AdvertisingManager::AdmobInitialization() {
  const Edition::AdUnits& units = Edition::Current().adUnits;
  AdmobManager& admob = Admob();
  admob.InitializeSDK();
  // The delay stored by an earlier run wins over the current remote value, which serves only as
  // the default. A delay of 0 uses the mediated units from the start; with 30, the plain units
  // serve for 30 seconds and are then replaced.
  if (const int delay = Preferences::GetInt(kMediationDelayKey, RemoteMediationDelay()); delay <= 0) {
    Log::Info("Ads: Start mediation directly");
    UseMediatedUnits(admob);
  } else {
    Log::Info("Ads: first Admob only ads");
    admob.SetAdmobBannerUnitID(units.banner);
    admob.SetAdmobInterstitialUnitID(units.interstitial);
    StartRoutine(EnableAdmobMediationAfterSeconds(delay));
  }
  // The unit ids are handed over before InitBanner, the same order that is kept when mediation
  // swaps them later.
  admob.SetAdmobBannerBackfillUnitID(units.bannerBackfill);
  admob.SetAdmobInterstitialBackfillUnitID(units.interstitialBackfill);
  admob.InitBanner();
  SetGUIContainerForBannerHeight();

  if (VantorsDeviceInfo::HasInternetConnection()) {
    // Ends the loop in KeepCheckingForInternet and opens the way for interstitials and for hiding
    // the banner; until then ShowInterstitial just runs its action.
    isInitDone = true;
    StartRoutine(LoadBanners());
    StartRoutine(InitInterstitials());
  } else if (!std::exchange(isRoutineForCheckingInternetRunning, true)) {
    StartRoutine(KeepCheckingForInternet());
  }
}

Routine AdvertisingManager::EnableAdmobMediationAfterSeconds(int seconds) {
  Log::Info("Ads: waiting for {} to start mediation ", seconds);
  co_await Seconds{static_cast<float>(seconds)};
  Log::Info("Ads: starting mediation now.");
  UseMediatedUnits(Admob());
  Admob().InitBanner();
  // A banner that is hidden at this moment is prepared with the new unit but not loaded.
  if (!bannerTemporaryHidden) Admob().LoadBanner();
  Admob().InitInterstitial();
}

// Repeats the whole of AdmobInitialization when a connection appears. That method checks the
// connection again, and the loop stops only when it has set isInitDone.
Routine AdvertisingManager::KeepCheckingForInternet() {
  while (!isInitDone) {
    co_await Seconds{kSecondsBetweenInternetChecks};
    if (VantorsDeviceInfo::HasInternetConnection()) AdmobInitialization();
  }
}

// Waits until frame 100 of the run, or less if the banner is hidden meanwhile. The two flags are
// read after the wait because RemoveAllAds may have been called during it.
Routine AdvertisingManager::LoadBanners() {
  while (Time::FrameCount() < kFramesBeforeBanner && !bannerTemporaryHidden) co_await Frames{1};
  if (showAds && !preventBannerThisSession) Admob().LoadBanner();
  AdmobManager::OnBannerAdOpened.Add(this, &AdvertisingManager::OnAdmobBannerShown);
  PopupManager::Instance()->afterClosePopup.Add(this, &AdvertisingManager::AfterClosePopups);
}

Routine AdvertisingManager::InitInterstitials() {
  Log::Info("Ads AppOpenAds : InitInterstitials");
  if (!showAds) co_return;
  while (Time::FrameCount() < NO_OF_FRAMES_WAIT_BEFORE_INTERSTITIAL_INIT) co_await Frames{1};
  // Listens for the close before the first interstitial is prepared, since the waiting action and
  // the busy flag depend on that event.
  AdmobManager::OnVideoOrInterstitialAdClosed.Add(this, &AdvertisingManager::OnInterstitialHidden);
  Admob().InitInterstitial();
  InitializeAppOpenAds();
}

void AdvertisingManager::InitializeAppOpenAds() {
  const std::string& unit = Edition::Current().adUnits.appOpen;
  if (!SettingsTheme::IsSimpleTheme || !RemoteSettings::Settings().show_appopen_ads) return;
  // An advert that is ready already needs no second start, and returning here also avoids
  // subscribing the handlers again.
  if (Admob().IsAppOpenAdReady() || unit.empty()) return;
  // Failure and dismissal share one handler: either way the busy flag is cleared and the interval
  // to the next advert starts again.
  AdmobManager::OnAppOpenFailed.Add(this, &AdvertisingManager::EndFullScreenAdvert);
  AdmobManager::OnAppOpenDismissed.Add(this, &AdvertisingManager::EndFullScreenAdvert);
  Admob().SetAppOpenID(unit);
  Admob().InitAppOpenAD();
}

Routine AdvertisingManager::InitRewardedVideo() {
  while (Time::RealtimeSinceStartup() < kSecondsBeforeRewardedVideo) co_await Frames{1};
  Admob().InitRewardedVideo(Edition::Current().adUnits.rewarded);
  AdmobManager::OnRewardedAdCompleted.Add(this, &AdvertisingManager::ONRewardedVideoCompleted);
}

void AdvertisingManager::AfterRemoteSettingsReceived(bool cachedSettingsRetrieved) {
  // Cached values are passed over, so the stored delay and a late start rest on freshly fetched
  // settings.
  if (cachedSettingsRetrieved) return;
  // Stored for the next AdmobInitialization, which prefers this value; a mediation wait already
  // running keeps its old length.
  Preferences::SetInt(kMediationDelayKey, RemoteMediationDelay());
  if (isAdsInitStarted || !RemoteSettings::Settings().disable_DateBeforeNoAdsShownNewUsers) return;
  if (WindowManager::instance()->CurrentScreenName() != ScreenName::Index) return;

  // Takes back the flags that SetGuiForNoAds and RemoveAllAds set. This must come before
  // InitializeAdvertising, because showAds and preventBannerThisSession are read along that path.
  preventBannerThisSession = guiSetForNoAds = false;
  showAds = true;
  if (backGround) backGround->SetActive(true);
  Admob().ResetPermanentBannerHide();
  InitializeAdvertising();
}

void AdvertisingManager::ShowBanner(bool show) {
  Log::Info("Ads: Run show banner. try to set to: {}", TrueOrFalse(show));
  // The wish is recorded even when the next line returns, so a hide asked for before the start is
  // respected by LoadBanners and by the mediation routine.
  bannerTemporaryHidden = !show;
  // Showing is refused without adverts, with a banner already up or with banners prevented for the
  // session. Hiding is refused only before the start is complete.
  if (show ? !showAds || isBannerBeingShown || preventBannerThisSession : !isInitDone) return;
  Log::Info("Ads: Set Show Banner to: {}", TrueOrFalse(show));
  // Cleared for a show as well: the flag turns true when OnAdmobBannerShown hears that the banner
  // has opened, not when it is requested.
  isBannerBeingShown = false;
  show ? Admob().ShowBanner() : Admob().HideBanner();
}

void AdvertisingManager::OnAdmobBannerShown() {
  if (showAds) {
    isBannerBeingShown = true;
  } else {
    // A banner requested earlier can open after the adverts were removed, so it is hidden again
    // here.
    ShowBanner(false);
  }
}

void AdvertisingManager::SetGUIContainerForBannerHeight() {
  // Converts pixels to interface units: a banner of 100 pixels on a screen 2000 pixels high raises
  // the container by 50.
  const float offset = AdmobManager::BannerHeight() * kInterfaceHeight / Screen::Height();
  LogBannerLayout(offset);
  if (GUIContainer) GUIContainer->SetOffsetMin({0, offset});
  // Must follow the offset set above, because SetGuiForNoAds reads it back from the container.
  if (!showAds) SetGuiForNoAds();
}

void AdvertisingManager::SetGuiForNoAds() {
  preventBannerThisSession = guiSetForNoAds = true;
  for (const auto& part : {indexScreen, popupContainer}) {
    // The parts lie inside the raised container, so the negative of its offset brings them back to
    // the bottom: 50 is undone by -50. GUIContainer must be set when either part is.
    if (part) part->SetOffsetMin({0, -GUIContainer->OffsetMin().y});
  }
  if (backGround) backGround->SetActive(false);
}

void AdvertisingManager::RemoveAllAds() {
  Log::Info("Ads: Remove all ads..");
  // Comes first, so that a banner opening from here on is hidden by OnAdmobBannerShown.
  showAds = false;
  if (!guiSetForNoAds) SetGuiForNoAds();
  ShowBanner(false);
  isBannerBeingShown = false;
  Admob().DisableBannerPermanently();
  CanvasBackground::Instance()->SetupDefaultCanvas();
}

}  // namespace tinsel
