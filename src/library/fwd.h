#pragma once

#include <memory>

// For headers that only hold these.

namespace tinsel {

class CategoryModel;
class ColoringPageModel;

/// A page lives for as long as the catalogue, a tile or the drawing in progress holds it.
using ColoringPagePtr = std::shared_ptr<ColoringPageModel>;

}  // namespace tinsel
