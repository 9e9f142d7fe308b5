#include "bench_app.h"
#include "drive/journey.h"
#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "library/tiles/tile.h"
#include "measurement.h"
#include "platform/gfx/sprite.h"
#include "platform/scene/scene_object.h"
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

int TilesInGallery() {
  const CategoryModel* gallery = InitColoringpageIndex::instance()->GetCategoryByType(ColoringPageCategoryType::Saved);
  return gallery && gallery->CategoryContainer ? gallery->CategoryContainer->GetAllInChildren<Tile>().size() : 0;
}

/// From a run's first request for the gallery to a drawn frame in which it has all its tiles.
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

  app.Draw();
  return SecondsOf([&] {
    WindowManager::instance()->BtnSavedColoringPages();
    if (!app.driver.WaitUntil([&] { return TilesInGallery() == works; })) throw std::runtime_error("tiles are missing");
    app.Frame();
  });
}

const Measurement kGallery("gallery", [](Figures& figures) {
  const auto median = [](int works) {
    return Median({SecondsToOpenGallery(works), SecondsToOpenGallery(works), SecondsToOpenGallery(works)});
  };
  const double ofHundred = median(100);
  figures["gallery_growth"] = median(1000) / ofHundred;
});

}  // namespace
}  // namespace tinsel
