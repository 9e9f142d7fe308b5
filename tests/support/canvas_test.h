#pragma once

#include "canvas/drawer_main.h"
#include "drive/canvas_journey.h"
#include "platform/storage/image_codec.h"
#include "support/app_test.h"

namespace tinsel {

/// The app with a page of its own, "grid": 10 x 8 square cells between black lines.
class CanvasTest : public AppTest {
 protected:
  static constexpr int kCell = 100;
  static constexpr int kLine = 6;
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 0.6f, 0}, kBlue{0, 0, 1};

  CanvasTest() {
    Bitmap grid = Bitmap::Filled(10 * kCell, 8 * kCell, TextureFormat::RGBA32);
    const auto onLine = [](int at) { return (at + kLine / 2) % kCell < kLine; };
    for (int y = 0; y < grid.height; ++y) {
      for (int x = 0; x < grid.width; ++x) {
        if (onLine(x) || onLine(y)) grid.Set(x, y, {0, 0, 0, 255});
      }
    }
    const Bytes png = EncodePng(grid);
    data.Put("grid.png", std::string(png.begin(), png.end()));
  }

  void StartOnGrid() {
    Start();
    OpenPage(*driver, "grid");
  }

  void StartOnBlankSheet() {
    Start();
    OpenBlankSheet(*driver);
  }

  static DrawerMain& Drawer() { return *DrawerMain::Instance(); }

  /// The canvas pixel in the middle of a cell, counted from the bottom left.
  static Vec2i Cell(int column, int row) { return CanvasPixelOfPage(Vec2i(column, row) * kCell + kCell / 2); }

  /// By its button.
  void Undo() {
    Tap("Undo");
    driver->Step();
  }

  /// One finger through canvas pixels, and then a rest, so that the next touch is not a quick one.
  void DragOnCanvas(const std::vector<Vec2i>& pixels) {
    std::vector<Vec2> points;
    for (Vec2i pixel : pixels) points.push_back(ScreenPointOf(pixel));
    driver->Drag(points);
    driver->Wait(0.4);
  }
};

}  // namespace tinsel
