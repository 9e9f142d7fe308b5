#pragma once

#include "platform/services/ad_service.h"

namespace tinsel {

/// Adverts of one's own: a unit's are the pictures in the configuration's folder "adverts/<unit id>". A text file of
/// the same name beside a picture holds its link. No picture is a no-fill. Nothing is fetched or counted.
class HouseAds final : public AdService {
 public:
  void Initialize(std::function<void(const AdapterStates&)> done) override;
  /// Nobody is profiled and there are no partners, so these two change nothing.
  void SetChildDirected(bool) override {}
  void GiveConsent(std::string_view) override {}

  float DeviceScale() const override;
  Vec2i AdaptiveBannerSize(int width) const override;

  std::shared_ptr<BannerView> CreateBanner(std::string_view unitId, Vec2i size, AdListener listener) override;
  std::shared_ptr<FullScreenAd> LoadInterstitial(std::string_view unitId, AdListener listener) override;
  std::shared_ptr<FullScreenAd> LoadAppOpenAd(std::string_view unitId, AdListener listener) override {
    return LoadInterstitial(unitId, std::move(listener));
  }
};

}  // namespace tinsel
