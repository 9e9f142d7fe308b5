#include <fstream>

#include <fmt/format.h>
#include <sys/resource.h>

#include "bench_app.h"
#include "drive/journey.h"
#include "fresh_process.h"
#include "library/category_model.h"
#include "library/init_coloringpage_index.h"
#include "library/tiles/tile.h"
#include "library/tiles/tile_window.h"
#include "measurement.h"
#include "platform/core/clock.h"
#include "platform/gfx/graphics.h"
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

/// Whether the gallery has the tiles of its first rows, which is all that it makes.
bool IsGalleryFilled() {
  const CategoryModel* gallery = InitColoringpageIndex::instance()->GetCategoryByType(ColoringPageCategoryType::Saved);
  if (!gallery || !gallery->CategoryContainer) return false;
  const auto windows = gallery->CategoryContainer->GetAllInChildren<TileWindow>();
  return !windows.empty() && windows.front()->IsFilled() &&
         !gallery->CategoryContainer->GetAllInChildren<Tile>().empty();
}

/// Works on the library's pages, saved a minute apart, each with a fill layer and a composite of `side` pixels. The app
/// starts again, to list them.
void PutWorks(BenchApp& app, int works, int side = 64) {
  const Bytes png = EncodePng(Bitmap::Filled(side, side * 16 / 9, TextureFormat::RGB24, {200, 40, 40, 255}));
  for (int i = 0; i < works; ++i) {
    const std::string stamp = FormatDateTime(MakeDateTime(2026, 1, 1, 0, i), "yy_MM_dd_HH_mm_ss");
    const std::string work = "data/" + LibraryPageIds()[i % LibraryPageIds().size()].id + stamp;
    for (const char* ending : {"_clean.png", "_share.png"})
      app.folder.Put(work + ending, std::string(png.begin(), png.end()));
  }
  app.driver.Restart();
}

/// From a run's first request for the gallery to a drawn frame in which it has the tiles that it shows.
double SecondsToOpenGallery(int works) {
  BenchApp app;
  PutWorks(app, works);
  ReachIndex(app.driver);
  app.Draw();
  return SecondsOf([&] {
    WindowManager::instance()->BtnSavedColoringPages();
    if (!app.driver.WaitUntil(IsGalleryFilled)) throw std::runtime_error("tiles are missing");
    app.Frame();
  });
}

// Later openings of a gallery of 10,000 works that were there when the app started.
const Measurement kGalleryOpen("gallery_open", [](Figures& figures) {
  BenchApp app;
  PutWorks(app, 10000);
  ReachIndex(app.driver);
  std::vector<double> openings;
  for (int opening = 0; opening < 4; ++opening) {
    app.Draw();
    openings.push_back(SecondsOf([&] {
      WindowManager::instance()->BtnSavedColoringPages();
      if (!app.driver.WaitUntil(IsGalleryFilled)) throw std::runtime_error("tiles are missing");
      app.Frame();
    }));
    app.driver.Back();
    app.driver.WaitFor("Gallery");
    app.driver.Wait(2);
  }
  figures["gallery_open_q"] = Median(openings) / SecondsOfQ();
});

const Measurement kGallery("gallery", [](Figures& figures) {
  const auto median = [](int works) {
    return Median({SecondsToOpenGallery(works), SecondsToOpenGallery(works), SecondsToOpenGallery(works)});
  };
  const double ofHundred = median(100);
  figures["gallery_growth"] = median(1000) / ofHundred;
});

double CpuSecondsSoFar() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double MegabytesNow() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("the system does not tell its resident size");
}

/// A gallery of so many works, as a person meets it: opened, dragged down by a finger, and left to rest. Composites
/// are of a phone's canvas, in a saved picture's form that is read from disk.
struct GalleryJourney {
  double openedMb = 0;
  double dragFrameSeconds = 0;
  double restingCpuSeconds = 0;
  double q = 0;

  explicit GalleryJourney(int works) {
    BenchApp app;
    PutWorks(app, works, 540);
    ReachIndex(app.driver);
    DrawChangedFrames(app.driver);
    WindowManager::instance()->BtnSavedColoringPages();
    app.driver.Wait(2);
    openedMb = MegabytesNow();

    // The finger moves a tenth of a row at a time, so that rows keep coming into view.
    const SystemClock clock;
    std::vector<double> frames;
    double last = clock.Seconds();
    app.driver.afterFrame = [&] {
      app.Draw();
      Graphics::WaitForGpu();
      frames.push_back(clock.Seconds() - last);
      last = clock.Seconds();
    };
    std::vector<Vec2> way;
    for (int step = 0; step <= 120; ++step) way.push_back({540, 400 + step * 10.f});
    // As in a window, pictures made on other threads arrive when they are ready.
    app.driver.waitsForWrites = false;
    app.driver.Drag(way, 0.5);
    app.driver.waitsForWrites = true;
    dragFrameSeconds = Median(frames);

    DrawChangedFrames(app.driver);
    app.driver.Wait(5);
    const double before = CpuSecondsSoFar();
    app.driver.Wait(10);
    DataFolder::WaitForWrites();
    restingCpuSeconds = CpuSecondsSoFar() - before;
    q = SecondsOfQ();
  }
};

const Measurement kGalleryAtScale("gallery_at_scale", [](Figures& figures) {
  figures["gallery_rest_cpu_s"] =
      InFreshProcess([](Figures& journey) { journey["cpu"] = GalleryJourney(3000).restingCpuSeconds; }).at("cpu");
  figures["gallery_drag_q"] = InFreshProcess([](Figures& journey) {
                                const GalleryJourney gallery(10000);
                                journey["q"] = gallery.dragFrameSeconds / gallery.q;
                              }).at("q");
});

// Item by item, for galleries of 100 to 10,000 works.
const Measurement kGalleryScale(
    "gallery_scale",
    [](Figures& figures) {
      for (const int works : {100, 1000, 3000, 10000}) {
        const Figures of = InFreshProcess([works](Figures& journey) {
          const GalleryJourney gallery(works);
          journey["mb"] = gallery.openedMb;
          journey["drag_ms"] = gallery.dragFrameSeconds * 1000;
          journey["rest_cpu_s"] = gallery.restingCpuSeconds;
        });
        for (const auto& [name, value] : of) figures[fmt::format("gallery_{}_{}", works, name)] = value;
      }
    },
    /*onlyByName=*/true);

}  // namespace
}  // namespace tinsel
