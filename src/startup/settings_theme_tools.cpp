// The tables of `SettingsTheme` that the drawing tools read.

#include <fmt/core.h>

#include "startup/settings_theme.h"

namespace tinsel {
namespace {

// Appends one name per number, in the order given and without padding: "common_sheet" with 0 and
// 10 gives "common_sheet_0" and "common_sheet_10". The numbers are spelled out because the runs
// have gaps, such as the missing 9 of the common sheets, which a first-to-last range could not
// leave out.
void AppendNumbered(SettingsTheme::Names& names, std::string_view prefix, std::initializer_list<int> numbers) {
  for (int number : numbers) names.push_back(fmt::format("{}_{}", prefix, number));
}

// Builds the names for scenarios 1 to 3. Scenario 1 gets the 16 common names, scenario 2 gets 22
// general ones (11 flowers, 3 hearts, 8 smileys) with the same 16 behind them, and scenario 3 gets
// a single name. A name added here needs a picture of that name under Stampsheet, or the artwork
// test fails.
SettingsTheme::ByScenario<SettingsTheme::Names> MakeStampSequences() {
  SettingsTheme::Names common, general;
  AppendNumbered(common, "common_sheet", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16});
  AppendNumbered(general, "General stamps_flowers", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12});
  AppendNumbered(general, "General stamps_hearts", {1, 2, 4});
  AppendNumbered(general, "General stamps_smileys", {1, 2, 3, 4, 5, 7, 8, 10});
  // Copies instead of moving, since scenario 1 below still needs the common list whole.
  general.insert(general.end(), common.begin(), common.end());
  return {{1, common}, {2, general}, {3, {"balloons10-14"}}};
}

}  // namespace

auto SettingsTheme::StampSheetScenarios() -> const ByScenario<Names>& {
  // Declared before the table, which copies it into its three entries. To give one scenario other
  // sheets, give its entry a list of its own.
  static const Names sheets{"xmas2stamps", "stampsheet", "common_sheet"};
  static const ByScenario<Names> table{{1, sheets}, {2, sheets}, {3, sheets}};
  return table;
}

auto SettingsTheme::IndividualStampSequenceScenarios() -> const ByScenario<Names>& {
  // Built on the first call; later calls return a reference to the same table.
  static const auto table = MakeStampSequences();
  return table;
}

// Columns that an effect does not use stay 0. The sign of a strength picks the direction: "Bevel
// Inverse" is "Bevel Positive" with -0.75 for 0.75, and its inverse flag stays false.
const std::vector<FloodFillEffectModel>& SettingsTheme::FillEffects() {
  using enum FloodfillGradientType;
  // Name, gradient, inverse, intensity, bevel width and strength, outline intensity and width.
  static const std::vector<FloodFillEffectModel> table{
      {"None", none, false, 0, 0, 0, 0, 0},
      {"Gradient Normal", radial, false, 0.28f, 0, 0, 0, 0},
      {"Metal Light", metal, false, 0.4f, 0, 0, 0, 0},
      {"Bevel Positive", radial, false, 0.2f, 1.2f, 0.75f, 0, 0},
      {"Outline Light", radial, false, 0.2f, 0, 0, 0.5f, 3.5f},
      {"Gradient Inverse", radial, true, 0.35f, 0, 0, 0, 0},
      {"Gradient Intense", radial, false, 0.5f, 0, 0, 0, 0},
      {"Metal Intense", metal, false, 0.8f, 0, 0, 0, 0},
      {"Bevel Inverse", radial, false, 0.2f, 1.2f, -0.75f, 0, 0},
      {"Outline Dark", radial, false, 0.2f, 0, 0, -0.4f, 3.5f},
  };
  return table;
}

// Three lists of 18 patterns, each opening with none. They carry no key, so their position alone
// tells them apart. A pattern may be tuned differently per list: jungle has 4 tiles at 0.2, 4 at
// 0.3 and 8 at 0.1.
const std::vector<std::vector<FloodFillPatternModel>>& SettingsTheme::FillPatterns() {
  using enum FloodFillPatternType;
  // Pattern, tiles across the drawing, intensity, seamless.
  static const std::vector<std::vector<FloodFillPatternModel>> table{
      {{none, 1, 0, true},
       {linnen, 4, 0.3f, true},
       {concrete, 2, 0.4f, true},
       {Fur2, 6, 0.4f, false},
       {fishgrain, 3, 0.6f, true},
       {metal_brushed, 3, 0.6f, true},
       {jungle, 4, 0.2f, true},
       {Leopard, 6, 0.2f, true},
       {Fur3, 6, 0.3f, false},
       {floral, 5, 0.4f, true},
       {leaf_sharp, 7, 0.3f, true},
       {curvetile, 6, 0.4f, true},
       {grass, 3, 0.4f, true},
       {bark, 6, 0.6f, true},
       {greek_floor_1, 6, 0.4f, true},
       {DDD_Stars, 8, 0.3f, true},
       {DDD_Flowers2, 6, 0.5f, true},
       {dirt, 6, 0.6f, true}},
      {{none, 1, 0, true},
       {linnen, 4, 0.3f, true},
       {concrete, 2, 0.4f, true},
       {Fur2, 6, 0.4f, false},
       {fishgrain, 3, 0.6f, true},
       {greek_floor_1, 6, 0.4f, true},
       {jungle, 4, 0.3f, true},
       {Leopard, 6, 0.3f, true},
       {Fur3, 6, 0.3f, false},
       {floral, 5, 0.4f, true},
       {bricks, 6, 0.64f, true},
       {grass, 3, 0.4f, true},
       {sprinkle, 4, 1, true},
       {dots, 8, 0.6f, true},
       {hearts, 6, 0.4f, true},
       {DDD_Stars, 8, 0.3f, true},
       {DDD_Flowers2, 6, 0.5f, true},
       {DDD_Flowers1, 5, 0.3f, true}},
      {{none, 1, 0, true},
       {linnen, 4, 0.3f, true},
       {concrete, 2, 0.4f, true},
       {Fur2, 6, 0.4f, false},
       {fishgrain, 3, 0.4f, true},
       {metal_brushed, 3, 0.6f, true},
       {jungle, 8, 0.1f, true},
       {Leopard, 8, 0.15f, true},
       {Fur3, 6, 0.3f, false},
       {floral, 5, 0.4f, true},
       {leaf_sharp, 8, 0.2f, true},
       {curvetile, 6, 0.4f, true},
       {grass, 4, 0.3f, true},
       {bark, 6, 0.4f, true},
       {greek_floor_1, 8, 0.3f, true},
       {behang, 10, 0.2f, true},
       {spray, 6, 0.3f, true},
       {dirt, 6, 0.4f, true}},
  };
  return table;
}

}  // namespace tinsel
