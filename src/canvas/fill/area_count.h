#pragma once

#include "canvas/fill/bit_plane.h"
#include "platform/core/bitmap.h"

namespace tinsel {

inline constexpr int MIN_AREA_SIZE_FOR_COUNTING = 20;

/// Specks take no part in the progress of a page.
inline bool IsLargeEnoughForCounting(const PixelBox& box) {
  return box.Size().x * box.Size().y > MIN_AREA_SIZE_FOR_COUNTING;
}

/// The number of areas between these lines that are large enough.
int CountAreasBasedOnColoringPage(BitPlane lines);

/// The same for a page's picture. A library page has a free margin round it, as on the canvas; a mandala has none.
int CountAreasOfPicture(const Bitmap& picture, bool isCreatedMandala);

}  // namespace tinsel
