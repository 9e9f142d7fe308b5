#pragma once

#include <functional>

#include "engagement/interstitial_moments.h"
#include "foundation/singleton.h"
#include "platform/core/event.h"

namespace tinsel {

class AdmobManager;
struct AdvertTimes;

/// Decides when adverts appear, and keeps the interface clear of the banner.
class AdvertisingManager : public Singleton<AdvertisingManager> {
 public:
  using InterstitialMoments = tinsel::InterstitialMoments;
  using Action = std::function<void()>;

  static inline StaticEvent<> OnBeforeShowingInterstitial;
  static inline StaticEvent<> OnBannerClick;

  /// Its bottom edge is raised above the banner.
  Ref<Transform> GUIContainer;
  /// These two are inside the container, and take the banner's room back when there are no adverts after all.
  Ref<Transform> indexScreen, popupContainer;
  /// The strip behind the banner.
  Ref<SceneObject> backGround;
  /// One is added when the scene gives none.
  Ref<AdmobManager> admobManager;

  /// Starts the adverts, once, as soon as the privacy policy has been accepted.
  void InitializeAdvertising();

  /// Runs the action once: when the advert has closed, or at once when none is shown. An action that is still waiting
  /// for an earlier advert is dropped.
  void ShowInterstitial(InterstitialMoments interstitialMoment, Action actionAfterInterstitial = {});
  bool IsInterstitialMomentActivated(InterstitialMoments interstitialMoment);
  bool BusyWithInterstitial() const { return busyWithInterstitial; }
  /// Drops the waiting action.
  void BlockActionAfterReturnFromInterstitial();
  /// Runs the waiting action.
  void AfterInterstitialClosed();
  /// For a service that reports a followed advert in place of its close.
  void OnInterstitialClicked();
  void ShowAppOpenAd();
  /// Lets a completed rewarded advert stand in for the next interstitial.
  Routine InitRewardedVideo();

  void ShowBanner(bool show);
  bool BannerTemporaryHidden() const { return bannerTemporaryHidden; }
  bool IsBannerBeingShown() const { return isBannerBeingShown; }
  void SetGUIContainerForBannerHeight();

  bool ShowAds() const { return showAds; }
  void SetShowAds(bool show) { showAds = show; }
  /// For the rest of the run.
  void RemoveAllAds();

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  AdmobManager& Admob();
  AdvertTimes Times() const;

  void AdmobInitialization();
  Routine EnableAdmobMediationAfterSeconds(int seconds);
  Routine KeepCheckingForInternet();
  Routine LoadBanners();
  Routine InitInterstitials();
  void InitializeAppOpenAds();
  void AfterRemoteSettingsReceived(bool cachedSettingsRetrieved);

  void PresentInterstitial(InterstitialMoments moment);
  void OnInterstitialHidden();
  void GoOnAfterInterstitial();
  void EndFullScreenAdvert();
  void ONRewardedVideoCompleted();
  void AfterClosePopups() { ShowBanner(true); }
  void OnAdmobBannerShown();
  void SetGuiForNoAds();

  Action onInterstitialFinished;
  float lastTimeInterstitialShown = 0;  ///< Real time; 0 for none yet.
  bool showAds = true;
  bool isAdsInitStarted = false;
  bool isInitDone = false;  ///< The start found the internet reachable.
  bool isRoutineForCheckingInternetRunning = false;
  bool isPageOpenedWithRewardedVideo = false;
  bool busyWithInterstitial = false;
  bool bannerTemporaryHidden = false;
  bool isBannerBeingShown = false;
  bool preventBannerThisSession = false;
  bool guiSetForNoAds = false;
};

}  // namespace tinsel
