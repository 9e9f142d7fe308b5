/*
 * Lets tests draw in the creator and judge the result by the colours of screenshot pixels.
 */
#pragma once

#include "creator/mandala_creator.h"
#include "drive/canvas_journey.h"
#include "drive/creator_journey.h"
#include "support/app_test.h"

namespace tinsel {

/// The app in the mandala creator. Points are canvas pixels from the centre.
class CreatorTest : public AppTest {
 protected:
  void StartInCreator(std::optional<int> segments = {}) {
    Start();
    OpenCreator(*driver);
    if (segments) ChooseSegments(*driver, *segments);
  }

  static MandalaCreator& Creator() { return *MandalaCreator::Instance(); }

  void Draw(std::vector<Vec2> points) { DrawInCreator(*driver, std::move(points)); }
  void Draw(std::string_view tool, std::vector<Vec2> points) {
    Tap(tool);
    Draw(std::move(points));
  }

  static Color32 ColorAt(const Bitmap& shot, Vec2 point) {
    const Vec2i pixel = ScreenPointOfDesign(point);
    return shot.At(pixel.x, pixel.y);
  }
  static bool IsInk(const Bitmap& shot, Vec2 point) {
    const Color32 color = ColorAt(shot, point);
    // Ink is a mean channel below 128: black sums to 0 and pure red to 255, both under the limit
    // of 384, while white has 765. Alpha is ignored.
    return color.r + color.g + color.b < 3 * 128;
  }
  // Takes a screenshot at each call; to look at several points, pass one `Shot` to the overload
  // above.
  static bool IsInk(Vec2 point) { return IsInk(Shot(), point); }
};

}  // namespace tinsel
