#pragma once

#include "canvas/coloring.h"
#include "canvas/current_drawing_model.h"
#include "library/coloring_page_model.h"
#include "library/save_load.h"
#include "library/saving/work_names.h"
#include "platform/gfx/texture.h"
#include "screens/window_manager.h"
#include "support/canvas_test.h"

namespace tinsel {

/// For tests of saved work, on the page "grid".
class SavingTest : public CanvasTest {
 protected:
  /// No promotion stands in the way home.
  SavingTest() { ConfigureRemote(R"({"popup_at_back_to_index": ""})"); }

  static CurrentDrawingModel& Drawing() { return *Coloring::CurrentDrawing(); }

  void Fill(Vec2i pixel, Color color) {
    Drawer().ChangeCurColor(color);
    TapCanvas(*driver, pixel);
  }

  static void SaveNow() { SaveLoad::Instance()->SaveTotalDrawing(SaveLoad::SaveMode::Normal, true, false); }
  /// At once, for tests that count frames.
  static void LeaveCanvas() { WindowManager::instance()->SwitchToPage(ScreenType::index); }

  /// Leaves the canvas, saving if asked, waits until it has been cleared, and answers the path of the work.
  std::string GoHome() {
    const bool asks = Drawer().BoolSaveNecessary();
    Tap("Home");
    if (asks) Tap("Yes");
    driver->Wait(2.5);
    return Drawing().FullPathFilename;
  }

  static ColoringPagePtr WorkAt(const std::string& path) {
    return std::make_shared<ColoringPageModel>(path.substr(path.rfind('/') + 1), nullptr, TypeOfWorkAt(path));
  }

  /// Without a way through the gallery.
  void OpenWork(const std::string& path) {
    Coloring::Instance()->StartNormalColoring(WorkAt(path), false, true);
    WaitForCanvas(*driver);
  }

  /// The fill layer and the composite of the canvas as it stands.
  static std::pair<Bitmap, Bitmap> Pictures() {
    SaveLoad::Instance()->GetScreenshotSavingCamera(Drawing(), SaveLoad::SaveMode::Normal, true, true);
    return {Drawing().ScreenshotCleanColoring->Pixels(), Drawing().ScreenshotFullColoring->Pixels()};
  }

  /// What follows the path in the names of a work's files.
  std::vector<std::string> FilesOf(const std::string& path) const {
    std::vector<std::string> endings;
    for (const std::string& file : data.Files()) {
      if (file.starts_with(path)) endings.push_back(file.substr(path.size()));
    }
    return endings;
  }

  void Put(const std::string& file, ByteView content) const { data.Put(file, AsText(content)); }
};

}  // namespace tinsel
