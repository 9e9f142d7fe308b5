#include "bench_app.h"
#include "drive/canvas_journey.h"
#include "drive/journey.h"
#include "fresh_process.h"
#include "platform/core/clock.h"
#include "startup/page_ids.h"

namespace tinsel {
namespace {

constexpr int kStarts = 5;

/// Accepts the privacy policy, and leaves a saved picture.
void StartForTheFirstTime(const std::filesystem::path& data) {
  Driver driver({.data = data});
  DrawChangedFrames(driver, 10);
  ReachIndex(driver);
  OpenPage(driver, LibraryPageIds().front().id);
  ColourAllOver(driver, 2);
}

/// The virtual clock passes over the waits, but every frame that changes during them is drawn.
double QToUsableIndex(const std::filesystem::path& data) {
  const SystemClock clock;
  const double launch = clock.Seconds();
  Driver driver({.data = data});
  driver.waitsForWrites = false;
  DrawChangedFrames(driver);
  if (!driver.WaitUntil([&] { return driver.CanTouch("NewColoring"); })) throw std::runtime_error("no index came");
  const double seconds = clock.Seconds() - launch;
  return seconds / SecondsOfQ();
}

// A later start, from a process that has no graphics context yet to the drawn index that takes a touch.
const Measurement kStart("start", [](Figures& figures) {
  const TemporaryFolder folder;
  const std::filesystem::path data = folder.Path() / "data";
  InFreshProcess([&](Figures&) { StartForTheFirstTime(data); });
  std::vector<double> starts;
  for (int i = 0; i < kStarts; ++i) {
    starts.push_back(InFreshProcess([&](Figures& start) { start["q"] = QToUsableIndex(data); }).at("q"));
  }
  figures["start_q"] = Median(starts);
});

}  // namespace
}  // namespace tinsel
