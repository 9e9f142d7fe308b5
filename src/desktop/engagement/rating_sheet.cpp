#include "desktop/engagement/rating_sheet.h"

#include <fmt/core.h>

#include "desktop/engagement/host_sheet.h"
#include "desktop/notice.h"
#include "platform/core/main_thread.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "scenes/widgets.h"

namespace tinsel {
namespace {

constexpr char kRatingKey[] = "DesktopRating";
constexpr int kMostStars = 5;
constexpr float kSheetHeight = 300;
constexpr float kStarSize = 72;

}  // namespace

void RatingSheet::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
  MainThread::Post([done = std::move(done)] { done(ReviewInfo{}); });
}

void RatingSheet::LaunchReviewFlow(const ReviewInfo&) {
  if (Preferences::HasKey(kRatingKey) || HostSheet::IsAnyOpen()) return;
  HostSheet& sheet = HostSheet::Open("RatingSheet", theme::kDim);
  const Node panel = BottomSheet(sheet, "Panel", kSheetHeight).Column(theme::kGap, Align::Center).Pad(theme::kRadius);
  Text(panel, "Title", "Rating.title", theme::kTitleText);

  const Node row = panel.Child("Stars").Height(kStarSize).Row();
  for (int stars = 1; stars <= kMostStars; ++stars) {
    const Node star = row.Child(fmt::format("Star{}", stars)).Size(kStarSize).Pressable();
    IconGlyph(star, Icon::Star, theme::kGold, kStarSize);
    star.OnClick(sheet, [&sheet, stars] {
      Preferences::SetInt(kRatingKey, stars);
      ShowNotice(Localization::Translate("Rating.thanks"));
      sheet.Close();
    });
  }
  PillButton(panel, "NotNow", Icon::Close, "Button_later", theme::kQuiet).OnClick(sheet, &HostSheet::Close);
}

}  // namespace tinsel
