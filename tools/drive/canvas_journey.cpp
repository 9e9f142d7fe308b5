/*
 * Brings a driven app to a canvas that can be drawn on, and translates between page pixels, canvas
 * pixels and screen points. The translations read the app state afresh at each call, so a screen
 * point holds only until the canvas is moved or zoomed.
 */
#include "drive/canvas_journey.h"

#include <stdexcept>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "drive/app_state.h"
#include "drive/journey.h"
#include "library/coloring_page_model.h"
#include "platform/gfx/sprite.h"

namespace tinsel {
namespace {

/// The longest of the menus' slide and a fill's spreading.
constexpr double kSecondsToSettle = 0.7;

}  // namespace

void WaitForCanvas(Driver& driver) {
  // The right screen is not enough: the page may still be loading, or drawing may still be
  // disabled.
  const bool ready = driver.WaitUntil([] {
    const std::string screen = ReadAppState().screen;
    return (screen == "canvas" || screen == "MandalCreator") && !Coloring::Instance()->BusyLoadingColoringPage() &&
           DrawerMain::Instance()->DrawingEnabled();
  });
  if (!ready) throw std::runtime_error("the canvas did not become ready");
  driver.Wait(kSecondsToSettle);
}

void OpenPage(Driver& driver, const std::string& pageId) {
  const auto page = std::make_shared<ColoringPageModel>(pageId, nullptr, ColoringPageTypes::CleanColoringPage);
  Coloring::Instance()->StartNormalColoring(page, false, true);
  WaitForCanvas(driver);
}

void OpenBlankSheet(Driver& driver) {
  WaitAndTap(driver, "Blank");
  WaitForCanvas(driver);
}

Vec2i CanvasPixelOfPage(Vec2i pagePixel) {
  const Vec2i picture = CanvasBackground::Instance()->CleanColoringPageSprite()->Size();
  // The picture lies centred on the canvas. With a canvas 1000 wide and a picture 800 wide the
  // margin is 100, so page pixel 10 is canvas pixel 110.
  return (ReadAppState().canvas - picture) / 2 + pagePixel;
}

Vec2 ScreenPointOf(Vec2i canvasPixel) {
  const AppState state = ReadAppState();
  // The half leads to the pixel's middle. If 100 canvas pixels are shown 200 wide from x = 50,
  // pixel 10 is at 50 + 10.5 / 100 * 200 = 71.
  return state.canvasRect.Min() + (Vec2(canvasPixel) + 0.5f) / Vec2(state.canvas) * state.canvasRect.Size();
}

// Halfway between the middles of this pixel and its lower left neighbour lies this pixel's own
// bottom left corner: between 71 and 69 that is 70.
void TapCanvas(Driver& driver, Vec2i canvasPixel) {
  // A touch goes to the pixel whose bottom left corner is nearest.
  driver.Tap(Lerp(ScreenPointOf(canvasPixel), ScreenPointOf(canvasPixel - 1), 0.5f));
  driver.Wait(kSecondsToSettle);
}

Color32 ColorOnScreenAt(const Bitmap& screenshot, Vec2i canvasPixel) {
  // A canvas that is zoomed in can reach past the screen, so the point is checked on all four
  // sides before the screenshot is read.
  const Vec2i point = glm::floor(ScreenPointOf(canvasPixel));
  if (point.x < 0 || point.y < 0 || point.x >= screenshot.width || point.y >= screenshot.height) {
    throw std::out_of_range("that canvas pixel is off the screen");
  }
  return screenshot.At(point.x, point.y);
}

Color32 ColorOnScreenAt(Vec2i canvasPixel) { return ColorOnScreenAt(Graphics::Screenshot(), canvasPixel); }

}  // namespace tinsel
