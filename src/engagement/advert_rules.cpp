/*
 * Answers from its arguments alone whether a full-screen advert may appear and how much room a
 * banner needs; it keeps no state of its own. The moment is checked against the remote list
 * separately from the timing, and the stricter interstitial test builds on the general full-screen
 * one. The size functions turn pixels and dpi into estimates.
 */
#include "engagement/advert_rules.h"

#include <cmath>

#include "foundation/text_tools.h"
#include "platform/text/unicode.h"
#include "startup/remote_definitions.h"

namespace tinsel {
namespace {

constexpr float kBaseDpi = 160;

}  // namespace

using enum InterstitialMoments;

// The text is lowered and trimmed so that capitals or outer spaces in the remote value make no
// difference to the keyword search.
std::string InterstitialMode(const RemoteDefinitions& settings) {
  return Trimmed(ToLower(settings.interstitial_mode_new));
}

bool IsMomentSwitchedOn(InterstitialMoments moment, const RemoteDefinitions& settings) {
  return moment == AppOpenForCoppaApp ? settings.show_appopen_ads
                                      : Contains(InterstitialMode(settings), KeywordOf(moment));
}

bool BlocksColoring(InterstitialMoments moment) {
  return moment == SwitchDrawingTool || moment == SwitchPrimaryColor || moment == SwitchSpecificColor ||
         moment == AppOpenForCoppaApp;
}

bool IsFullScreenAdvertDue(const AdvertTimes& times, const RemoteDefinitions& settings) {
  // Both limits must be exceeded, not just reached. A lastAdvert of 0 skips the second test, so
  // the first advert of a run has no interval to wait for.
  return times.secondsSinceFirstStart > settings.seconds_before_first_video_ad &&
         (times.lastAdvert == 0 || times.SinceLastAdvert() > settings.seconds_between_interstitials);
}

bool IsInterstitialDue(InterstitialMoments moment, const AdvertTimes& times, const RemoteDefinitions& settings) {
  if (!IsFullScreenAdvertDue(times, settings)) return false;
  // The order of the enum matters: moments from ExtendBarCloseWhileColoring onwards must pass the
  // two extra waits. With no advert yet, SinceLastAdvert equals the time since the run began, so
  // the longer interval then counts from the start.
  return moment < ExtendBarCloseWhileColoring ||
         (times.SinceLastAdvert() > settings.seconds_between_interstitials_while_coloring &&
          times.secondsSinceFirstStart > settings.seconds_before_first_interstitial_while_coloring);
}

bool IsNoFill(std::string_view message) {
  // Only the "fill" test ignores case; the other two phrases must match as written.
  return Contains(ToLower(message), "fill") || Contains(message, "Error building request URL") ||
         Contains(message, "floor");
}

int ReservedBannerHeight(float height, int marginDivisor) {
  // A divisor below 2 means no margin, which also keeps zero out of the division. A height of 50
  // with divisor 10 gives 55.
  const float factor = marginDivisor < 2 ? 1 : 1 + 1.f / marginDivisor;
  return static_cast<int>(std::lrint(factor * height));
}

float adHeight(int screenHeight, float dpi) {
  // The steps apply to the height in 160 dpi units. A screen 1920 pixels high at 320 dpi has scale
  // 2 and height 960, so the answer is 2 * 90 = 180 pixels.
  const float scale = dpi / kBaseDpi;
  const float height = screenHeight / scale;
  return scale * (height > 720 ? 90 : height > 400 ? 50 : 32);
}

int GetBannerHeight(int screenWidth, int screenHeight, float dpi, bool isIphone) {
  // An unknown dpi would divide by zero below, so a fixed height is returned.
  if (dpi == 0) return 100;
  const float diagonal = std::hypot(screenWidth / dpi, screenHeight / dpi);
  const float base = (diagonal < 6 ? 57.5f : 103.5f) * (diagonal > 6 && isIphone ? 1.15f : 1);
  // The result is in thousandths of the screen height. 1080 by 1920 at 480 dpi has a diagonal of
  // about 4.6 inches, so 57.5 * 3 / 1920 * 1000 rounds to 90.
  return static_cast<int>(std::lrint(base * dpi / kBaseDpi / screenHeight * 1000));
}

}  // namespace tinsel
