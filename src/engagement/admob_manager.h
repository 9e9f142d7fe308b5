#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/services/ad_service.h"

namespace tinsel {

/// Works the advert service for `AdvertisingManager`: it keeps an advert of each kind loaded, tries again after a
/// failure, turns to the backfill unit when the service has nothing, and reports the results.
class AdmobManager : public Component {
 public:
  enum class AdmobUnitSet { Standard = 0, Backfill = 1 };

  /// The argument of these two says whether the advert was a rewarded one.
  static inline StaticEvent<bool> OnVideoOrInterstitialOpened;
  /// Once after every `ShowInterstitial`, shown or not, a few frames after the app has focus again.
  static inline StaticEvent<bool> OnVideoOrInterstitialAdClosed;
  static inline StaticEvent<> OnAppOpenFailed, OnAppOpenDismissed;
  static inline StaticEvent<> OnRewardedAdCompleted;
  static inline StaticEvent<int> OnBannerHeightSet;
  static inline StaticEvent<> OnBannerAdOpened, OnBannerAdClosed;

  /// The pixels to keep free for the banner; 0 without one.
  static int BannerHeight() { return *bannerHeight; }
  /// Whether an advert has loaded into the banner.
  static bool BannerPresent() { return *bannerPresent; }
  static bool IsFullSceenAddVisible() { return *isFullScreenAdVisible; }

  /// The margin above the banner is its height divided by this.
  int BannerTopMarginPercentage = 10;

  void InitializeSDK();
  void SetAdmobBannerUnitID(std::string id) { bannerUnits.standard = std::move(id); }
  void SetAdmobBannerBackfillUnitID(std::string id) { bannerUnits.backfill = std::move(id); }
  void SetAdmobInterstitialUnitID(std::string id) { interstitialUnits.standard = std::move(id); }
  void SetAdmobInterstitialBackfillUnitID(std::string id) { interstitialUnits.backfill = std::move(id); }
  void SetAppOpenID(std::string id);

  void InitInterstitial();
  bool IsInterstitialAdReady() const;
  void ShowInterstitial();
  void DisableInterstitialsPermanently();

  void InitAppOpenAD();
  bool IsAppOpenAdReady() const { return appOpenAd && appOpenAd->IsLoaded(); }
  void ShowAppOpenAd();

  /// Rewarded adverts are not offered: nothing is loaded.
  void InitRewardedVideo(std::string_view adUnitId);
  bool IsRewardedAdReady() const { return false; }
  /// What an edition that does load one hands to the service, and calls with the reward.
  AdListener RewardedListener();
  void HandleReward(double amount, std::string_view type);

  /// Makes a new, empty banner, whose height is known at once.
  void InitBanner();
  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void DisableBannerPermanently();
  void ResetPermanentBannerHide() { permanentBannerHide = false; }
  float GetBannerHeightInPixels() const { return bannerView ? bannerView->SizeInPixels().y : 0; }
  float GetBannerWidthInPixels() const { return bannerView ? bannerView->SizeInPixels().x : 0; }

 private:
  struct Units {
    std::string standard, backfill;
    AdmobUnitSet current = AdmobUnitSet::Standard;

    const std::string& Id() const { return current == AdmobUnitSet::Standard ? standard : backfill; }
    const char* SetName() const { return current == AdmobUnitSet::Standard ? "Standard" : "Backfill"; }
  };

  static constexpr int kFramesAfterFocus = 5;

  static void ReportLoad(std::string_view result);

  void LoadNewInterstitialDeferred();
  void InterstitialHandleOnAdLoaded();
  void InterstitialHandleOnAdFailedToLoad(const AdError& error);
  void InterstitialHandleOnAdOpened();
  void InterstitialHandleOnAdClosed();
  static Routine WaitForFocussedAfterVideoClosed(bool rewardedVideo);
  static Routine WaitForFocussedAfterGotRewarded();

  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent();
  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidRecordImpression();

  void OnApplicationQuit() override;
  void SetBannerHeight();
  void BannerHandleOnAdLoaded();
  void BannerHandleOnAdFailedToLoad(const AdError& error);
  Routine LoadNewBannerDeferred(float timeDeferred, bool stickToBackFill);

  static inline PerRun<int> bannerHeight;
  static inline PerRun<bool> bannerPresent;
  static inline PerRun<bool> isFullScreenAdVisible;

  Units bannerUnits, interstitialUnits;
  std::string appOpenUnitId;
  std::shared_ptr<BannerView> bannerView;
  std::shared_ptr<FullScreenAd> interstitial, appOpenAd;
  bool awaitsInterstitialClose = false;
  bool isAdOpenAppShowing = false;
  bool permanentBannerHide = false;
  bool permanentInterstitialsHide = false;
};

}  // namespace tinsel
