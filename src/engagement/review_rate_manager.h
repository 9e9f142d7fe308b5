#pragma once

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

 private:
  Routine InitializeInAppReview(float waitForSeconds, ScreenName onlyAtScreen);
  void HandleReviewRequested(std::optional<ReviewInfo> info);
  void AskUserInAppReview(const ReviewInfo& info);

  float lastTimeAsked = 0;
  bool inAppReviewRequestInProgress = false;
};

}  // namespace tinsel
