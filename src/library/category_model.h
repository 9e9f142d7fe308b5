#pragma once

#include <string>

namespace tinsel {

/// One category of the index.
class CategoryModel {
 public:
  std::string Name;
};

}  // namespace tinsel
