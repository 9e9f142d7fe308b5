/*
 * Turns a pattern type into its name by using the enum's value as an index into a fixed table.
 */
#include "canvas/flood_fill_pattern_model.h"

#include <iterator>

namespace tinsel {

std::string_view NameOf(FloodFillPatternType type) {
  // The order must follow the enum entry for entry: the assertion below compares only the count,
  // so two swapped names would still compile.
  static constexpr std::string_view kNames[] = {
      "none",     "bark",          "dirt",         "grass",         "bricks",        "behang",        "sparkle",
      "sprinkle", "hearts",        "spray",        "curvetile",     "metal_brushed", "dots",          "floral",
      "flowers",  "greek_floor_1", "jungle",       "concrete",      "leaf_jungle_1", "leaf_jungle_2", "leaf_sharp",
      "linnen",   "paper1",        "paper2",       "paper_crumble", "wood",          "fishgrain",     "Fur2",
      "Fur3",     "Leopard",       "DDD_Abstract", "DDD_Cubes",     "DDD_Flowers1",  "DDD_Flowers2",  "DDD_Stars"};
  static_assert(std::size(kNames) == static_cast<std::size_t>(FloodFillPatternType::DDD_Stars) + 1);
  const auto index = static_cast<std::size_t>(type);
  // A negative value becomes a huge index in the cast, so this one comparison catches it too.
  return index < std::size(kNames) ? kNames[index] : "";
}

}  // namespace tinsel
