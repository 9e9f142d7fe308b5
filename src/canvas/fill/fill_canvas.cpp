/*
 * Holds the lines, the flood's planes and an owner for each pixel, all of the size that Reset
 * gives them. Flood only blocks and collects pixels; they get an owner when the caller passes them
 * to registerFillObjectForPixels.
 */
#include "canvas/fill/fill_canvas.h"

#include <utility>

namespace tinsel {

void FillCanvas::Reset(Vec2i size) {
  lines = BitPlane(size);
  planes = FloodPlanes(lines);
  fillObjectIDForPixel.assign(std::size_t(size.x) * size.y, 0);
}

void FillCanvas::SetLines(std::span<const std::uint8_t> lineMask) {
  lines = BitPlane(Size(), lineMask);
  FreeFilledPixels();
}

bool FillCanvas::TakesTapAt(Vec2i pixel) const {
  return pixel.x > 0 && pixel.y > 0 && pixel.x < Size().x - 1 && pixel.y < Size().y - 1;
}

Vec2i FillCanvas::SeekStartPixel(Vec2i tap) const {
  constexpr int kReach = 4;
  // This keeps every candidate's y on the canvas; x is left to the Contains check below.
  if (tap.y <= kReach || tap.y >= Size().y - 1 - kReach || !IsBlocked(tap)) return tap;
  for (int distance = 1; distance <= kReach; ++distance) {
    for (const Vec2i& direction : {Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}, Vec2i{0, -1}}) {
      const Vec2i candidate = tap + direction * distance;
      // A filled pixel is blocked as well, but its owner makes it a valid target.
      if (lines.Contains(candidate) && (!IsBlocked(candidate) || OwnerOf(candidate) > 0)) return candidate;
    }
  }
  return tap;
}

FloodedArea FillCanvas::Flood(Vec2i start) {
  FloodedArea area{PixelBox::At(start)};
  area.marker = calculateFillArea(planes, start, area.box);
  // Hands the filled pixels over and leaves a clear plane, so the next flood does not include
  // them. They stay blocked.
  area.pixels = std::exchange(planes.fillCanvasColors, BitPlane(Size()));
  return area;
}

void FillCanvas::SetMarked(int index, bool marked) {
  if (HasIndex(index)) planes.PixelForMarkingAreaAsColored.Set(planes.PixelAt(index), marked);
}

void FillCanvas::registerFillObjectForPixels(const BitPlane& pixels, Vec2i corner, FillId id) {
  pixels.ForEachRun([&](int y, int from, int to) {
    std::fill_n(fillObjectIDForPixel.begin() + IndexOf(corner + Vec2i{from, y}), to - from, id);
  });
}

void FillCanvas::ForgetOwners(std::span<const FillId> sortedIds) {
  FreeFilledPixels();
  // The binary search needs the ids in ascending order.
  std::ranges::replace_if(
      fillObjectIDForPixel, [&](FillId id) { return std::ranges::binary_search(sortedIds, id); }, 0);
}

}  // namespace tinsel
