#pragma once

#include <map>
#include <string>

namespace tinsel {

/// The number of areas of each page, by its name. It is stored as the root of an object file.
using AreaCounts = std::map<std::string, int>;

}  // namespace tinsel
