#pragma once

#include <span>
#include <string>

#include "artwork/output/surface.h"
#include "artwork/picture.h"

namespace tinsel::art {

/// The drawn picture reduced to fit a square of `size` pixels, on a ground that shows it, with its name below.
Surface SheetCell(const Picture& picture, const Surface& drawn, int size);

/// The cells side by side, `columns` to a row.
Surface ContactSheet(std::span<const Surface* const> cells, int columns);

}  // namespace tinsel::art
