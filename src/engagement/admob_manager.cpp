/*
 * Loads interstitial and app-open adverts ahead of time and shows them on request. Unit ids must
 * be set before the matching Init call, which otherwise logs and gives up. An interstitial goes
 * from load to show to the closed callback, which schedules the next load, brings the banner back
 * and starts the routine that announces the close; a show that cannot happen starts the same
 * routine. The app-open advert runs beside it with its own showing flag, and reports dismissal and
 * failure through separate events.
 */
#include "engagement/admob_manager.h"

#include "engagement/advert_rules.h"
#include "engagement/analytics_handler.h"
#include "foundation/text_tools.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/while_alive.h"
#include "platform/scene/application.h"
#include "platform/text/unicode.h"
#include "startup/edition.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

// Runs after a failed load as well as after a close, so repeated failures do not become a rapid
// stream of requests.
constexpr float kSecondsBeforeNextInterstitial = 7;
constexpr float kSecondsBeforeNextAppOpenAd = 10;

AdService& Ads() { return Service<AdService>::Get(); }

void HandleAdaptersStarted(const AdService::AdapterStates& adapters) {
  const std::string& partner = Edition::Current().adPartners.consentWhenReady;
  for (const auto& [name, ready] : adapters) {
    Log::Info("Ads: Admob Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
    // Only the adapter's name is lower-cased, so the edition must give the partner in lower case
    // to match.
    if (ready && !partner.empty() && Contains(ToLower(name), partner)) Ads().GiveConsent(partner);
  }
}

}  // namespace

void AdmobManager::InitializeSDK() {
  Log::Info("Ads: Initialize admob SDK");
  bannerUnits.current = interstitialUnits.current = AdmobUnitSet::Standard;
  // This partner gets its consent before the service starts; the other one waits in
  // `HandleAdaptersStarted` until its adapter reports ready.
  const std::string& partner = Edition::Current().adPartners.consentBeforeStart;
  if (!partner.empty()) Ads().GiveConsent(partner);
  Ads().Initialize(HandleAdaptersStarted);
  Log::Info("Ads: Set TagForChildDirectedTreatment");
  Ads().SetChildDirected(SettingsTheme::CoppaCompliant);
}

void AdmobManager::ReportLoad(std::string_view result) {
  AnalyticsHandler::LogDefaultActivityEvent(AnalyticsHandler::LogType::AdLoad, "Result", result);
}

void AdmobManager::InitInterstitial() {
  const std::string& id = interstitialUnits.Id();
  if (id.empty()) {
    Log::Info("Ads: NO INTERSTITIAL ADUNIT ID FOUND");
    return;
  }
  Log::Info("GOOGLE-ADS: INIT INTERSTITIALS. SET:{}  ID:{}", interstitialUnits.SetName(), id);
  // One that fails to present counts as closed, or whoever waits for it would wait for ever.
  const auto closed = WhileAlive(this, &AdmobManager::InterstitialHandleOnAdClosed);
  interstitial =
      Ads().LoadInterstitial(id, {.loaded = WhileAlive(this, &AdmobManager::InterstitialHandleOnAdLoaded),
                                  .failedToLoad = WhileAlive(this, &AdmobManager::InterstitialHandleOnAdFailedToLoad),
                                  .opened = WhileAlive(this, &AdmobManager::InterstitialHandleOnAdOpened),
                                  .failedToPresent = closed,
                                  .closed = closed});
}

bool AdmobManager::IsInterstitialAdReady() const {
  if (!interstitial) {
    Log::Info("Ads: Interstitial NOT initialized...?");
    return false;
  }
  Log::Info("Ads: IS INTERSTITIAL LOADED? {}", TrueOrFalse(interstitial->IsLoaded()));
  return interstitial->IsLoaded();
}

void AdmobManager::ShowInterstitial() {
  Log::Info("Ads: SHOW INTERSTITIAL");
  const bool skipped = permanentInterstitialsHide || !interstitial;
  if (!skipped && IsInterstitialAdReady()) {
    // Set before `Show`, so that a close or failure reported from within that call already counts.
    awaitsInterstitialClose = true;
    interstitial->Show();
    return;
  }
  Log::Info("Ads: {}", skipped ? "SKIP INTERSTITIAL" : "no interstitial loaded to show..");
  StartRoutine(WaitForFocussedAfterVideoClosed(false));
}

// Stops the showing, not the loading. `ShowInterstitial` still announces a close afterwards, so
// callers waiting for one go on.
void AdmobManager::DisableInterstitialsPermanently() {
  Log::Info("GOOGLE-ADS: DisableInterstitialsPermanently");
  permanentInterstitialsHide = true;
}

void AdmobManager::LoadNewInterstitialDeferred() {
  Invoke(kSecondsBeforeNextInterstitial, [this] { InitInterstitial(); });
}

void AdmobManager::InterstitialHandleOnAdLoaded() {
  Log::Info("GOOGLE-ADS Interstitial HandleAdLoaded event received {}", interstitialUnits.SetName());
  ReportLoad(fmt::format("Inters-success: {}", interstitialUnits.SetName()));
}

void AdmobManager::InterstitialHandleOnAdFailedToLoad(const AdError& error) {
  Log::Info("GOOGLE-ADS Interstitial ({}) HandleFailedToReceiveAd event received with message: -{}- ID:{}",
            interstitialUnits.SetName(), error.message, error.code);
  // Only a lack of adverts changes the unit, and each such failure swaps it: Standard fails,
  // Backfill is tried seven seconds later, and if that is empty too, Standard again. Other errors
  // retry the same unit, as does an edition without a backfill id.
  if (IsNoFill(error.message) && !interstitialUnits.backfill.empty()) {
    using enum AdmobUnitSet;
    interstitialUnits.current = interstitialUnits.current == Standard ? Backfill : Standard;
  }
  LoadNewInterstitialDeferred();
  ReportLoad("Inters-fail: " + error.message);
}

void AdmobManager::InterstitialHandleOnAdOpened() {
  Log::Info("GOOGLE-ADS Interstitial HandleAdOpened event received");
  isFullScreenAdVisible = true;
  OnVideoOrInterstitialOpened(false);
}

void AdmobManager::InterstitialHandleOnAdClosed() {
  Log::Info("GOOGLE-ADS Interstitial HandleAdClosed event received");
  // Failing to present and closing both arrive here. The first one takes the flag and later ones
  // stop, so one show leads to one reload and one announcement.
  if (!std::exchange(awaitsInterstitialClose, false)) return;
  isFullScreenAdVisible = false;
  interstitialUnits.current = AdmobUnitSet::Standard;
  LoadNewInterstitialDeferred();
  ShowBanner();
  StartRoutine(WaitForFocussedAfterVideoClosed(false));
}

// Polls once a frame until the app has focus, then lets `kFramesAfterFocus` more frames pass
// before listeners hear of it. It also runs when nothing was shown, so its log line does not prove
// that an advert was on screen.
Routine AdmobManager::WaitForFocussedAfterVideoClosed(bool rewardedVideo) {
  while (!Application::IsFocused()) co_await Frames{1};
  co_await Frames{kFramesAfterFocus};
  Log::Info("Ads: Interstitial closed...");
  OnVideoOrInterstitialAdClosed(rewardedVideo);
}

void AdmobManager::SetAppOpenID(std::string id) {
  Log::Info("Ads: appOpenAd set ID to {}", id);
  appOpenUnitId = std::move(id);
}

void AdmobManager::InitAppOpenAD() {
  if (appOpenUnitId.empty()) {
    Log::Info("Ads: appOpenAd NO APPOPEN ADUNIT ID FOUND");
    return;
  }
  AdListener listener;
  listener.loaded = [] { Log::Info("Ads: appOpenAd succesfully loaded"); };
  listener.failedToLoad = [](const AdError& error) {
    Log::Info("Ads: appOpenAd Failed to load the ad. (reason: {})", error.message);
  };
  listener.opened = WhileAlive(this, &AdmobManager::HandleAdDidPresentFullScreenContent);
  listener.failedToPresent = WhileAlive(this, &AdmobManager::HandleAdFailedToPresentFullScreenContent);
  listener.closed = WhileAlive(this, &AdmobManager::HandleAdDidDismissFullScreenContent);
  listener.impressionRecorded = WhileAlive(this, &AdmobManager::HandleAdDidRecordImpression);
  listener.paid = [] { Log::Info("Ads: appOpenAd HandlePaidEvent"); };
  appOpenAd = Ads().LoadAppOpenAd(appOpenUnitId, std::move(listener));
}

void AdmobManager::ShowAppOpenAd() {
  Log::Info("Ads: appOpenAd try show");
  // The showing flag is raised by the advert's opened callback, not here.
  if (!IsAppOpenAdReady() || isAdOpenAppShowing) {
    Log::Info("Ads: addOpenAd don't show - available: {} - already showing: {}", TrueOrFalse(IsAppOpenAdReady()),
              TrueOrFalse(isAdOpenAppShowing));
    return;
  }
  Log::Info("Ads: appOpenAd do show");
  appOpenAd->Show();
}

void AdmobManager::HandleAdDidDismissFullScreenContent() {
  Log::Info("Ads: appOpenAd HandleAdDidDismissFullScreenContent");
  // Dropped before the event goes out, so a listener that asks finds no app-open advert ready; the
  // next one is requested ten seconds later.
  appOpenAd.reset();
  isAdOpenAppShowing = false;
  Invoke(kSecondsBeforeNextAppOpenAd, [this] { InitAppOpenAD(); });
  OnAppOpenDismissed();
  ShowBanner();
}

void AdmobManager::HandleAdFailedToPresentFullScreenContent() {
  Log::Info("Ads: appOpenAd HandleAdFailedToPresentFullScreenContent");
  // Replaces the advert at once, without the wait that follows a dismissal.
  InitAppOpenAD();
  OnAppOpenFailed();
  ShowBanner();
}

void AdmobManager::HandleAdDidPresentFullScreenContent() {
  Log::Info("Ads: appOpenAd HandleAdDidPresentFullScreenContent");
  isAdOpenAppShowing = true;
}

void AdmobManager::HandleAdDidRecordImpression() {
  Log::Info("Ads: appOpenAd HandleAdDidRecordImpression");
  // The banner stays hidden under the app-open advert until its dismissal calls `ShowBanner`.
  HideBanner();
}

}  // namespace tinsel
