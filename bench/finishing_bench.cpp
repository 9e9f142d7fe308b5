#include "bench_app.h"
#include "drive/canvas_journey.h"
#include "drive/journey.h"
#include "finishing/post_process_manager.h"
#include "measurement.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/button.h"
#include "startup/page_ids.h"

namespace tinsel {
namespace {

/// Colours a page all over, and goes on to the effects screen.
void ReachEffects(BenchApp& app) {
  ReachIndex(app.driver);
  OpenPage(app.driver, LibraryPageIds().front().id);
  ColourAllOver(app.driver, 5);
  WaitAndTap(app.driver, "OK");
  app.driver.WaitFor("Next");
  app.driver.Wait(1);
  app.Draw();
}

/// From the press of a button to the drawn frame that shows it, in turn for two buttons of a tab.
double ChangeQ(BenchApp& app, std::string_view tab, std::array<std::string_view, 2> buttons) {
  if (!tab.empty()) WaitAndTap(app.driver, tab);
  int turn = 0;
  return MedianQ(16, [&] {
    FindObject(buttons[turn++ % 2])->Get<Button>()->OnClick();
    app.Frame();
  });
}

/// The slowest kind of change to a drawing, and a change to one that has an effect of every kind already.
const Measurement kEffect("effect", [](Figures& figures) {
  BenchApp app;
  ReachEffects(app);
  const auto overlay = [&](std::string_view tab) { return ChangeQ(app, tab, {"Effect_snowfall", "Effect_glitter"}); };
  figures["effect_overlay_q"] = overlay("");
  WaitAndTap(app.driver, "Effect_none");
  figures["effect_outline_q"] = ChangeQ(app, "TabOutline", {"Outline_FAT", "Outline_BLUR"});
  WaitAndTap(app.driver, "Outline_DEFAULT");
  figures["effect_filter_q"] = ChangeQ(app, "TabFilter", {"Filter_warm", "Filter_vivid"});
  figures["effect_q"] =
      std::max({figures["effect_overlay_q"], figures["effect_outline_q"], figures["effect_filter_q"]});
  for (const char* button : {"TabOutline", "Outline_FAT"}) WaitAndTap(app.driver, button);
  figures["effect_stacked_q"] = overlay("TabEffect");
});

/// The main thread's part of rendering and saving a picture with an effect of every kind.
const Measurement kFinalImage("final_image", [](Figures& figures) {
  BenchApp app;
  ReachEffects(app);
  for (const char* button : {"Effect_snowfall", "TabOutline", "Outline_FAT", "TabFilter", "Filter_warm"}) {
    WaitAndTap(app.driver, button);
  }
  const auto save = [] { PostProcessManager::Instance()->SavePostProcessFinalDrawing(true); };
  figures["final_image_q"] = MedianQ(9, save, DataFolder::WaitForWrites);
});

}  // namespace
}  // namespace tinsel
