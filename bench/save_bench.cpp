#include "bench_app.h"
#include "canvas/drawer_main.h"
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
  BenchApp app;
  ReachIndex(app.driver);
  OpenPage(app.driver, LibraryPageIds().front().id);
  ColourAllOver(app.driver, 7);
  app.Draw();

  const auto save = [] { SaveLoad::Instance()->SaveTotalDrawing(SaveLoad::SaveMode::Normal, true, false); };
  figures["save_q"] = MedianQ(9, save, [] {
    DataFolder::WaitForWrites();
    DrawerMain::Instance()->MarkDrawnOn();
  });
});

}  // namespace
}  // namespace tinsel
