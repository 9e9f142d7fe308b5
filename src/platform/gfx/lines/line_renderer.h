#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/gfx/lines/line_mesh.h"
#include "platform/gfx/renderer.h"

namespace tinsel {

/// Points in a line's local units. Several lines may share one list, and then share their triangles too.
using LinePoints = std::shared_ptr<std::vector<Vec2>>;

/// A list of `count` points at the origin.
inline LinePoints MakeLinePoints(std::size_t count) { return std::make_shared<std::vector<Vec2>>(count, Vec2(0)); }

/// A smooth-edged line through points, which moves, turns and scales with its object. It shows nothing before the
/// first `Rebuild`, and changes of its points, draw end, width, weld distance and end cap show with the next.
class LineRenderer : public Renderer {
 public:
  /// A line on a new root object at the origin, so that its points are world positions until that is moved.
  static LineRenderer& Create(std::string name, LinePoints points, float width, LineJoin join);

  /// Names a brush with ends. `line` is one square tile that repeats along the line and spans its width; `cap` is the
  /// left end, half as wide as high, and is mirrored for the other. A missing `line` is white; without `cap` nothing
  /// is registered.
  static void RegisterEndCap(std::string name, const TexturePtr& line, const TexturePtr& cap);

  LineRenderer(LinePoints points, float width, LineJoin join);

  const LinePoints& Points() const { return points; }
  void SetPoints(LinePoints value) { points = std::move(value); }
  /// The index of the last point drawn; at first the last of the list.
  int DrawEnd() const { return std::min(drawEnd, int(points->size()) - 1); }
  void SetDrawEnd(int index) { drawEnd = index; }
  float Width() const { return shape.width; }
  void SetWidth(float width) { shape.width = width; }
  void SetMaxWeldDistance(float distance) { shape.maxWeldDistance = distance; }
  /// The line takes the registered ends, and their tile in place of its texture. An unknown name takes them off.
  void SetEndCap(std::string_view name);

  /// The tile of a line without ends; it is set to repeat, and the line ends on a whole one. None is plain colour.
  void SetTexture(TexturePtr tile);
  /// The length of one tile, in line widths.
  void SetTextureScale(float scale);
  Color GetColor() const { return color; }
  void SetColor(Color value);
  /// Draws the line once in each of these places within its object, in place of once where it is: one mesh for many
  /// copies of the same line. None is the usual once.
  void SetCopies(std::vector<Affine> places);
  std::size_t DrawCount() const override { return std::max<std::size_t>(copies.size(), 1); }

  /// Makes the picture follow the points.
  void Rebuild();

  void Draw(Batch& batch) override;
  /// The upright box in the world around all that `Draw` covers at `pixelsPerUnit`, its soft edge included. Empty
  /// before the first `Rebuild`.
  Rect WorldBounds(float pixelsPerUnit) const;
  bool IsSeenBy(LayerMask cullingMask) const override { return mesh && Renderer::IsSeenBy(cullingMask); }
  std::uint64_t Fingerprint() const override;

 private:
  template <class T>
  void SetLook(T& field, T value);
  void DrawAt(const Affine& toWorld, Batch& batch);

  LinePoints points;
  int drawEnd = std::numeric_limits<int>::max();
  LineShape shape;
  TexturePtr nextBrush;

  std::shared_ptr<const LineMesh> mesh;
  TexturePtr brush;  // The tile and the ends in one texture, for a mesh with caps.
  TexturePtr texture;
  float textureScale = 1;
  Color color = kWhite;
  std::vector<Affine> copies;
  std::uint64_t lookRevision = 0;
};

}  // namespace tinsel
