// The rewarded adverts of `AdmobManager`. This edition loads none.

#include "engagement/admob_manager.h"
#include "platform/core/log.h"
#include "platform/core/while_alive.h"
#include "platform/scene/application.h"

namespace tinsel {
namespace {

void LogCallback(std::string_view name) { Log::Info("GOOGLE-ADS HandleRewardBasedVideo{} event received", name); }

}  // namespace

// The text logged depends on whether the ad unit id is empty, and the id is used for nothing else
// here.
void AdmobManager::InitRewardedVideo(std::string_view adUnitId) {
  Log::Info("{}", adUnitId.empty() ? "NO REWARDED ADUNIT ID FOUND" : "GOOGLE-ADS: INIT REWARDED VIDEO");
}

AdListener AdmobManager::RewardedListener() {
  AdListener listener;
  listener.loaded = [] {
    LogCallback("Loaded");
    Log::Info("INITEND: REWARDED");
  };
  listener.failedToLoad = [](const AdError& error) {
    Log::Info("GOOGLE-ADS HandleRewardBasedVideoFailedToLoad event received with message: {}", error.message);
  };
  listener.opened = WhileAlive(this, [](AdmobManager& self) {
    LogCallback("Opened");
    OnVideoOrInterstitialOpened(true);
    LogCallback("Started");
    // WaitForFocussedAfterGotRewarded polls this flag, so it has to be true for as long as the
    // advert covers the app.
    isFullScreenAdVisible = true;
    self.HideBanner();
  });
  // A failure to present ends in the same handler as a close, so the flag is cleared and the
  // banner comes back either way.
  listener.closed = listener.failedToPresent = WhileAlive(this, [](AdmobManager& self) {
    LogCallback("Closed");
    isFullScreenAdVisible = false;
    self.ShowBanner();
    self.StartRoutine(WaitForFocussedAfterVideoClosed(true));
  });
  return listener;
}

void AdmobManager::HandleReward(double amount, std::string_view type) {
  Log::Info("User rewarded with: {} {}", amount, type);
  // An amount of zero or less starts no completion routine, but the banner is still shown again.
  if (amount > 0) StartRoutine(WaitForFocussedAfterGotRewarded());
  ShowBanner();
}

// Ends its first wait as soon as the app regains focus or the closed handler clears the flag,
// whichever happens first. OnRewardedAdCompleted is raised kFramesAfterFocus frames after that.
Routine AdmobManager::WaitForFocussedAfterGotRewarded() {
  while (!Application::IsFocused() && *isFullScreenAdVisible) co_await Frames{1};
  co_await Frames{kFramesAfterFocus};
  OnRewardedAdCompleted();
}

}  // namespace tinsel
