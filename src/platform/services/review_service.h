#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tinsel {

/// The service's leave to launch one review.
struct ReviewInfo {
  std::string token;
};

/// The in-app review. Reached as `Service<ReviewService>::Get()`; a host may provide none.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  /// `done` is called later, on the main thread; with nothing when the request failed.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
  /// The app never learns whether anything was shown, or what the user said.
  virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace tinsel
