#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/gfx/fwd.h"

namespace tinsel {

struct Vertex {
  Vec2 position{};  ///< In the world.
  Vec2 uv{};
  Color color = kWhite;
  Vec4 params{};  ///< These two reach the shader as vParams and vExtra.
  Vec4 extra{};
};

/// In the order of `Corners`.
using Quad = std::array<Vertex, 4>;

/// What shapes are drawn with. Those that follow each other with the same paint go to the GPU together.
struct Paint {
  TexturePtr texture;    ///< None is white.
  MaterialPtr material;  ///< None is the texture times the vertex colour.
};

/// Draws shapes into a texture in the order given. A material or texture that a waiting shape uses is read at the next
/// `Flush`, so it should not change before.
class Batch {
 public:
  /// `view` is the part of the world that fills `target`.
  Batch(TexturePtr target, const Rect& view);
  Batch(const Batch&) = delete;
  /// Flushes.
  ~Batch();

  const TexturePtr& Target() const { return target; }
  const Rect& View() const { return view; }
  /// Pixels of the target per world unit.
  float PixelScale() const { return pixelScale.y; }

  /// Until the matching `PopClip`, nothing is drawn outside this rectangle of the world or those pushed before.
  void PushClip(const Rect& rect);
  void PopClip();
  /// Whether anything within `bounds` could show.
  bool IsVisible(const Rect& bounds) const { return clips.back().Overlaps(bounds); }

  /// Fills the whole target, whatever the clip.
  void Clear(Color color);

  /// The part `uv` of the texture over `rect`, which `toWorld` places. Left out when it cannot show.
  void DrawRect(const Paint& paint, const Affine& toWorld, const Rect& rect, Color color = kWhite,
                const Rect& uv = {0, 0, 1, 1});
  /// Left out when it cannot show.
  void DrawQuad(const Paint& paint, const Quad& quad);

  /// Adds triangles over `vertexCount` new vertices, which the caller fills in before its next call. Nothing is culled.
  /// `shrink` is the texels that fall on one pixel, for `Mipmaps::WhenShrunk`.
  std::span<Vertex> AddTriangles(const Paint& paint, std::size_t vertexCount, std::span<const std::uint32_t> triangles,
                                 float shrink = 1);

  /// Makes all later shapes replace what is under them, whatever their materials say.
  void DisableBlending();

  /// Sends the waiting shapes to the GPU.
  void Flush();

 private:
  struct Run {
    Paint paint;
    int level = 0;
    bool opaque = false;
  };

  void Use(const Paint& paint, float shrink, bool opaque);
  std::span<Vertex> Grow(std::size_t count);
  void AddQuadIndices(std::size_t first);
  void Submit();

  TexturePtr target;
  Rect view;
  Vec2 pixelScale;
  std::vector<Rect> clips;
  bool blending = true;
  bool usesStencil = false;

  Run run;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace tinsel
