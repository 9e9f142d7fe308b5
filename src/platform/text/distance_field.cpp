/*
 * Draws a glyph's outline into a bitmap of signed distances. Winding numbers tell inside from
 * outside, the nearest edge gives the distance, and `MakeDistanceField` sizes the bitmap and turns
 * distances into bytes.
 */
#include "platform/text/distance_field.h"

#include <numeric>

namespace tinsel {
namespace {

/// Measures from the middles of the texels, which it places at whole numbers.
class FieldBuilder {
 public:
  FieldBuilder(Vec2i size, float reach)
      : size(size), reach(reach), windings(size.x * size.y), squaredDistances(windings.size(), reach * reach) {}

  // The windings must be complete before the second loop over the edges, since `IsBuried` reads
  // them.
  void Build(const GlyphOutline& edges) {
    for (const OutlineEdge& edge : edges) MarkCrossings(edge);
    for (auto row = windings.begin(); row != windings.end(); row += size.x) std::partial_sum(row, row + size.x, row);
    for (const OutlineEdge& edge : edges) {
      if (!IsBuried(edge)) Measure(edge);
    }
  }

  /// Positive inside.
  float Distance(std::size_t texel) const { return std::sqrt(squaredDistances[texel]) * (windings[texel] ? 1 : -1); }

 private:
  void MarkCrossings(const OutlineEdge& edge) {
    const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
    // The upper end is left out, so that a corner shared by two edges counts once: an edge from y
    // 1.2 to 3 marks row 2, and the next, from 3 to 4.5, marks rows 3 and 4. A level edge marks
    // none, which also avoids a division by zero.
    for (int y = static_cast<int>(std::ceil(low)); y < high; ++y) {
      const float x = Lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
      // A crossing at x 2.3 marks column 3, and the running sum carries it to the texels on the
      // right.
      windings[y * size.x + static_cast<int>(std::ceil(x))] += edge.to.y > edge.from.y ? 1 : -1;
    }
  }

  int WindingAt(Vec2 point) const { return windings[RoundToInt(point.y) * size.x + RoundToInt(point.x)]; }

  /// Whether the edge runs through the inside of another contour, and so is no edge of the shape.
  bool IsBuried(const OutlineEdge& edge) const {
    const Vec2 along = edge.to - edge.from;
    const Vec2 across = Vec2(-along.y, along.x) * (0.75f / std::max(glm::length(along), 1e-6f));
    const int left = WindingAt(edge.from + along / 2.f + across);
    const int right = WindingAt(edge.from + along / 2.f - across);
    // Windings of 1 and 2 mean a buried edge; 0 and 1 a real one. Equal windings don't settle it,
    // so the edge stays.
    return left * right > 0 && left != right;
  }

  void Measure(const OutlineEdge& edge) {
    const Vec2i first = glm::max(Vec2i(glm::ceil(glm::min(edge.from, edge.to) - reach)), 0);
    const Vec2i last = glm::min(Vec2i(glm::max(edge.from, edge.to) + reach), size - 1);
    const Vec2 along = edge.to - edge.from;
    // The dot product with this gives how far along the edge a point lies, as a fraction. For an
    // edge (4, 0) and a point (6, 3) it is 1.5, clamped to 1, which leaves (2, 3) and a squared
    // distance of 13.
    const Vec2 projector = along / std::max(SquaredLength(along), 1e-12f);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 point = Vec2(x, y) - edge.from;
        float& nearest = squaredDistances[y * size.x + x];
        nearest = std::min(nearest, SquaredLength(point - along * Clamp01(glm::dot(point, projector))));
      }
    }
  }

  Vec2i size;
  float reach;
  // Declared before `squaredDistances`, which takes its length from it.
  std::vector<int> windings;
  std::vector<float> squaredDistances;
};

}  // namespace

DistanceField MakeDistanceField(const GlyphOutline& outline, float growth) {
  if (outline.empty()) return {};
  Vec2 min = outline.front().from;
  Vec2 max = min;
  for (const OutlineEdge& edge : outline) {
    min = glm::min(min, edge.to);
    max = glm::max(max, edge.to);
  }
  // Texels that no edge reaches keep this distance, which comes out as level 0 outside the shape.
  const float reach = kFieldReach + growth;
  const Vec2 corner = glm::floor(min - reach);
  const Vec2i size(glm::ceil(max + reach) - corner);

  GlyphOutline edges = outline;
  for (OutlineEdge& edge : edges) edge = {edge.from - corner - 0.5f, edge.to - corner - 0.5f};
  FieldBuilder builder(size, reach);
  builder.Build(edges);

  DistanceField field{{size.x, size.y, TextureFormat::Alpha8, Bytes(size.x * size.y)}, corner};
  for (std::size_t i = 0; i < field.bitmap.pixels.size(); ++i) {
    // Without growth, the edge itself gives 0.5, stored as 128, and 1.5 texels inside gives 0.75,
    // stored as 191.
    const float level = Clamp01(0.5f + (builder.Distance(i) + growth) / (2 * kFieldReach));
    field.bitmap.pixels[i] = static_cast<std::uint8_t>(level * 255 + 0.5f);
  }
  return field;
}

}  // namespace tinsel
