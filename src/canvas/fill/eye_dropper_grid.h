#pragma once

#include <functional>
#include <optional>

#include "canvas/fill/bit_plane.h"
#include "platform/core/color.h"

namespace tinsel {

struct CurrentDrawinSaveDataClass;

/// The colours of a drawing's fills, one palette entry for each block of 5 x 5 pixels. It works on the saved data
/// itself, which must outlive it.
class EyeDropperGrid {
 public:
  static constexpr int RESOLUTION_FACTOR = 5;

  using PixelTest = std::function<bool(Vec2i pixel)>;

  /// Starts afresh when the data has no grid, or one that does not fit the canvas or its palette.
  EyeDropperGrid(CurrentDrawinSaveDataClass& data, Vec2i canvasSize);

  /// The middle of some block within `box` that passes the test.
  static std::optional<Vec2i> FindBlock(const PixelBox& box, const PixelTest& test);

  /// Gives the colour to every block within `box` whose middle passes the test.
  void Register(const PixelBox& box, const PixelTest& test, Color color);

  /// White where nothing is filled, and outside the canvas.
  Color ColorAt(Vec2i pixel) const;
  /// Nothing in those places.
  std::optional<Color> FillAt(Vec2i pixel) const;
  /// Likewise, but an empty block borrows from one next to it.
  std::optional<Color> FillNear(Vec2i pixel) const;

  Vec2i CanvasSize() const { return canvasSize; }

 private:
  bool IsSound() const;
  std::uint8_t getColorIdForCurrentColor(Color color);

  CurrentDrawinSaveDataClass* data;
  Vec2i canvasSize;
};

}  // namespace tinsel
