#pragma once

#include <string>

#include "drive/driver.h"

// Short cuts to the canvas and its pixels, for tests and benchmarks. Canvas pixels count from the bottom left.

namespace tinsel {

/// Waits until a drawing that has been asked for can be drawn on.
void WaitForCanvas(Driver& driver);

/// From the index, without a way through the library and without an advert.
void OpenPage(Driver& driver, const std::string& pageId);
void OpenBlankSheet(Driver& driver);

/// The canvas pixel at which a pixel of the page's picture lies.
Vec2i CanvasPixelOfPage(Vec2i pagePixel);
/// Where the middle of a canvas pixel is on the screen, at the present zoom.
Vec2 ScreenPointOf(Vec2i canvasPixel);

/// Taps a canvas pixel, and waits until what that does has come to rest.
void TapCanvas(Driver& driver, Vec2i canvasPixel);

/// What a screenshot shows at a canvas pixel. Throws when that is off the screen.
Color32 ColorOnScreenAt(const Bitmap& screenshot, Vec2i canvasPixel);
/// The same from a new screenshot.
Color32 ColorOnScreenAt(Vec2i canvasPixel);

}  // namespace tinsel
