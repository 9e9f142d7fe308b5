/*
 * Checks the grid that remembers fill colours per block of 5 by 5 pixels, as ids into a palette of
 * at most 256 colours. The grid keeps both in the save data it is given, so a second grid built on
 * the same data takes over what the first one painted.
 */
#include "canvas/fill/eye_dropper_grid.h"

#include <gtest/gtest.h>

#include "canvas/current_drawin_save_data_class.h"

namespace tinsel {
namespace {

// Not a multiple of 5, so a 21st column of blocks is just three pixels wide.
constexpr Vec2i kCanvas{103, 100};
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// Middle of a block, counting 20 to a row: block 45 is column 5 of row 2, so (27, 12).
Vec2i Block(int number) { return Vec2i{number % 20, number / 20} * 5 + 2; }

void Paint(EyeDropperGrid& grid, Vec2i middle, Color color) {
  grid.Register(
      PixelBox::At(middle), [](Vec2i) { return true; }, color);
}

TEST(EyeDropperGrid, AnEmptyBlockBorrowsFromItsLeftmostNeighbour) {
  CurrentDrawinSaveDataClass data;
  EyeDropperGrid grid(data, kCanvas);
  Paint(grid, {47, 57}, kRed);
  Paint(grid, {52, 47}, kBlue);
  EXPECT_EQ(grid.FillAt({50, 50}), std::nullopt);
  // (50, 50) lies in the empty block (10, 10). Red is in block (9, 11) and blue in (10, 9), so red
  // is further left and wins.
  EXPECT_EQ(grid.FillNear({50, 50}), kRed);
  EXPECT_EQ(grid.FillNear({54, 49}), kBlue);
  EXPECT_EQ(grid.FillNear({1, 1}), std::nullopt);
  EXPECT_EQ(grid.ColorAt({103, -1}), kWhite);

  // White counts as no fill, so the next neighbour takes over.
  Paint(grid, {47, 57}, kWhite);
  EXPECT_EQ(grid.FillNear({50, 50}), kBlue);
}

TEST(EyeDropperGrid, AFullPaletteReusesASpareEntryOrElseTakesTheNearest) {
  CurrentDrawinSaveDataClass data;
  EyeDropperGrid grid(data, kCanvas);
  const auto green = [](int number) { return Color{0, number / 255.f, 0}; };
  // 255 greens and the entry that was there before fill the palette.
  for (int i = 1; i <= 255; ++i) Paint(grid, Block(i), green(i));

  Paint(grid, Block(300), {0.01f, 40 / 255.f, 0});
  EXPECT_EQ(grid.ColorAt(Block(300)), green(40));

  // Block 7 was the one user of its green, so this frees an entry, which red then takes.
  Paint(grid, Block(7), green(8));
  Paint(grid, Block(301), kRed);
  EXPECT_EQ(grid.ColorAt(Block(301)), kRed);
  EXPECT_EQ(data.EyeDropperColorsOnID->size(), 256u);
  for (int i = 8; i <= 255; ++i) EXPECT_EQ(grid.ColorAt(Block(i)), green(i));
}

TEST(EyeDropperGrid, SavedDataIsKeptOnlyWhenItFits) {
  using Data = CurrentDrawinSaveDataClass;
  const std::pair<void (*)(Data&), Color> cases[] = {
      {[](Data&) {}, kRed},
      {[](Data& data) { data.EyeDropperColorIdsPerPixel->At(20, 19) = 2; }, kWhite},
      {[](Data& data) { data.EyeDropperColorIdsPerPixel.emplace(3, 3); }, kWhite},
      {[](Data& data) { data.EyeDropperColorIdsPerPixel.reset(); }, kWhite},
      {[](Data& data) { data.EyeDropperColorsOnID->clear(); }, kWhite},
  };
  for (const auto& [damage, expected] : cases) {
    Data data;
    EyeDropperGrid saved(data, kCanvas);
    Paint(saved, Block(0), kRed);
    damage(data);

    EyeDropperGrid loaded(data, kCanvas);
    EXPECT_EQ(loaded.ColorAt(Block(0)), expected);
    // Painting must work even after the saved data was dropped, here in the narrow block at the
    // corner.
    Paint(loaded, {102, 97}, kBlue);
    EXPECT_EQ(loaded.ColorAt({100, 99}), kBlue);
  }
}

}  // namespace
}  // namespace tinsel
