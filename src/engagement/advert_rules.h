#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engagement/interstitial_moments.h"

namespace tinsel {

struct RemoteDefinitions;

/// The remote list of moments, as it is compared and reported.
std::string InterstitialMode(const RemoteDefinitions& settings);

/// Raises `std::out_of_range` for a value that is no moment.
bool IsMomentSwitchedOn(InterstitialMoments moment, const RemoteDefinitions& settings);

/// Whether an advert at this moment comes between two strokes, so that colouring must be held up.
bool BlocksColoring(InterstitialMoments moment);

struct AdvertTimes {
  std::int64_t secondsSinceFirstStart = 0;
  float now = 0;         ///< Real time in this run.
  float lastAdvert = 0;  ///< Real time of the last full-screen advert; 0 for none.

  float SinceLastAdvert() const { return now - lastAdvert; }
};

/// Whether the install is old enough, and the last full-screen advert long enough ago, for another.
bool IsFullScreenAdvertDue(const AdvertTimes& times, const RemoteDefinitions& settings);
/// The same, with the longer waits of the moments that interrupt the user.
bool IsInterstitialDue(InterstitialMoments moment, const AdvertTimes& times, const RemoteDefinitions& settings);

/// Whether a failed load's message means that the service had no advert to give.
bool IsNoFill(std::string_view message);

/// The pixels kept free for a banner of `height` pixels. The margin is the height divided by `marginDivisor`.
int ReservedBannerHeight(float height, int marginDivisor);

/// Estimates from the screen alone, for before there is a banner to ask: in pixels, and in units of the interface.
float adHeight(int screenHeight, float dpi);
int GetBannerHeight(int screenWidth, int screenHeight, float dpi, bool isIphone);

}  // namespace tinsel
