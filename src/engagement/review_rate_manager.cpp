/*
 * Gates an in-app review by remote settings, the session number and a stored count of tries, then
 * runs it as a chain. A routine waits and checks the screen, the review service is asked for a
 * flow, and its answer leads to the launch a moment later. Since time passes between the steps,
 * the launch first checks that nothing is in front. The route to the store page is separate and
 * uses none of these limits.
 */
#include "engagement/review_rate_manager.h"

#include "foundation/text_tools.h"
#include "platform/core/clock.h"
#include "platform/core/service.h"
#include "platform/core/while_alive.h"
#include "platform/storage/preferences.h"
#include "platform/text/unicode.h"
#include "screens/popup_manager.h"
#include "screens/window_manager.h"
#include "startup/app_settings.h"
#include "startup/remote_settings.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

constexpr char kStorePageOpenedKey[] = "ReviewGooglePlayStoreOpened";
constexpr char kTimesStartedKey[] = "InAppReviewTimesStarted";
constexpr int kFromNoSession = -1;
constexpr float kSecondsBeforeLaunch = 1;

}  // namespace

void ReviewRateManager::Awake() {
  WindowManager::OnScreenNameChange.Add(this, [this] { hasAskedOnThisScreen = false; });
}

void ReviewRateManager::TryInAppReview(InAppReviewMoment moment, float waitForSeconds, ScreenName onlyAtScreen) {
  const RemoteDefinitions& settings = RemoteSettings::Settings();
  const auto firstSession = settings.inapp_review_enablefromsession;
  // The setting is searched as lower-case text, so one string can list both moments, as
  // "WhileDrawing,FinishScreen" does.
  const bool isListed = Contains(ToLower(settings.inapp_review_moment),
                                 moment == InAppReviewMoment::WhileDrawing ? "whiledrawing" : "finishscreen");
  Log::Info("Check in-app review show: {}/{}/{}/{}", firstSession, AppSettings::SessionNumber(),
            settings.inapp_review_maxtries, TrueOrFalse(isListed));

  // With a first session of 3, session 2 returns here and session 3 goes on. The value -1 needs
  // its own test, since no ordinary session number is below it.
  if (firstSession == kFromNoSession || AppSettings::SessionNumber() < firstSession) return;
  if (Preferences::GetInt(kTimesStartedKey) >= settings.inapp_review_maxtries) return;
  if (isListed && Service<ReviewService>::IsProvided())
    StartRoutine(InitializeInAppReview(moment, waitForSeconds, onlyAtScreen));
}

Routine ReviewRateManager::InitializeInAppReview(InAppReviewMoment moment, float waitForSeconds,
                                                 ScreenName onlyAtScreen) {
  Log::Info("Init in-app review show");
  // A reference into the member array, so that the reset after the wait reaches the flag itself.
  // The moment is the index: a new one needs a longer array.
  bool& inProgress = inAppReviewRequestInProgress.at(static_cast<std::size_t>(moment));
  // `exchange` sets the flag and returns its old value, so a second try at the same moment ends
  // here while the first still waits.
  if (std::exchange(inProgress, true)) co_return;
  Log::Info("Init in-app review show wait for seconds {}", waitForSeconds);
  co_await Seconds{waitForSeconds};
  // The flag stays set: a user who has moved on is not asked again at this moment in this run.
  if (onlyAtScreen != ScreenName::Unknown && onlyAtScreen != WindowManager::instance()->CurrentScreenName()) co_return;

  // Counted before the service answers, so a request that brings no review info uses up a try as
  // well.
  Preferences::SetInt(kTimesStartedKey, Preferences::GetInt(kTimesStartedKey) + 1);
  Service<ReviewService>::Get().RequestReviewFlow(WhileAlive(this, &ReviewRateManager::HandleReviewRequested));
  inProgress = false;
}

void ReviewRateManager::HandleReviewRequested(std::optional<ReviewInfo> info) {
  if (info) Invoke(kSecondsBeforeLaunch, [this, info] { AskUserInAppReview(*info); });
}

void ReviewRateManager::AskUserInAppReview(const ReviewInfo& info) {
  // Such as a promotion on the way home: that is the one thing that the user is asked now.
  if (PopupManager::IsAnythingInFront()) {
    Log::Info("In-app review not launched: something else is in front");
    return;
  }
  // Set only once the launch goes ahead: a review that gave way to something in front does not
  // count as having asked.
  lastTimeAsked = Time::RealtimeSinceStartup();
  hasAskedOnThisScreen = true;
  Service<ReviewService>::Get().LaunchReviewFlow(info);
}

void ReviewRateManager::AskForReview() {
  if (RemoteSettings::Settings().reviewDirectOpen) {
    StartExternalAppRating();
  } else {
    PopupManager::Instance()->OpenPopup(PopupType::ReviewClean);
  }
}

void ReviewRateManager::StartExternalAppRating() {
  PopupManager::Instance()->CloseAllPopups();
  ShowReviewViaAppMarketUrl();
}

void ReviewRateManager::ShowReviewViaAppMarketUrl() {
  WindowManager::instance()->OpenUrl(SettingsTheme::AppMarketUrl());
  Preferences::SetChoice(kStorePageOpenedKey, 1);
  WindowManager::instance()->SetIndexPromoButtons();
}

bool ReviewRateManager::WasStorePageOpened() { return Preferences::GetInt(kStorePageOpenedKey) == 1; }

}  // namespace tinsel
