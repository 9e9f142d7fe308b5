#include "bench_app.h"
#include "canvas/drawer_main.h"
#include "canvas/fill_drawer.h"
#include "drive/canvas_journey.h"
#include "drive/journey.h"
#include "measurement.h"
#include "platform/scene/input.h"
#include "startup/settings_theme.h"

namespace tinsel {
namespace {

// The frame in which the finger lifts off the outer area of a page, until its bevel and pattern are baked; and
// the same with the drawing of the screen.
const Measurement kTap("tap", [](Figures& figures) {
  BenchApp app;
  app.folder.Put("data/santa.png", AsText(FileBytes(TINSEL_TESTS_FOLDER "/fixtures/flood/santa.png")));
  ReachIndex(app.driver);
  OpenPage(app.driver, "santa");

  DrawerMain& drawer = *DrawerMain::Instance();
  drawer.ChangeCurColor(Color{0.8f, 0.2f, 0.3f});
  FillDrawer::Instance()->SetCurrentFloodFillEffectValues(
      *std::ranges::max_element(SettingsTheme::FillEffects(), {}, &FloodFillEffectModel::BevelStrength));
  FillDrawer::Instance()->SetCurrentFloodFillPatternValues(SettingsTheme::FillPatterns()[0][1]);

  const auto press = [&] {
    drawer.UndoLastDraw();
    app.driver.Wait(1);
    Input::FingerDown(1, ScreenPointOf({20, 700}));
    app.driver.Step(2);
  };
  const auto lift = [&] {
    Input::FingerUp(1);
    app.driver.Step();
    if (drawer.UndoStack().size() != 1) throw std::runtime_error("the tap filled nothing");
  };
  figures["tap_q"] = MedianQ(31, lift, press);
  figures["tap_frame_q"] = MedianQ(
      31, [&] { lift(), app.Draw(); }, press);
});

}  // namespace
}  // namespace tinsel
