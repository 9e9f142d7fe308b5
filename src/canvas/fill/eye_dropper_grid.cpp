/*
 * Keeps a coarse colour map of the canvas inside the saved data: one byte for each block picks an
 * entry of a palette, and 0 means unfilled. Painting first settles an id for the colour, then
 * writes it to the blocks whose middle passes the caller's test; reading goes the other way, from
 * pixel to block to palette. The constructor replaces both tables unless they agree with each
 * other and with the canvas, and the other methods rely on that and dereference them unchecked.
 */
#include "canvas/fill/eye_dropper_grid.h"

#include <array>

#include "canvas/current_drawin_save_data_class.h"

namespace tinsel {
namespace {

constexpr int kBlock = EyeDropperGrid::RESOLUTION_FACTOR;

/// A cell is one byte.
constexpr std::size_t kMostColors = 256;

// Rounds up, so that a partial block at the far edge has a cell too: a width of 12 gives (12 + 4)
// / 5 = 3.
Vec2i BlocksFor(Vec2i canvasSize) { return (canvasSize + kBlock - 1) / kBlock; }

std::array<bool, kMostColors> IdsInUse(const ByteGrid& cells) {
  std::array<bool, kMostColors> used{};
  for (int x = 0; x < cells.Width(); ++x) {
    for (int y = 0; y < cells.Height(); ++y) used[cells.At(x, y)] = true;
  }
  return used;
}

Vec4 Channels(SerializableColor color) { return {color.r, color.g, color.b, color.a}; }

/// Calls `visit` with the middle of each block that starts within or just before the box, until it answers true.
std::optional<Vec2i> VisitBlocks(const PixelBox& box, auto visit) {
  // The middle may lie before the box: a minimum of 9 gives 9 / 5 * 5 + 2 = 7. A middle beyond the
  // maximum is skipped.
  const Vec2i first = box.min / kBlock * kBlock + kBlock / 2;
  for (int y = first.y; y <= box.max.y; y += kBlock) {
    for (int x = first.x; x <= box.max.x; x += kBlock) {
      if (visit(Vec2i{x, y})) return Vec2i{x, y};
    }
  }
  return {};
}

}  // namespace

EyeDropperGrid::EyeDropperGrid(CurrentDrawinSaveDataClass& data, Vec2i canvasSize)
    : data(&data), canvasSize(canvasSize) {
  if (IsSound()) return;
  // The single white entry takes up id 0, so that the first other colour gets id 1.
  data.EyeDropperColorsOnID.emplace(1, SerializableColor::GetSerializableColorFromColor(kWhite));
  data.EyeDropperColorIdsPerPixel.emplace(BlocksFor(canvasSize).x, BlocksFor(canvasSize).y);
}

std::optional<Vec2i> EyeDropperGrid::FindBlock(const PixelBox& box, const PixelTest& test) {
  return VisitBlocks(box, test);
}

void EyeDropperGrid::Register(const PixelBox& box, const PixelTest& test, Color color) {
  const std::uint8_t id = getColorIdForCurrentColor(color);
  ByteGrid& cells = *data->EyeDropperColorIdsPerPixel;
  // Clamped because each middle becomes a cell index, while the box may reach beyond the canvas.
  VisitBlocks({glm::max(box.min, 0), glm::min(box.max, canvasSize - 1)}, [&](Vec2i middle) {
    if (test(middle)) cells.At(middle.x / kBlock, middle.y / kBlock) = id;
    return false;
  });
}

Color EyeDropperGrid::ColorAt(Vec2i pixel) const { return FillAt(pixel).value_or(kWhite); }

std::optional<Color> EyeDropperGrid::FillAt(Vec2i pixel) const {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= canvasSize.x || pixel.y >= canvasSize.y) return {};
  const std::uint8_t id = data->EyeDropperColorIdsPerPixel->At(pixel.x / kBlock, pixel.y / kBlock);
  if (id == 0) return {};
  return SerializableColor::GetColorFromSerializableColor((*data->EyeDropperColorsOnID)[id]);
}

std::optional<Color> EyeDropperGrid::FillNear(Vec2i pixel) const {
  if (const auto own = FillAt(pixel)) return own;
  for (const int dx : {-1, 0, 1}) {
    for (const int dy : {-1, 0, 1}) {
      // The corner pixel of a neighbouring block is enough to look it up, and FillAt turns down
      // those off the canvas. The left column is asked first, each column from the bottom.
      if (const auto other = FillAt((pixel / kBlock + Vec2i{dx, dy}) * kBlock)) return other;
    }
  }
  return {};
}

bool EyeDropperGrid::IsSound() const {
  const auto& palette = data->EyeDropperColorsOnID;
  const auto& cells = data->EyeDropperColorIdsPerPixel;
  if (!palette || palette->empty() || !cells) return false;
  if (Vec2i{cells->Width(), cells->Height()} != BlocksFor(canvasSize)) return false;
  const auto used = IdsInUse(*cells);
  // An id at or past the palette's end would read outside it: with 3 entries, a single cell that
  // holds 3 fails the check.
  return std::find(used.begin() + std::min(palette->size(), kMostColors), used.end(), true) == used.end();
}

std::uint8_t EyeDropperGrid::getColorIdForCurrentColor(Color color) {
  const auto wanted = SerializableColor::GetSerializableColorFromColor(color);
  std::vector<SerializableColor>& palette = *data->EyeDropperColorsOnID;
  const std::span entries(palette.data(), std::min(palette.size(), kMostColors));
  // Entry 0 is searched as well, so a colour equal to it gets id 0 and its blocks read as empty.
  if (const auto same = std::ranges::find(entries, wanted); same != entries.end()) return same - entries.begin();

  if (palette.size() < kMostColors) {
    palette.push_back(wanted);
    return palette.size() - 1;
  }

  // Entry 0 stands for no colour, so it is neither given away nor offered as the nearest.
  const auto used = IdsInUse(*data->EyeDropperColorIdsPerPixel);
  // A full palette reuses an id that no cell of the whole grid holds, so no painted block changes
  // colour.
  if (const std::size_t spare = std::find(used.begin() + 1, used.end(), false) - used.begin(); spare < kMostColors) {
    palette[spare] = wanted;
    return spare;
  }
  // With every id in use, the closest entry across the four channels, alpha included, stands in
  // for the colour.
  const auto distance = [&](SerializableColor entry) { return glm::distance(Channels(entry), Channels(wanted)); };
  return std::ranges::min_element(entries.begin() + 1, entries.end(), {}, distance) - entries.begin();
}

}  // namespace tinsel
