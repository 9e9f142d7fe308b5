#pragma once

#include <array>
#include <optional>

#include "foundation/singleton.h"
#include "platform/services/review_service.h"
#include "screens/screen_type.h"

namespace tinsel {

/// Asks the user for a rating: in the app at a few moments, or on the store page.
class ReviewRateManager : public Singleton<ReviewRateManager> {
 public:
  enum class InAppReviewMoment { WhileDrawing = 0, FinishScreen = 1 };

  /// If remote configuration allows, starts a review after the wait, provided that the app is then on that screen
  /// (`Unknown` for any).
  void TryInAppReview(InAppReviewMoment moment, float waitForSeconds, ScreenName onlyAtScreen);
  /// The review button's action: the store page, or a popup that leads there.
  void AskForReview();
  void StartExternalAppRating();
  static void ShowReviewViaAppMarketUrl();
  /// Whether that has ever been done on this install.
  static bool WasStorePageOpened();

  /// The real time of the last launch of a review; 0 before the first.
  float LastTimeSinceStartUpAskReview() const { return lastTimeAsked; }
  /// Whether a review was launched since the screen last changed. The user is asked one thing at a time: a promotion
  /// then gives way to it, as it does to anything in front, which a review in turn gives way to.
  bool HasAskedOnThisScreen() const { return hasAskedOnThisScreen; }

  void Awake() override;

 private:
  Routine InitializeInAppReview(InAppReviewMoment moment, float waitForSeconds, ScreenName onlyAtScreen);
  void HandleReviewRequested(std::optional<ReviewInfo> info);
  void AskUserInAppReview(const ReviewInfo& info);

  float lastTimeAsked = 0;
  bool hasAskedOnThisScreen = false;
  /// For each moment, whether a try of it waits, or has ended at a screen that the user had left.
  std::array<bool, 2> inAppReviewRequestInProgress{};
};

}  // namespace tinsel
