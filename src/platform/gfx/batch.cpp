/*
 * Collects shapes as vertices and indices and sends them off in as few draw calls as their order
 * allows. Shapes join the waiting run while `Use` finds the same texture, material, mipmap level
 * and opacity; otherwise, or once enough vertices wait, the run is flushed and a new one begins.
 * Clip and blending are read at submission, so whatever changes them must flush first. The
 * destructor flushes what is left.
 */
#include "platform/gfx/batch.h"

#include "platform/core/errors.h"
#include "platform/core/per_run.h"
#include "platform/gfx/gl/draw_call.h"
#include "platform/gfx/gl/gpu_texture.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"

namespace tinsel {
namespace {

/// Keeps the waiting vertices within the processor's cache.
constexpr std::size_t kMostWaitingVertices = 8192;

/// An opaque quad of this many pixels is worth a draw call of its own, without blending.
constexpr float kLargeQuadPixels = 200 * 200;

/// Bilinear filtering alone looks well up to this many texels a pixel.
constexpr float kMostShrink = 1.7f;

struct DefaultMaterials {
  MaterialPtr textured = Material::Create();
  MaterialPtr solid = Material::Create("Sprites/Solid");
};
PerRun<DefaultMaterials> defaults;

int LevelFor(const TexturePtr& texture, float shrink) {
  // Written as a negation so that NaN, as from 0 / 0 for a quad without extent, also gives level
  // 0.
  if (!(shrink > kMostShrink) || !texture) return 0;
  const Sampling& sampling = texture->GetSampling();
  if (sampling.mipmaps != Mipmaps::WhenShrunk || sampling.filter == FilterMode::Point) return 0;
  // A shrink of 4 gives log2(4 / 1.7) = 1.23, so level 2. The cap keeps the result finite when a
  // side of no length makes the shrink infinite.
  return int(std::ceil(std::log2(std::min<float>(shrink, kMaxPictureSide) / kMostShrink)));
}

}  // namespace

Batch::Batch(TexturePtr target, const Rect& view)
    : target(std::move(target)), view(view), pixelScale(Vec2(this->target->Size()) / view.Size()), clips{view} {}

Batch::~Batch() {
  Flush();
  // Must follow the flush, whose shapes may still need the stencil.
  if (usesStencil) target->ForWriting().DetachStencil();
}

void Batch::PushClip(const Rect& rect) {
  Flush();
  // Intersecting with the top clip means that the last entry alone carries all the clips around
  // it.
  clips.push_back(clips.back().Intersection(rect));
}

void Batch::PopClip() {
  Flush();
  // The first entry is the view itself and stays, so `clips.back()` is valid even after a surplus
  // pop.
  if (clips.size() > 1) clips.pop_back();
}

void Batch::Clear(Color color) {
  Flush();
  target->Clear(color);
}

void Batch::DisableBlending() {
  Flush();
  blending = false;
}

void Batch::DrawRect(const Paint& paint, const Affine& toWorld, const Rect& rect, Color color, const Rect& uv) {
  const Corners corners = rect.GetCorners(), uvs = uv.GetCorners();
  Quad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {toWorld * corners[i], uvs[i], color};
  DrawQuad(paint, quad);
}

void Batch::DrawQuad(const Paint& paint, const Quad& quad) {
  if (!IsVisible(Rect::Around({quad[0].position, quad[1].position, quad[2].position, quad[3].position}))) return;

  const auto pixelsTo = [&](const Vertex& v) { return glm::length((v.position - quad[0].position) * pixelScale); };
  const auto texelsTo = [&](const Vertex& v) { return glm::length((v.uv - quad[0].uv) * Vec2(paint.texture->Size())); };
  const float width = pixelsTo(quad[3]), height = pixelsTo(quad[1]);
  // The axis that shrinks less decides, so a quad squeezed one way keeps its detail along the
  // other.
  const float shrink = paint.texture ? std::min(texelsTo(quad[3]) / width, texelsTo(quad[1]) / height) : 1;
  // Only shapes without a material of their own qualify, as its shader could produce alpha.
  const bool opaque = width * height > kLargeQuadPixels && !paint.material &&
                      !(paint.texture && paint.texture->HasAlpha()) &&
                      std::ranges::all_of(quad, [](const Vertex& v) { return v.color.a >= 1; });

  Use(paint, shrink, opaque);
  AddQuadIndices(vertices.size());
  vertices.insert(vertices.end(), quad.begin(), quad.end());
}

std::span<Vertex> Batch::AddTriangles(const Paint& paint, std::size_t vertexCount,
                                      std::span<const std::uint32_t> triangles, float shrink) {
  Use(paint, shrink, false);
  // The caller's indices count from 0, so they are shifted by the vertices already waiting; this
  // has to come before `Grow` changes that number.
  for (const std::uint32_t index : triangles) indices.push_back(vertices.size() + index);
  return Grow(vertexCount);
}

void Batch::AddQuadIndices(std::size_t first) {
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

std::span<Vertex> Batch::Grow(std::size_t count) {
  vertices.resize(vertices.size() + count);
  return std::span(vertices).last(count);
}

void Batch::Use(const Paint& paint, float shrink, bool opaque) {
  const int level = LevelFor(paint.texture, shrink);
  if (paint.texture == run.paint.texture && paint.material == run.paint.material && level == run.level &&
      opaque == run.opaque && vertices.size() < kMostWaitingVertices) {
    return;
  }
  Flush();
  run = {paint, level, opaque};
}

void Batch::Flush() {
  if (!indices.empty() && !clips.back().IsEmpty()) {
    // A material that cannot be drawn costs its own shapes and no others.
    Errors::Guard([this] { Submit(); });
  }
  vertices.clear();
  indices.clear();
}

void Batch::Submit() {
  const auto& [texture, ownMaterial] = run.paint;
  const Material& material = ownMaterial ? *ownMaterial : texture ? *defaults->textured : *defaults->solid;
  const bool stencil = material.GetState().UsesStencil();
  // Attached at the first material that needs it, then kept until the batch ends.
  if (stencil && !std::exchange(usesStencil, true)) target->ForWriting().AttachStencil();

  // Clips that share an edge round it to the same pixel, so they meet without a gap or overlap.
  const auto toPixels = [this](Vec2 position) { return glm::round((position - view.Min()) * pixelScale); };
  DrawCall{.target = target->ForWriting(),
           .view = view,
           .scissor = Rect::Between(toPixels(clips.back().Min()), toPixels(clips.back().Max())),
           .pixelScale = PixelScale(),
           .material = material,
           .texture = texture ? *texture : *Texture::White(),
           .level = run.level,
           .blend = blending && !run.opaque && material.Blend() == BlendMode::Normal,
           .stencil = stencil,
           .vertices = vertices,
           .indices = indices}
      .Submit();
}

}  // namespace tinsel
