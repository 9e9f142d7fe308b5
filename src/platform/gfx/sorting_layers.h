#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tinsel {

/// The order in which a camera draws groups of renderers.
class SortingLayers {
 public:
  /// From the back to the front. "Default" is behind them unless it is among them, and any other name in front.
  static void SetOrder(const std::vector<std::string>& names);

  /// A number that stands for the name throughout the run; 0 for "Default".
  static int IdOf(std::string_view name);
  static const std::string& NameOf(int id);
  /// Lower ranks are drawn first.
  static int RankOf(int id);
  /// Changes whenever a rank does.
  static std::uint64_t Revision();
};

}  // namespace tinsel
