#pragma once

#include "platform/services/review_service.h"

namespace tinsel {

/// The desktop's in-app review: five stars to choose from, shown once the user's fingers rest. The rating stays on this
/// machine, and like a store it does not ask a user who has given one.
class RatingSheet final : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info) override;
};

}  // namespace tinsel
