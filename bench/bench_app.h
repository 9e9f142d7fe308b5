#pragma once

#include "drive/driver.h"
#include "platform/gfx/texture.h"
#include "platform/scene/application.h"
#include "support/temporary_folder.h"

namespace tinsel {

/// The app on a data folder of its own, for a benchmark to drive.
class BenchApp {
 public:
  /// With `buildScene`, that is shown in place of the app's scenes.
  explicit BenchApp(std::function<void()> buildScene = {})
      : driver({.data = folder.Path() / "data", .buildScene = std::move(buildScene)}) {}

  /// Draws the screen as it stands.
  void Draw() { Graphics::DrawFrame(screen); }

  /// One frame, stepped and drawn.
  void Frame() {
    driver.Step();
    Draw();
  }

  TemporaryFolder folder;
  Driver driver;

 private:
  TexturePtr screen = Texture::Create(Screen::Width(), Screen::Height());
};

}  // namespace tinsel
