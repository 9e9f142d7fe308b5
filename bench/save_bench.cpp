#include "bench_app.h"
#include "canvas/drawer_main.h"
#include "drive/app_state.h"
#include "drive/canvas_journey.h"
#include "drive/journey.h"
#include "library/save_load.h"
#include "measurement.h"
#include "platform/storage/data_folder.h"
#include "startup/page_ids.h"

namespace tinsel {
namespace {

/// The main thread's part of saving a page that was tapped all over: captures, snapshot, thumbnail and gallery.
const Measurement kSave("save", [](Figures& figures) {
  constexpr int kTapsASide = 7;
  BenchApp app;
  ReachIndex(app.driver);
  OpenPage(app.driver, LibraryPageIds().front().id);
  for (int tap = 0; tap < kTapsASide * kTapsASide; ++tap) {
    DrawerMain::Instance()->ChangeCurColor(Color{tap % 3 / 2.f, tap % 5 / 4.f, 0.5f});
    TapCanvas(app.driver, ReadAppState().canvas * (Vec2i(tap % kTapsASide, tap / kTapsASide) + 1) / (kTapsASide + 1));
  }
  app.Draw();

  const auto save = [] { SaveLoad::Instance()->SaveTotalDrawing(SaveLoad::SaveMode::Normal, true, false); };
  figures["save_q"] = MedianQ(9, save, [] {
    DataFolder::WaitForWrites();
    DrawerMain::Instance()->MarkDrawnOn();
  });
});

}  // namespace
}  // namespace tinsel
