/*
 * Picks a random picture from a unit's folder and shows it as a banner or as a full-screen sheet,
 * reporting to the AdListener on the way. Pick chooses for both kinds and tells the listener of a
 * failure itself, so its callers need not. A banner appears as soon as it is loaded, while a
 * full-screen advert is loaded by its constructor, held until Show and then handed to Present.
 * Loading and presenting are posted to the main thread.
 */
#include "desktop/engagement/house_ads.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "desktop/engagement/host_sheet.h"
#include "foundation/vantors_device_info.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/core/while_alive.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/application.h"
#include "platform/services/system.h"
#include "platform/storage/resources.h"
#include "platform/text/unicode.h"
#include "scenes/draw_order.h"
#include "scenes/widgets.h"
#include "screens/popup_manager.h"

namespace tinsel {
namespace {

struct Advert {
  SpritePtr picture;
  std::string link;

  void Follow() const { Service<System>::Get().OpenUrl(link); }
};

/// The files of an advert folder that were said to be left out, each said once a run.
PerRun<std::set<std::string>> leftOut;

// Cuts at the last dot only: "a.b.png" gives "a.b", so its link is looked for in "a.b.txt".
std::string WithoutExtension(const std::string& file) { return file.substr(0, file.rfind('.')); }

/// The pictures of a unit's folder: PNG and JPEG files by their extension, in any case. A text file beside one is its
/// link; any other file is left out, with a line in the log.
std::vector<std::string> AdvertPictures(const std::string& unitId) {
  const auto extension = [](const std::string& file) {
    return ToLower(std::filesystem::path(file).extension().string());
  };
  const auto isPicture = [&](const std::string& file) {
    const std::string kind = extension(file);
    return kind == ".png" || kind == ".jpg" || kind == ".jpeg";
  };
  const std::vector<std::string> files = Resources::ListFiles("adverts/" + unitId);
  std::vector<std::string> pictures;
  std::ranges::copy_if(files, std::back_inserter(pictures), isPicture);
  // The pictures' names without their extension: "cat.txt" is a link only if a picture such as
  // "cat.png" is there.
  std::set<std::string> named;
  for (const std::string& picture : pictures) named.insert(WithoutExtension(picture));

  for (const std::string& file : files) {
    const bool isLink = extension(file) == ".txt" && named.contains(WithoutExtension(file));
    // The insertion comes last in the condition, so that only files left out enter the set, and it
    // fails for one already told.
    if (!isPicture(file) && !isLink && leftOut->insert(file).second) {
      Log::Warning("Ads: {} is left out: an advert is a .png, .jpg or .jpeg picture, with its link in a .txt", file);
    }
  }
  return pictures;
}

/// One of the unit's adverts at random; otherwise the listener hears why there is none.
std::optional<Advert> Pick(const std::string& unitId, const AdListener& listener) {
  const auto fail = [&](AdError error) {
    listener.failedToLoad(error);
    return std::nullopt;
  };
  if (!Service<System>::Get().IsInternetReachable()) return fail({"Network error.", 2});

  const std::vector<std::string> pictures = AdvertPictures(unitId);
  if (pictures.empty()) return fail({"No fill.", 3});

  const std::string& path = pictures[Random::Range(0, static_cast<int>(pictures.size()))];
  SpritePtr picture = LoadSprite(path);
  if (!picture) return fail({"The picture cannot be read.", 0});
  // Without a text file the link is empty, and both kinds of advert then show a picture that
  // cannot be pressed.
  return Advert{std::move(picture), Trimmed(Resources::LoadText(WithoutExtension(path) + ".txt").value_or(""))};
}

class HouseBanner final : public BannerView, public Referable {
 public:
  HouseBanner(std::string_view unitId, Vec2 size, AdListener listener)
      : unitId(unitId), size(size), listener(std::move(listener)) {}
  ~HouseBanner() override { Remove(); }

  void Load() override { MainThread::Post(WhileAlive(this, &HouseBanner::Receive)); }
  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }
  Vec2 SizeInPixels() const override { return size; }

 private:
  void Receive() {
    const auto advert = Pick(unitId, listener);
    if (!advert) return;
    // The old banner goes only once a new advert is picked, so a failed reload leaves it on the
    // screen.
    Remove();
    const Node root = ScreenCanvas("HouseBanner", order::kHostBanner);
    // `size` is in pixels, but the strip is laid out in theme units: on a screen with twice
    // theme::kScreenHeight in pixels, a height of 100 pixels becomes 50 units.
    const Node strip = root.Child("Banner").DockBottom(size.y * theme::kScreenHeight / Screen::Height());
    strip.Picture(advert->picture).Touchable();
    if (!advert->link.empty()) {
      strip.Pressable(1).OnClick([advert, listener = listener] {
        listener.opened();
        advert->Follow();
        listener.closed();
      });
    }
    canvas = root.Object();
    listener.loaded();
  }

  void SetShown(bool shown) {
    if (canvas) canvas->SetActive(shown);
  }
  void Remove() {
    if (canvas) Destroy(*canvas);
  }

  std::string unitId;
  Vec2 size;
  AdListener listener;
  Ref<SceneObject> canvas;
};

// Show has already given the advert away, so a refusal here uses it up. An empty one means that
// none was loaded or that it was shown before.
void Present(const std::optional<Advert>& advert, const AdListener& listener) {
  // It would take a tap meant for what is open.
  if (!advert || PopupManager::IsAnythingInFront()) return listener.failedToPresent();

  // The sheet takes the closed callback along, so the button and the back key both report through
  // HostSheet::Close.
  HostSheet& sheet = HostSheet::Open("HouseAdvert", theme::kInk, listener.closed);
  const Node root = sheet;
  const Node picture = root.Child("Advert").Fill({0, theme::kBarHeight, 0, 0}).Picture(advert->picture);
  if (!advert->link.empty()) picture.Pressable(1).OnClick([advert] { advert->Follow(); });

  const Node bar = root.Child("Bar").DockTop(theme::kBarHeight).Row().Pad({theme::kMargin, 0});
  Badge(bar, "Mark", "Advert.mark", theme::kPrize);
  Spacer(bar);
  RoundButton(bar, "CloseAdvert", Icon::Close).OnClick(sheet, &HostSheet::Close);
  listener.opened();
  listener.impressionRecorded();
}

class HouseFullScreenAd final : public FullScreenAd, public Referable {
 public:
  HouseFullScreenAd(std::string_view unitId, AdListener listener) : unitId(unitId), listener(std::move(listener)) {
    MainThread::Post(WhileAlive(this, &HouseFullScreenAd::Receive));
  }

  bool IsLoaded() const override { return advert.has_value(); }
  // Emptying `advert` at once makes IsLoaded false, and a second Show can then only fail to
  // present. The bound call holds its own advert and listener, so it needs nothing from this
  // object when it runs.
  void Show() override { MainThread::Post(std::bind_front(Present, std::exchange(advert, {}), listener)); }

 private:
  void Receive() {
    advert = Pick(unitId, listener);
    if (advert) listener.loaded();
  }

  std::string unitId;
  AdListener listener;
  std::optional<Advert> advert;
};

}  // namespace

void HouseAds::Initialize(std::function<void(const AdapterStates&)> done) {
  MainThread::Post([done = std::move(done)] { done({{"House", true}}); });
}

float HouseAds::DeviceScale() const { return VantorsDeviceInfo::DPI() / 160; }

// Keeps the proportions of 320 by 50, with the height held between 50 and 90: a width of 480 gives
// 75, 728 would give 113 and gets 90, and 200 would give 31 and gets 50.
Vec2i HouseAds::AdaptiveBannerSize(int width) const { return {width, std::clamp(width * 50 / 320, 50, 90)}; }

std::shared_ptr<BannerView> HouseAds::CreateBanner(std::string_view unitId, Vec2i size, AdListener listener) {
  // The size comes in scaled units and the banner keeps pixels: 320 by 50 at scale 2 becomes 640
  // by 100.
  return std::make_shared<HouseBanner>(unitId, Vec2(size) * DeviceScale(), std::move(listener));
}

std::shared_ptr<FullScreenAd> HouseAds::LoadInterstitial(std::string_view unitId, AdListener listener) {
  return std::make_shared<HouseFullScreenAd>(unitId, std::move(listener));
}

}  // namespace tinsel
