#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tinsel {

/// One bit for each layer, by its number.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The layers that cameras and raycasts tell objects apart by. "Default" is 0; any other name gets the next free
/// number when it is first used.
class Layers {
 public:
  static int NumberOf(std::string_view name);
  static LayerMask MaskOf(std::string_view name) { return LayerMask{1} << NumberOf(name); }
  static LayerMask MaskOf(std::initializer_list<std::string_view> names);
};

}  // namespace tinsel
