#pragma once

#include <functional>

#include "engagement/advertising_manager.h"

namespace tinsel {

/// Runs `action` after the moment's advert, or at once when that moment is switched off.
inline void AfterAdvert(InterstitialMoments moment, std::function<void()> action) {
  AdvertisingManager& adverts = *AdvertisingManager::Instance();
  adverts.IsInterstitialMomentActivated(moment) ? adverts.ShowInterstitial(moment, std::move(action)) : action();
}

}  // namespace tinsel
