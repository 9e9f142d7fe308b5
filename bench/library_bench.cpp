#include "bench_app.h"
#include "drive/journey.h"
#include "library/init_coloringpage_index.h"
#include "measurement.h"
#include "platform/gfx/sprite.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/image_codec.h"
#include "screens/window_manager.h"
#include "startup/page_ids.h"

namespace tinsel {
namespace {

// One tile's picture as far as the GPU, first made from the line art and then read from the cache.
const Measurement kThumbnails("thumbnails", [](Figures& figures) {
  BenchApp app;
  ReachIndex(app.driver);
  const std::vector<std::string> ids = PageIdsOfCategory("Santa");
  for (const char* figure : {"thumb_cold_q", "thumb_cached_q"}) {
    auto id = ids.rbegin();
    const auto load = [&] {
      const ColoringPagePtr page = InitColoringpageIndex::instance()->GetColoringPageByName(*id++);
      page->GetThumbnailImmediately(true)->texture->Copy()->ForReading();
    };
    figures[figure] = MedianQ(41, load, DataFolder::WaitForWrites);
  }
});

// A whole frame while the Santa grid flies down and up after flings, its pictures all made.
const Measurement kScroll("scroll", [](Figures& figures) {
  constexpr int kFramesOfAFling = 30;
  BenchApp app;
  ReachIndex(app.driver);
  WaitAndTap(app.driver, "NewColoring");
  WaitAndTap(app.driver, "Santa");
  app.driver.Wait(10);

  int frame = 0;
  const auto flingNowAndThen = [&] {
    if (frame++ % kFramesOfAFling != 0) return;
    const Vec2 low{540, 500}, high{540, 1300};
    app.driver.Drag(frame < 3 * kFramesOfAFling ? std::vector{low, high} : std::vector{high, low});
  };
  figures["scroll_q"] = MedianQ(
      4 * kFramesOfAFling, [&] { app.Frame(); }, flingNowAndThen);
});

/// From the request for the gallery to the end of its first frame.
double SecondsToOpenGallery(int works) {
  BenchApp app;
  ReachIndex(app.driver);
  const Bytes png = EncodePng(Bitmap::Filled(64, 64, TextureFormat::RGB24, {200, 40, 40, 255}));
  for (int i = 0; i < works; ++i) {
    const std::string stamp = FormatDateTime(MakeDateTime(2026, 1, 1, 0, i), "yy_MM_dd_HH_mm_ss");
    const std::string work = "data/" + LibraryPageIds()[i % LibraryPageIds().size()].id + stamp;
    for (const char* ending : {"_clean.png", "_share.png"})
      app.folder.Put(work + ending, std::string(png.begin(), png.end()));
  }

  const auto open = [&] {
    WindowManager::instance()->BtnSavedColoringPages();
    app.Frame();
  };
  return MedianSeconds(7, open, [&] {
    WindowManager::instance()->SwitchToPage(ScreenType::index);
    app.driver.Wait(3);
  });
}

const Measurement kGallery("gallery", [](Figures& figures) {
  figures["gallery_growth"] = SecondsToOpenGallery(1000) / SecondsToOpenGallery(100);
});

}  // namespace
}  // namespace tinsel
