/*
 * Sets up an app on a temporary folder and gives benchmarks two helpers, one that draws and counts
 * changed frames and one that colours a page by taps.
 */
#include "bench_app.h"

#include "canvas/drawer_main.h"
#include "drive/app_state.h"
#include "drive/canvas_journey.h"

namespace tinsel {
namespace {

std::filesystem::path ConfigurationIn(const TemporaryFolder& folder) {
  folder.Put("config/remote_config.json", R"({"use_design_button_on_index": true, "UseProgressBar": true,
      "inapp_review_enablefromsession": -1, "interstitial_mode_new": "none", "popup_at_back_to_index": ""})");
  return folder.Path() / "config";
}

}  // namespace

// The configuration must be on disk before the driver starts, and `folder` is declared ahead of
// `driver` so that it exists by then.
BenchApp::BenchApp(std::function<void()> buildScene)
    : driver({.data = folder.Path() / "data", .config = ConfigurationIn(folder), .buildScene = std::move(buildScene)}) {
}

std::shared_ptr<const int> DrawChangedFrames(Driver& driver, int stride) {
  const auto drawn = std::make_shared<int>(0);
  driver.afterFrame = [&driver, drawn, stride, frame = 0]() mutable {
    Graphics& graphics = driver.GetApp().GetGraphics();
    // The count advances on skipped frames too: a stride of 3 looks at frames 0, 3 and 6.
    if (frame++ % stride != 0 || !graphics.NeedsDrawing()) return;
    graphics.DrawToWindow(Screen::Size());
    Graphics::WaitForGpu();
    ++*drawn;
  };
  return drawn;
}

void ColourAllOver(Driver& driver, int tapsASide) {
  for (int tap = 0; tap < tapsASide * tapsASide; ++tap) {
    DrawerMain::Instance()->ChangeCurColor(Color{tap % 3 / 2.f, tap % 5 / 4.f, 0.5f});
    // Adding 1 keeps taps off the edges: three a side fall at 1/4, 2/4 and 3/4 of the canvas.
    TapCanvas(driver, ReadAppState().canvas * (Vec2i(tap % tapsASide, tap / tapsASide) + 1) / (tapsASide + 1));
  }
}

}  // namespace tinsel
