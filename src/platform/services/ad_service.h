#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace tinsel {

struct AdError {
  std::string message;
  int code = 0;
};

/// What becomes of one advert. Every call comes on the main thread, and never from within a call to the service.
struct AdListener {
  std::function<void()> loaded = [] {};
  std::function<void(const AdError&)> failedToLoad = [](const AdError&) {};
  /// A full-screen advert came up, or the user followed a banner.
  std::function<void()> opened = [] {};
  /// Comes in place of `opened` and `closed`.
  std::function<void()> failedToPresent = [] {};
  std::function<void()> closed = [] {};
  std::function<void()> impressionRecorded = [] {};
  std::function<void()> paid = [] {};
};

/// An advert that is shown once. One that is on the screen stays there when it is dropped.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

/// A strip along the bottom of the screen. It shows itself when an advert has loaded, and goes when it is dropped.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// The size that was asked for until an advert has loaded, then the advert's.
  virtual Vec2 SizeInPixels() const = 0;
};

/// The source of adverts. Reached as `Service<AdService>::Get()`.
class AdService {
 public:
  /// Whether each mediation adapter is ready, by name.
  using AdapterStates = std::map<std::string, bool>;

  virtual ~AdService() = default;

  virtual void Initialize(std::function<void(const AdapterStates&)> done) = 0;
  virtual void SetChildDirected(bool childDirected) = 0;
  virtual void GiveConsent(std::string_view partner) = 0;

  /// Pixels to a density-independent unit.
  virtual float DeviceScale() const = 0;
  /// The size of a banner of that width, both in density-independent units.
  virtual Vec2i AdaptiveBannerSize(int width) const = 0;

  virtual std::shared_ptr<BannerView> CreateBanner(std::string_view unitId, Vec2i size, AdListener listener) = 0;
  virtual std::shared_ptr<FullScreenAd> LoadInterstitial(std::string_view unitId, AdListener listener) = 0;
  virtual std::shared_ptr<FullScreenAd> LoadAppOpenAd(std::string_view unitId, AdListener listener) = 0;
};

}  // namespace tinsel
