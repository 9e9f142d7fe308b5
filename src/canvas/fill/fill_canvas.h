#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "canvas/fill/flood.h"

namespace tinsel {

/// The number of a fill object, from 1; 0 is none.
using FillId = std::int16_t;

/// An area that has just been flooded.
struct FloodedArea {
  PixelBox box;
  BitPlane pixels;  ///< Of the whole canvas.
  int marker = 0;   ///< The index of a marked pixel in it, or 0.
};

/// What the fill tool knows of every pixel of the canvas: line, filled, marked, and which fill object owns it.
class FillCanvas {
 public:
  /// Empty, without lines.
  void Reset(Vec2i size);
  /// Takes one byte for each pixel, and frees all that were filled.
  void SetLines(std::span<const std::uint8_t> lineMask);
  /// Only the lines stay blocked. Owners and marks are kept.
  void FreeFilledPixels() { planes.boolProcessColor = lines; }

  Vec2i Size() const { return planes.Size(); }
  int IndexOf(Vec2i pixel) const { return planes.IndexOf(pixel); }
  const BitPlane& Lines() const { return lines; }
  bool IsBlocked(Vec2i pixel) const { return planes.boolProcessColor[pixel]; }

  /// Whether a tap may land here: on the canvas, but not on its outermost pixels.
  bool TakesTapAt(Vec2i pixel) const;
  /// Moves a tap off a line to a free or owned pixel close by, if there is one.
  Vec2i SeekStartPixel(Vec2i tap) const;
  FloodedArea Flood(Vec2i start);

  /// An index outside the canvas is never marked.
  bool IsMarked(int index) const {
    return HasIndex(index) && planes.PixelForMarkingAreaAsColored[planes.PixelAt(index)];
  }
  void SetMarked(int index, bool marked);

  FillId OwnerOf(Vec2i pixel) const { return lines.Contains(pixel) ? fillObjectIDForPixel[IndexOf(pixel)] : 0; }
  /// Gives away the set pixels of a plane whose bottom left corner lies at `corner`; they must be on the canvas.
  void registerFillObjectForPixels(const BitPlane& pixels, Vec2i corner, FillId id);
  /// Frees the filled pixels and takes them from these owners, whose numbers may then be used again.
  void ForgetOwners(std::span<const FillId> sortedIds);

 private:
  bool HasIndex(int index) const { return index >= 0 && index < std::ssize(fillObjectIDForPixel); }

  BitPlane lines;
  FloodPlanes planes;
  std::vector<FillId> fillObjectIDForPixel;
};

}  // namespace tinsel
