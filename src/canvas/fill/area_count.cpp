/*
 * Counts a page's fillable areas by flooding each one once and leaving out the specks.
 */
#include "canvas/fill/area_count.h"

#include "canvas/fill/flood.h"
#include "canvas/line_mask.h"

namespace tinsel {

int CountAreasBasedOnColoringPage(BitPlane lines) {
  FloodPlanes planes(std::move(lines));
  const Vec2i border = planes.Size() - 1;
  int count = 0;
  for (int y = 1; y < border.y; ++y) {
    // The search relies on the flood marking its area in boolProcessColor; otherwise the area
    // would be counted again from its next row.
    for (int x = 1; (x = planes.boolProcessColor.First(false, y, x, border.x)) < border.x; ++x) {
      PixelBox box = PixelBox::At({x, y});
      calculateFillArea(planes, {x, y}, box);
      count += IsLargeEnoughForCounting(box);
    }
  }
  return count;
}

int CountAreasOfPicture(const Bitmap& picture, bool isCreatedMandala) {
  constexpr int kLibraryMargin = 3;
  // A library picture of 100 by 80 is counted on 106 by 86 pixels.
  const Vec2i size = Vec2i{picture.width, picture.height} + (isCreatedMandala ? 0 : 2 * kLibraryMargin);
  return CountAreasBasedOnColoringPage({size, MakeLineMask(picture, size)});
}

}  // namespace tinsel
