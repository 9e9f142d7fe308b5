#include "canvas/fill/fill_mask.h"

#include "canvas/fill/edge_depth.h"

namespace tinsel {
namespace {

using Byte = std::uint8_t;

/// How far a fill may reach under a line, in canvas pixels.
constexpr int kUnderlap = 2;

/// Patches are this many texels high, and bridge gaps of up to as many.
constexpr int kPatchSide = 16;

/// The area with the line pixels that hide its edge. The first ring is always taken, since the line art fades out over
/// it; the second only where it keeps clear of the areas beyond the line.
BitPlane ReachUnderLines(const BitPlane& area, const BitPlane& lines) {
  const BitPlane firstRing = area | (area.GrownSideways() & lines);
  const BitPlane nearOthers = (~(area | lines)).GrownAllRound();
  return firstRing | (firstRing.GrownAllRound() & lines & ~nearOthers);
}

/// How many pixels of each texel are set.
Bytes CountPerTexel(const BitPlane& pixels, const FillFrame& frame) {
  const int factor = frame.resizeFactor;
  Bytes counts(std::size_t(frame.size.x) * frame.size.y);
  pixels.ForEachRun([&](int y, int from, int to) {
    Byte* row = counts.data() + y / factor * frame.size.x;
    if (from % factor) row[from++ / factor] += 1;
    if (to % factor) row[--to / factor] += 1;
    const Byte whole = factor;
    for (int x = from / factor, end = to / factor; x < end; ++x) row[x] += whole;
  });
  return counts;
}

Bitmap MakeTexels(Vec2i size, ByteView coverage, int fullCoverage, ByteView depth) {
  Bitmap texels{size.x, size.y, TextureFormat::RGBA32, Bytes(4 * coverage.size())};
  Byte* to = texels.pixels.data();
  const int alphaStep = 256 / fullCoverage;
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    to[4 * i] = to[4 * i + 1] = to[4 * i + 2] = depth[i];
    to[4 * i + 3] = std::min(255, coverage[i] * alphaStep);
  }
  return texels;
}

/// The bounding boxes of a page's areas overlap many times over; these hardly do. They end on the last painted pixel
/// rather than texel, since a half-covered texel on the rim of a texture does not fade out by itself.
std::vector<Rect> FindPatches(const BitPlane& painted, int factor) {
  const int side = kPatchSide * factor;
  BitPlane bands({painted.Size().x, (painted.Size().y + side - 1) / side});
  int bottom = painted.Size().y, top = 0;
  painted.ForEachRun([&](int y, int from, int to) {
    bands.SetRange(y / side, from, to);
    bottom = std::min(bottom, y);
    top = y + 1;
  });

  std::vector<Rect> patches;
  bands.ForEachRun([&](int band, int from, int to) {
    const Vec2 min(from, std::max(band * side, bottom)), max(to, std::min((band + 1) * side, top));
    const Rect patch = Rect::Between(min / float(factor), max / float(factor));
    if (!patches.empty() && patches.back().y == patch.y && patch.x - patches.back().Max().x <= kPatchSide) {
      patches.back() = Rect::Between(patches.back().Min(), patch.Max());
    } else {
      patches.push_back(patch);
    }
  });
  return patches;
}

}  // namespace

FillFrame FillFrame::Around(const PixelBox& box, Vec2i canvasSize) {
  PixelBox grown = box;
  for (const int axis : {0, 1}) {
    if (box.min[axis] > kUnderlap) grown.min[axis] -= kUnderlap;
    if (box.max[axis] < canvasSize[axis] - kUnderlap) grown.max[axis] += kUnderlap;
  }
  const int factor = std::min(grown.Size().x, grown.Size().y) >= MIN_FILL_AREA_SIZE_FOR_RESIZING ? 2 : 1;
  return {grown.min, (grown.Size() + factor - 1) / factor, factor};
}

FillMask MakeFillMask(const BitPlane& area, const PixelBox& box, const BitPlane& lines) {
  const FillFrame frame = FillFrame::Around(box, area.Size());
  const int factor = frame.resizeFactor;

  // One pixel more all round shows the neighbours that lie just outside the frame.
  const PixelBox pixels = frame.Pixels(), wider{pixels.min - 1, pixels.max + 1};
  const BitPlane painted = ReachUnderLines(area.Cropped(wider), lines.Cropped(wider)).Cropped({{1, 1}, pixels.Size()});
  const BitPlane inside = area.Cropped(pixels);

  const Bytes depth = EdgeDepth(CountPerTexel(inside, frame), frame.size, kMostEdgeReach / factor);
  return {.frame = frame,
          .texels = MakeTexels(frame.size, CountPerTexel(painted, frame), factor * factor, depth),
          .patches = FindPatches(painted, factor),
          .owned = factor == 1 ? inside : inside | (inside.GrownAllRound() & lines.Cropped(pixels))};
}

Bitmap MakeDiscMask(int side) {
  Bitmap disc = Bitmap::Filled(side, side, TextureFormat::RGBA32);
  const float middle = side / 2.f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float depth = middle - 1 - glm::length(Vec2(x, y) + 0.5f - middle);
      const float grey = depth * kDepthPerTexel / 255;
      disc.Set(x, y, Color{grey, grey, grey, depth / 2 + 0.5f}.ToColor32());
    }
  }
  return disc;
}

}  // namespace tinsel
