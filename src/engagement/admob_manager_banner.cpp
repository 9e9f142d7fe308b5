// The banner of `AdmobManager`.

#include <cmath>

#include "engagement/admob_manager.h"
#include "engagement/advert_rules.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/while_alive.h"
#include "platform/scene/application.h"

namespace tinsel {
namespace {

constexpr float kSecondsBeforeRetry = 30;
constexpr float kSecondsBeforeBackfill = 10;

Vec2i GetAdSize() {
  const AdService& ads = Service<AdService>::Get();
  // The service takes the width in density-independent units, cut to a whole number: 1080 pixels
  // at a scale of 2.625 are 411.4, passed as 411.
  const Vec2i size = ads.AdaptiveBannerSize(static_cast<int>(Screen::Width() / ads.DeviceScale()));
  Log::Info("Ads: Banner AdSize Height: {}", size.y);
  Log::Info("Ads: Banner AdSize Width: {}", size.x);
  Log::Info("Ads: Banner: Device Scale: {}", ads.DeviceScale());
  return size;
}

}  // namespace

void AdmobManager::InitBanner() {
  if (bannerUnits.Id().empty()) {
    Log::Warning("<color=orange>GOOGLE-ADS: NO BANNER ADUNIT ID FOUND (BannerSet:{})</color>", bannerUnits.SetName());
    return;
  }
  if (permanentBannerHide) {
    Log::Info("GOOGLE-ADS: INIT BANNERS: _permanentBannerHide so return");
    return;
  }
  Log::Info("GOOGLE-ADS: INIT BANNERS: BANNERSET:{} ID:{}", bannerUnits.SetName(), bannerUnits.Id());
  // The old banner goes only after the checks above, so a refused call leaves it in place. The new
  // one has nothing loaded yet, and `ShowBanner` must not take it for ready.
  bannerPresent = false;
  bannerView.reset();

  AdListener listener;
  listener.loaded = WhileAlive(this, &AdmobManager::BannerHandleOnAdLoaded);
  listener.failedToLoad = WhileAlive(this, &AdmobManager::BannerHandleOnAdFailedToLoad);
  listener.opened = [] {
    Log::Info("GOOGLE-ADS Banner HandleAdOpened event received");
    OnBannerAdOpened();
  };
  listener.closed = [] {
    Log::Info("GOOGLE-ADS Banner HandleAdClosed event received");
    OnBannerAdClosed();
  };
  bannerView = Service<AdService>::Get().CreateBanner(bannerUnits.Id(), GetAdSize(), std::move(listener));
  // Space is reserved from the requested size, before any advert has loaded, so that the layout
  // can make room early.
  SetBannerHeight();
}

void AdmobManager::SetBannerHeight() {
  Log::Info("Ads Banner height in pixels: {}", GetBannerHeightInPixels());
  bannerHeight = ReservedBannerHeight(GetBannerHeightInPixels(), BannerTopMarginPercentage);
  Log::Info("Ads BANNER HEIGHT: {}", *bannerHeight);
  OnBannerHeightSet(*bannerHeight);
}

void AdmobManager::LoadBanner() {
  Log::Info("GOOGLE-ADS BANNER: LoadBanner {}", bannerUnits.SetName());
  // A banner shows itself when it loads, so a retry must not bring back one that has been switched off.
  if (bannerUnits.standard.empty() || permanentBannerHide) return;
  if (!bannerView) {
    Log::Info("GOOGLE-ADS BANNER: Load banner banner view == null");
    InitBanner();
  }
  // Tested again because `InitBanner` can return without making a banner, as when the current unit
  // has no id.
  if (bannerView) bannerView->Load();
}

// Without a banner this starts a load, and the banner appears by itself once loaded. With one that
// is still loading it does nothing, for the same reason; only a loaded banner is shown directly.
void AdmobManager::ShowBanner() {
  Log::Info("GOOGLE-ADS BANNER: SHOW TRY");
  if (permanentBannerHide) return;
  if (!bannerView) {
    Log::Info("GOOGLE-ADS BANNER: SHOW _bannerView empty");
    LoadBanner();
  } else if (*bannerPresent) {
    Log::Info("GOOGLE-ADS BANNER SHOW SUCCEEDED");
    bannerView->Show();
  }
}

void AdmobManager::HideBanner() {
  if (!bannerView) {
    Log::Warning("GOOGLE-ADS Hide banner but bannerview == null!");
    return;
  }
  Log::Info("GOOGLE-ADS BANNER HIDE");
  bannerView->Hide();
}

// Init, load and show all check the flag, so retries already waiting come to nothing.
// `ResetPermanentBannerHide` lowers only the flag: the reserved height stays 0 until `InitBanner`
// sets it again.
void AdmobManager::DisableBannerPermanently() {
  Log::Info("GOOGLE-ADS: DisableBannerPermanently");
  bannerHeight = 0;
  permanentBannerHide = true;
  HideBanner();
  OnBannerHeightSet(0);
}

void AdmobManager::BannerHandleOnAdLoaded() {
  Log::Info("GOOGLE-ADS Banner HandleAdLoaded event received: {}", bannerUnits.Id());
  Log::Info("GOOGLE-ADS Banner LOADED HEIGHT: {}", GetBannerHeightInPixels());
  Log::Info("GOOGLE-ADS Banner LOADED WIDTH: {}", GetBannerWidthInPixels());
  bannerPresent = true;
  // An advert taller than the reserved space would cover the app, so it is hidden and another is
  // requested after 30 seconds. With 140 pixels reserved, a height of 150.4 rounds to 150 and is
  // refused, while 140.3 passes. After `DisableBannerPermanently` the reserve is 0, so a load that
  // arrives late is hidden here too.
  if (const long height = std::lrint(GetBannerHeightInPixels()); *bannerHeight < height) {
    Log::Info("GOOGLE-ADS BANNER TOO LARGE  {}//{}", height, *bannerHeight);
    HideBanner();
    StartRoutine(LoadNewBannerDeferred(kSecondsBeforeRetry, false));
  }
  ReportLoad(fmt::format("Banner-success: {}", bannerUnits.SetName()));
}

void AdmobManager::BannerHandleOnAdFailedToLoad(const AdError& error) {
  Log::Info("GOOGLE-ADS Banner ({}) HandleFailedToReceiveAd event received with message: -{}- ID:{}",
            bannerUnits.SetName(), error.message, error.code);
  const bool noFill = IsNoFill(error.message);
  // With a backfill unit, a lack of adverts is retried after 10 seconds instead of 30. The first
  // such failure moves the banner to Backfill, and later ones ask that unit again; unlike the
  // interstitial, it does not swap back.
  const bool hasBackfill = noFill && !bannerUnits.backfill.empty();
  StartRoutine(LoadNewBannerDeferred(hasBackfill ? kSecondsBeforeBackfill : kSecondsBeforeRetry, noFill));
  ReportLoad("Banner-failed: " + error.message);
}

Routine AdmobManager::LoadNewBannerDeferred(float timeDeferred, bool stickToBackFill) {
  Log::Info("GOOGLE-ADS WAIT BANNER LOADING DEFERRED");
  co_await Seconds{timeDeferred};
  if (stickToBackFill && bannerUnits.current == AdmobUnitSet::Standard) {
    bannerUnits.current = AdmobUnitSet::Backfill;
    Log::Info("GOOGLE-ADS SWITCHED BANNERSET TO: {}", bannerUnits.SetName());
    // A banner is tied to its unit id when it is created, so changing the unit takes a new one.
    InitBanner();
  }
  LoadBanner();
  ShowBanner();
}

void AdmobManager::OnApplicationQuit() {
  Log::Info(
      "GOOGLE-ADS BANNER: Quitting app.. see if we need to shut down banner to prevent error in google play services.");
  // The member is emptied first, while the temporary pointer keeps the banner alive until `Hide`
  // returns.
  if (bannerView) std::exchange(bannerView, nullptr)->Hide();
}

}  // namespace tinsel
