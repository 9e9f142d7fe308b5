#pragma once

#include "drive/driver.h"
#include "platform/gfx/texture.h"
#include "platform/scene/application.h"
#include "support/temporary_folder.h"

namespace tinsel {

/// The app on a data folder of its own, for a benchmark to drive. No rating sheet, promotion or full-screen advert
/// interrupts it.
class BenchApp {
 public:
  /// With `buildScene`, that is shown in place of the app's scenes.
  explicit BenchApp(std::function<void()> buildScene = {});

  /// Draws the screen as it stands, as for a window of its full size.
  void Draw() { driver.GetApp().GetGraphics().DrawToWindow(Screen::Size()); }

  /// One frame, stepped and drawn.
  void Frame() {
    driver.Step();
    Draw();
  }

  TemporaryFolder folder;
  Driver driver;
};

/// From now on the driver's frames are drawn as the window draws them: when something has changed. With a `stride`
/// only one in so many is looked at, which shortens a long journey. Answers the running count of drawn frames.
std::shared_ptr<const int> DrawChangedFrames(Driver& driver, int stride = 1);

/// Fills the areas under a grid of `tapsASide` x `tapsASide` taps, in several colours.
void ColourAllOver(Driver& driver, int tapsASide);

}  // namespace tinsel
