/*
 * Puts the rating question off until the user rests, then shows it as a host sheet. A launch only
 * creates a RatingRequest, which checks for activity in each update, destroys itself after the
 * rest and calls AskForRating; that returns without asking if a rating is already stored.
 */
#include "desktop/engagement/rating_sheet.h"

#include <fmt/core.h>

#include "desktop/engagement/host_sheet.h"
#include "desktop/notice.h"
#include "platform/core/clock.h"
#include "platform/core/main_thread.h"
#include "platform/scene/input.h"
#include "platform/scene/keyboard.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "scenes/widgets.h"
#include "screens/popup_manager.h"

namespace tinsel {
namespace {

constexpr char kRatingKey[] = "DesktopRating";
constexpr int kMostStars = 5;
constexpr float kSheetHeight = 300;
constexpr float kStarSize = 72;
constexpr float kSecondsOfRest = 2;

void AskForRating() {
  if (Preferences::HasKey(kRatingKey) || PopupManager::IsAnythingInFront()) return;
  HostSheet& sheet = HostSheet::Open("RatingSheet", theme::kDim);
  const Node panel = BottomSheet(sheet, "Panel", kSheetHeight).Column(theme::kGap, Align::Center).Pad(theme::kRadius);
  Text(panel, "Title", "Rating.title", theme::kTitleText);

  const Node row = panel.Child("Stars").Height(kStarSize).Row();
  for (int stars = 1; stars <= kMostStars; ++stars) {
    const Node star = row.Child(fmt::format("Star{}", stars)).Size(kStarSize).Pressable();
    IconGlyph(star, Icon::Star, theme::kGold, kStarSize);
    star.OnClick(sheet, [&sheet, stars] {
      // The stored key keeps later requests from asking. Closing by "NotNow" or the back key
      // stores nothing, so the user can be asked again.
      Preferences::SetChoice(kRatingKey, stars);
      ShowNotice(Localization::Translate("Rating.thanks"));
      sheet.Close();
    });
  }
  PillButton(panel, "NotNow", Icon::Close, "Button_later", theme::kQuiet).OnClick(sheet, &HostSheet::Close);
}

/// Waits until the user rests, and until whatever popup or sheet is open has closed: the sheet must not cut a stroke
/// short, nor take a tap meant for a colour or a popup's button as a rating.
class RatingRequest : public Component {
  void Update() override {
    if (Input::TouchCount() > 0 || Keyboard::IsVisible() || PopupManager::IsAnythingInFront()) {
      lastBusy = Time::RealtimeSinceStartup();
    }
    // With the last touch at 10 seconds, updates before 12 return here; another touch at 11 moves
    // the end to 13.
    if (Time::RealtimeSinceStartup() - lastBusy < kSecondsOfRest) return;
    // The request ends here whether or not a sheet opens, so each one asks at most once.
    Destroy(Object());
    AskForRating();
  }

  // Starts at the creation, so even an idle user gets the full rest first.
  float lastBusy = Time::RealtimeSinceStartup();
};

}  // namespace

void RatingSheet::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
  MainThread::Post([done = std::move(done)] { done(ReviewInfo{}); });
}

void RatingSheet::LaunchReviewFlow(const ReviewInfo&) { SceneObject::Create("RatingRequest").Add<RatingRequest>(); }

}  // namespace tinsel
